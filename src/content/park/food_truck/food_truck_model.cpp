/*
 * Registers a prefab builder that puts together a truck object with four alternative looks, a tap
 * collider, three spots for dogs and a collect bubble. The meshes and the bob animation are made
 * once, when the builder first runs, and are shared by the trucks built after that. Body and
 * bubble meshes are stripped of faces for one fixed turn in the world, so the turns in
 * BuildFoodTruck and the yaws passed in MakeKit have to change together.
 */
#include "content/park/food_truck/food_truck_model.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/park/park_facing.h"
#include "content/park/park_map.h"
#include "content/park/props/prop_kit.h"
#include "content/park/props/prop_palette.h"
#include "engine/assets/asset_store.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/animation_clip.h"
#include "engine/graphics/color.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene_object.h"
#include "foundation/common.h"
#include "park/food_truck/food_truck_manager.h"
#include "park/food_truck/food_truck_object.h"

namespace dogpark::content {
using engine::Mesh;
using engine::SceneObject;
namespace shapes = engine::shapes;
namespace pal = prop_palette;
using shapes::Place;

namespace {

constexpr float kLength = 8.0f;  // along x
constexpr float kWidth = 4.4f;   // along z
// Also the height of the wheel centres, so that the wheels just touch the ground at y = 0.
constexpr float kWheelRadius = 0.8f;
constexpr float kFloor = 1.0f;
constexpr float kBodyHeight = 4.2f;
constexpr float kRoof = kFloor + kBodyHeight;

// Selects the picture in SignPicture. That switch has no default, so a new value without its own
// case leaves the sign blank.
enum class Treat { IceCream, HotDog, DogTreat, Juice };

// The id becomes the name of the look's child object and matches the truck ids of the park map.
// The rows below fill the fields by position, and the four colours share one type, so swapping two
// of them still compiles.
struct LookPaint {
  const char* id;
  Treat treat;
  glm::u8vec4 body, trim, stripeA, stripeB;
};

// The kit's bodies are built in this order, and BuildFoodTruck pairs the two lists by index.
const std::array<LookPaint, 4> kLooks = {{
    {"FT1", Treat::IceCream, engine::Rgb(0xF7B8CF), engine::Rgb(0xFFF8EA), engine::Rgb(0xF27BA6),
     engine::Rgb(0xFFF8EA)},
    {"FT2", Treat::HotDog, engine::Rgb(0xF2705E), engine::Rgb(0xF7C948), engine::Rgb(0xF7C948),
     engine::Rgb(0xF2705E)},
    {"FT3", Treat::DogTreat, engine::Rgb(0x6FB3E8), engine::Rgb(0xFFF8EA), engine::Rgb(0x3F7FC4),
     engine::Rgb(0xFFF8EA)},
    {"FT4", Treat::Juice, engine::Rgb(0x8ED36B), engine::Rgb(0xFFB347), engine::Rgb(0xFF9A3C),
     engine::Rgb(0xFFF3B0)},
}};

// What the roof sign shows, about three units across, in a frame facing +z.
void SignPicture(Mesh& m, Treat treat, const glm::mat4& at) {
  // Places a part in the picture's own upright frame and then carries it along with at, so no part
  // has to allow for the tilt of the board.
  auto p = [&](glm::vec3 v, glm::vec3 euler = glm::vec3(0)) { return at * Place(v, euler); };
  switch (treat) {
    case Treat::IceCream:
      // The half turn about x points the cone down: its base lies at y = 0.1, inside the lower
      // scoop, and its tip at 0.1 - 1.6 = -1.5.
      shapes::Add(m, shapes::Cone{.radius = 0.6f, .height = 1.6f, .sides = 8}, engine::Rgb(0xE0A35A),
                  p({0, 0.1f, 0.2f}, {180, 0, 0}));
      shapes::Add(m, shapes::Sphere{{0.7f, 0.65f, 0.5f}, 10, 6}, engine::Rgb(0xF27BA6), p({0, 0.4f, 0.3f}));
      shapes::Add(m, shapes::Sphere{{0.55f, 0.5f, 0.45f}, 10, 6}, engine::Rgb(0xFFF8EA), p({0, 1.05f, 0.3f}));
      shapes::Add(m, shapes::Sphere{{0.2f, 0.2f, 0.2f}, 6, 4}, engine::Rgb(0xE04848), p({0, 1.55f, 0.35f}));
      break;
    case Treat::HotDog:
      shapes::Add(m, shapes::Capsule{.radius = 0.5f, .height = 2.8f, .sides = 8, .segments = 2},
                  engine::Rgb(0xF2C27B), p({0, 0.5f, 0.2f}, {0, 0, 90}));
      shapes::Add(m, shapes::Capsule{.radius = 0.32f, .height = 3.2f, .sides = 8, .segments = 2},
                  engine::Rgb(0xC9503C), p({0, 0.75f, 0.45f}, {0, 0, 90}));
      // Four dabs at x = -0.9, -0.3, 0.3 and 0.9, tilted by -25 and 25 degrees in turn, read as
      // one zigzag along the sausage.
      for (int i = 0; i < 4; ++i)
        shapes::Add(m, shapes::RoundedBox{{0.35f, 0.12f, 0.1f}, 0.04f, 1}, engine::Rgb(0xF7C948),
                    p({-0.9f + 0.6f * float(i), 0.95f, 0.72f}, {0, 0, i % 2 ? 25.0f : -25.0f}));
      break;
    case Treat::DogTreat: {
      // A bone.
      const glm::u8vec4 bone = engine::Rgb(0xF3E2C0);
      shapes::Add(m, shapes::Capsule{.radius = 0.3f, .height = 2.0f, .sides = 8, .segments = 1}, bone,
                  p({0, 0.7f, 0.3f}, {0, 0, 90}));
      for (float x : {-1.0f, 1.0f})
        for (float y : {-0.28f, 0.28f})
          shapes::Add(m, shapes::Sphere{{0.36f, 0.36f, 0.3f}, 8, 5}, bone, p({x, 0.7f + y, 0.3f}));
      // The print faces -z in its own frame, so it needs the half turn to look out of the sign
      // along +z.
      AddPawPrint(m, 0.8f, engine::Rgb(0x3F7FC4), p({1.3f, -0.1f, 0.45f}, {0, 180, 0}));
      break;
    }
    case Treat::Juice:
      shapes::Add(m, shapes::Cylinder{.radius = 0.55f, .topRadius = 0.7f, .height = 1.7f, .sides = 10},
                  engine::Rgb(0xFF9A3C), p({0, -0.3f, 0.3f}));
      shapes::Add(m, shapes::Cylinder{.radius = 0.1f, .height = 1.6f, .sides = 5}, engine::Rgb(0xF27BA6),
                  p({0.25f, 0.9f, 0.3f}, {0, 0, -18}));
      shapes::Add(m, shapes::Cylinder{.radius = 0.42f, .height = 0.12f, .sides = 10}, engine::Rgb(0xFFE066),
                  p({-0.55f, 1.2f, 0.35f}, {90, 0, 0}));
      break;
  }
}

// Merges everything of a look but its wheels into one mesh, in the truck's frame with the ground
// at y = 0. The wheels stay separate because the looks share their mesh.
std::shared_ptr<Mesh> TruckBody(const LookPaint& look) {
  auto m = std::make_shared<Mesh>();
  const float halfW = kWidth / 2;
  // Chassis, box and a cab on the -x end.
  shapes::Add(*m, shapes::RoundedBox{{kLength + 0.4f, 0.5f, kWidth - 0.4f}, 0.2f, 1}, pal::kIron,
              Place({0, kFloor - 0.4f, 0}));
  // The box covers x = -1.6 to 4.0 and the cab below x = -4.1 to -1.5. The overlap of 0.1 leaves
  // no gap between them.
  shapes::Add(*m, shapes::RoundedBox{{kLength - 2.4f, kBodyHeight, kWidth}, 0.45f, 2},
              shapes::Paint(engine::Shade(look.body, -0.15f), look.body), Place({1.2f, kFloor, 0}));
  shapes::Add(*m, shapes::RoundedBox{{2.6f, 3.0f, kWidth - 0.2f}, 0.6f, 2},
              shapes::Paint(engine::Shade(look.body, -0.15f), look.body),
              Place({-kLength / 2 + 1.2f, kFloor, 0}));
  // Panes stand slightly proud of the wall, or the body would hide them: the cab front is at x =
  // -4.1 and the glass reaches -4.15.
  shapes::Add(*m, shapes::RoundedBox{{0.2f, 1.2f, kWidth - 1.0f}, 0.2f, 1}, pal::kGlass,
              Place({-kLength / 2 - 0.05f, kFloor + 1.5f, 0}));
  for (float side : {-1.0f, 1.0f})
    shapes::Add(*m, shapes::RoundedBox{{1.3f, 1.0f, 0.2f}, 0.2f, 1}, pal::kGlass,
                Place({-kLength / 2 + 1.3f, kFloor + 1.6f, side * (halfW - 0.05f)}));
  // The roof rim in the trim colour.
  shapes::Add(*m, shapes::RoundedBox{{kLength - 2.2f, 0.35f, kWidth + 0.2f}, 0.15f, 1}, look.trim,
              Place({1.2f, kRoof - 0.1f, 0}));
  // The hatch on +z: a dark opening, a counter below it and a striped awning above.
  const float hatchX = 1.2f, hatchW = 4.0f;
  // No hole is cut for the hatch; it is layers, each further out than the last. The wall ends at z
  // = 2.2, this frame at 2.3 and the dark panel at 2.35. The panel is 0.4 smaller each way, which
  // leaves a trim border of 0.2.
  shapes::Add(*m, shapes::RoundedBox{{hatchW + 0.4f, 2.0f, 0.2f}, 0.1f, 1}, look.trim,
              Place({hatchX, kFloor + 1.5f, halfW}));
  shapes::Add(*m, shapes::RoundedBox{{hatchW, 1.6f, 0.2f}, 0.08f, 1}, pal::kInk,
              Place({hatchX, kFloor + 1.7f, halfW + 0.05f}));
  shapes::Add(*m, shapes::RoundedBox{{hatchW + 0.6f, 0.22f, 1.0f}, 0.08f, 1}, pal::kWood,
              Place({hatchX, kFloor + 1.45f, halfW + 0.45f}));
  constexpr int kStripes = 6;
  // The awning is 4.8 wide, 0.4 past the opening at each end, so a stripe is 0.8. With the
  // half-stripe offset below, the centres run from x = -0.8 to 3.2.
  const float stripe = (hatchW + 0.8f) / kStripes;
  for (int i = 0; i < kStripes; ++i)
    shapes::Add(
        *m, shapes::RoundedBox{{stripe, 0.14f, 1.8f}, 0.05f, 1}, i % 2 ? look.stripeB : look.stripeA,
        Place({hatchX - (hatchW + 0.8f) / 2 + stripe * (float(i) + 0.5f), kFloor + 3.55f, halfW + 0.75f},
              {-20, 0, 0}));
  // Cups and a jar on the counter.
  shapes::Add(*m, shapes::Cylinder{.radius = 0.25f, .height = 0.5f, .sides = 8}, pal::kPaper,
              Place({hatchX - 1.2f, kFloor + 1.67f, halfW + 0.5f}));
  shapes::Add(*m, shapes::Cylinder{.radius = 0.3f, .height = 0.6f, .sides = 8}, look.stripeA,
              Place({hatchX + 1.3f, kFloor + 1.67f, halfW + 0.5f}));
  // A board on the roof, square to the hatch and tilted back, with the treat on it.
  const glm::mat4 sign = Place({hatchX, kRoof + 1.6f, 0.6f}, {-15, 0, 0});
  // The board's origin is at its base, so the shift of -1.5, half its height, makes it tilt about
  // its middle. Parts multiplied by sign lean back with it.
  shapes::Add(*m, shapes::RoundedBox{{4.2f, 3.0f, 0.3f}, 0.4f, 1}, look.trim, sign * Place({0, -1.5f, 0}));
  shapes::Add(*m, shapes::RoundedBox{{3.8f, 2.6f, 0.1f}, 0.35f, 1}, pal::kPaper,
              sign * Place({0, -1.3f, 0.15f}));
  for (float x : {-1.4f, 1.4f})
    shapes::Add(*m, shapes::Cylinder{.radius = 0.12f, .height = 0.9f, .sides = 5}, pal::kIron,
                Place({hatchX + x, kRoof, 0.4f}));
  // The paper's front lies at z = 0.15 + 0.05 = 0.2, so the picture's z = 0 is the paper surface
  // and parts with a positive z stand out from it.
  SignPicture(*m, look.treat, sign * Place({0, -0.2f, 0.2f}));
  // Lamps at the cab front.
  for (float side : {-1.0f, 1.0f})
    shapes::Add(*m, shapes::Sphere{{0.2f, 0.3f, 0.3f}, 8, 4}, pal::kLamp,
                Place({-kLength / 2 - 0.05f, kFloor + 0.6f, side * 1.5f}));
  return m;
}

// A round paper bubble with a coin, facing -z before its object turns it to the camera.
std::shared_ptr<Mesh> BubbleMesh() {
  auto m = std::make_shared<Mesh>();
  // The turn of -90 about x makes a cylinder grow from its z towards -z, the viewer's side. The
  // fronts therefore step forward layer by layer: rim -0.30, paper -0.40, dark coin -0.60, gold
  // coin -0.70, mark -0.78. A layer moved behind the one before it would vanish.
  shapes::Add(*m, shapes::Cylinder{.radius = 1.5f, .height = 0.35f, .sides = 18, .rimRadius = 0.14f},
              engine::Shade(pal::kPaper, -0.12f), Place({0, 0, 0.05f}, {-90, 0, 0}));
  shapes::Add(*m, shapes::Cylinder{.radius = 1.35f, .height = 0.4f, .sides = 18, .rimRadius = 0.12f},
              pal::kPaper, Place({0, 0, 0}, {-90, 0, 0}));
  // The bubble's pointer: the cone's base is hidden inside the disc, and its tip at y = -1.95
  // sticks out 0.45 below the disc's edge at -1.5.
  shapes::Add(*m, shapes::Cone{.radius = 0.45f, .height = 0.8f, .sides = 6}, pal::kPaper,
              Place({0, -1.15f, 0.0f}, {180, 0, 0}));
  // The coin: gold with a darker rim and a raised mark.
  shapes::Add(*m, shapes::Cylinder{.radius = 0.9f, .height = 0.25f, .sides = 16, .rimRadius = 0.08f},
              engine::Shade(pal::kCoin, -0.2f), Place({0, 0, -0.35f}, {-90, 0, 0}));
  shapes::Add(*m, shapes::Cylinder{.radius = 0.72f, .height = 0.3f, .sides = 16, .rimRadius = 0.06f},
              pal::kCoin, Place({0, 0, -0.4f}, {-90, 0, 0}));
  shapes::Add(*m, shapes::RoundedBox{{0.26f, 0.9f, 0.12f}, 0.06f, 1}, engine::Shade(pal::kCoin, -0.25f),
              Place({0, -0.45f, -0.72f}));
  return m;
}

// A loop of 1.8 seconds: Face rises 0.6 and sinks again, swelling by 6 percent early in the rise.
// Each curve ends on the value it starts with, so the loop has no jump. The curves address the
// child by name, so "Face" must match the part made in BuildFoodTruck.
std::shared_ptr<const engine::AnimatorController> BubbleController() {
  auto bob = std::make_shared<engine::AnimationClip>("Bob", 1.8f, true);
  bob->Curve("Face", engine::AnimProperty::LocalPositionY,
             engine::AnimationCurve::Smooth({{0, 0}, {0.9f, 0.6f}, {1.8f, 0}}, true));
  bob->Curve("Face", engine::AnimProperty::LocalScaleX,
             engine::AnimationCurve::Smooth({{0, 1}, {0.45f, 1.06f}, {0.9f, 1}, {1.8f, 1}}, true));
  bob->Curve("Face", engine::AnimProperty::LocalScaleY,
             engine::AnimationCurve::Smooth({{0, 1}, {0.45f, 1.06f}, {0.9f, 1}, {1.8f, 1}}, true));
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddState("Bob", bob);
  return c;
}

// What the trucks have in common. It is handed out as const, since a change would show on every
// truck that shares it.
struct FoodTruckKit {
  std::vector<std::shared_ptr<const Mesh>> bodies;
  std::shared_ptr<const Mesh> wheel, bubble;
  std::shared_ptr<const engine::AnimatorController> bubbleController;
};

std::shared_ptr<const FoodTruckKit> MakeKit() {
  auto kit = std::make_shared<FoodTruckKit>();
  // Every truck stands turned by kTruckYaw (the table's Rotate) and never turns; the
  // bubble over it faces the camera.
  for (const LookPaint& look : kLooks) kit->bodies.push_back(SeenInThePark(*TruckBody(look), kTruckYaw));
  // The wheel keeps all its faces: the same mesh is used at two opposite turns, one for each side
  // of the truck, and no single yaw would fit both.
  kit->wheel = BuildWheelMesh(kWheelRadius, 0.6f);
  // The yaw here is the bubble's turn in the world, not its turn relative to the truck.
  kit->bubble = SeenInThePark(*BubbleMesh(), ParkCameraYaw);
  kit->bubbleController = BubbleController();
  return kit;
}

void BuildFoodTruck(SceneObject& root, const FoodTruckKit& kit) {
  root.SetLayer(Common::LAYER_ClickObject);
  auto& tap = root.Add<engine::BoxCollider>();
  // The box reaches from the ground to y = 7 and from z = -2.7 to 3.7. It is shifted by 0.5
  // towards the hatch so that taps on the counter, which ends at z = 3.15, hit it too.
  tap.size = {kLength + 1, 7, kWidth + 2};
  tap.center = {0, 3.5f, 0.5f};
  auto& truck = root.Add<FoodTruckObject>();
  for (size_t i = 0; i < kLooks.size(); ++i) {
    SceneObject& look = PropPart(root, kLooks[i].id, {0, 0, 0}, kit.bodies[i]);
    // Wheels stand at x = -2.6 and 2.6, z = -2 and 2. The sign of side turns the wheels of the two
    // sides opposite ways.
    for (float x : {-kLength / 2 + 1.4f, kLength / 2 - 1.4f})
      for (float side : {-1.0f, 1.0f})
        PropPart(look, "Wheel", {x, kWheelRadius, side * (kWidth / 2 - 0.2f)}, kit.wheel)
            .GetTransform()
            .SetLocalEuler({0, -side * 90.0f, 0});
    truck.Looks.push_back(&look);
  }
  // These places are local and turn with the truck. For FT1 at (112, -45), turned by 90, local +z
  // is world +x, so UsePos lands on (118, -45), the map's Serve; WaitPos on (121, -45); and
  // EndPos, with its local x of -4.5, on (119, -40.5).
  truck.TransformUsePos = &PropJoint(root, "UsePos", {0, 0, kTruckServeZ}).GetTransform();
  truck.TransformWaitPos = &PropJoint(root, "WaitPos", {0, 0, kTruckServeZ + 3.0f}).GetTransform();
  truck.TransformEndPos = &PropJoint(root, "EndPos", {-4.5f, 0, kTruckServeZ + 1.0f}).GetTransform();
  // The local turn is -130 - 90 = -220, which the truck's own 90 brings back to -130 in the world,
  // the yaw the bubble mesh was stripped for.
  SceneObject& bubble =
      PropJoint(root, "ObjectTipsGet", {1.2f, kRoof + 4.2f, 0.6f}, {0, ParkCameraYaw - kTruckYaw, 0});
  PropPart(bubble, "Face", {0, 0, 0}, kit.bubble, false);
  bubble.Add<engine::Animator>().SetController(kit.bubbleController);
  // Starts hidden; the truck gets the pointer below to show it.
  bubble.SetActive(false);
  truck.ObjectTipsGet = &bubble;
}

}  // namespace

void RegisterFoodTruckTemplate(engine::AssetStore& store) {
  // A shared holder that starts empty, so that copies of the builder fill and reuse the same kit.
  // Making the kit reads the light of the running graphics service, which is why it waits for the
  // first truck; later changes of the light do not reach the finished meshes.
  auto kit = std::make_shared<std::shared_ptr<const FoodTruckKit>>();
  store.RegisterPrefab(std::string("Prefab/Game/Training/") + FoodTruckManager::TemplateName + ".prefab",
                       [kit](SceneObject& root) {
                         if (!*kit) *kit = MakeKit();
                         BuildFoodTruck(root, **kit);
                       });
}

}  // namespace dogpark::content
