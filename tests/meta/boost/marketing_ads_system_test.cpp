/*
 * Checks that a marketing campaign's state and countdown follow the end time kept in the saved
 * game state. CampaignRun starts the system and attaches a Recorder, which collects the states and
 * remaining seconds the system sends out. Tests start a campaign by id, let time pass in frames or
 * in the background, and compare what the page heard with the saved record.
 */
#include "meta/boost/marketing_ads_system.h"

#include <gtest/gtest.h>

#include "meta/meta_fixture.h"

using namespace dogpark;
using test_support::Hours;
using test_support::MetaRun;
using test_support::Minutes;
using test_support::Recorder;
using S = eCoolDownStateNow;
using States = std::vector<S>;

namespace {
struct CampaignRun : MetaRun {
  MarketingAdsSystem campaign;
  Recorder page;
  CampaignRun() {
    // Not zero, so the first test can tell that starting a campaign leaves the level as it was.
    game.GetMarketingValueState().CountLevel = 7;
    campaign.Init();
    // Watched after Init; page.states then holds the changes that follow, not the state at the
    // start.
    page.Watch(campaign);
  }
  void Start(const std::string& id) {
    engine::Task<void> start = campaign.DoActive(id);
    ASSERT_TRUE(start.IsDone());
    start.Result();
  }
};
}  // namespace

TEST(MarketingAdsSystem, ACampaignRunsItsMinutesOnTheSavedEndAndKeepsTheLevel) {
  CampaignRun run;
  ASSERT_EQ(run.campaign.StateNow(), S::Available);
  run.Start("M2");
  const MarketingValueState& saved = run.game.GetMarketingValueState();
  EXPECT_EQ(saved.CountLevel, 7);
  EXPECT_EQ(saved.NowMarketing, "M2");
  EXPECT_EQ(saved.MarketingEndTime, run.Now() + Minutes(30));
  EXPECT_EQ(run.campaign.StateNow(), S::Active);
  EXPECT_TRUE(run.campaign.IsAct());
  ASSERT_FALSE(run.page.seconds.empty());
  // M2 runs 30 minutes, or 1800 seconds; the first value sent is already slightly below that.
  EXPECT_LT(run.page.seconds[0], 1800);
  EXPECT_GT(run.page.seconds[0], 1799);

  // Starting again, even while one runs, is a fresh countdown from a fresh end.
  run.Frames(10);
  run.Start("M2");
  EXPECT_EQ(run.game.GetMarketingValueState().MarketingEndTime, run.Now() + Minutes(30));
  // The restart moved the end but sent no second Active.
  EXPECT_EQ(run.page.states, States{S::Active});
}

TEST(MarketingAdsSystem, OnResumeTheCountdownFollowsTheClockAgain) {
  // The game root re-reads the campaign on resume, as it does the doubled profit: after
  // time away the page neither shows a campaign that has ended nor refuses a new one.
  struct Case {
    double minutesAway;
    S state;
    double secondsLeft;
  };
  // Of M2's 30 minutes, 10 away leave 20 * 60 seconds, less the one frame before and the one
  // after. Away for 40, the end has passed.
  const Case cases[] = {{10, S::Active, 20 * 60 - 2 * MetaRun::Frame}, {40, S::Available, 0}};
  for (const Case& c : cases) {
    CampaignRun run;
    run.Start("M2");
    run.Frames(1);
    run.Background(Minutes(c.minutesAway));
    // Reads the saved end again after the clock has jumped; the next frame then sends the
    // corrected seconds.
    run.campaign.UpdateCD();
    run.Frames(1);
    EXPECT_EQ(run.campaign.StateNow(), c.state) << c.minutesAway;
    EXPECT_EQ(run.campaign.IsAct(), c.state == S::Active) << c.minutesAway;
    if (c.state == S::Active) {
      EXPECT_NEAR(run.page.seconds.back(), c.secondsLeft, 1e-3);
    } else {
      EXPECT_EQ(run.page.states, (States{S::Active, S::Available}));
    }
  }
}

TEST(MarketingAdsSystem, StartsFromTheSavedEnd) {
  MetaRun closed;
  closed.game.GetMarketingValueState().MarketingEndTime = closed.Now() - Minutes(30);  // closed an hour ago
  MarketingAdsSystem ended;
  ended.Init();
  EXPECT_EQ(ended.StateNow(), S::Available);
  EXPECT_FALSE(ended.IsAct());

  MetaRun running;
  running.game.GetMarketingValueState().MarketingEndTime = running.Now() + Minutes(5);
  MarketingAdsSystem campaign;
  campaign.Init();
  EXPECT_EQ(campaign.StateNow(), S::Active);
  campaign.SetState(S::CoolDown);
  campaign.SetState(S::Asking);
  EXPECT_EQ(campaign.StateNow(), S::Active) << "only Available and Active exist";

  MetaRun fresh;  // a new record: the earliest date, no campaign
  MarketingAdsSystem none;
  none.Init();
  EXPECT_EQ(none.StateNow(), S::Available);
}

TEST(MarketingAdsSystem, ACampaignTheTableLacksIsOverBeforeItsStartReturns) {
  CampaignRun run;
  run.Start("M9");
  EXPECT_EQ(run.campaign.StateNow(), S::Available);
  EXPECT_EQ(run.game.GetMarketingValueState().NowMarketing, "M9");
  // Both notices arrive within the one DoActive call, so a listener has to cope with the end
  // coming before the start returns. The id is saved all the same.
  EXPECT_EQ(run.page.states, (States{S::Active, S::Available}));
  run.Frames(2);
  EXPECT_EQ(run.campaign.StateNow(), S::Available);
}
