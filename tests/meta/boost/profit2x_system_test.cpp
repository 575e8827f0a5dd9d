/*
 * Checks two countdowns kept as end times in the saved game state: the doubled profit and the
 * cool-down of its gem claim. The tests set or extend an end, start the system with Init, let time
 * pass in frames or in the background, and call UpdateCD to have the end read again. A Recorder
 * collects the states and seconds sent out. The boost is also followed through MetaLink and its
 * registration with the game state into the training income.
 */
#include "meta/boost/profit2x_system.h"

#include <gtest/gtest.h>

#include "data/state/income_tables.h"
#include "meta/boost/profit2x_gem_system.h"
#include "meta/meta_fixture.h"

using namespace dogpark;
using test_support::Hours;
using test_support::MetaRun;
using test_support::Minutes;
using test_support::Recorder;
using S = eCoolDownStateNow;
using States = std::vector<S>;

namespace {

// Hours from now to the saved end of the boost.
double HoursLeft(MetaRun& run) { return (run.game.GetProfit2XEndTime() - run.Now()).TotalHours(); }

}  // namespace

TEST(Profit2XSystem, ATakeExtendsTheEndUpToItsMaximumAhead) {
  struct Case {
    const char* what;
    // What one take adds, and how far ahead of now further takes may push the end.
    int hour, maxHour;
    double hoursLeft;  // below 0: the boost is Available
    double expected;
  };
  // With 3 h left a take of 4 gives 7; with 10 h left the sum of 14 is cut to 12. From Available a
  // take counts in full, so 13 stands against a cap of 12, and repeating it leaves 13 rather than
  // cutting back to 12.
  const Case cases[] = {
      {"from Available", 4, 12, -1, 4},
      {"3 h left", 4, 12, 3, 7},
      {"10 h left reaches the cap", 4, 12, 10, 12},
      {"12 h left stays at the cap", 4, 12, 12, 12},
      {"a take longer than the cap, from Available", 13, 12, -1, 13},
      // The cap never takes time away that a take has already given.
      {"a take longer than the cap, again", 13, 12, 13, 13},
  };
  for (const Case& c : cases) {
    MetaRun run(c.hour, c.maxHour);
    if (c.hoursLeft >= 0) run.game.SetProfit2XEndTime(run.Now() + Hours(c.hoursLeft));
    Profit2XSystem boost;
    boost.Init();
    Recorder watch;
    watch.Watch(boost);
    boost.AdsActCallBack();
    EXPECT_DOUBLE_EQ(HoursLeft(run), c.expected) << c.what;
    EXPECT_EQ(boost.StateNow(), S::Active) << c.what;
    // Only a change of state is sent: a take while the boost already runs moves the end without
    // another Active.
    EXPECT_EQ(watch.states, c.hoursLeft < 0 ? States{S::Active} : States{}) << c.what;
    run.Frames(1);
    EXPECT_NEAR(watch.seconds.back(), c.expected * 3600 - MetaRun::Frame, 1e-3)
        << c.what << ": the countdown re-read the new end";
  }
}

TEST(Profit2XSystem, StartsFromTheSavedEndAndIsActUpToTheEndItself) {
  MetaRun run;
  const engine::DateTime end = run.Now() + engine::TimeSpan::FromSeconds(0.25);
  run.game.SetProfit2XEndTime(end);
  Profit2XSystem boost;
  boost.Init();
  EXPECT_EQ(boost.StateNow(), S::Active);
  EXPECT_TRUE(MetaLink::Current().IsProfit2XActive()) << "the game state sees the boost";

  run.rt.WallClock().SetSimulated(end);
  // IsAct answers from the clock and the saved end, with no frame run in between. The end itself
  // still counts, and the smallest step beyond it does not.
  EXPECT_TRUE(boost.IsAct()) << "at the end time itself";
  run.rt.WallClock().Advance({1});
  EXPECT_FALSE(boost.IsAct());
  run.Frames(3);
  EXPECT_EQ(boost.StateNow(), S::Available);
  EXPECT_FALSE(MetaLink::Current().IsProfit2XActive());

  MetaRun later;
  later.game.SetProfit2XEndTime(later.Now() - Minutes(1));
  Profit2XSystem ended;
  ended.Init();
  EXPECT_EQ(ended.StateNow(), S::Available);
  ended.SetState(S::CoolDown);
  ended.SetState(S::Asking);
  ended.SetState(S::Tutorial);
  EXPECT_EQ(ended.StateNow(), S::Available) << "only Available and Active exist";
}

TEST(Profit2XSystem, TheGameStateFollowsItsStateThroughTheBridge) {
  MetaRun run;
  run.Tables(test_support::kIncomeTables);
  struct Count : IAllMoneyPerObserver {
    int all = 0;
    void OnAllMoneyPerChange() override { ++all; }
  } count;
  run.game.UnlockTraining("T1");
  // Read before any boost system exists, as the base for the doubled value and for the return to
  // it at the end.
  const std::string plain = run.game.GetTrainingValueState("T1").MoneyPer;
  ASSERT_NE(plain, "0");
  run.game.RegisterAllMoneyPer(&count);
  {
    Profit2XSystem boost;
    boost.Init();
    boost.RegisterCD(&run.game);  // as the game root does, right after Init
    EXPECT_EQ(count.all, 1) << "told the current state at once";
    boost.AdsActCallBack();
    // The amounts are kept as text, so they are parsed before doubling and comparing.
    EXPECT_EQ(BigNumber::Parse(run.game.GetTrainingValueState("T1").MoneyPer), BigNumber::Parse(plain) * 2);

    Profit2XGemSystem gem;
    gem.Init();
    // The boost's turn to Active has already raised the count from 1 to 2, so this registration
    // must add nothing.
    gem.RegisterCD(&run.game);
    EXPECT_EQ(count.all, 2) << "notices of other systems are ignored";

    // Five hours outlast the take. UpdateCD then reads the passed end, and the frames bring the
    // state to Available and the income back to its plain value.
    run.Background(Hours(5));
    boost.UpdateCD();
    run.Frames(2);
    EXPECT_EQ(boost.StateNow(), S::Available);
    EXPECT_EQ(run.game.GetTrainingValueState("T1").MoneyPer, plain);
  }
  // Both systems were destroyed at the end of the block, and by then the boost must have cleared
  // its link.
  EXPECT_EQ(MetaLink::Current().Profit2XSystem, nullptr) << "no dangling link once it is gone";
}

TEST(Profit2XSystem, NeitherATimeZoneNorDaylightSavingChangesTheTimeLeft) {
  MetaRun run;
  run.game.SetProfit2XEndTime(run.Now() + Hours(2));
  run.game.Save();
  const double before = HoursLeft(run);

  // The same moment seen from New York in summer: the saved text carries +08:00.
  MetaRun away;
  // Hands the saved text to the second run. The clock and offset are set before Load, so the text
  // is read in the other time zone.
  away.settings.values = run.settings.values;
  away.rt.WallClock().SetSimulated(run.Now());
  // From +08:00 to -04:00 is 12 hours, so an end read as local time would miss the expected two
  // hours by that much.
  away.rt.WallClock().SetLocalOffsetMinutes(-4 * 60);
  away.game.Load();
  Profit2XSystem boost;
  boost.Init();
  Recorder watch;
  watch.Watch(boost);
  EXPECT_DOUBLE_EQ(HoursLeft(away), before);
  away.rt.WallClock().SetLocalOffsetMinutes(-5 * 60);  // and the clocks go back an hour
  boost.UpdateCD();
  away.Frames(1);
  EXPECT_NEAR(watch.seconds.back(), 7200 - MetaRun::Frame, 1e-3);
  EXPECT_TRUE(boost.IsAct());
}

TEST(Profit2XGemSystem, StartsByItsSavedCoolDownAndNeverKeepsCompleted) {
  struct Case {
    const char* what;
    // Negative when the saved end already lies in the past.
    double coolDownHoursLeft;
    eProfit2XGemState saved;
    S state;
    eProfit2XGemState after;
  };
  // Completed goes back to Processing once the cool-down is over, so the goal can be earned again.
  // Achieved is kept, as that reward has not been claimed yet.
  const Case cases[] = {
      {"cool-down over, claimed", -1, eProfit2XGemState::Completed, S::Available,
       eProfit2XGemState::Processing},
      {"cool-down over, claimable", -1, eProfit2XGemState::Achieved, S::Available,
       eProfit2XGemState::Achieved},
      {"cooling down", 3, eProfit2XGemState::Processing, S::Active, eProfit2XGemState::Processing},
  };
  for (const Case& c : cases) {
    MetaRun run;
    run.game.SetGetGemEndTime(run.Now() + Hours(c.coolDownHoursLeft));
    run.game.SetProfit2XGemState(c.saved);
    Profit2XGemSystem gem;
    gem.Init();
    EXPECT_EQ(gem.StateNow(), c.state) << c.what;
    EXPECT_EQ(run.game.GetProfit2XGemState(), c.after) << c.what;
    EXPECT_EQ(gem.IsAct(), c.state == S::Active) << c.what;
  }
}

TEST(Profit2XGemSystem, AClaimCoolsDownForItsHoursThenCountsAgain) {
  MetaRun run;
  Profit2XGemSystem gem;
  gem.Init();
  Recorder watch;
  watch.Watch(gem);
  ASSERT_EQ(gem.StateNow(), S::Available);

  // The popup pays and marks the claim, then hands over to the system.
  run.game.SetProfit2XGemState(eProfit2XGemState::Completed);
  // Turns the claim back to Processing and saves an end 24 hours from now in the same call.
  gem.DoActive();
  EXPECT_EQ(gem.StateNow(), S::Active);
  EXPECT_EQ(run.game.GetProfit2XGemState(), eProfit2XGemState::Processing);
  EXPECT_DOUBLE_EQ((run.game.GetGetGemEndTime() - run.Now()).TotalHours(), 24.0);
  EXPECT_TRUE(gem.IsAct());

  // 23 of the 24 hours pass here, which leaves 3600 seconds less the one frame run below; the hour
  // after that reaches the end.
  run.Background(Hours(23));
  gem.UpdateCD();
  run.Frames(1);
  EXPECT_NEAR(watch.seconds.back(), 3600 - MetaRun::Frame, 1e-3) << "one hour of cool-down left";

  run.Background(Hours(1));
  gem.UpdateCD();
  run.Frames(2);
  EXPECT_EQ(watch.states, (States{S::Active, S::Available}));
  EXPECT_FALSE(gem.IsAct());

  // A claim that the app left Completed (it quit inside it) is turned back at once.
  run.game.SetProfit2XGemState(eProfit2XGemState::Completed);
  gem.SetState(S::Active);  // the saved end has passed: Active ends inside its start
  EXPECT_EQ(gem.StateNow(), S::Available);
  EXPECT_EQ(run.game.GetProfit2XGemState(), eProfit2XGemState::Processing);
}
