/*
 * Builds a small park out of primitive shapes in code, for a camera that looks down on it at a
 * fixed angle. The mesh functions each return a new mesh, and Put hangs one on a scene object with
 * its place, yaw and scale. Positions are mostly written as screen-aligned pairs that Ground turns
 * into world points, so layout and camera angle depend on each other. BuildDemoScene makes the
 * camera first, then the park, and hands back pointers to the parts a caller may want to reach.
 * BuildCrowd adds load to an existing root, up to a triangle budget.
 */
#include "support/demo_scene.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/asset_store.h"
#include "engine/core/runtime.h"
#include "engine/graphics/color.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/radial_fill_renderer.h"
#include "engine/graphics/shapes.h"
#include "engine/graphics/sprite_atlas_loader.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "support/offscreen_gl.h"

namespace test_support {
using namespace engine;
using namespace engine::shapes;

namespace {

constexpr glm::u8vec4 kGrass = Rgb(0x8FD16A), kGrassDark = Rgb(0x7CC25C), kPath = Rgb(0xF2DFB4);
constexpr glm::u8vec4 kWood = Rgb(0xC98F56), kRoof = Rgb(0xF2705E), kPaper = Rgb(0xFFF8EA);
// The coin's SVG text in BuildDemoScene repeats kInk and kCoin as literal hex, so a change here
// does not reach that drawing.
constexpr glm::u8vec4 kInk = Rgb(0x3D3450), kWater = Rgb(0x5CC8E8), kCoin = Rgb(0xFFC93C);
constexpr glm::u8vec4 kLeaf = Rgb(0x5FB548), kLeafDark = Rgb(0x3F9A3E), kDog = Rgb(0xE3A867);

// The park camera's ground axes: a to the right of the screen, b into it.
const glm::vec3 kRight = glm::normalize(glm::vec3(-0.6428f, 0, 0.7660f));
// Must match the camera's yaw of -130: sin(-130°) = -0.7660 and cos(-130°) = -0.6428. If the
// camera turns, both axes have to turn with it, or the layout no longer lines up with the screen.
const glm::vec3 kInto = glm::normalize(glm::vec3(-0.7660f, 0, -0.6428f));
// The result lies on y = 0; callers add height themselves. Ground({1.5f, 0}) gives about (-0.96,
// 0, 1.15).
glm::vec3 Ground(glm::vec2 ab) { return kRight * ab.x + kInto * ab.y; }

// Yaw is in degrees, and the scale is the same on all axes. The mesh is shared, so many objects
// can show one mesh.
SceneObject& Put(SceneObject& parent, const char* name, std::shared_ptr<Mesh> mesh, glm::vec3 at,
                 float yaw = 0, float scale = 1) {
  SceneObject& o = SceneObject::Create(name, &parent);
  o.GetTransform().SetLocalPosition(at);
  o.GetTransform().SetLocalEuler({0, yaw, 0});
  o.GetTransform().SetLocalScale(glm::vec3(scale));
  o.Add<MeshRenderer>(std::move(mesh));
  return o;
}

std::shared_ptr<Mesh> GroundMesh() {
  auto m = std::make_shared<Mesh>();
  Add(*m, Plane{{600, 600}}, kGrass);
  return m;
}

// The length runs along local z. Each kerb's inner edge is at 2.25 - 0.225 = 2.025, inside the
// path's half width of 2.1, so no gap shows between them.
std::shared_ptr<Mesh> PathMesh(float length) {
  auto m = std::make_shared<Mesh>();
  Add(*m, RoundedBox{{4.2f, 0.16f, length}, 0.08f, 1}, kPath);
  // Kerbs along both sides, a shade darker so the path reads as raised.
  for (float side : {-2.25f, 2.25f})
    Add(*m, RoundedBox{{0.45f, 0.32f, length}, 0.14f, 1}, Shade(kPath, -0.12f), Place({side, 0, 0}));
  return m;
}

std::shared_ptr<Mesh> FlowerBedMesh() {
  auto m = std::make_shared<Mesh>();
  Add(*m, Cylinder{1.6f, 1.5f, 0.35f, 12, 0.15f, 1}, Rgb(0x9A6B4A));
  const glm::u8vec4 petals[] = {Rgb(0xF2705E), Rgb(0xF7C948), Rgb(0xFFFFFF), Rgb(0xC45CF0), Rgb(0x5B9BE6)};
  for (int i = 0; i < 9; ++i) {
    // Each flower turns 2.4 radians further and sits 0.12 further out, a spiral from radius 0.35
    // to 1.31, which stays within the bed.
    float a = float(i) * 2.4f, r = 0.35f + 0.12f * float(i);
    glm::vec3 at(std::cos(a) * r, 0.35f, std::sin(a) * r);
    Add(*m, Sphere{{0.36f, 0.3f, 0.36f}, 6, 3}, kLeaf, Place(at));
    Add(*m, Sphere{glm::vec3(0.2f), 6, 3}, petals[i % 5], Place(at + glm::vec3(0, 0.3f, 0)));
  }
  return m;
}

std::shared_ptr<Mesh> FenceMesh(float length) {
  auto m = std::make_shared<Mesh>();
  // Posts stand every 2.5 units from the -z end. A length of 12 gives int(4.8) + 1 = 5 posts, at z
  // = -6, -3.5, -1, 1.5 and 4.
  int posts = int(length / 2.5f) + 1;
  for (int i = 0; i < posts; ++i)
    Add(*m, RoundedBox{{0.36f, 1.5f, 0.36f}, 0.1f, 1}, kPaper, Place({0, 0, -length / 2 + 2.5f * float(i)}));
  for (float y : {0.55f, 1.1f})
    Add(*m, RoundedBox{{0.18f, 0.22f, length}, 0.07f, 1}, kPaper, Place({0, y, 0}));
  return m;
}

}  // namespace

std::shared_ptr<Mesh> TreeMesh() {
  auto m = std::make_shared<Mesh>();
  Add(*m, Cylinder{0.35f, 0.28f, 1.6f, 6, 0.08f, 1}, Shade(kWood, -0.15f));
  float y = 1.1f, r = 2.0f;
  // Each tier starts 1.25 above the last but is 2.3 high, so the tiers overlap and hide the trunk
  // between them. With nine sides of 40 degrees, the 20 degree turn sets the middle tier half a
  // side off its neighbours.
  for (int i = 0; i < 3; ++i) {
    Add(*m, Cone{r, 2.3f, 9, 0.35f, 1}, Paint(kLeafDark, kLeaf), Place({0, y, 0}, {0, float(i) * 20, 0}));
    y += 1.25f;
    r *= 0.74f;
  }
  return m;
}

std::shared_ptr<Mesh> RoundTreeMesh() {
  auto m = std::make_shared<Mesh>();
  Add(*m, Cylinder{0.32f, 0.24f, 2.0f, 6, 0.08f, 1}, Shade(kWood, -0.1f));
  Add(*m, Sphere{glm::vec3(1.7f), 9, 5}, Paint(kLeafDark, Rgb(0x79C95A)), Place({0, 3.2f, 0}));
  Add(*m, Sphere{glm::vec3(1.15f), 8, 4}, Paint(kLeafDark, Rgb(0x86D166)), Place({0.9f, 2.6f, 0.6f}));
  Add(*m, Sphere{glm::vec3(1.0f), 8, 4}, Paint(kLeafDark, Rgb(0x86D166)), Place({-0.8f, 2.7f, -0.5f}));
  return m;
}

std::shared_ptr<Mesh> HouseMesh() {
  auto m = std::make_shared<Mesh>();
  Add(*m, RoundedBox{{7, 0.5f, 6.4f}, 0.2f, 1}, Rgb(0xD9CDB8));  // plinth
  Add(*m, RoundedBox{{6.4f, 4.6f, 5.8f}, 0.45f, 2}, Rgb(0xFFEBC8), Place({0, 0.3f, 0}));
  // A four-sided roof, turned so its faces line up with the walls.
  Add(*m, Cone{5.6f, 3.4f, 4, 0.35f, 2}, Paint(Shade(kRoof, -0.1f), kRoof), Place({0, 4.7f, 0}, {0, 45, 0}));
  Add(*m, RoundedBox{{0.9f, 2.2f, 0.9f}, 0.15f, 1}, Shade(kRoof, -0.25f), Place({1.6f, 5.2f, 1.0f}));
  // Door and windows on the +x side, facing the camera.
  Add(*m, RoundedBox{{0.3f, 2.4f, 1.5f}, 0.12f, 1}, kWood, Place({3.15f, 0.3f, 0}));
  for (float z : {-1.9f, 1.9f}) {
    Add(*m, RoundedBox{{0.3f, 1.3f, 1.3f}, 0.12f, 1}, kPaper, Place({3.15f, 2.0f, z}));
    // The pane's outer face is at 3.17 + 0.17 = 3.34 and the frame's at 3.15 + 0.15 = 3.30. Level
    // faces would flicker against each other.
    Add(*m, RoundedBox{{0.34f, 1.0f, 1.0f}, 0.1f, 1}, kWater, Place({3.17f, 2.15f, z}));
  }
  for (float x : {-1.6f, 1.6f}) {
    Add(*m, RoundedBox{{1.3f, 1.3f, 0.3f}, 0.12f, 1}, kPaper, Place({x, 2.0f, 2.95f}));
    Add(*m, RoundedBox{{1.0f, 1.0f, 0.34f}, 0.1f, 1}, kWater, Place({x, 2.15f, 2.97f}));
  }
  return m;
}

std::shared_ptr<Mesh> DogMesh() {
  // Faces +x. A big head keeps it readable when it is a few dozen pixels tall.
  auto m = std::make_shared<Mesh>();
  glm::u8vec4 coat = kDog, light = Shade(kDog, 0.45f), dark = Shade(kDog, -0.35f);
  // The turn about z lays the upright capsule along x; starting at 1.15, its 2.3 length is centred
  // over the legs.
  Add(*m, Capsule{0.55f, 2.3f, 10, 2}, coat, Place({1.15f, 1.25f, 0}, {0, 0, 90}));
  for (float x : {-0.6f, 0.6f})
    for (float z : {-0.3f, 0.3f})
      Add(*m, Capsule{0.2f, 1.1f, 6, 1}, x > 0 ? coat : Shade(coat, -0.08f), Place({x, 0, z}));
  Add(*m, Capsule{0.14f, 1.0f, 6, 1}, coat, Place({-1.05f, 1.35f, 0}, {0, 0, 45}));
  Add(*m, Sphere{glm::vec3(0.68f), 10, 6}, coat, Place({1.05f, 2.25f, 0}));
  Add(*m, Sphere{{0.42f, 0.3f, 0.36f}, 8, 4}, light, Place({1.6f, 2.05f, 0}));
  Add(*m, Sphere{glm::vec3(0.13f), 6, 3}, kInk, Place({1.98f, 2.18f, 0}));
  for (float z : {-0.26f, 0.26f}) {
    Add(*m, Sphere{glm::vec3(0.1f), 6, 3}, kInk, Place({1.55f, 2.5f, z}));
    Add(*m, Sphere{{0.16f, 0.42f, 0.26f}, 6, 3}, dark,
        Place({0.9f, 2.55f, z * 2.3f}, {z > 0 ? 25.f : -25.f, 0, 0}));
  }
  Add(*m, Torus{0.42f, 0.09f, 10, 5}, Rgb(0xF2705E), Place({0.8f, 1.72f, 0}, {0, 0, 70}));
  return m;
}

Camera& MakeParkCamera(glm::vec3 focus, float lensSize) {
  SceneObject& o = SceneObject::Create("Camera");
  o.GetTransform().SetLocalEuler({33.5f, -130, 0});
  // Forward() depends on the rotation, so the angles are set first. The lens is orthographic: the
  // 400 units back do not shrink the picture, they only keep the park in front of the camera.
  o.GetTransform().SetLocalPosition(focus - o.GetTransform().Forward() * 400.0f);
  Camera& c = o.Add<Camera>();
  c.isMain = true;
  c.orthographicSize = lensSize;
  c.clearColor = glm::vec4(ToFloat(kGrass));
  return c;
}

// With an empty atlasFolder no coin is made and the asset store is left alone. Otherwise files are
// written into that folder and it becomes the store's root.
DemoScene BuildDemoScene(float lensSize, const std::string& atlasFolder) {
  DemoScene scene;
  scene.camera = &MakeParkCamera({0, 0, 0}, lensSize);
  SceneObject& root = SceneObject::Create("Park");
  scene.root = &root;
  Put(root, "Ground", GroundMesh(), {0, 0, 0}).Get<MeshRenderer>()->castShadow = false;
  // Lighter tufts break up the flat grass.
  auto tuft = std::make_shared<Mesh>();
  Add(*tuft, Disc{2.2f, 10}, kGrassDark);
  // The 0.01 lift keeps the discs from fighting with the ground plane for the same depth.
  for (glm::vec2 ab : {glm::vec2{-7, -9}, {6, 9}, {-8, 14}, {7, -14}, {-4, 22}})
    Put(root, "Tuft", tuft, Ground(ab) + glm::vec3(0, 0.01f, 0)).Get<MeshRenderer>()->castShadow = false;

  // This yaw, -130 degrees, turns a mesh's +z onto kInto, so path and fence run straight up the
  // screen.
  float pathYaw = glm::degrees(std::atan2(kInto.x, kInto.z));
  Put(root, "Path", PathMesh(80), Ground({1.5f, 0}), pathYaw);
  Put(root, "House", HouseMesh(), Ground({-5.5f, 9}), -25);
  Put(root, "Fence", FenceMesh(12), Ground({-9, -3}), pathYaw);
  Put(root, "FlowerBed", FlowerBedMesh(), Ground({6.5f, 4}));
  auto tree = TreeMesh(), roundTree = RoundTreeMesh();
  Put(root, "Tree", tree, Ground({-7, 2}), 10);
  Put(root, "Tree", tree, Ground({7, 13}), 40, 1.2f);
  Put(root, "Tree", tree, Ground({-2, 20}), 70, 0.9f);
  Put(root, "RoundTree", roundTree, Ground({6, -6}), 0);
  Put(root, "RoundTree", roundTree, Ground({-6, -12}), 120, 0.85f);
  Put(root, "RoundTree", roundTree, Ground({-8, 18}), 200, 1.1f);

  SceneObject& dog = Put(root, "Dog", DogMesh(), Ground({2.2f, -5}), pathYaw + 150);
  // As a child of the dog, the ring keeps its place above the head wherever the dog is put or
  // turned.
  SceneObject& ring = SceneObject::Create("ObjectCD", &dog);
  ring.GetTransform().SetLocalPosition({0.8f, 4.1f, 0});
  scene.ring = &ring.Add<RadialFillRenderer>();
  scene.ring->amount = 0.65f;

  SceneObject& sparkles = SceneObject::Create("Sparkles", &root);
  sparkles.GetTransform().SetLocalPosition(Ground({-1.5f, -2}) + glm::vec3(0, 0.5f, 0));
  ParticleSystem& p = sparkles.Add<ParticleSystem>();
  // One burst of 40 at the start and no steady rate: the effect plays once, and its last particles
  // fade by 1.3 seconds.
  p.looping = false;
  p.duration = 0.5f;
  p.rateOverTime = 0;
  p.bursts = {{0, 40}};
  p.lifetime = {0.8f, 1.3f};
  p.startSpeed = {5, 9};
  p.startSize = {0.3f, 0.6f};
  p.coneAngle = 35;
  p.radius = 0.3f;
  p.gravity = {0, -14, 0};
  p.startColorA = ToFloat(kCoin);
  p.startColorB = glm::vec4(1, 0.62f, 0.22f, 1);
  p.sizeOverLife.keys = {{0, 1}, {0.7f, 0.9f}, {1, 0}};
  scene.burst = &p;

  if (!atlasFolder.empty()) {
    namespace fs = std::filesystem;
    // An ofstream does not create folders, so this comes first. Each stream below is a temporary
    // that closes at the end of its statement, so both files are complete before LoadNow reads
    // them.
    fs::create_directories(atlasFolder + "/SpriteAtlas");
    std::ofstream(atlasFolder + "/SpriteAtlas/Coin.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">
  <circle cx="32" cy="34" r="28" fill="#D99A1E"/>
  <circle cx="32" cy="30" r="28" fill="#FFC93C" stroke="#3D3450" stroke-width="3"/>
  <circle cx="32" cy="30" r="18" fill="none" stroke="#F29E1D" stroke-width="4"/>
  <path d="M22 22 Q26 16 32 16" stroke="#FFF3C4" stroke-width="4" fill="none" stroke-linecap="round"/>
</svg>)";
    std::ofstream(atlasFolder + "/SpriteAtlas/Park.spriteatlas")
        << R"({ "pixelsPerUnit": 32, "sprites": [ { "source": "Coin.svg", "size": [96, 96] } ] })";
    AssetStore& store = Runtime::Current().Service<AssetStore>();
    store.SetRoot(atlasFolder);
    store.SetImageDecoder(DecodeImage);
    RegisterSpriteAtlasLoader(store);
    auto atlas = AssetStore::As<SpriteAtlas>(store.LoadNow("SpriteAtlas/Park.spriteatlas"));
    SceneObject& coin = SceneObject::Create("Coin", &root);
    // Above the house, which stands at the same ground point and whose roof ends near 4.7 + 3.4 =
    // 8.1.
    coin.GetTransform().SetLocalPosition(Ground({-5.5f, 9}) + glm::vec3(0, 10.5f, 0));
    scene.coin = &coin.Add<SpriteRenderer>();
    scene.coin->sprite = atlas->Get("Coin");
    scene.coin->billboard = true;
  }
  return scene;
}

// Stops once the budget is met, so the last mesh may overshoot it, or after 200 rows of 6, 1200
// objects. A budget of zero or less adds nothing.
void BuildCrowd(SceneObject& root, int triangles) {
  auto tree = TreeMesh(), roundTree = RoundTreeMesh(), house = HouseMesh(), dog = DogMesh();
  int made = 0;
  // Fill the view's ground: 56 units across, 181 deep at the park lens.
  for (int row = 0; made < triangles && row < 200; ++row)
    for (int col = 0; col < 6 && made < triangles; ++col) {
      // Odd rows shift 4 units sideways so that objects do not stand in straight files.
      glm::vec2 ab(-24 + float(col) * 9.5f + float(row % 2) * 4, -80 + float(row) * 7.5f);
      glm::vec3 at = Ground(ab);
      std::shared_ptr<Mesh> mesh;
      // Fixed arithmetic instead of random numbers gives the same crowd on each run. Row 0 reads
      // house, tree, round tree, tree, dog, house; remainders 3 and 4 both mean a tree.
      switch ((row * 7 + col * 3) % 5) {
        case 0:
          mesh = house;
          break;
        case 1:
          mesh = roundTree;
          break;
        case 2:
          mesh = dog;
          break;
        default:
          mesh = tree;
          break;
      }
      // The mesh is copied into Put, not moved, because the next line still reads its triangle
      // count.
      Put(root, "Crowd", mesh, at, float(row * 37 + col * 53));
      made += int(mesh->TriangleCount());
    }
}

}  // namespace test_support
