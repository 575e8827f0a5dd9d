// The corner of park the showcase's dog trots in: a fountain on a round path, with trees,
// flower beds, a bench and lamps around it on endless grass.
#include <cmath>
#include <memory>

#include "engine/graphics/color.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/scene_object.h"
#include "showcase/showcase_palette.h"
#include "showcase/showcase_parts.h"

namespace showcase::parts {
using namespace engine;
using namespace engine::shapes;
using namespace showcase::palette;

namespace {

// The park camera's ground axes: a runs to the right of the screen, b into it.
const glm::vec3 kRight = glm::normalize(glm::vec3(-0.6428f, 0, 0.7660f));
const glm::vec3 kInto = glm::normalize(glm::vec3(-0.7660f, 0, -0.6428f));
glm::vec3 Ground(float a, float b) { return kRight * a + kInto * b; }

constexpr float kBasinRadius = 2.7f;
constexpr float kWaterHeight = 0.5f;
constexpr float kSprayHeight = 2.55f;

MeshRenderer& Put(SceneObject& parent, const char* name, std::shared_ptr<Mesh> mesh, glm::vec3 at,
                  float yaw = 0, float scale = 1) {
  SceneObject& o = SceneObject::Create(name, &parent);
  o.GetTransform().SetLocalPosition(at);
  o.GetTransform().SetLocalEuler({0, yaw, 0});
  o.GetTransform().SetLocalScale(glm::vec3(scale));
  return o.Add<MeshRenderer>(std::move(mesh));
}

// A flat ring on the ground between two radii, raised by height, its edges rounded off.
void AddRing(Mesh& m, float inner, float outer, float height, Paint paint) {
  const float r = height * 0.6f;
  const glm::vec2 profile[] = {
      {outer, 0},          {outer, height - r}, {outer - r * 0.3f, height - r * 0.3f},
      {outer - r, height}, {inner + r, height}, {inner + r * 0.3f, height - r * 0.3f},
      {inner, height - r}, {inner, 0}};
  Add(m, Lathe{profile, 40, 50}, paint);
}

std::shared_ptr<Mesh> GroundMesh() {
  auto m = std::make_shared<Mesh>();
  Add(*m, Plane{{800, 800}}, kGrass);
  return m;
}

std::shared_ptr<Mesh> TuftMesh() {
  auto m = std::make_shared<Mesh>();
  Add(*m, Disc{1.6f, 12}, kGrassDark);
  return m;
}

std::shared_ptr<Mesh> PathRingMesh() {
  auto m = std::make_shared<Mesh>();
  AddRing(*m, kWalkRadius - 1.05f, kWalkRadius + 1.05f, 0.1f, kPath);
  // Kerbs on both sides, a shade darker so the path reads as raised.
  AddRing(*m, kWalkRadius + 1.0f, kWalkRadius + 1.35f, 0.2f, Shade(kPath, -0.12f));
  AddRing(*m, kWalkRadius - 1.35f, kWalkRadius - 1.0f, 0.2f, Shade(kPath, -0.12f));
  return m;
}

// A straight path along z, from its start at z = 0, with kerbs like the ring's.
std::shared_ptr<Mesh> PathMesh(float length) {
  auto m = std::make_shared<Mesh>();
  Add(*m, RoundedBox{{2.1f, 0.1f, length}, 0.04f, 1}, kPath, Place({0, 0, length / 2}));
  for (float side : {-1.17f, 1.17f})
    Add(*m, RoundedBox{{0.35f, 0.2f, length}, 0.1f, 1}, Shade(kPath, -0.12f), Place({side, 0, length / 2}));
  return m;
}

std::shared_ptr<Mesh> FountainMesh() {
  auto m = std::make_shared<Mesh>();
  const glm::vec2 basin[] = {{0, 0},
                             {kBasinRadius, 0},
                             {kBasinRadius + 0.12f, 0.12f},
                             {kBasinRadius + 0.12f, 0.72f},
                             {kBasinRadius, 0.84f},
                             {kBasinRadius - 0.3f, 0.84f},
                             {kBasinRadius - 0.42f, 0.72f},
                             {kBasinRadius - 0.42f, kWaterHeight},
                             {0, kWaterHeight}};
  Add(*m, Lathe{basin, 28, 40}, Paint(Shade(kStone, -0.1f), kStone));
  Add(*m, Disc{kBasinRadius - 0.4f, 28}, kWater, Place({0, kWaterHeight + 0.02f, 0}));
  // A lighter ring where the spray falls back into the pool.
  Add(*m, Disc{1.25f, 20}, Shade(kWater, 0.35f), Place({0, kWaterHeight + 0.03f, 0}));
  // The column and its small bowl, where the spray comes out.
  Add(*m, Cylinder{0.42f, 0.3f, 1.7f, 14, 0.08f, 1}, Paint(Shade(kStone, -0.15f), kStone),
      Place({0, kWaterHeight, 0}));
  const glm::vec2 bowl[] = {{0, 0}, {0.35f, 0}, {1.0f, 0.32f}, {1.02f, 0.42f}, {0.9f, 0.44f}, {0, 0.36f}};
  Add(*m, Lathe{bowl, 20, 40}, kStone, Place({0, kSprayHeight - 0.4f, 0}));
  Add(*m, Disc{0.86f, 20}, Shade(kWater, 0.2f), Place({0, kSprayHeight - 0.05f, 0}));
  return m;
}

// The jet's core: a slim column of water over the bowl, seen through.
std::shared_ptr<Mesh> JetMesh() {
  auto m = std::make_shared<Mesh>();
  Add(*m, Capsule{0.11f, 1.9f, 10, 2}, Paint(Shade(kWater, 0.3f), Shade(kWater, 0.75f)));
  return m;
}

std::shared_ptr<Mesh> RoundTreeMesh() {
  auto m = std::make_shared<Mesh>();
  Add(*m, Cylinder{0.3f, 0.22f, 2.0f, 7, 0.08f, 1}, Shade(kWood, -0.15f));
  Add(*m, Sphere{glm::vec3(1.6f), 10, 6}, Paint(kLeafDark, kLeafLight), Place({0, 3.1f, 0}));
  Add(*m, Sphere{glm::vec3(1.1f), 9, 5}, Paint(kLeafDark, kLeafLight), Place({0.85f, 2.55f, 0.55f}));
  Add(*m, Sphere{glm::vec3(0.95f), 9, 5}, Paint(kLeafDark, kLeafLight), Place({-0.8f, 2.65f, -0.45f}));
  return m;
}

std::shared_ptr<Mesh> PineMesh() {
  auto m = std::make_shared<Mesh>();
  Add(*m, Cylinder{0.3f, 0.24f, 1.4f, 7, 0.08f, 1}, Shade(kWood, -0.2f));
  float y = 1.0f, r = 1.75f;
  for (int i = 0; i < 3; ++i) {
    Add(*m, Cone{r, 2.1f, 9, 0.3f, 1}, Paint(kLeafDark, kLeaf), Place({0, y, 0}, {0, float(i) * 20, 0}));
    y += 1.15f;
    r *= 0.74f;
  }
  return m;
}

std::shared_ptr<Mesh> FlowerBedMesh(glm::u8vec4 a, glm::u8vec4 b) {
  auto m = std::make_shared<Mesh>();
  Add(*m, Cylinder{1.35f, 1.25f, 0.32f, 14, 0.12f, 1}, Rgb(0x9A6B4A));
  for (int i = 0; i < 8; ++i) {
    // A sunflower spiral keeps the blooms apart without a grid.
    float angle = float(i) * 2.4f, r = 0.25f + 0.12f * float(i);
    glm::vec3 at(std::cos(angle) * r, 0.32f, std::sin(angle) * r);
    Add(*m, Sphere{{0.3f, 0.24f, 0.3f}, 7, 3}, kLeaf, Place(at));
    Add(*m, Sphere{glm::vec3(0.19f), 7, 4}, i % 3 == 0 ? kWhite : (i % 2 ? a : b),
        Place(at + glm::vec3(0, 0.26f, 0)));
  }
  return m;
}

std::shared_ptr<Mesh> BenchMesh() {
  // Along x, its seat facing +z.
  auto m = std::make_shared<Mesh>();
  for (float x : {-1.1f, 1.1f}) {
    Add(*m, RoundedBox{{0.16f, 0.55f, 0.6f}, 0.05f, 1}, kIron, Place({x, 0, 0}));
    Add(*m, RoundedBox{{0.16f, 0.9f, 0.14f}, 0.05f, 1}, kIron, Place({x, 0.45f, -0.28f}));
  }
  for (float z : {-0.18f, 0.08f, 0.32f})
    Add(*m, RoundedBox{{2.7f, 0.1f, 0.22f}, 0.04f, 1}, kWood, Place({0, 0.55f, z}));
  for (float y : {0.85f, 1.12f})
    Add(*m, RoundedBox{{2.7f, 0.2f, 0.1f}, 0.04f, 1}, kWood, Place({0, y, -0.32f}));
  return m;
}

std::shared_ptr<Mesh> LampMesh() {
  auto m = std::make_shared<Mesh>();
  Add(*m, Cylinder{0.28f, 0.2f, 0.3f, 10, 0.06f, 1}, kIron);
  Add(*m, Cylinder{0.08f, 0.08f, 2.6f, 8}, kIron);
  Add(*m, Sphere{glm::vec3(0.34f), 10, 6}, Rgb(0xFFF3C4), Place({0, 2.85f, 0}));
  Add(*m, Cone{0.4f, 0.3f, 10, 0.05f, 1}, kIron, Place({0, 3.1f, 0}));
  return m;
}

std::shared_ptr<Mesh> HedgeMesh(float length) {
  auto m = std::make_shared<Mesh>();
  Add(*m, RoundedBox{{length, 1.1f, 1.1f}, 0.45f, 2}, Paint(kLeafDark, kLeaf));
  return m;
}

}  // namespace

void BuildPark(SceneObject& root) {
  Put(root, "Ground", GroundMesh(), {0, 0, 0}).castShadow = false;
  auto tuft = TuftMesh();
  for (glm::vec2 ab : {glm::vec2{-7.5f, -5.5f}, {7.2f, -7}, {-2, -9.5f}, {8, 5}, {-8.5f, 6}, {3, 12}})
    Put(root, "Tuft", tuft, Ground(ab.x, ab.y) + glm::vec3(0, 0.01f, 0)).castShadow = false;
  Put(root, "PathRing", PathRingMesh(), {0, 0, 0}).castShadow = false;
  // Two paths lead away, towards the viewer and off to the back left, so the round is part
  // of a larger park.
  auto path = PathMesh(40);
  for (glm::vec2 way : {glm::vec2{0, -1}, glm::normalize(glm::vec2{-1, 1.2f})}) {
    glm::vec3 dir = Ground(way.x, way.y);
    float yaw = glm::degrees(std::atan2(dir.x, dir.z));
    Put(root, "Path", path, dir * (kWalkRadius + 1.2f) + glm::vec3(0, 0.005f, 0), yaw).castShadow = false;
  }
  Put(root, "Fountain", FountainMesh(), {0, 0, 0});
  MeshRenderer& jet = Put(root, "FountainJet", JetMesh(), {0, kSprayHeight - 0.1f, 0});
  jet.tint.a = 0.7f;
  jet.castShadow = false;

  auto round = RoundTreeMesh(), pine = PineMesh();
  Put(root, "TreeRound", round, Ground(-7.8f, 2.5f), 20);
  Put(root, "TreeRound", round, Ground(8.2f, 8.5f), 140, 1.15f);
  Put(root, "TreePine", pine, Ground(-4.5f, 9.5f), 10, 1.1f);
  Put(root, "TreePine", pine, Ground(5.5f, 11.5f), 50);
  Put(root, "TreePine", pine, Ground(-9.5f, 11), 80, 0.9f);
  Put(root, "TreeRound", round, Ground(1, 14), 200, 1.2f);
  Put(root, "FlowerBed", FlowerBedMesh(kRoofRed, kRoofYellow), Ground(-6.8f, -3.2f));
  Put(root, "FlowerBed", FlowerBedMesh(kGem, kRoofBlue), Ground(7.4f, -1.8f), 60);
  // The bench faces the fountain from behind it; the lamps stand at the path's sides.
  glm::vec3 benchAt = Ground(-5.2f, 5.6f);
  float benchYaw = glm::degrees(std::atan2(-benchAt.x, -benchAt.z));
  Put(root, "Bench", BenchMesh(), benchAt, benchYaw);
  auto lamp = LampMesh();
  Put(root, "Lamp", lamp, Ground(-7.2f, 4.4f));
  Put(root, "Lamp", lamp, Ground(6.4f, 4.8f));
  Put(root, "Hedge", HedgeMesh(5), Ground(-9.5f, 8), -40);
  Put(root, "Hedge", HedgeMesh(4), Ground(7.5f, 9.5f), 10);
}

ParticleSystem& BuildFountainSpray(SceneObject& root) {
  SceneObject& o = SceneObject::Create("FountainSpray", &root);
  o.GetTransform().SetLocalPosition({0, kSprayHeight, 0});
  ParticleSystem& p = o.Add<ParticleSystem>();
  p.looping = true;
  p.duration = 2;
  // A jet that climbs about two units and falls back into the pool, well inside its rim.
  p.rateOverTime = 90;
  p.maxParticles = 220;
  p.lifetime = {1.05f, 1.25f};
  p.startSpeed = {7, 8.4f};
  p.startSize = {0.14f, 0.26f};
  p.coneAngle = 11;
  p.radius = 0.08f;
  p.gravity = {0, -16, 0};
  p.space = ParticleSystem::Space::World;
  p.startColorA = glm::vec4(0.92f, 0.98f, 1, 0.9f);
  p.startColorB = ToFloat(Shade(kWater, 0.3f));
  p.sizeOverLife.keys = {{0, 0.7f}, {0.25f, 1}, {0.9f, 0.8f}, {1, 0}};
  return p;
}

}  // namespace showcase::parts
