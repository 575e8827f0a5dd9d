// The dog builder and the breeds: the rig the animation drives, the budget a crowd can
// afford, and agreement with the dog table.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "content/dogs/dog_breeds.h"
#include "content/dogs/dog_detail.h"
#include "content/dogs/dog_model.h"
#include "content/dogs/dog_rig.h"
#include "content/dogs/dog_templates.h"
#include "data/tables/park_tables.h"
#include "engine/assets/asset_store.h"
#include "engine/core/runtime.h"
#include "engine/engine.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/frustum.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"

namespace {
using namespace dogpark;
using namespace dogpark::content;
using engine::MeshRenderer;
using engine::SceneObject;

// Reads the shipped table, so the tests compare the breeds with the data the game uses. The text
// is empty if the file cannot be opened; the caller checks that the table has rows.
DogTable LoadDogTable() {
  std::ifstream in(std::string(DOGPARK_ASSET_DIR) + "/Table/DogTable.json", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return DogTable(text.str());
}

class DogModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt = std::make_unique<engine::Runtime>();
    engine::InstallEngine(*rt);
    RegisterDogTemplates(rt->Service<engine::AssetStore>());
  }
  SceneObject& Spawn(const std::string& asset) {
    auto prefab = engine::AssetStore::As<engine::Prefab>(
        rt->Service<engine::AssetStore>().LoadNow(DogTemplateAddress(asset)));
    return prefab->Instantiate(nullptr);
  }
  // The bounds in the world, not in the part's own space. The object must have a mesh renderer;
  // use it only on parts that are drawn.
  static engine::Bounds BoundsOf(SceneObject& o) {
    engine::Bounds b;
    EXPECT_TRUE(o.Get<MeshRenderer>()->WorldBounds(b)) << o.Path();
    return b;
  }
  std::unique_ptr<engine::Runtime> rt;
};

// Every object the clips drive, and whether it is drawn.
struct RigPart {
  std::string_view path;
  bool drawn;
};
// Twelve parts are drawn. Two of them, the bowl and the ripple, are put away when a dog is
// spawned, which leaves the ten that the test of the body's children counts. The rest are pivots
// that only move what hangs below them.
constexpr RigPart kRigParts[] = {
    {dog_path::Props, false},  {dog_path::Bowl, true},  {dog_path::Body, false},  {dog_path::Ripple, true},
    {dog_path::Motion, false}, {dog_path::Knee, false}, {dog_path::Level, false}, {dog_path::Hips, false},
    {dog_path::Torso, true},   {dog_path::Head, true},  {dog_path::Eyes, true},   {dog_path::EarL, true},
    {dog_path::EarR, true},    {dog_path::Tail, true},  {dog_path::LegFL, true},  {dog_path::LegFR, true},
    {dog_path::LegBL, true},   {dog_path::LegBR, true},
};

TEST_F(DogModelTest, EveryBreedHasTheRigTheClipsDrive) {
  for (const DogBreed& breed : DogBreeds()) {
    SceneObject& dog = Spawn(breed.asset);
    EXPECT_EQ(dog.Name(), breed.asset);
    ASSERT_NE(dog.Get<engine::Animator>(), nullptr) << breed.asset;
    for (const RigPart& part : kRigParts) {
      SceneObject* o = dog.Find(part.path);
      ASSERT_NE(o, nullptr) << breed.asset << " " << part.path;
      // One clip serves a whole size class only if what it turns rests at zero.
      EXPECT_EQ(o->GetTransform().LocalEuler(), glm::vec3(0)) << breed.asset << " " << part.path;
      MeshRenderer* r = o->Get<MeshRenderer>();
      // Checks both ways: a drawn part without a renderer fails, and so does a pivot that has been
      // given one.
      EXPECT_EQ(r != nullptr, part.drawn) << breed.asset << " " << part.path;
      if (r) {
        EXPECT_GT(r->mesh->TriangleCount(), 0u) << breed.asset << " " << part.path;
      }
    }
    // What the clips move by position rests at the origin, so their values are offsets.
    EXPECT_EQ(dog.Find(dog_path::Motion)->GetTransform().LocalPosition(), glm::vec3(0));
    EXPECT_EQ(dog.Find(dog_path::Body)->GetTransform().LocalPosition(), glm::vec3(0));
  }
}

TEST_F(DogModelTest, TheSecondChildIsTheBodyAndCarriesEverythingDrawn) {
  for (const DogBreed& breed : DogBreeds()) {
    // The order of the children is part of the contract: props first, body second. Code that takes
    // the body by its index would get the wrong object if another child were put before it.
    SceneObject& dog = Spawn(breed.asset);
    ASSERT_GE(dog.ChildCount(), 2u);
    SceneObject* body = dog.Child(1);
    EXPECT_EQ(body->Name(), "Body");
    std::vector<MeshRenderer*> drawn;
    dog.GetAllInChildren(drawn);  // active ones only: the bowl and ripple are put away
    for (MeshRenderer* r : drawn)
      EXPECT_TRUE(r->Owner().IsChildOf(body)) << breed.asset << " " << r->Owner().Path();
    EXPECT_EQ(drawn.size(), 10u) << breed.asset;
    EXPECT_EQ(dog.Child(0)->Name(), "Props");
  }
}

TEST_F(DogModelTest, StandsOnItsPawsWithTheBellyOffTheGround) {
  for (const DogBreed& breed : DogBreeds()) {
    SceneObject& dog = Spawn(breed.asset);
    const float scale = breed.look.scale;
    // Measured as spawned, before any clip has run, so this is the rest pose: the legs must reach
    // the ground exactly as long as they are built.
    for (auto leg : {dog_path::LegFL, dog_path::LegFR, dog_path::LegBL, dog_path::LegBR})
      EXPECT_NEAR(BoundsOf(*dog.Find(leg)).min.y, 0, 0.01f) << breed.asset << " " << leg;
    engine::Bounds torso = BoundsOf(*dog.Find(dog_path::Torso)), head = BoundsOf(*dog.Find(dog_path::Head));
    EXPECT_GT(torso.min.y, 0.1f * scale) << breed.asset;
    // A big head that reads at a few dozen pixels: at least as tall as the body is deep.
    EXPECT_GE(head.max.y - head.min.y, 0.9f * (torso.max.y - torso.min.y)) << breed.asset;
    // It faces +x: the head is ahead of the body's middle and the tail behind it.
    EXPECT_GT(head.max.x, torso.max.x) << breed.asset;
    EXPECT_LT(BoundsOf(*dog.Find(dog_path::Tail)).min.x, torso.Center().x) << breed.asset;
    // About three units long, as the park is laid out for.
    float length = head.max.x - std::min(torso.min.x, BoundsOf(*dog.Find(dog_path::Tail)).min.x);
    // From the front of the head to whichever reaches further back, the torso or the tail, so a
    // tail that curls up over the back does not shorten the dog.
    EXPECT_GT(length, 1.8f) << breed.asset;
    EXPECT_LT(length, 4.2f) << breed.asset;
  }
}

TEST_F(DogModelTest, ACrowdOfOneBreedSharesItsMeshes) {
  SceneObject& a = Spawn("Dog_Beagle");
  SceneObject& b = Spawn("Dog_Beagle");
  SceneObject& c = Spawn("Dog_Husky");
  for (auto path : {dog_path::Torso, dog_path::Head, dog_path::LegFL, dog_path::Tail}) {
    // Compares pointers, not shapes: two beagles must hold the very same mesh, so a crowd needs it
    // in memory once. It also means that changing a mesh in place would change every dog of the
    // breed.
    EXPECT_EQ(a.Find(path)->Get<MeshRenderer>()->mesh, b.Find(path)->Get<MeshRenderer>()->mesh) << path;
    EXPECT_NE(a.Find(path)->Get<MeshRenderer>()->mesh, c.Find(path)->Get<MeshRenderer>()->mesh) << path;
  }
  // The left and right front legs are one mesh too, placed twice.
  EXPECT_EQ(a.Find(dog_path::LegFL)->Get<MeshRenderer>()->mesh,
            a.Find(dog_path::LegFR)->Get<MeshRenderer>()->mesh);
}

TEST_F(DogModelTest, DrawsCoarserMeshesWhenSmallOnScreen) {
  engine::SceneObject& cameraObject = SceneObject::Create("Camera");
  auto& camera = cameraObject.Add<engine::Camera>();
  camera.isMain = true;
  camera.orthographicSize = 50;
  SceneObject& dog = Spawn("Dog_Beagle");
  auto* lod = dog.Get<DogLevelOfDetail>();
  ASSERT_NE(lod, nullptr);
  // The length on screen shrinks as the camera's size grows, so their product stays the same for
  // this dog. Dividing it by a wanted length gives the camera size for it: if the product were
  // 1000, a size of 10 would show the dog 100 pixels long.
  const float pixelsPerLens = lod->PixelLength() * camera.orthographicSize;
  ASSERT_GT(pixelsPerLens, 0);
  const DogParts parts = MakeDogParts(FindDogBreed("Dog_Beagle")->look);
  MeshRenderer* torso = dog.Find(dog_path::Torso)->Get<MeshRenderer>();
  MeshRenderer* leg = dog.Find(dog_path::LegBR)->Get<MeshRenderer>();
  using P = DogLevelOfDetail;
  // Halfway between the length at which a near dog turns far and the greater one at which a far
  // dog turns near. In between, a dog keeps the detail it has; with a single limit, one that
  // hovers around it could change its meshes again and again.
  const float nearFar = 0.5f * (P::kFarBelowPixels + P::kNearAbovePixels);
  const float farDistant = 0.5f * (P::kDistantBelowPixels + P::kFarAbovePixels);
  // (pixels long, detail), in turn: each level, the margins that keep what a dog has, and
  // jumps over a level.
  const std::pair<float, DogDetail> steps[] = {{40, DogDetail::Far},
                                               {100, DogDetail::Near},
                                               {nearFar, DogDetail::Near},
                                               {40, DogDetail::Far},
                                               {nearFar, DogDetail::Far},
                                               {20, DogDetail::Distant},
                                               {farDistant, DogDetail::Distant},
                                               {40, DogDetail::Far},
                                               {farDistant, DogDetail::Far},
                                               {20, DogDetail::Distant},
                                               {100, DogDetail::Near},
                                               {20, DogDetail::Distant}};
  // Each step starts from the detail that the one before left, so the order matters: nearFar is
  // expected to be Near after 100 but Far after 40. One frame must be enough for a change, even
  // for the jump from 20 to 100 pixels across a level.
  for (auto [pixels, detail] : steps) {
    camera.orthographicSize = pixelsPerLens / pixels;
    rt->Step(1.0f / 60);
    EXPECT_EQ(lod->Current(), detail) << pixels;
    const DogMeshes& want = detail == DogDetail::Near  ? parts.near
                            : detail == DogDetail::Far ? parts.far
                                                       : parts.distant;
    // Meshes are told apart by their number of triangles, so this only notices a wrong level as
    // long as the levels differ in that number.
    EXPECT_EQ(torso->mesh->TriangleCount(), want.torso->TriangleCount()) << pixels;
    // The shadow, a level coarser.
    const auto& shadow = detail == DogDetail::Near  ? parts.far.torso
                         : detail == DogDetail::Far ? parts.distant.torso
                                                    : parts.faintTorso;
    // Stops here if there is no shadow mesh, because the next line reads through it. The most
    // distant level has no coarser one to borrow from and uses a torso made for its shadow alone.
    ASSERT_NE(torso->shadowMesh, nullptr);
    EXPECT_EQ(torso->shadowMesh->TriangleCount(), shadow->TriangleCount()) << pixels;
    EXPECT_EQ(leg->mesh->TriangleCount(), want.legBack->TriangleCount()) << pixels;
  }
}

TEST(DogBreedsTest, EveryBreedStaysInTheTriangleBudget) {
  for (const DogBreed& breed : DogBreeds()) {
    DogParts parts = MakeDogParts(breed.look);
    EXPECT_LT(parts.Triangles(), kDogTriangleBudget) << breed.asset;
    // From afar, little more than half of that; from a distance, well under half.
    EXPECT_LT(parts.far.Triangles(), kDogTriangleBudget * 6 / 10) << breed.asset;
    // Multiplied before it is divided, as these are whole numbers: 4 / 10 on its own would be 0. A
    // budget of 1000 would allow fewer than 400 triangles here and fewer than 600 from afar.
    EXPECT_LT(parts.distant.Triangles(), kDogTriangleBudget * 4 / 10) << breed.asset;
  }
}

TEST(DogBreedsTest, MatchTheDogTable) {
  DogTable table = LoadDogTable();
  ASSERT_GT(table.Count(), 0);
  std::map<std::string, int> perFacility;
  // Goes from the table to the breeds: each row must name a breed of the same size class. A breed
  // that no row uses is not reported here.
  for (const auto& [id, row] : table.TableData) {
    const DogBreed* breed = FindDogBreed(row.Asset);
    ASSERT_NE(breed, nullptr) << id << " " << row.Asset;
    EXPECT_EQ(breed->look.size, row.Size) << row.Asset;
    // Counts the dogs under each value of Unlock, so that the loop below can ask for at least two
    // of them for each facility.
    ++perFacility[row.Unlock];
  }
  for (const auto& [facility, count] : perFacility) EXPECT_GE(count, 2) << facility;
  EXPECT_GE(DogBreeds().size(), 12u);
}

TEST(DogBreedsTest, BreedsDifferBySilhouetteNotOnlyColour) {
  // Two breeds may share a coat colour, never the outline: ears, tail and proportions.
  auto outline = [](const DogLook& l) {
    // Lengths are rounded so that a difference too small to see does not count: body and leg to
    // tenths, so 1.01 and 1.04 are the same, and the head to twentieths. Fluff only counts as
    // above 0.6 or not. Colours are left out on purpose.
    return std::tuple(int(l.ears), int(l.tail), int(l.size), std::lround(l.bodyLength * 10),
                      std::lround(l.legLength * 10), std::lround(l.headSize * 20), l.topKnot, l.fluff > 0.6f);
  };
  // insert reports false when the outline is already in the set, so the breed named in the failure
  // is the later one of the two that look alike.
  std::set<decltype(outline(DogLook{}))> seen;
  for (const DogBreed& breed : DogBreeds())
    EXPECT_TRUE(seen.insert(outline(breed.look)).second) << breed.asset;
  std::set<eDogSize> sizes;
  for (const DogBreed& breed : DogBreeds()) sizes.insert(breed.look.size);
  // The breeds together must use all three size classes.
  EXPECT_EQ(sizes.size(), 3u);
}

TEST(DogBreedsTest, SizeClassesDifferInHeight) {
  std::map<eDogSize, std::pair<float, float>> range;  // lowest and highest shoulder of a class
  for (const DogBreed& breed : DogBreeds()) {
    float h = MakeDogRig(breed.look).hip;
    // The first breed of a class sets both ends of its range to its own height. For later ones
    // try_emplace changes nothing and hands back the existing entry, which the next line widens:
    // 0.8 and then 0.7 leaves 0.7 to 0.8.
    auto [it, fresh] = range.try_emplace(breed.look.size, h, h);
    it->second = {std::min(it->second.first, h), std::max(it->second.second, h)};
  }
  // The tallest small dog must be lower than the shortest large one. Medium dogs may overlap with
  // either.
  EXPECT_LT(range[eDogSize::S].second, range[eDogSize::L].first);
}

}  // namespace
