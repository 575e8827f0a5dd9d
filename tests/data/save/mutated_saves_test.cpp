// Real saved games (a new one, one in the middle, a late one) damaged at random in the
// primary slot, with the good text in the backup. Each must load, as the damaged record or
// the backup's, quickly, without touching the backup, and the save after it must leave two
// readable slots.
//
// saves/middle.json was saved by the autoplayer after 28 minutes of play; saves/late.json is
// that game with every facility and gate open at high levels, all dogs and two renovations.
//
// DOGPARK_MUTATIONS=N runs N damaged texts (default 300); DOGPARK_MUTATION_SEED=N picks them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>

#include "data/game_state_fixture.h"
#include "data/save/player_data_json.h"
#include "data/save/root_master.h"
#include "support/save_mutator.h"
#include "support/temp_folder.h"

using namespace dogpark;
using test_support::GameStateFixture;

namespace {
std::string SavedGame(const std::string& name) {
  return testing_support::ReadAll(std::string(DOGPARK_SOURCE_DIR) + "/tests/data/save/saves/" + name +
                                  ".json");
}
int EnvOr(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}
}  // namespace

TEST(MutatedSaves, EachLoadsOrFallsBackAndTheGoodSlotStaysWhole) {
  const int count = EnvOr("DOGPARK_MUTATIONS", 300);
  const int seed = EnvOr("DOGPARK_MUTATION_SEED", 1);
  testing_support::SaveMutator mutator(seed);
  GameStateFixture run;
  const std::vector<std::string> games = {WritePlayerData(PlayerData(), 8 * 60), SavedGame("middle"),
                                          SavedGame("late")};
  for (const std::string& game : games) ASSERT_TRUE(ReadPlayerData(game, 8 * 60)) << game.substr(0, 80);

  std::map<std::string, std::pair<int, int>> outcomes;  // kind -> (own record, backup)
  double slowest = 0;
  for (int i = 0; i < count; ++i) {
    const std::string& good = games[i % games.size()];
    std::string kind;
    const std::string damaged = mutator.Mutate(good, games[(i + 1) % games.size()], kind);
    SCOPED_TRACE(testing::Message() << "mutation " << i << " of seed " << seed << " (" << kind << ")");
    run.settings.values.clear();
    run.logs.lines.clear();
    run.logs.errors.clear();
    run.settings.SetString("GameSave1", damaged);
    run.settings.SetString("GameSave2", good);

    RootMaster store;
    auto start = std::chrono::steady_clock::now();
    std::unique_ptr<PlayerData> loaded;
    try {
      loaded = store.Load();
    } catch (const std::exception& e) {
      ADD_FAILURE() << "did not fall back: " << e.what();
      continue;
    }
    slowest =
        std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(run.settings.Text("GameSave2"), good) << "the load touched the good slot";
    const bool fellBack =
        WritePlayerData(*loaded, 8 * 60) == WritePlayerData(*ReadPlayerData(good, 8 * 60), 8 * 60) &&
        damaged != good;
    (fellBack ? outcomes[kind].second : outcomes[kind].first)++;

    ASSERT_TRUE(store.Save(*loaded));
    for (const char* slot : {"GameSave1", "GameSave2"})
      EXPECT_NO_THROW(EXPECT_TRUE(ReadPlayerData(run.settings.Text(slot), 8 * 60))) << slot;
  }
  std::printf("%d damaged saves, slowest load %.3f s; by kind (loaded as damaged / fell back):\n", count,
              slowest);
  for (const auto& [kind, n] : outcomes) std::printf("  %-16s %5d / %5d\n", kind.c_str(), n.first, n.second);
  EXPECT_LT(slowest, 2.0) << "a load that long looks like a hang";
}
