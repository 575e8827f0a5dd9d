/*
 * Checks the live game record and the operations on it, from loading through changes in memory to
 * saving and deleting. Getters create missing entries and hand out references into the record, so
 * a change shows at once but reaches the slots only with a save, which SetGem does by itself. Init
 * has to succeed before values are read or saved; after a failed load, ResetDamagedSave first
 * copies the damaged texts aside and then starts a new game. The fixture's Game() gives a loaded
 * game, while the failure tests call Init themselves to catch what it throws.
 */
#include "data/state/player_data_system.h"

#include <gtest/gtest.h>

#include "data/game_state_fixture.h"
#include "data/save/player_data_json.h"
#include "data/save/text_file.h"
#include "data/settings/player_prefs_system.h"
#include "data/state/income_tables.h"

using namespace dogpark;
using test_support::GameStateFixture;
using test_support::kIncomeTables;
using test_support::TestNow;
using Ids = std::vector<std::string>;

namespace {
// Gives the keys in the map's own order, which the tests rely on: entries stand in the order they
// were first touched, not sorted.
std::vector<std::string> Keys(const auto& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}
}  // namespace

// A plain read is enough to add an entry with default levels, and it is saved like any other. It
// starts locked, so G7 exists while the unlock count is 0.
TEST(PlayerDataSystem, ReadingAStateCreatesANewEntryThatTheNextSaveWrites) {
  GameStateFixture run;
  PlayerDataSystem& game = run.Game();
  EXPECT_EQ(game.GetGateValueState("G7"), GateValueState{});
  EXPECT_EQ(game.GetGateValueState("G7").TimeLevel, 1);
  EXPECT_EQ(game.GetGateUnlockCount(), 0);
  game.CheckVipDogValueState("V1");
  game.GetTrainingForeverValueState("T4");
  ASSERT_TRUE(game.Save());
  std::string saved = run.settings.Text("GameSave1");
  EXPECT_NE(saved.find(R"("GateValueStates":{"G7":{"IsUnlock":false,"TimeLevel":1}})"), std::string::npos);
  EXPECT_NE(saved.find(R"("TrainingForeverValueStates":{"T4":{"HaveCoach":false,"RewardLevel":0}})"),
            std::string::npos);
  EXPECT_NE(saved.find(R"("VipDogValueStates":{"V1":)"), std::string::npos);
}

TEST(PlayerDataSystem, StatesAreLiveAndStayValidAsEntriesAreAdded) {
  GameStateFixture run;
  PlayerDataSystem& game = run.Game();
  GateValueState& first = game.GetGateValueState("G1");
  // Adds G2 to G199, 198 entries. If the container moved its elements while growing, the reference
  // taken above would dangle and the write below would miss the record.
  for (int i = 2; i < 200; ++i) game.CheckGateValueState("G" + std::to_string(i));
  first.IsUnlock = true;
  game.UnlockGate("G5");
  game.UpgradeGateCD("G5");
  EXPECT_TRUE(game.PlayerData().GateValueStates.find("G1")->IsUnlock);
  EXPECT_EQ(game.GetGateValueState("G5").TimeLevel, 2);
  // G1 was unlocked through the reference and G5 through UnlockGate; the count reads the entries,
  // so it sees both.
  EXPECT_EQ(game.GetGateUnlockCount(), 2);
  EXPECT_EQ(game.PlayerData().GateValueStates.at(0).first, "G1");
}

TEST(PlayerDataSystem, PlainValuesChangeTheRecordInMemory) {
  GameStateFixture run;
  PlayerDataSystem& game = run.Game();
  // Tips are bit flags, so the old value is combined with the new bit; setting ClickBox alone
  // would drop tips that were already shown.
  game.SetFeatureTip(game.GetFeatureTip() | eFeatureTip::ClickBox);
  game.SetMoney(BigNumber(1234));
  game.AddWatchProfit2XAdsTimes();
  game.AddWatchProfit2XAdsTimes();
  game.SetProfit2XGemState(eProfit2XGemState::Achieved);
  game.SetProfit2XEndTime(TestNow() + engine::TimeSpan::FromHours(4));
  game.AddRenovateTimes();
  game.MarketingValueState_Count_AddOne();
  game.GetMarketingValueState().NowMarketing = "M2";
  // Dogs keep the order in which they were added, and a second D1 is ignored.
  game.AddHaveDog("D1");
  game.AddHaveDog("D2");
  game.AddHaveDog("D1");

  const PlayerData& d = game.PlayerData();
  EXPECT_EQ(d.FeatureTip, eFeatureTip::ClickBox);
  // Money is held as text in the record and turned into a BigNumber at the getter.
  EXPECT_EQ(d.Money, "1234");
  EXPECT_EQ(game.GetMoney(), BigNumber(1234));
  EXPECT_EQ(game.GetWatchProfit2XAdsTimes(), 2);
  EXPECT_EQ(d.Profit2XValueState.Profit2XGemState, eProfit2XGemState::Achieved);
  EXPECT_EQ(game.GetProfit2XEndTime(), TestNow() + engine::TimeSpan::FromHours(4));
  EXPECT_EQ(game.GetRenovateTimes(), 1);
  // The marketing count starts at 1, so one step gives 2.
  EXPECT_EQ(d.MarketingValueState.CountLevel, 2);
  EXPECT_EQ(d.HaveDogs, (Ids{"D1", "D2"}));
  EXPECT_TRUE(game.IsHaveDog("D2"));
  EXPECT_FALSE(game.IsHaveDog("D3"));
  // None of it is saved yet.
  EXPECT_FALSE(run.settings.HasKey("GameSave1"));

  game.ResetWatchProfit2XAdsTimes();
  game.SetAllMarketingValueDefault();
  EXPECT_EQ(game.GetWatchProfit2XAdsTimes(), 0);
  EXPECT_EQ(game.GetMarketingValueState(), MarketingValueState{});
}

TEST(PlayerDataSystem, VipDogOperationsChangeTheirOwnEntry) {
  GameStateFixture run;
  PlayerDataSystem& game = run.Game();
  // V2 is touched before V1, which fixes the order of the keys checked at the end. Raising a level
  // on V1 also creates its entry, without unlocking it.
  game.UnlockVipDog("V2");
  game.AddVip_Level_STR("V2");
  game.AddVip_Level_SPD("V2");
  game.AddVip_Level_SPD("V2");
  game.AddVip_Level_VIT("V2");
  game.AddVip_Level_AGI("V1");
  game.SetVipDogIsTraining("V2", true);
  game.SetVipDogTrainingEndTime("V2", TestNow());
  game.SetVipDogTrainingAdd("V2", eVipDogAttribute::VIT);
  // Levels start at 0 and stand in the order STR, SPD, VIT, AGI; two SPD steps give the 2.
  EXPECT_EQ(game.GetVipDogValueState("V2"),
            (VipDogValueState{true, 1, 2, 1, 0, true, TestNow(), eVipDogAttribute::VIT}));
  EXPECT_EQ(game.GetVipDogValueState("V1").Level_AGI, 1);
  EXPECT_EQ(Keys(game.PlayerData().VipDogValueStates), (Ids{"V2", "V1"}));
}

TEST(PlayerDataSystem, SetGemSavesAtOnceAndSaveDataStampsVersionAndTime) {
  GameStateFixture run;
  PlayerDataSystem& game = run.Game();
  game.SetGem(12);
  EXPECT_EQ(ReadPlayerData(run.settings.Text("GameSave1"), 0)->Gem, 12);

  // Moves the clock so that the stamped time can be told from the start time.
  run.rt.WallClock().Advance(engine::TimeSpan::FromMinutes(5));
  ASSERT_TRUE(game.SaveData());
  EXPECT_EQ(game.GetAppVersion(), "1.4.2");
  EXPECT_EQ(game.GetCloseAppTime(), TestNow() + engine::TimeSpan::FromMinutes(5));
  // The second save wrote GameSave2 first and made it the primary again.
  auto saved = ReadPlayerData(run.settings.Text("GameSave2"), 0);
  EXPECT_EQ(saved->AppVersion, "1.4.2");
  EXPECT_EQ(saved->CloseAppTime, TestNow() + engine::TimeSpan::FromMinutes(5));
  EXPECT_EQ(run.settings.Text("GameSave1"), run.settings.Text("GameSave2"));
}

// Delete closes the record for saving until the run ends: SaveData reports false and SetGem no
// longer reaches the slots. Version and time are still stamped in memory, so code that reads them
// goes on working.
TEST(PlayerDataSystem, AfterADeleteNothingIsSaved) {
  GameStateFixture run;
  PlayerDataSystem& game = run.Game();
  game.SetGem(3);
  run.settings.writes.clear();
  game.Delete();
  EXPECT_EQ(run.logs.Count("Delete All PlayerData"), 1);
  EXPECT_FALSE(run.settings.HasKey("GameSave1"));
  EXPECT_FALSE(run.settings.HasKey("GameSave2"));

  run.rt.WallClock().Advance(engine::TimeSpan::FromMinutes(1));
  EXPECT_FALSE(game.SaveData());
  game.SetGem(4);
  EXPECT_EQ(game.GetAppVersion(), "1.4.2");
  EXPECT_EQ(game.GetCloseAppTime(), TestNow() + engine::TimeSpan::FromMinutes(1));
  EXPECT_FALSE(run.settings.HasKey("GameSave1"));
  // The list was cleared before the delete, so an empty list also proves that the primary flag was
  // not flipped.
  EXPECT_EQ(run.settings.writes, (Ids{}));
}

TEST(PlayerDataSystem, RenovationResetsFacilitiesGatesAndMarketing) {
  GameStateFixture run;
  run.Tables(kIncomeTables);
  PlayerDataSystem& game = run.Game();
  // T2 is entered before T1 on purpose: the facility that stays open is the first of the table,
  // not the first of the map.
  game.SetTrainingValueState("T2", {true, 4, 4, 1, "0"});
  game.SetTrainingValueState("T1", {true, 6, 3, 2, "0"});
  game.TrainingForeverValueState_BuyCoach("T2");
  game.GetGateValueState("G2") = {true, 5};
  game.GetGateValueState("G1") = {true, 7};
  game.GetMarketingValueState() = {9, "M1", TestNow()};

  game.AddRenovateTimes();  // the recomputations already see it
  // Has to follow AddRenovateTimes, because it stores T1's new income. With the count still 0 it
  // would store 171, from 10 x 8.571428 x 2 = 171.42856.
  game.SetAllTrainingValueDefault();
  game.SetAllGateValueDefault();
  game.SetAllMarketingValueDefault();

  // T1, the table's first facility, stays open: 10 x 8.571428 x 2 x the renovation's 2.
  EXPECT_EQ(game.GetTrainingValueState("T1"), (TrainingValueState{true, 1, 1, 1, "342"}));
  EXPECT_EQ(game.GetTrainingValueState("T2"), (TrainingValueState{false, 1, 1, 1, "0"}));
  // The coach belongs to the permanent state, which a renovation leaves alone.
  EXPECT_TRUE(game.GetTrainingForeverValueState("T2").HaveCoach);
  EXPECT_EQ(game.GetGateValueState("G1"), (GateValueState{true, 1}));
  EXPECT_EQ(game.GetGateValueState("G2"), (GateValueState{false, 1}));
  EXPECT_EQ(game.GetMarketingValueState(), MarketingValueState{});
  // Entries are reset in place, not removed and added again, so their order survives.
  EXPECT_EQ(Keys(game.PlayerData().TrainingValueStates), (Ids{"T2", "T1"}));
}

TEST(PlayerDataSystem, AchievementStatesEnterTheTablesFirstRowsOnce) {
  GameStateFixture run;
  run.Tables({{"AchievementTable", R"({"A7": {"Type": "Gate_Build"}, "A3": {"Type": "Spa_Value"}})"}});
  PlayerDataSystem& game = run.Game();
  auto& states = game.AchievementStates();
  EXPECT_EQ(Keys(states), (Ids{"A7", "A3"}));
  EXPECT_EQ(states.find("A7")->RewardState, eAchievementState::Processing);
  states.find("A7")->RewardState = eAchievementState::Completed;
  // The second call finds both entries present. It must neither add them again nor set A7 back to
  // Processing.
  EXPECT_EQ(game.AchievementStates().size(), 2u);
  EXPECT_EQ(game.AchievementStates().find("A7")->RewardState, eAchievementState::Completed);
  game.AchievementRecords()["Gate_Build"] = 3;
  // Compares addresses: both ways lead to the same entry, so a reward written through one is seen
  // through the other.
  EXPECT_EQ(game.PlayerData().AchievementRecords.find("Gate_Build"),
            &game.AchievementRecords()["Gate_Build"]);
}

TEST(PlayerDataSystem, ADamagedSaveIsKeptBeforeANewGameOverwritesIt) {
  GameStateFixture run;
  run.settings.SetString("GameSave1", R"({"Gem":"many"})");
  run.settings.SetString("GameSave2", R"({"Gem":"many"})");
  PlayerDataSystem& game = PlayerDataSystem::Instance();
  // Init is called directly, as Game() would hide the throw. Until a record is loaded, getters
  // throw a logic_error instead of handing out defaults.
  EXPECT_THROW(game.Init(), SaveLoadError);
  EXPECT_FALSE(game.IsLoaded());
  EXPECT_THROW(game.GetGem(), std::logic_error);

  auto kept = game.ResetDamagedSave();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(ReadTextFile(kept[1]), R"({"Gem":"many"})");
  ASSERT_TRUE(game.IsLoaded());
  EXPECT_EQ(game.PlayerData(), PlayerData());
  // The new game exists in memory alone until this first save replaces the damaged slots, whose
  // texts are already in files by then.
  game.SetGem(1);
  EXPECT_EQ(ReadPlayerData(run.settings.Text("GameSave1"), 0)->Gem, 1);
}

TEST(PlayerDataSystem, ADamagedSaveThatCannotBeKeptStartsNoNewGame) {
  GameStateFixture run;
  run.settings.SetString("GameSave1", "{");
  // The copies go to the device's folder. As this one does not exist, copying fails, and the reset
  // gives up before it creates a new game.
  run.device.folder = run.Path("no/such/folder");
  PlayerDataSystem& game = PlayerDataSystem::Instance();
  EXPECT_THROW(game.Init(), SaveLoadError);
  EXPECT_THROW(game.ResetDamagedSave(), std::runtime_error);
  EXPECT_FALSE(game.IsLoaded());
}

TEST(PlayerDataSystem, NothingIsSavedOverASaveThatFailedToLoad) {
  GameStateFixture run;
  // One damaged slot beside an absent one is a failed load; a new game needs both to be absent.
  run.settings.SetString("GameSave1", "{");
  PlayerDataSystem& game = PlayerDataSystem::Instance();
  EXPECT_THROW(game.Init(), SaveLoadError);
  EXPECT_FALSE(game.SaveData());
  EXPECT_EQ(run.settings.Text("GameSave1"), "{");
  EXPECT_EQ(run.logs.Count("No saved game is loaded; nothing is saved"), 1);
}

TEST(PlayerDataSystem, ARestartAfterAClockChangeCountsOnlyTheTimeThatPassed) {
  GameStateFixture run;
  // The fixture's instant is 05:45:10.25 in UTC, so an offset of 60 minutes writes
  // 06:45:10.25+01:00.
  run.rt.WallClock().SetLocalOffsetMinutes(60);
  ASSERT_TRUE(run.Game().SaveData());
  const std::string saved = run.settings.Text("GameSave1");
  EXPECT_NE(saved.find(R"("CloseAppTime":"2024-05-01T06:45:10.25+01:00")"), std::string::npos);

  // The next start: ten minutes later, and the device has moved to summer time.
  engine::Runtime next;
  // The second runtime shares the device and the settings with the first, which is how the saved
  // text reaches the next start.
  next.Service<engine::Devices>().Set(&run.device, &run.settings, nullptr);
  next.WallClock().SetSimulated(TestNow() + engine::TimeSpan::FromMinutes(10));
  next.WallClock().SetLocalOffsetMinutes(120);
  PlayerDataSystem& game = PlayerDataSystem::Instance();
  game.Init();
  // Local clocks read 06:45:10 at the save and 07:55:10 now, 70 minutes apart. The offset stored
  // with the time takes off the summer-time hour and leaves 10.
  EXPECT_EQ(next.WallClock().Now() - game.GetCloseAppTime(), engine::TimeSpan::FromMinutes(10));
  // Loading alone changes no saved text.
  EXPECT_EQ(run.settings.Text("GameSave1"), saved);
}
