/*
 * Exercises the cache that turns store addresses into templates, assets and design tables. A test
 * registers content in the fixture's store, starts a preload or a load, steps frames with Finish
 * and then inspects the cache through Instance(). Keys join the group and the file name, as in
 * "Game_Dog", so one file can be cached under several groups. What is cached comes back as a
 * finished task, what is not needs frames, and failures arrive as faulted tasks. The expected
 * counts rely on each test's fixture starting with an empty station.
 */
#include "foundation/assets/resource_station.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/graphics/sprite.h"
#include "foundation/assets/asset_fixture.h"

using namespace dogpark;
using dogpark::test_support::AssetFixture;
using dogpark::test_support::Origin;
using engine::SceneObject;

namespace {

// The smallest design table: a JSON object whose members are rows.
struct TinyTable {
  // LoadJson finds the text by this name: "TinyTable" is read from Table/TinyTable.json.
  static constexpr const char* ClassName = "TinyTable";
  explicit TinyTable(const std::string& text) {
    // ordered_json keeps the members in the order of the text; the plain json type would sort them
    // and turn "B", "A" into "A", "B".
    nlohmann::ordered_json rows = nlohmann::ordered_json::parse(text);
    for (auto& [id, row] : rows.items()) ids.push_back(id);
  }
  std::vector<std::string> ids;
};

struct BrokenTable {
  static constexpr const char* ClassName = "BrokenTable";
  // For text that is not JSON, parse throws out of the constructor, so no table comes into being.
  explicit BrokenTable(const std::string& text) { rows = nlohmann::ordered_json::parse(text).size(); }
  size_t rows = 0;
};

// Tells which address a template was registered under by making an instance, reading its Origin
// mark and destroying it again. The address is copied before the probe goes. It works for
// templates made by the fixture, which carry that mark; a null template gives "(empty)".
std::string OriginOf(const std::shared_ptr<engine::Prefab>& prefab) {
  if (!prefab) return "(empty)";
  SceneObject& probe = prefab->Instantiate(nullptr);
  std::string address = probe.Get<Origin>()->address;
  SceneObject::Destroy(&probe);
  return address;
}

}  // namespace

TEST(ResourceStation, PreloadCachesNestedFoldersUnderEachGroupFirstEntryWinning) {
  AssetFixture f;
  f.Template("Prefab/Game/Dog.prefab");
  f.Template("Prefab/Game/Dog/Beagle.prefab");
  f.Template("Prefab/Game/Coach/Twin.prefab");
  f.Template("Prefab/Game/Training/Twin.prefab");
  // Shares the key Training_Note with the template below, as the key leaves out the folder and the
  // file ending.
  f.Text("Prefab/Game/Training/Note.asset", "not a template");
  f.Template("Prefab/Game/Training/Note.prefab");
  f.Template("Prefab/UI/PopupGate.prefab");

  auto game = ResourceStation::asyncPreLoadAllPrefab(eBundle::Game);
  auto dog = ResourceStation::asyncPreLoadAllPrefab(eBundle::Dog);
  auto training = ResourceStation::asyncPreLoadAllPrefab(eBundle::Training);
  f.Finish(game);
  f.Finish(dog);
  f.Finish(training);
  ResourceStation& rs = ResourceStation::Instance();

  struct Case {
    const char* key;
    const char* origin;
  } cases[] = {
      {"Game_Dog", "Prefab/Game/Dog.prefab"},
      {"Game_Beagle", "Prefab/Game/Dog/Beagle.prefab"},  // the Dog folder lies inside Game's
      {"Dog_Beagle", "Prefab/Game/Dog/Beagle.prefab"},
      {"Game_Twin", "Prefab/Game/Coach/Twin.prefab"},  // first in the listing
      {"Training_Twin", "Prefab/Game/Training/Twin.prefab"},
      {"Training_Note", "(empty)"},  // the non-template came first and blocks the key
  };
  for (auto& c : cases) {
    // HasTemplate is true for an empty entry too: Training_Note has a key although TemplateAt
    // gives null for it.
    EXPECT_TRUE(rs.HasTemplate(c.key)) << c.key;
    EXPECT_EQ(OriginOf(rs.TemplateAt(c.key)), c.origin) << c.key;
  }
  EXPECT_FALSE(rs.HasTemplate("Game_PopupGate"));
  // Dog.prefab lies beside the Dog folder, not inside it, so it belongs to the Game group alone.
  EXPECT_FALSE(rs.HasTemplate("Dog_Dog"));

  // The empty entry stays; each instance of that name is loaded again from its address.
  for (int i = 0; i < 2; ++i) {
    auto instance = ResourceStation::LoadInstance(eBundle::Training, "Note", nullptr);
    // The null entry does not count as a cached template, so the load takes frames even though the
    // key exists.
    EXPECT_FALSE(instance.IsDone());
    f.Finish(instance);
    EXPECT_EQ(instance.Result()->Get<Origin>()->address, "Prefab/Game/Training/Note.prefab");
  }
  // The template loaded for the instances is not written back over the empty entry.
  EXPECT_EQ(rs.TemplateAt("Training_Note"), nullptr);
  EXPECT_TRUE(f.logs.errors.empty());
}

TEST(ResourceStation, InstancesFromCachedTemplatesAreReadyInTheCall) {
  AssetFixture f;
  f.Template("Prefab/Game/Dog.prefab", {1, 2, 3});
  f.Template("Prefab/Tutorial/Finger.prefab", {5, 5, 5});
  auto preload = ResourceStation::asyncPreLoadAllPrefab(eBundle::Game);
  f.Finish(preload);

  SceneObject& parent = SceneObject::Create("Dogs");
  parent.GetTransform().SetPosition({10, 0, 0});
  auto dog = ResourceStation::LoadInstance(eBundle::Game, "Dog", &parent);
  ASSERT_TRUE(dog.IsDone());
  EXPECT_EQ(dog.Result()->Parent(), &parent);
  // The template's position is kept relative to the parent: with the parent at x = 10, the dog
  // stands at (11, 2, 3) in the world.
  EXPECT_EQ(dog.Result()->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));

  // Load<T> puts the instance at the world origin, or at (x, y, 0) with the rotation given.
  auto finger = ResourceStation::Load<Origin>(eBundle::Tutorial, "Finger", ".prefab", &parent);
  // The Tutorial group was not preloaded, so this first load needs frames.
  f.Finish(finger);
  // Neither the template's (5, 5, 5) nor the parent's x = 10 shows in the world position.
  EXPECT_EQ(finger.Result()->GetTransform().Position(), glm::vec3(0));
  glm::quat turned = engine::Transform::FromEuler({0, 90, 0});
  auto placed =
      ResourceStation::Load<Origin>(eBundle::Tutorial, "Finger", ".prefab", nullptr, {4, 5}, turned);
  ASSERT_TRUE(placed.IsDone());  // cached by the first load
  EXPECT_EQ(placed.Result()->GetTransform().Position(), glm::vec3(4, 5, 0));

  // A parent that goes while its template is on the way fails the load.
  f.Template("Prefab/UI/PopupGate.prefab");
  SceneObject& doomed = SceneObject::Create("Doomed");
  auto orphan = ResourceStation::LoadInstance(eBundle::UI, "PopupGate", &doomed);
  // No frame has run since the load began, so the parent is gone by the time the template arrives.
  SceneObject::Destroy(&doomed);
  f.Finish(orphan);
  EXPECT_TRUE(orphan.IsFaulted());
}

TEST(ResourceStation, AssetMissesAreLoggedAndCachedOnceLoaded) {
  AssetFixture f;
  f.Asset<engine::SpriteAtlas>("SpriteAtlas/IconSpriteAtlas.spriteatlas");
  f.Asset<engine::SpriteAtlas>("SpriteAtlas/ActorSpriteAtlas.spriteatlas");
  f.Asset<engine::SpriteAtlas>("SpriteAtlas/DogIconSpriteAtlas.spriteatlas");
  auto icons = ResourceStation::asyncPreLoadAllAsset<engine::SpriteAtlas>(eBundle::IconSpriteAtlas);
  auto actors = ResourceStation::asyncPreLoadAllAsset<engine::SpriteAtlas>(eBundle::ActorSpriteAtlas);
  f.Finish(icons);
  f.Finish(actors);
  ResourceStation& rs = ResourceStation::Instance();
  EXPECT_TRUE(rs.HasAsset("IconSpriteAtlas_ActorSpriteAtlas"));  // the atlas folder is shared
  EXPECT_TRUE(rs.HasAsset("ActorSpriteAtlas_DogIconSpriteAtlas"));
  // The same file is already cached under the two preloaded groups, but a lookup uses its own
  // group's key, so this group still misses.
  EXPECT_FALSE(rs.HasAsset("DogIconSpriteAtlas_DogIconSpriteAtlas"));

  const std::string key = "DogIconSpriteAtlas_DogIconSpriteAtlas";
  auto first = ResourceStation::LoadAsset<engine::SpriteAtlas>(eBundle::DogIconSpriteAtlas,
                                                               "DogIconSpriteAtlas", ".spriteatlas");
  auto early = ResourceStation::LoadAsset<engine::SpriteAtlas>(eBundle::DogIconSpriteAtlas,
                                                               "DogIconSpriteAtlas", ".spriteatlas");
  EXPECT_EQ(f.Misses(key), 2);  // both started before the atlas arrived
  f.Finish(first);
  f.Finish(early);
  // Two loads under way at once end up with the same atlas object.
  EXPECT_EQ(first.Result(), early.Result());
  auto later = ResourceStation::LoadAsset<engine::SpriteAtlas>(eBundle::DogIconSpriteAtlas,
                                                               "DogIconSpriteAtlas", ".spriteatlas");
  ASSERT_TRUE(later.IsDone());
  EXPECT_EQ(later.Result(), first.Result());
  EXPECT_EQ(f.Misses(key), 2);

  // An entry of another type is passed over without a line: every call goes to the store.
  for (int i = 0; i < 2; ++i) {
    auto text = ResourceStation::LoadAsset<engine::TextAsset>(eBundle::IconSpriteAtlas, "IconSpriteAtlas",
                                                              ".spriteatlas");
    EXPECT_FALSE(text.IsDone());
    f.Finish(text);
    // The address holds an atlas, so asking for text gives an empty result, not a fault.
    EXPECT_EQ(text.Result(), nullptr);
  }
  // Both lines come from the early dog icon loads; the type mismatches added none.
  EXPECT_EQ(f.logs.errors.size(), 2u);
  // The failed text loads left the cached atlas in place.
  EXPECT_NE(std::dynamic_pointer_cast<engine::SpriteAtlas>(rs.AssetAt("IconSpriteAtlas_IconSpriteAtlas")),
            nullptr);
}

TEST(ResourceStation, LoadAssetsLogsEachMissTwiceAndKeepsOrder) {
  AssetFixture f;
  auto yes = f.Asset<engine::TextAsset>("Music/Sound/ButtonYes.wav");
  auto no = f.Asset<engine::TextAsset>("Music/Sound/ButtonNo.wav");
  auto both = ResourceStation::LoadAssets<engine::TextAsset>(eBundle::Sound, {"ButtonNo", "ButtonYes"},
                                                             {".wav", ".wav"});
  f.Finish(both);
  ASSERT_EQ(both.Result().size(), 2u);
  // Results follow the order of the names asked for, not the order of registration, in which
  // ButtonYes came first.
  EXPECT_EQ(both.Result()[0], no);
  EXPECT_EQ(both.Result()[1], yes);
  // LoadAsset logs one line per miss, but a name loaded through LoadAssets logs two.
  EXPECT_EQ(f.Misses("Sound_ButtonNo"), 2);
  EXPECT_EQ(f.Misses("Sound_ButtonYes"), 2);

  auto uneven =
      ResourceStation::LoadAssets<engine::TextAsset>(eBundle::Sound, {"ButtonNo", "ButtonYes"}, {".wav"});
  // Two names with one ending are refused within the call, before any frame is stepped.
  EXPECT_TRUE(uneven.IsFaulted());
  uneven.MarkObserved();
}

TEST(ResourceStation, TablesAreBuiltOnceFromTheirText) {
  AssetFixture f;
  // Not yet in the table folder: the load fails and a later call tries again.
  auto missing = ResourceStation::LoadJson<TinyTable>();
  f.Finish(missing);
  EXPECT_TRUE(missing.IsFaulted());
  missing.MarkObserved();

  f.Text("Table/TinyTable.json", R"({"B": {}, "A": {}})");
  auto preload = ResourceStation::asyncPreLoadAllAsset<engine::TextAsset>(eBundle::Table);
  f.Finish(preload);
  // Preloading caches the text only; the table is built by the LoadJson call that follows.
  EXPECT_TRUE(ResourceStation::Instance().HasAsset("Table_TinyTable"));
  auto first = ResourceStation::LoadJson<TinyTable>();
  ASSERT_TRUE(first.IsDone());  // preloaded text: built within the call
  EXPECT_EQ(first.Result()->ids, (std::vector<std::string>{"B", "A"}));
  auto second = ResourceStation::LoadJson<TinyTable>();
  // The same pointer shows that the second call did not parse the text again.
  EXPECT_EQ(second.Result(), first.Result());
  // The failed first attempt left no entry behind.
  EXPECT_EQ(ResourceStation::Instance().TableCount(), 1u);
}

TEST(ResourceStation, ConcurrentTableLoadsCacheTheFirstAndBadTextCachesNothing) {
  AssetFixture f;
  f.Text("Table/TinyTable.json", R"({"A": {}})");
  auto one = ResourceStation::LoadJson<TinyTable>();
  // Starts before the first load has cached anything, so both calls build a table of their own.
  auto two = ResourceStation::LoadJson<TinyTable>();
  f.Finish(one);
  f.Finish(two);
  EXPECT_NE(one.Result(), two.Result());  // the second caller keeps its own table
  auto three = ResourceStation::LoadJson<TinyTable>();
  // The first table to finish stays in the cache; the second does not replace it.
  EXPECT_EQ(three.Result(), one.Result());

  f.Text("Table/BrokenTable.json", "{ not json");
  auto broken = ResourceStation::LoadJson<BrokenTable>();
  f.Finish(broken);
  EXPECT_TRUE(broken.IsFaulted());
  broken.MarkObserved();
  // The one entry is TinyTable; the faulted load added nothing.
  EXPECT_EQ(ResourceStation::Instance().TableCount(), 1u);
}

TEST(ResourceStation, CheckNeedsBothAssetsAndTemplates) {
  AssetFixture f;
  f.Template("Prefab/Game/Dog.prefab");
  auto templates = ResourceStation::asyncPreLoadAllPrefab(eBundle::Game);
  f.Finish(templates);
  ResourceStation& rs = ResourceStation::Instance();
  EXPECT_FALSE(rs.Check());
  // Check reports its counts when it fails: one template is cached but no assets, and that is
  // enough to fail.
  EXPECT_EQ(f.logs.Count("assets.Count = 0, prefabs.Count = 1,  @tables.Count = 0"), 1);

  f.Text("Music/Sound/ButtonYes.wav", "clip");
  auto sounds = ResourceStation::asyncPreLoadAllAsset<engine::TextAsset>(eBundle::Sound);
  f.Finish(sounds);
  EXPECT_TRUE(rs.Check());  // no tables needed
  // The only line is from the first Check; the one that passes logs nothing.
  EXPECT_EQ(f.logs.errors.size(), 1u);
}

TEST(ResourceStation, AFailedFileFailsItsGroupAndCachesNothing) {
  AssetFixture f;
  char folder[] = "/tmp/dogpark-assets-XXXXXX";
  // mkdtemp writes the generated name over the X characters, so folder has to be a writable array
  // and not a pointer to a literal.
  ASSERT_NE(mkdtemp(folder), nullptr);
  std::filesystem::create_directories(std::string(folder) + "/Music/Sound");
  { std::ofstream(std::string(folder) + "/Music/Sound/Broken.wav") << "RIFF"; }
  f.store.SetRoot(folder);
  // The loader throws for the .wav file on disk, standing for a file that exists but cannot be
  // read.
  f.store.RegisterLoader(".wav", [](const std::string&, std::string) -> std::shared_ptr<engine::Asset> {
    throw std::runtime_error("not a wave file");
  });
  f.Text("Music/Sound/ButtonYes.wav", "clip");

  auto sounds = ResourceStation::asyncPreLoadAllAsset<engine::TextAsset>(eBundle::Sound);
  f.Finish(sounds);
  EXPECT_TRUE(sounds.IsFaulted());
  sounds.MarkObserved();
  // The good ButtonYes of the same group is not cached either: one failure discards the whole
  // preload.
  EXPECT_EQ(ResourceStation::Instance().AssetCount(), 0u);
  std::filesystem::remove_all(folder);
}

TEST(ResourceStation, ShadersAreAskedOfTheEngineOnce) {
  AssetFixture f;
  // Until a lookup is set, a shader's name is returned as it is.
  EXPECT_EQ(ResourceStation::FindShader("Custom/RadialFill"), "Custom/RadialFill");
  int asked = 0;
  ResourceStation::SetShaderLookup([&](const std::string&) {
    ++asked;
    return std::string();
  });
  EXPECT_EQ(ResourceStation::FindShader("Custom/Missing"), "");
  EXPECT_EQ(ResourceStation::FindShader("Custom/Missing"), "");
  // The empty answer is remembered as well, so a missing shader does not cost a lookup on each
  // call.
  EXPECT_EQ(asked, 1);
}
