// The park's figures: their grades at the edges, the gate fees per minute and the arrivals.
#include <gtest/gtest.h>

#include <vector>

#include "data/state/player_data_system.h"
#include "foundation/game_system.h"
#include "meta/boost/profit2x_system.h"
#include "park/dog/dog_fixture.h"
#include "park/metrics/page_statistics.h"

namespace dogpark {
namespace {

using test_support::DogPark;

// Unwraps a figure that comes as a task. The task must already be done when it is returned,
// because no frame is stepped here to let it finish.
template <typename T>
T Now(engine::Task<T> task) {
  EXPECT_TRUE(task.IsDone());
  return task.Result();
}

TEST(PageStatisticsGrade, ArrivalsAndOneGatesQueue) {
  // Many arrivals are good: below 9 is Angry, 9 up to just under 18 is Soso, and 18 or more is
  // Smile. The values sit on both sides of each edge.
  const std::vector<std::pair<float, eEmoji>> arrivals = {{8.99f, eEmoji::Angry},
                                                          {9, eEmoji::Soso},
                                                          {17.99f, eEmoji::Soso},
                                                          {18, eEmoji::Smile},
                                                          {0, eEmoji::Angry}};
  for (auto [count, grade] : arrivals) EXPECT_EQ(PageStatistics::EmojiNowCount(count), grade) << count;
  // A queue is graded the other way round, fewer being better: up to 2 is Smile, 3 and 4 are Soso,
  // and from 5 on it is Angry. An empty queue is Smile.
  const std::vector<std::pair<int, eEmoji>> queue = {{2, eEmoji::Smile}, {3, eEmoji::Soso},
                                                     {4, eEmoji::Soso},  {5, eEmoji::Angry},
                                                     {6, eEmoji::Angry}, {0, eEmoji::Smile}};
  for (auto [count, grade] : queue) EXPECT_EQ(PageStatistics::EmojiGateCount(count), grade) << count;
}

TEST(PageStatisticsGrade, PerGateAndPerFacility) {
  DogPark park;
  PlayerDataSystem& save = PlayerDataSystem::Instance();
  save.UnlockGate("G1");
  save.UnlockGate("G2");
  // The count is spread over the two unlocked gates and meets the edges of a single queue: 5 gives
  // 2.5 each, still under 3, 6 gives 3, and 10 gives 5.
  const std::vector<std::pair<int, eEmoji>> gates = {
      {5, eEmoji::Smile}, {6, eEmoji::Soso}, {10, eEmoji::Angry}};
  for (auto [count, grade] : gates) EXPECT_EQ(PageStatistics::EmojiNowGateCount(count), grade) << count;
  save.UnlockTraining("T2");  // with T1: two facilities
  // Over two facilities 4 is 2 each and 5 is 2.5 each, yet their grades differ. An average cut to
  // a whole number would be 2 for both and lose that edge.
  const std::vector<std::pair<int, eEmoji>> places = {
      {4, eEmoji::Angry}, {5, eEmoji::Soso}, {13, eEmoji::Smile}};
  for (auto [count, grade] : places) EXPECT_EQ(PageStatistics::EmojiNowSpaceCount(count), grade) << count;
}

TEST(PageStatisticsGrade, NothingUnlockedDividesByNothing) {
  DogPark park;
  // T1 is unlocked from the start in this park, so it has to be locked by hand to leave no
  // facility at all. No gate is unlocked either.
  PlayerDataSystem::Instance().GetTrainingValueState("T1").IsUnlock = false;
  // The same count gets opposite grades when there is nothing to divide by: the best one for gates
  // and the worst one for facilities.
  EXPECT_EQ(PageStatistics::EmojiNowGateCount(7), eEmoji::Smile);
  EXPECT_EQ(PageStatistics::EmojiNowSpaceCount(7), eEmoji::Angry);
}

struct FeeCase {
  int renovations;
  bool profitActive;
  int fee;
};

// Two unlocked gates at speeds 6 and 4 (a third, faster one locked) and three facilities:
// 10 x 30 = 300 a minute, times the renovation rate, doubled, doubled again by the boost.
TEST(PageStatisticsFigures, GateFeesPerMinute) {
  // With no renovation the rate is 1: 300 x 1 x 2 = 600, and 1200 with the boost. One renovation
  // makes the rate 3: 300 x 3 x 2 = 1800, and 3600 with the boost.
  const std::vector<FeeCase> cases = {{0, false, 600}, {0, true, 1200}, {1, false, 1800}, {1, true, 3600}};
  for (const FeeCase& c : cases) {
    DogPark park;
    PlayerDataSystem& save = PlayerDataSystem::Instance();
    save.UnlockGate("G1");
    save.UnlockGate("G2");
    save.GetGateValueState("G2").TimeLevel = 2;
    save.GetGateValueState("G3").TimeLevel = 1;  // locked: counts for nothing
    save.UnlockTraining("T2");
    save.UnlockTraining("T3");
    for (int i = 0; i < c.renovations; ++i) save.AddRenovateTimes();
    if (c.profitActive) GameSystem::Profit2XSystem().StateNow(eCoolDownStateNow::Active);
    EXPECT_EQ(Now(PageStatistics::FeePer()), BigNumber(c.fee)) << c.renovations << " " << c.profitActive;
  }
}

TEST(PageStatisticsFigures, ArrivalsRiseWithARunningCampaign) {
  DogPark park({}, {}, 0, /*marketingDogCount=*/30);
  EXPECT_EQ(Now(PageStatistics::NowCount()), 30.0f);
  MarketingValueState& marketing = PlayerDataSystem::Instance().GetMarketingValueState();
  marketing.NowMarketing = "M2";
  // The end is set relative to the runtime's own clock, the one the test can rely on. While it
  // lies ahead, M2 lifts the 30 arrivals to 45.
  marketing.MarketingEndTime = park.rt.WallClock().Now() + engine::TimeSpan::FromMinutes(10);
  EXPECT_EQ(Now(PageStatistics::NowCount()), 45.0f);
  // NowMarketing still says M2 here. Only the end time has passed, so a name alone must not raise
  // the arrivals.
  marketing.MarketingEndTime = park.rt.WallClock().Now() - engine::TimeSpan::FromMinutes(1);
  EXPECT_EQ(Now(PageStatistics::NowCount()), 30.0f);
}

TEST(PageStatisticsFigures, PlacesCountOnlyUnlockedFacilities) {
  DogPark park;
  PlayerDataSystem& save = PlayerDataSystem::Instance();
  save.GetTrainingValueState("T1").SpaceLevel = 4;
  // The level is set while T2 is still locked and has to survive the unlocking: the total then
  // goes from 4 to 4 + 9 = 13.
  save.GetTrainingValueState("T2").SpaceLevel = 9;  // locked
  EXPECT_EQ(Now(PageStatistics::NowSpaceCount()), 4);
  save.UnlockTraining("T2");
  EXPECT_EQ(Now(PageStatistics::NowSpaceCount()), 13);
  EXPECT_EQ(Now(PageStatistics::NowGateCount()), 0);  // no gates in this park
}

}  // namespace
}  // namespace dogpark
