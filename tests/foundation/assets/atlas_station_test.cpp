/*
 * Looks up sprites by group and name in atlases held by the resource station. The tests register
 * atlases at their folder addresses and fill them through AddSprite. GetSprite hands back a task:
 * it is done within the call when the group's atlas is cached, and otherwise needs frames, which
 * the fixture's Finish steps.
 */
#include "foundation/assets/atlas_station.h"

#include <gtest/gtest.h>

#include "foundation/assets/asset_fixture.h"
#include "foundation/assets/resource_station.h"

using namespace dogpark;
using dogpark::test_support::AssetFixture;

namespace {
// Files the sprite under its own name and returns the shared pointer, so a test can check that a
// lookup yields this very object.
std::shared_ptr<engine::Sprite> AddSprite(engine::SpriteAtlas& atlas, const std::string& name) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  atlas.sprites[name] = sprite;
  return sprite;
}
}  // namespace

TEST(AtlasStation, EachGroupReadsOnlyItsOwnAtlas) {
  AssetFixture f;
  auto icons = f.Asset<engine::SpriteAtlas>("SpriteAtlas/IconSpriteAtlas.spriteatlas");
  auto actors = f.Asset<engine::SpriteAtlas>("SpriteAtlas/ActorSpriteAtlas.spriteatlas");
  auto on = AddSprite(*icons, "UI_option_On");
  AddSprite(*actors, "Actor_Coach");
  for (eBundle group : {eBundle::IconSpriteAtlas, eBundle::ActorSpriteAtlas}) {
    // With both atlases cached beforehand, the lookups below must finish without a frame.
    auto preload = ResourceStation::asyncPreLoadAllAsset<engine::SpriteAtlas>(group);
    f.Finish(preload);
  }

  struct Case {
    eBundle group;
    const char* sprite;
    bool found;
  } cases[] = {
      {eBundle::IconSpriteAtlas, "UI_option_On", true},
      {eBundle::IconSpriteAtlas, "UI_option_Off", false},  // missing: empty, no line
      {eBundle::IconSpriteAtlas, "Actor_Coach", false},    // only another atlas holds it
      {eBundle::ActorSpriteAtlas, "Actor_Coach", true},
  };
  for (auto& c : cases) {
    auto sprite = AtlasStation::GetSprite(c.group, c.sprite);
    ASSERT_TRUE(sprite.IsDone()) << c.sprite;
    EXPECT_EQ(sprite.Result() != nullptr, c.found) << c.sprite;
  }
  EXPECT_EQ(AtlasStation::GetSprite(eBundle::IconSpriteAtlas, "UI_option_On").Result(), on);
  EXPECT_TRUE(f.logs.errors.empty());
}

TEST(AtlasStation, TheDogIconAtlasLoadsOnFirstUse) {
  AssetFixture f;
  auto dogs = f.Asset<engine::SpriteAtlas>("SpriteAtlas/DogIconSpriteAtlas.spriteatlas");
  auto beagle = AddSprite(*dogs, "Icon_Beagle");
  auto first = AtlasStation::GetSprite(eBundle::DogIconSpriteAtlas, "Icon_Beagle");
  auto second = AtlasStation::GetSprite(eBundle::DogIconSpriteAtlas, "Icon_Beagle");
  // Neither call finds the atlas, so each logs a miss.
  EXPECT_EQ(f.Misses("DogIconSpriteAtlas_DogIconSpriteAtlas"), 2);
  f.Finish(first);
  f.Finish(second);
  EXPECT_EQ(first.Result(), beagle);
  EXPECT_EQ(second.Result(), beagle);
  auto later = AtlasStation::GetSprite(eBundle::DogIconSpriteAtlas, "Icon_Beagle");
  ASSERT_TRUE(later.IsDone());
  // Still two: the third lookup used the cached atlas.
  EXPECT_EQ(f.Misses("DogIconSpriteAtlas_DogIconSpriteAtlas"), 2);

  auto absent = AtlasStation::GetSprite(eBundle::TrainingIconSpriteAtlas, "T1_1");  // no such file
  f.Finish(absent);
  // A missing atlas faults the task, while a name missing from a loaded atlas gives an empty
  // result.
  EXPECT_TRUE(absent.IsFaulted());
  absent.MarkObserved();
}
