/*
 * Pins down how a player record becomes JSON text and how that text is read back. Reading starts
 * from the values of a new game and overwrites what the text holds, so most tests compare the
 * result with a default PlayerData changed in a few members. There are three outcomes: a record, a
 * null pointer for blank text or a JSON null, and a SaveReadError that names the offending member.
 * A GameStateFixture is created before any record, because a new record takes times from the
 * fixture's clock.
 */
#include "data/save/player_data_json.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/game_state_fixture.h"

using namespace dogpark;
using test_support::GameStateFixture;
using test_support::kTestNowText;
using test_support::TestNow;

namespace {
// Offsets are minutes east of UTC, so Beijing is 480 and Chicago is -300.
constexpr int kBeijing = 8 * 60;
constexpr int kChicago = -5 * 60;

// Compared character for character, so member order and the lack of spaces are part of the format.
// The three times equal to the fixture's clock, 05:45:10.25 UTC, appear in Beijing time, while
// MarketingEndTime is the minimum and has no offset.
const std::string kNewGame =
    R"({"AppVersion":"","CloseAppTime":"2024-05-01T13:45:10.25+08:00","FeatureTip":0,"Money":"200","Gem":0,)"
    R"("Profit2XValueState":{"Profit2XEndTime":"2024-05-01T13:45:10.25+08:00","WatchProfit2XAdsTimes":0,)"
    R"("Profit2XGemState":0,"GetGemEndTime":"2024-05-01T13:45:10.25+08:00"},"RenovateTimes":0,)"
    R"("MarketingValueState":{"CountLevel":1,"NowMarketing":"","MarketingEndTime":"0001-01-01T00:00:00"},)"
    R"("GateValueStates":{},"TrainingValueStates":{},"TrainingForeverValueStates":{},"AchievementRecords":{},)"
    R"("AchievementNowStates":{},"HaveDogs":[],"VipDogValueStates":{}})";

// A record with every member away from its new-game value.
PlayerData Busy() {
  PlayerData d;
  // The quotes, the line break and the character outside ASCII must all come through the JSON
  // escaping unchanged.
  d.AppVersion = "2.0 \"beta\"\n犬";
  d.CloseAppTime = TestNow() - engine::TimeSpan::FromMinutes(90);
  d.FeatureTip = eFeatureTip::FirstTraining | eFeatureTip::Marketing;
  d.Money = "123456789012345678901234567890";
  d.Gem = 1'000'000'000;  // the largest a save holds
  d.Profit2XValueState.Profit2XEndTime = TestNow() + engine::TimeSpan::FromHours(4);
  d.Profit2XValueState.WatchProfit2XAdsTimes = 6;
  d.Profit2XValueState.Profit2XGemState = eProfit2XGemState::Achieved;
  // A single tick past the quarter second needs all seven fraction digits, so any rounding in the
  // text would show up in the comparison.
  d.Profit2XValueState.GetGemEndTime = TestNow() + engine::TimeSpan{1};
  d.RenovateTimes = 2;
  d.MarketingValueState = {7, "M3", TestNow() + engine::TimeSpan::FromMinutes(30)};
  // G2 goes in before G1 so that a map which sorted its keys would be noticed: the text must list
  // them in order of insertion.
  d.GateValueStates["G2"] = {true, 4};
  d.GateValueStates["G1"] = {true, 1};
  d.TrainingValueStates["T3"] = {true, 12, 3, 5, "98765"};
  d.TrainingValueStates["T1"] = {false, 1, 1, 1, "0"};
  d.TrainingForeverValueStates["T3"] = {true, 2};
  d.AchievementRecords["Gate_Build"] = 5'000'000'000;  // beyond 32 bits
  d.AchievementRecords["Renovate_Build"] = -1;
  d.AchievementNowStates["A2"] = {eAchievementState::Completed};
  d.HaveDogs = {"D03", "D01"};
  d.VipDogValueStates["V1"] = {true, 1, 2, 3, 4, true, TestNow(), eVipDogAttribute::AGI};
  return d;
}
}  // namespace

TEST(PlayerDataJson, NewGameTextIsExact) {
  GameStateFixture run;
  EXPECT_EQ(WritePlayerData(PlayerData(), kBeijing), kNewGame);
}

TEST(PlayerDataJson, EveryMemberSurvivesAWriteAndARead) {
  GameStateFixture run;
  PlayerData busy = Busy();
  std::string text = WritePlayerData(busy, kBeijing);
  // The two combined flags are saved as one number, 9, not as names.
  EXPECT_NE(text.find(R"("FeatureTip":9,)"), std::string::npos);
  EXPECT_NE(text.find(R"("Gate_Build":5000000000,)"), std::string::npos);
  EXPECT_NE(text.find(R"("GateValueStates":{"G2":{"IsUnlock":true,"TimeLevel":4},"G1")"), std::string::npos);
  // Reading with another zone's offset must change nothing, since each time in this text carries
  // its own offset. Writing again with the first offset then has to give the identical text.
  auto back = ReadPlayerData(text, kChicago);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, busy);
  EXPECT_EQ(WritePlayerData(*back, kBeijing), text);
}

TEST(PlayerDataJson, AnotherTimeZoneKeepsTheInstantAndShowsItsOwnLocalTime) {
  GameStateFixture run;
  auto back = ReadPlayerData(kNewGame, kChicago);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->CloseAppTime, TestNow());
  EXPECT_EQ(back->MarketingValueState.MarketingEndTime, engine::DateTime{});
  std::string again = WritePlayerData(*back, kChicago);
  // The same instant, 05:45:10.25 UTC, less five hours is 00:45:10.25, written with -05:00.
  EXPECT_NE(again.find(R"("CloseAppTime":"2024-05-01T00:45:10.25-05:00")"), std::string::npos);
  EXPECT_NE(again.find(R"("MarketingEndTime":"0001-01-01T00:00:00")"), std::string::npos);
}

TEST(PlayerDataJson, ReadingFillsANewGameFromWhatTheTextHolds) {
  GameStateFixture run;
  // Each case states only its differences from a new game. The expected record is built after the
  // read, yet its default times match because the clock is not advanced in between.
  struct Case {
    const char* what;
    std::string text;
    std::function<void(PlayerData&)> expect;  // applied to a new game, gives the result
  } cases[] = {
      {"absent members keep new values", R"({"Gem":5,"Money":"7"})",
       [](PlayerData& d) {
         d.Gem = 5;
         d.Money = "7";
       }},
      {"no VIP dog map", R"({"RenovateTimes":3,"HaveDogs":["D1"]})",
       [](PlayerData& d) {
         d.RenovateTimes = 3;
         d.HaveDogs = {"D1"};
       }},
      {"unknown members are skipped", R"({"Coins":99,"Gem":2,"Profit2XValueState":{"Extra":[1]}})",
       [](PlayerData& d) { d.Gem = 2; }},
      {"letter case is a fallback", R"({"gem":4,"money":"9","marketingvaluestate":{"countlevel":3}})",
       [](PlayerData& d) {
         d.Gem = 4;
         d.Money = "9";
         d.MarketingValueState.CountLevel = 3;
       }},
      {"the exact name wins", R"({"GEM":1,"Gem":2,"gem":3})", [](PlayerData& d) { d.Gem = 2; }},
      {"a partial map entry starts from new values", R"({"TrainingValueStates":{"T2":{"IsUnlock":true}}})",
       [](PlayerData& d) { d.TrainingValueStates["T2"].IsUnlock = true; }},
      {"a partial nested record", R"({"MarketingValueState":{"NowMarketing":"M1"}})",
       [](PlayerData& d) { d.MarketingValueState.NowMarketing = "M1"; }},
      {"null text is empty text", R"({"AppVersion":null,"HaveDogs":[null,"D2"]})",
       [](PlayerData& d) {
         d.HaveDogs = {"", "D2"};
       }},
      {"map entries keep the text's order", R"({"AchievementRecords":{"b":2,"a":1}})",
       [](PlayerData& d) {
         d.AchievementRecords["b"] = 2;
         d.AchievementRecords["a"] = 1;
       }},
  };
  for (const Case& c : cases) {
    auto read = ReadPlayerData(c.text, kBeijing);
    ASSERT_TRUE(read) << c.what;
    PlayerData expected;
    c.expect(expected);
    EXPECT_EQ(*read, expected) << c.what;
  }
}

TEST(PlayerDataJson, AnAbsentBoostRecordEndsAtTheMomentOfLoading) {
  GameStateFixture run;
  // Moving the clock on separates the moment of loading from the CloseAppTime in the text. The
  // absent boost times must come out as 08:45:10.25 UTC, three hours after the saved time, and
  // equal to each other.
  run.rt.WallClock().Advance(engine::TimeSpan::FromHours(3));
  auto read = ReadPlayerData(R"({"CloseAppTime":"2024-05-01T13:45:10.25+08:00"})", kBeijing);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->CloseAppTime, TestNow());
  EXPECT_EQ(read->Profit2XValueState.Profit2XEndTime, TestNow() + engine::TimeSpan::FromHours(3));
  EXPECT_EQ(read->Profit2XValueState.GetGemEndTime, read->Profit2XValueState.Profit2XEndTime);
}

TEST(PlayerDataJson, AnEmptyTextOrNullIsNoRecord) {
  GameStateFixture run;
  // These give a null pointer and no exception, which lets a caller tell an empty slot from a
  // damaged one.
  for (const char* text : {"", "  \n\t", "null"})
    EXPECT_EQ(ReadPlayerData(text, 0), nullptr) << '"' << text << '"';
}

TEST(PlayerDataJson, UntrustworthyTextFailsNamingTheMember) {
  GameStateFixture run;
  // Deep enough to overflow the parser's stack.
  const std::string deep = R"({"Money":)" + std::string(100000, '[') + "1" + std::string(100000, ']') + "}";
  // The error gives the path to the member: names and map keys are joined by dots, and a list
  // element shows as []. Limits can be tighter than the integer type: 2147483647 fits in 32 bits
  // but is refused for RenovateTimes. A Gem of -1 is reported as negative, while -1000000001 is
  // reported as out of range. The deep text has to be a named string, because the table keeps only
  // a pointer to its characters.
  struct Case {
    const char* text;
    const char* named;  // part of the error
  } cases[] = {
      {"not json", "not JSON"},
      {R"({"Money":"20)", "not JSON"},  // truncated
      {R"({"Gem":1}})", "not JSON"},    // trailing text
      {"[1,2]", "not a JSON object"},
      {R"({"Money":"12a"})", "Money"},
      {R"({"Money":"1e5"})", "Money"},
      {R"({"Money":200})", "Money"},
      {R"({"Money":null})", "Money"},
      {R"({"TrainingValueStates":{"T1":{"MoneyPer":"lots"}}})", "TrainingValueStates.T1.MoneyPer"},
      {R"({"Profit2XValueState":null})", "Profit2XValueState: is null"},
      {R"({"MarketingValueState":[]})", "MarketingValueState"},
      {R"({"GateValueStates":null})", "GateValueStates: is null"},
      {R"({"GateValueStates":{"G1":null}})", "GateValueStates.G1: is null"},
      {R"({"HaveDogs":null})", "HaveDogs: is null"},
      {R"({"HaveDogs":[3]})", "HaveDogs[]"},
      {R"({"Gem":"5"})", "Gem"},
      {R"({"Gem":1.5})", "Gem"},
      {R"({"Gem":2147483648})", "Gem: 2147483648 is out of range"},
      {R"({"RenovateTimes":2147483647})", "RenovateTimes: 2147483647 is out of range"},
      {R"({"Gem":-1000000001})", "Gem: -1000000001 is out of range"},
      {R"({"GateValueStates":{"G1":{"IsUnlock":1}}})", "GateValueStates.G1.IsUnlock"},
      {R"({"CloseAppTime":"soon"})", "CloseAppTime"},
      {R"({"CloseAppTime":0})", "CloseAppTime"},
      {R"({"AchievementNowStates":{"A1":{"RewardState":256}}})", "AchievementNowStates.A1.RewardState"},
      {R"({"AchievementRecords":{"k":"1"}})", "AchievementRecords.k"},
      {R"({"Money":"-5"})", "Money: \"-5\" is negative"},
      {R"({"Gem":-1})", "Gem: -1 is negative"},
      {deep.c_str(), "nested more than"},
  };
  for (const Case& c : cases) {
    // A read that returns normally reaches ADD_FAILURE, and the loop goes on to the next case. An
    // exception of a type other than SaveReadError is not caught here and ends the test as a
    // failure.
    try {
      ReadPlayerData(c.text, 0);
      ADD_FAILURE() << c.text << " was read";
    } catch (const SaveReadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << c.text << " -> " << e.what();
    }
  }
}
