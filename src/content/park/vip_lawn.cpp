#include "content/park/vip_lawn.h"

#include <memory>
#include <string>

#include "content/park/dog_template.h"
#include "content/park/park_map.h"
#include "content/park/props/prop_kit.h"
#include "content/park/scenery/scenery_ground.h"
#include "content/park/scenery/scenery_kit.h"
#include "engine/assets/asset_store.h"
#include "engine/graphics/color.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/scene_object.h"
#include "foundation/game_system.h"
#include "park/vip/vip_dog.h"
#include "park/vip/vip_dog_manager.h"

namespace dogpark::content {
using engine::Rgb;
using engine::SceneObject;
namespace sh = engine::shapes;

namespace {

constexpr glm::u8vec4 kLawnLight = Rgb(0xB6E58A);
constexpr glm::u8vec4 kLawnDark = Rgb(0x7FC257);
constexpr glm::u8vec4 kCarpet = Rgb(0xD8434F);
constexpr glm::u8vec4 kCarpetEdge = Rgb(0xF7C948);
constexpr glm::u8vec4 kPodium = Rgb(0xFFF8EA);
constexpr glm::u8vec4 kGold = Rgb(0xE8A92A);
constexpr glm::u8vec4 kPole = Rgb(0xFFFFFF);
constexpr glm::u8vec4 kFlags[4] = {Rgb(0xF2705E), Rgb(0xF7C948), Rgb(0x5B9BE6), Rgb(0xC45CF0)};

// A VIP dog stands larger than a visitor: the star of its podium.
constexpr float kVipModelScale = 2.2f;
constexpr float kPodiumRadius = 2.7f;
constexpr float kPodiumHeight = 0.9f;
// Dogs face +x unturned; this yaw turns them towards the park camera in three-quarter view.
constexpr float kFaceCamera = -35.0f;

// The lawn's own ground, in its local frame (x along the park's x, z north).
std::shared_ptr<engine::Mesh> LawnMesh(glm::vec2 size) {
  auto mesh = std::make_shared<engine::Mesh>();
  constexpr int kStripes = 8;
  const float stripe = size.y / kStripes;
  // A pale stone border sets the lawn apart from the park's own grass.
  scenery::AddGroundRect(*mesh, {0, 0}, size + glm::vec2(2.4f), scenery::ground_y::kPathKerb, Rgb(0xEFE6D2));
  for (int i = 0; i < kStripes; ++i)
    scenery::AddGroundRect(*mesh, {0, -size.y / 2 + stripe * (float(i) + 0.5f)}, {size.x, stripe},
                           scenery::ground_y::kPath, i % 2 ? kLawnDark : kLawnLight);
  // The carpet runs from the lawn's east edge (the park side) to the podiums.
  scenery::AddGroundRect(*mesh, {size.x * 0.25f, 0}, {size.x * 0.5f + 0.6f, 4.6f}, scenery::ground_y::kSquare,
                         kCarpetEdge);
  scenery::AddGroundRect(*mesh, {size.x * 0.25f, 0}, {size.x * 0.5f, 3.8f}, scenery::ground_y::kSquarePaint,
                         kCarpet);
  return mesh;
}

std::shared_ptr<engine::Mesh> PodiumMesh(int place) {
  auto mesh = std::make_shared<engine::Mesh>();
  sh::Add(*mesh,
          sh::Cylinder{.radius = kPodiumRadius, .height = kPodiumHeight, .sides = 16, .rimRadius = 0.2f},
          sh::Paint(Rgb(0xEDE0C4), kPodium));
  sh::Add(*mesh, sh::Torus{.radius = kPodiumRadius - 0.05f, .tubeRadius = 0.22f, .sides = 16, .tubeSides = 6},
          kGold, sh::Place({0, kPodiumHeight - 0.05f, 0}));
  // The podium's number, as gold dots on its front (the camera side).
  for (int i = 0; i <= place; ++i)
    sh::Add(*mesh, sh::Sphere{.radii = glm::vec3(0.28f), .sides = 6, .rings = 4}, kGold,
            sh::Place({kPodiumRadius * 0.7f, kPodiumHeight * 0.5f, (float(i) - place * 0.5f) * 0.8f}));
  return mesh;
}

// A pole with a pennant at each corner of the lawn, and bunting between the podiums' row.
std::shared_ptr<engine::Mesh> PoleMesh(glm::u8vec4 flag) {
  auto mesh = std::make_shared<engine::Mesh>();
  sh::Add(*mesh, sh::Cylinder{.radius = 0.18f, .height = 6.5f, .sides = 8}, kPole);
  sh::Add(*mesh, sh::Sphere{.radii = glm::vec3(0.35f), .sides = 8, .rings = 4}, kGold,
          sh::Place({0, 6.6f, 0}));
  const glm::vec2 pennant[] = {{0, 0}, {2.4f, -0.7f}, {0, -1.4f}};
  sh::Add(*mesh, sh::Extrusion{.outline = pennant, .depth = 0.1f, .bevel = 0.02f}, flag,
          sh::Place({0.15f, 6.2f, 0}));
  return mesh;
}

}  // namespace

void RegisterVipDogTemplate(engine::AssetStore& store) {
  store.RegisterPrefab("Prefab/Game/VipDog.prefab", [](SceneObject& root) {
    SceneObject& dogRoot = SceneObject::Create("TransformDogRoot", &root);
    dogRoot.GetTransform().SetLocalScale(glm::vec3(kVipModelScale));
    root.Add<VipDog>().TransformDogRoot = &dogRoot.GetTransform();
  });
}

void BuildVipLawn(SceneObject& parent, GameSystem& game) {
  const Area& lawn = TheParkMap().VipLawn;
  const glm::vec2 size = lawn.Size;
  SceneObject& root = SceneObject::Create("VipLawn", &parent);
  root.GetTransform().SetLocalPosition(lawn.Centre);
  PropPart(root, "Lawn", glm::vec3(0), LawnMesh(size), false);

  // A low hedge round three sides; the carpet's east side stays open towards the park.
  const float hx = size.x / 2, hz = size.y / 2;
  PropPart(root, "HedgeWest", {-hx, 0, -hz}, scenery::HedgeMesh(size.y));
  SceneObject& south = PropPart(root, "HedgeSouth", {-hx, 0, -hz}, scenery::HedgeMesh(size.x));
  south.GetTransform().SetLocalEuler({0, 90, 0});
  SceneObject& north = PropPart(root, "HedgeNorth", {-hx, 0, hz}, scenery::HedgeMesh(size.x));
  north.GetTransform().SetLocalEuler({0, 90, 0});
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 corner{i % 2 ? hx - 1 : -hx + 1, 0, i / 2 ? hz - 1 : -hz + 1};
    PropPart(root, "Pole" + std::to_string(i + 1), corner, PoleMesh(kFlags[i]));
  }

  SceneObject& managerObject = SceneObject::Create("VipDogManager", &root);
  auto& manager = managerObject.Add<VipDogManager>();
  game.VipDogManager = &manager;
  // Two by two either side of the carpet, the first podium nearest the park.
  for (int i = 0; i < kVipPodiums; ++i) {
    const float x = hx * 0.45f - float(i / 2) * hx * 0.9f;
    const float z = (i % 2 ? -1.0f : 1.0f) * (hz * 0.42f);
    PropPart(root, "Podium" + std::to_string(i + 1), {x, 0, z}, PodiumMesh(i));
    SceneObject& place = SceneObject::Create("VipDogPlace" + std::to_string(i + 1), &managerObject);
    place.GetTransform().SetLocalPosition({x, kPodiumHeight + 0.1f, z});
    place.GetTransform().SetLocalEuler({0, kFaceCamera, 0});
    manager.VipDogPlaces.push_back(&place.GetTransform());
  }
}

}  // namespace dogpark::content
