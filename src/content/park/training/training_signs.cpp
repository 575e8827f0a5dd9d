/*
 * Makes the two name board meshes for an accent colour and stands them, with their text, under a
 * given parent. MakeNameBoards builds each full mesh and reduces it to what the park camera's yaw
 * needs; BuildNameBoards turns the parent by that same yaw and has Board add the label. The meshes
 * and the turn therefore depend on one constant and must change together.
 */
#include "content/park/training/training_signs.h"
#include "content/park/park_map.h"

#include "content/park/park_facing.h"
#include "content/park/props/prop_kit.h"
#include "content/park/props/prop_palette.h"
#include "content/park/training/facility_kit.h"
#include "content/park/training/facility_palette.h"
#include "data/localization/text_localization.h"
#include "engine/graphics/color.h"
#include "engine/graphics/shapes.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/scene_object.h"

namespace dogpark::content {
using engine::Mesh;
using engine::SceneObject;
namespace shapes = engine::shapes;
namespace kit = facility_kit;
namespace pal = prop_palette;
namespace fac = facility_palette;
using shapes::Place;

namespace {

constexpr float kFaceCameraYaw = ParkCameraYaw;
// Boards are built with their face towards -z, the side a world text is read from.
constexpr float kBoardWidth = 5.6f;
constexpr float kBoardHeight = 2.4f;
constexpr float kBoardBottom = 1.4f;
// The plain board's paper ends at z = -0.1 - 0.05 = -0.15, so this plane lies just in front of it.
constexpr float kFaceZ = -0.16f;

std::shared_ptr<Mesh> PlainBoard() {
  auto m = std::make_shared<Mesh>();
  // The posts are 1.4 + 2.4 + 0.3 = 4.1 high and the roof starts at 4.05, so they run slightly
  // into it and leave no gap.
  for (float x : {-kBoardWidth / 2 + 0.4f, kBoardWidth / 2 - 0.4f})
    shapes::Add(*m, shapes::RoundedBox{{0.32f, kBoardBottom + kBoardHeight + 0.3f, 0.32f}, 0.1f, 1},
                shapes::Paint(engine::Shade(pal::kWood, -0.2f), pal::kWood), Place({x, 0, 0.1f}));
  shapes::Add(*m, shapes::RoundedBox{{kBoardWidth, kBoardHeight, 0.26f}, 0.12f, 1}, pal::kWood,
              Place({0, kBoardBottom, 0}));
  // A box stands on its base, so a panel that is 0.35 smaller is raised by half of that, 0.175, to
  // leave an even wooden border.
  shapes::Add(*m, shapes::RoundedBox{{kBoardWidth - 0.35f, kBoardHeight - 0.35f, 0.1f}, 0.08f, 1},
              pal::kPaper, Place({0, kBoardBottom + 0.175f, -0.1f}));
  // A little roof over the board keeps the rain off.
  shapes::Add(*m, shapes::RoundedBox{{kBoardWidth + 0.5f, 0.22f, 0.8f}, 0.08f, 1}, pal::kRoofRed,
              Place({0, kBoardBottom + kBoardHeight + 0.25f, 0.05f}));
  return m;
}

std::shared_ptr<Mesh> GrandBoard(glm::u8vec4 accent) {
  auto m = std::make_shared<Mesh>();
  const float w = kBoardWidth + 0.6f, h = kBoardHeight + 0.3f;
  for (float x : {-w / 2 + 0.3f, w / 2 - 0.3f}) {
    shapes::Add(*m, shapes::RoundedBox{{0.42f, kBoardBottom + h, 0.42f}, 0.12f, 1}, fac::kWhite,
                Place({x, 0, 0.1f}));
    shapes::Add(*m, shapes::Sphere{.radii = glm::vec3(0.36f), .sides = 8, .rings = 5}, fac::kGold,
                Place({x, kBoardBottom + h + 0.3f, 0.1f}));
  }
  // The frame spans heights 1.3 to 4.0 and the accent panel 1.5 to 3.8, which leaves 0.2 of gold
  // on every side. The panel's middle, 2.65, is also the height at which Board puts the label, so
  // one label position serves both boards.
  shapes::Add(*m, shapes::RoundedBox{{w, h, 0.3f}, 0.16f, 1}, fac::kGold, Place({0, kBoardBottom - 0.1f, 0}));
  shapes::Add(*m, shapes::RoundedBox{{w - 0.4f, h - 0.4f, 0.12f}, 0.1f, 1},
              shapes::Paint(engine::Shade(accent, -0.2f), accent), Place({0, kBoardBottom + 0.1f, -0.12f}));
  // Three gold stars along the top, the middle one the largest.
  for (int i = -1; i <= 1; ++i) {
    const float r = i == 0 ? 0.6f : 0.42f;
    kit::Star(*m, Place({float(i) * 1.5f, kBoardBottom + h - 0.15f, 0}, {0, -90, 0}), r, fac::kGold, 0.18f);
  }
  for (float x : {-w / 2 - 0.1f, w / 2 + 0.1f})
    kit::Rosette(*m, Place({x, kBoardBottom + h * 0.6f, -0.2f}, {0, 90, 0}), 0.38f, accent, fac::kWhite);
  return m;
}

SceneObject& Board(SceneObject& parent, const char* name, std::shared_ptr<const Mesh> mesh,
                   const std::string& textId, glm::vec4 ink, glm::vec4 outline, float outlineWidth) {
  SceneObject& board = PropPart(parent, name, {0, 0, 0}, std::move(mesh));
  // A wrapped text is laid out across its wrap width from its object's place.
  const float wrap = kBoardWidth - 0.8f;
  // With a wrap width of 4.8 the label starts at x = -2.4 and its lines run to 2.4. Its z is
  // -0.22, in front of the plain paper at -0.15 and of the grand panel at -0.18; a thicker panel
  // would cover the text.
  SceneObject& label =
      PropJoint(board, "Name", {-wrap / 2, kBoardBottom + kBoardHeight / 2 + 0.05f, kFaceZ - 0.06f});
  auto& text = label.Add<engine::WorldText>();
  // The board is already turned to the camera, so the text must keep the board's plane and not
  // turn by itself.
  text.billboard = false;
  text.size = 0.85f;
  text.wrapWidth = wrap;
  text.lineSpacing = 0.9f;
  text.color = ink;
  text.outlineColor = outline;
  text.outlineWidth = outlineWidth;
  label.Add<SdfTextLocalization>().LocalizationID = textId;
  return board;
}

}  // namespace

// Every board stands turned to the camera, so only that side and the sunlit one are kept.
NameBoards MakeNameBoards(glm::u8vec4 accent) {
  return {SeenInThePark(*PlainBoard(), kFaceCameraYaw), SeenInThePark(*GrandBoard(accent), kFaceCameraYaw)};
}

// Both boards stand at the parent's origin and overlap, so the caller has to show one at a time.
// Callers rely on the order: index 0 is plain, index 1 is grand.
std::vector<SceneObject*> BuildNameBoards(SceneObject& parent, const NameBoards& boards,
                                          const std::string& nameTextId) {
  // This replaces the parent's whole local rotation and turns everything else below it too, so the
  // parent should be a node kept for the boards.
  parent.GetTransform().SetLocalEuler({0, kFaceCameraYaw, 0});
  const glm::vec4 ink = engine::ToFloat(pal::kInk);
  SceneObject& plain = Board(parent, "Text0", boards.plain, nameTextId, ink, ink, 0);
  // The face behind this text has the facility's own colour, so white letters get an ink outline
  // to stay readable; on plain paper, ink alone is enough.
  SceneObject& grand = Board(parent, "Text1", boards.grand, nameTextId, glm::vec4(1), ink, 0.18f);
  return {&plain, &grand};
}

}  // namespace dogpark::content
