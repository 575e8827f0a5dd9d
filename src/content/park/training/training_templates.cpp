/*
 * Registers a builder for each training facility and for the locked plot that stands in its place,
 * and holds the table that ties asset, plot, colour and picture together. A facility's builder
 * makes its kit on first use and then builds from it, while BuildLockPlot makes its meshes from
 * the table row and the park map on each call. Plot meshes are drawn around the plot's centre,
 * with the gate on the +x side, and StandOnPlot moves the root to its place in the park. The asset
 * constants are used both in the table and in the registrations, so the two address groups stay in
 * step.
 */
#include "content/park/training/training_templates.h"

#include <map>
#include <memory>

#include "content/park/park_map.h"
#include "content/park/props/prop_kit.h"
#include "content/park/props/prop_palette.h"
#include "content/park/training/facility_kit.h"
#include "content/park/training/facility_palette.h"
#include "content/park/training/flying_disk_field.h"
#include "content/park/training/obedience_school.h"
#include "content/park/training/obstacle_course.h"
#include "content/park/training/spa_house.h"
#include "content/park/training/swimming_pool.h"
#include "content/park/training/talent_stage.h"
#include "engine/assets/asset_store.h"
#include "engine/graphics/color.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene_object.h"
#include "foundation/common.h"
#include "park/training/training_base_object.h"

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
// Half the side of the fenced square: the fence and the locked plot's tap box both use it, so the
// box ends at the rails.
constexpr float kPlotHalf = 17.0f;
// Half the gate's opening, which is 3.8 wide around entryZ.
constexpr float kGateHalf = 1.9f;
constexpr float kSignBottom = 1.8f;
constexpr glm::vec2 kSignSize{7.0f, 5.0f};

// ---------------------------------------------------------------- the sign's picture

// Drawn in the sign's frame: the board faces -z, the picture stands just in front of it,
// about three units across around its centre.
void Picture(Mesh& m, FacilityPicture picture, glm::u8vec4 accent, const glm::mat4& frame) {
  const glm::u8vec4 light = engine::Shade(accent, 0.5f);
  // Every shape goes through the frame, so its scale also stretches depth: at LockSignMesh's scale
  // of 1.45, a z of -0.5 ends up 0.725 in front of the frame's origin.
  auto at = [&](glm::vec3 p, glm::vec3 euler = glm::vec3(0)) { return frame * Place(p, euler); };
  switch (picture) {
    case FacilityPicture::Obedience:
      kit::Mortarboard(m, at({0, 0.1f, -0.5f}, {-25, 0, 0}), 1.6f, accent, fac::kGold);
      AddPawPrint(m, 0.9f, accent, at({1.1f, -0.65f, -0.05f}));
      break;
    case FacilityPicture::Obstacle:
      kit::Hurdle(m, at({-0.4f, -0.9f, -0.4f}, {0, 90, 0}), 1.8f, 1.0f, fac::kWhite, accent);
      kit::Cone(m, at({1.3f, -0.9f, -0.4f}), accent, 1.0f);
      break;
    case FacilityPicture::FlyingDisk:
      shapes::Add(m, shapes::Cylinder{.radius = 0.95f, .height = 0.18f, .sides = 16, .rimRadius = 0.08f},
                  accent, at({0, 0, -0.3f}, {-75, 0, 15}));
      // The ring has the same tilt as the disc, so it lies flat on its face. If one angle changes,
      // the other has to follow.
      shapes::Add(m, shapes::Torus{.radius = 0.62f, .tubeRadius = 0.07f, .sides = 14, .tubeSides = 4}, light,
                  at({0, 0, -0.56f}, {-75, 0, 15}));
      shapes::Add(m, shapes::Sphere{.radii = glm::vec3(0.16f), .sides = 8, .rings = 4}, light,
                  at({0, 0, -0.52f}));
      // Lines behind it: it is flying.
      for (int i = 0; i < 3; ++i)
        shapes::Add(
            m, shapes::Capsule{.radius = 0.07f, .height = 0.7f - 0.15f * float(i), .sides = 5, .segments = 1},
            light, at({1.25f + 0.15f * float(i), 0.45f - 0.45f * float(i), -0.2f}, {0, 0, 90}));
      break;
    case FacilityPicture::Swimming:
      shapes::Add(m, shapes::Torus{.radius = 0.72f, .tubeRadius = 0.28f, .sides = 16, .tubeSides = 6}, accent,
                  at({0, 0.15f, -0.35f}, {90, 0, 0}));
      // Each white band is first moved 0.45 out from the hub and then turned, to 45, 135, 225 and
      // 315 degrees, which lands it on the ring. Its radius of 0.29 is just above the tube's 0.28,
      // so the band shows outside the tube and isn't buried in it.
      for (int i = 0; i < 4; ++i)
        shapes::Add(m, shapes::Capsule{.radius = 0.29f, .height = 0.62f, .sides = 6, .segments = 1},
                    fac::kWhite,
                    at({0, 0.15f, -0.35f}, {0, 0, 45.0f + 90.0f * float(i)}) * Place({0, 0.45f, 0}));
      for (int i = -1; i <= 1; ++i)
        shapes::Add(m, shapes::Capsule{.radius = 0.1f, .height = 0.8f, .sides = 5, .segments = 1}, light,
                    at({float(i) * 0.8f, -1.05f, -0.2f}, {0, 0, 90}));
      break;
    case FacilityPicture::Talent:
      kit::Star(m, at({0, -0.9f, 0}, {0, 90, 0}), 1.0f, accent, 0.3f);
      for (float x : {-1.4f, 1.4f}) kit::Star(m, at({x, 0.3f, -0.25f}, {0, 90, 0}), 0.35f, fac::kGold, 0.15f);
      break;
    case FacilityPicture::Spa:
      shapes::Add(m, shapes::RoundedBox{{2.2f, 0.8f, 0.8f}, 0.3f, 2}, accent, at({0, -0.9f, -0.45f}));
      for (float x : {-0.8f, 0.8f})
        shapes::Add(m, shapes::Cylinder{.radius = 0.1f, .height = 0.25f, .sides = 6}, fac::kGold,
                    at({x, -1.1f, -0.45f}));
      // The bubbles grow slightly with height: the lowest, at y = -0.05, has a radius of about
      // 0.218 and the highest, at 0.7, has 0.255.
      for (glm::vec3 b : {glm::vec3(-0.5f, -0.05f, 0), glm::vec3(0.1f, 0.2f, 0), glm::vec3(0.6f, 0.0f, 0),
                          glm::vec3(0.25f, 0.7f, 0), glm::vec3(-0.2f, 0.55f, 0)})
        shapes::Add(m, shapes::Sphere{.radii = glm::vec3(0.22f + 0.05f * b.y), .sides = 8, .rings = 5},
                    fac::kWhite, at(b + glm::vec3(0, 0, -0.45f)));
      break;
  }
}

// ---------------------------------------------------------------- the plot

std::shared_ptr<Mesh> LockSignMesh(const FacilityTemplate& facility) {
  auto m = std::make_shared<Mesh>();
  // The sign's top edge, 1.8 + 5 = 6.8. The posts and the colour band are measured from it, so
  // they follow a change in the sign's size.
  const float top = kSignBottom + kSignSize.y;
  for (float x : {-kSignSize.x / 2 + 0.35f, kSignSize.x / 2 - 0.35f})
    shapes::Add(*m, shapes::RoundedBox{{0.34f, top + 0.3f, 0.34f}, 0.1f, 1},
                shapes::Paint(engine::Shade(pal::kWood, -0.25f), pal::kWood), Place({x, 0, 0.1f}));
  shapes::Add(*m, shapes::RoundedBox{{kSignSize.x, kSignSize.y, 0.28f}, 0.14f, 1}, pal::kWood,
              Place({0, kSignBottom, 0}));
  shapes::Add(*m, shapes::RoundedBox{{kSignSize.x - 0.4f, kSignSize.y - 0.4f, 0.1f}, 0.1f, 1}, fac::kWhite,
              Place({0, kSignBottom + 0.2f, -0.11f}));
  // A band of the facility's colour across the top, and its picture.
  shapes::Add(*m, shapes::RoundedBox{{kSignSize.x - 0.4f, 0.4f, 0.12f}, 0.06f, 1}, facility.accent,
              Place({0, top - 0.65f, -0.13f}));
  // The picture is about 3 units wide, so at 1.45 it covers roughly x = -2.8 to 1.6. The shift to
  // the left keeps the lower right free for the padlock at x = 2.2.
  Picture(*m, facility.picture, facility.accent,
          Place({-0.6f, kSignBottom + 2.1f, -0.2f}, {}, glm::vec3(1.45f)));
  // The padlock hangs from a nail at the lower right, turned to the front.
  shapes::Add(*m, shapes::Sphere{.radii = glm::vec3(0.12f), .sides = 5, .rings = 3}, pal::kIron,
              Place({2.2f, kSignBottom + 1.6f, -0.2f}));
  kit::Padlock(*m, Place({2.2f, kSignBottom + 0.35f, -0.6f}, {0, 90, 0}), 1.6f, fac::kGold, pal::kIron);
  return m;
}

// Builds the fence, the shut gate and the ground clutter in one mesh. entryZ is measured from the
// plot's centre and has to stay within about 15.1 either way (17 - 1.9), or the gate would run
// past a corner of the fence.
std::shared_ptr<Mesh> LockPlotMesh(float entryZ) {
  auto m = std::make_shared<Mesh>();
  const glm::u8vec4 wood = engine::Shade(pal::kWood, -0.05f);
  const float h = kPlotHalf;
  kit::RailFence(*m, {h, -h}, {-h, -h}, wood);
  kit::RailFence(*m, {-h, -h}, {-h, h}, wood);
  kit::RailFence(*m, {-h, h}, {h, h}, wood);
  // The +x side is fenced in two runs that stop at the gate's edges. With entryZ = 0 they cover z
  // = 17 to 1.9 and -1.9 to -17.
  kit::RailFence(*m, {h, h}, {h, entryZ + kGateHalf}, wood);
  kit::RailFence(*m, {h, entryZ - kGateHalf}, {h, -h}, wood);
  // The gate, shut: two leaves of planks with a chain across and a padlock.
  for (float side : {-1.0f, 1.0f}) {
    // The middle of one leaf: for entryZ = 0 the leaves are centred at z = -0.95 and 0.95, and
    // each fills half the opening.
    const float z = entryZ + side * kGateHalf / 2;
    for (float dz : {-0.5f, 0.0f, 0.5f})
      shapes::Add(*m, shapes::RoundedBox{{0.14f, 1.6f, 0.4f}, 0.05f, 1}, engine::Shade(pal::kWood, 0.08f),
                  Place({h, 0.15f, z + dz * kGateHalf / 1.6f}));
    // The rail is set 0.05 further out than the planks and is thicker, so it stands out from them
    // on the outer side.
    shapes::Add(*m, shapes::RoundedBox{{0.18f, 0.2f, kGateHalf - 0.1f}, 0.05f, 1}, wood,
                Place({h + 0.05f, 1.15f, z}));
    kit::GatePost(*m, {h, entryZ + side * kGateHalf}, wood, pal::kIron, 2.0f);
  }
  // A cylinder grows from its base along y; the 90 degree turn lays it along +z. It therefore
  // starts at one gate post and, being 3.8 long, ends at the other.
  shapes::Add(*m, shapes::Cylinder{.radius = 0.07f, .height = 2 * kGateHalf, .sides = 5}, pal::kIron,
              Place({h + 0.25f, 1.0f, entryZ - kGateHalf}, {90, 0, 0}));
  kit::Padlock(*m, Place({h + 0.35f, 0.45f, entryZ}), 0.8f, fac::kGold, pal::kIron);
  // Waiting to be built: bare earth, a stack of planks, bricks, stakes with ribbons.
  const glm::u8vec4 earth = engine::Shade(fac::kSoil, 0.15f);
  shapes::Add(*m, shapes::Disc{.radius = 4.5f, .sides = 18}, earth,
              Place({9, 0.03f, 8}, {0, 0, 0}, {1.3f, 1, 0.9f}));
  shapes::Add(*m, shapes::Disc{.radius = 3.0f, .sides = 14}, earth, Place({-6, 0.03f, -9}));
  // Each plank lies one thickness, 0.22, above the last. The yaw goes -6, -2, 2, 6 degrees, and
  // every second plank is shifted and lighter, so the stack looks laid by hand.
  for (int i = 0; i < 4; ++i)
    shapes::Add(*m, shapes::RoundedBox{{4.2f, 0.22f, 0.6f}, 0.06f, 1},
                engine::Shade(pal::kWood, 0.12f * float(i % 2)),
                Place({9.5f, 0.22f * float(i), 10.0f + 0.25f * float(i % 2)}, {0, 4.0f * float(i) - 6, 0}));
  // Integer division and remainder make two rows of three. Brick 4, for example, is in column 1 of
  // row 1, at x = 7.45 and y = 0.45.
  for (int i = 0; i < 6; ++i)
    shapes::Add(*m, shapes::RoundedBox{{0.9f, 0.45f, 0.45f}, 0.06f, 1}, engine::Rgb(0xD9825B),
                Place({6.5f + 0.95f * float(i % 3), 0.45f * float(i / 3), 6.3f}));
  // Wild growth on the untouched ground.
  for (glm::vec3 b : {glm::vec3(-8, 0, 4), glm::vec3(3, 0, -6), glm::vec3(-2, 0, 11), glm::vec3(-12, 0, -3),
                      glm::vec3(6, 0, -12)})
    kit::Bush(*m, Place(b), 0.9f + 0.1f * b.x * 0.1f, int(b.z) % 2 ? fac::kLeaf : fac::kLeafDark);
  // These are the same four corners as in RibbonMesh, and at 1.9 the stakes reach above the
  // ribbon's 1.6. Move a corner in both places, or the ribbon will hang in the air.
  for (glm::vec2 c : {glm::vec2(12, -13), glm::vec2(-13, -13), glm::vec2(-13, 13), glm::vec2(12, 13)}) {
    shapes::Add(*m, shapes::RoundedBox{{0.26f, 1.9f, 0.26f}, 0.06f, 1}, pal::kWood, Place({c.x, 0, c.y}));
    kit::Cone(*m, Place({c.x + 0.8f, 0, c.y + 0.8f}), engine::Rgb(0xF59A3B));
  }
  return m;
}

// The ribbon is a mesh of its own because it takes the facility's colour, while the plot's mesh
// depends only on where the gate is.
std::shared_ptr<Mesh> RibbonMesh(glm::u8vec4 accent) {
  auto m = std::make_shared<Mesh>();
  // The ribbon strung from stake to stake marks where the new facility will stand.
  const glm::vec3 stakes[] = {{12, 1.6f, -13}, {-13, 1.6f, -13}, {-13, 1.6f, 13}, {12, 1.6f, 13}};
  for (int i = 0; i < 4; ++i) {
    // The remainder brings the last stake back to the first, which closes the loop.
    const glm::vec3 a = stakes[i], b = stakes[(i + 1) % 4];
    const glm::vec3 d = b - a;
    // The box is made along x, centred on the middle of the side and turned to point from a to b.
    // A positive yaw takes +x towards -z, hence the minus sign: the side from (-13, -13) to (-13,
    // 13) has d.z = 26 and gets a yaw of -90 degrees.
    shapes::Add(*m, shapes::RoundedBox{{glm::length(d), 0.3f, 0.06f}, 0.03f, 1}, accent,
                Place((a + b) * 0.5f, {0, glm::degrees(std::atan2(-d.z, d.x)), 0}));
    const glm::u8vec4 flags[] = {accent, fac::kWhite};
    kit::Bunting(*m, a + glm::vec3(0, 0.1f, 0), b + glm::vec3(0, 0.1f, 0), 0.0f, flags);
  }
  return m;
}

struct LockKit {
  std::shared_ptr<const Mesh> plot, sign, ribbon;
};

// Turns the entry's z from park coordinates into the plot's own: an entry at z = 40 on a plot
// centred at z = 30 gives 10. This works as a plain difference because StandOnPlot moves the root
// without turning it.
float EntryZ(const FacilityPlot& plot) { return plot.Entry.z - plot.Ground.Centre.z; }

}  // namespace

// The table is made at the first call and lives until the program ends, so callers may keep the
// reference. Each row gives the asset, the plot's name in the park map, the accent colour and the
// picture.
const std::vector<FacilityTemplate>& FacilityTemplates() {
  static const std::vector<FacilityTemplate> all = {
      {kObedienceAsset, "T1", fac::kObedience, FacilityPicture::Obedience},
      {kObstacleAsset, "T2", fac::kObstacle, FacilityPicture::Obstacle},
      {kFlyingDiskAsset, "T3", fac::kFlyingDisk, FacilityPicture::FlyingDisk},
      {kSwimmingAsset, "T4", fac::kSwimming, FacilityPicture::Swimming},
      {kTalentAsset, "T5", fac::kTalent, FacilityPicture::Talent},
      {kSpaAsset, "T6", fac::kSpa, FacilityPicture::Spa},
  };
  return all;
}

std::string TrainingTemplateAddress(const std::string& asset) {
  return "Prefab/Game/Training/" + asset + ".prefab";
}
// Differs from TrainingTemplateAddress only in the folder, so one asset name finds both the
// facility and its locked plot.
std::string LockTemplateAddress(const std::string& asset) {
  return "Prefab/Game/LockTraining/" + asset + ".prefab";
}

// The position is set in the parent's frame from the plot's centre on the park map, so the parent
// has to share the park's origin and axes.
void StandOnPlot(SceneObject& root, const FacilityPlot& plot, float half) {
  root.GetTransform().SetLocalPosition(plot.Ground.Centre);
  root.SetLayer(Common::LAYER_ClickObject);
  auto& tap = root.Add<engine::BoxCollider>();
  // The box is 4 high and centred at 2, so it stands on the ground. For a half of 17 it measures
  // 34 by 4 by 34.
  tap.size = {2 * half, 4, 2 * half};
  tap.center = {0, 2, 0};
}

void BuildLockPlot(SceneObject& root, const FacilityTemplate& facility) {
  // The lookup's result is used directly, so facility.plot must name a plot that the park map has.
  const FacilityPlot& plot = *TheParkMap().Facility(facility.plot);
  root.Add<TrainingObjectLock>();
  StandOnPlot(root, plot, kPlotHalf);
  LockKit made{LockPlotMesh(EntryZ(plot)), LockSignMesh(facility), RibbonMesh(facility.accent)};
  PropPart(root, "Plot", {0, 0, 0}, made.plot);
  PropPart(root, "Ribbon", {0, 0, 0}, made.ribbon, false);
  // The sign stands 2.6 inside the fence line, at x = 14.4, and beside the gate. It is a separate
  // part because it alone turns to the camera, while the fence stays square to the plot.
  PropPart(root, "Sign", {kPlotHalf - 2.6f, 0, EntryZ(plot) + 5.2f}, made.sign)
      .GetTransform()
      .SetLocalEuler({0, kFaceCameraYaw, 0});
}

// Gathers the three sets into one. A standard map's merge keeps the entry already present when
// keys meet, so obstacle entries come before swimming ones, and both before talent ones. Keys
// should therefore differ between the sets.
DogCourses TrainingDogCourses() {
  DogCourses courses = ObstacleCourses();
  courses.merge(SwimmingCourses());
  courses.merge(TalentCourses());
  return courses;
}

// Each facility has a shared slot that starts empty and that its builder captures. The outer
// pointer is what lets a builder fill the slot from a lambda whose captures are const, and lets
// copies of that builder see the same kit. The slot also keeps the kit alive between instances.
void RegisterTrainingTemplates(engine::AssetStore& store) {
  // Meshes are made at the first instance and shared by every later one.
  auto school = std::make_shared<std::shared_ptr<const ObedienceSchoolKit>>();
  store.RegisterPrefab(TrainingTemplateAddress(kObedienceAsset), [school](SceneObject& root) {
    // Only the first instance finds the slot empty. The double dereference below goes through the
    // slot to the kit, so this check has to come first.
    if (!*school) *school = MakeObedienceSchoolKit();
    BuildObedienceSchool(root, **school);
  });
  auto course = std::make_shared<std::shared_ptr<const ObstacleCourseKit>>();
  store.RegisterPrefab(TrainingTemplateAddress(kObstacleAsset), [course](SceneObject& root) {
    if (!*course) *course = MakeObstacleCourseKit();
    BuildObstacleCourse(root, **course);
  });
  auto field = std::make_shared<std::shared_ptr<const FlyingDiskFieldKit>>();
  store.RegisterPrefab(TrainingTemplateAddress(kFlyingDiskAsset), [field](SceneObject& root) {
    if (!*field) *field = MakeFlyingDiskFieldKit();
    BuildFlyingDiskField(root, **field);
  });
  auto pool = std::make_shared<std::shared_ptr<const SwimmingPoolKit>>();
  store.RegisterPrefab(TrainingTemplateAddress(kSwimmingAsset), [pool](SceneObject& root) {
    if (!*pool) *pool = MakeSwimmingPoolKit();
    BuildSwimmingPool(root, **pool);
  });
  auto stage = std::make_shared<std::shared_ptr<const TalentStageKit>>();
  store.RegisterPrefab(TrainingTemplateAddress(kTalentAsset), [stage](SceneObject& root) {
    if (!*stage) *stage = MakeTalentStageKit();
    BuildTalentStage(root, **stage);
  });
  auto spa = std::make_shared<std::shared_ptr<const SpaHouseKit>>();
  store.RegisterPrefab(TrainingTemplateAddress(kSpaAsset), [spa](SceneObject& root) {
    if (!*spa) *spa = MakeSpaHouseKit();
    BuildSpaHouse(root, **spa);
  });
  // The row is captured by value, so each builder has its own copy. Unlike the kits above, a
  // locked plot's meshes are not kept: every instance makes its own.
  for (const FacilityTemplate& facility : FacilityTemplates())
    store.RegisterPrefab(LockTemplateAddress(facility.asset),
                         [facility](SceneObject& root) { BuildLockPlot(root, facility); });
}

}  // namespace dogpark::content
