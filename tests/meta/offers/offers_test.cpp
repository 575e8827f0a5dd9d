/*
 * Takes the timed offers (both skips, the bonus dogs and the sponsor) through cool-down, offer,
 * question and acceptance, and checks their durations, states and rewards. An offer leaves its
 * Tutorial state when Init runs after the Marketing tip has been touched, so tests that need a
 * live offer begin with that pair. From there SetState(Available), DoAsk and DoActive move it on
 * by hand instead of waiting for the cool-down. Random draws are repeated until both ends of their
 * range have turned up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>

#include "data/wallet/value_system.h"
#include "meta/meta_fixture.h"
#include "meta/offers/bonus_dog_system.h"
#include "meta/offers/skip_systems.h"
#include "meta/offers/sponsor_system.h"
#include "meta/tutorial/tutorial_system.h"

using namespace dogpark;
using test_support::MetaRun;
using test_support::Recorder;
using S = eCoolDownStateNow;
using States = std::vector<S>;

namespace {
// Gives the offer types one common signature, so that a table can hold them. The system is built
// when the case calls the function, inside that case's own game.
template <class T>
std::unique_ptr<CoolDownSystem> Make() {
  return std::make_unique<T>();
}
}  // namespace

TEST(Offers, InitParksEveryOfferUntilTheForcedTutorialEnds) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<CoolDownSystem>()> make;
  };
  const Case cases[] = {{"gate skip", Make<GateSkipSystem>},
                        {"training skip", Make<TrainingSkipSystem>},
                        {"bonus dogs", Make<BonusDogSystem>},
                        {"sponsor", Make<SponsorSystem>}};
  for (const Case& c : cases) {
    MetaRun run;
    auto offer = c.make();
    offer->Init();
    EXPECT_EQ(offer->StateNow(), S::Tutorial) << c.what;

    // Init looks at the tutorial each time it runs, so the same offer that was parked above goes
    // on to its cool-down now.
    TutorialSystem::Instance().TouchTip(eFeatureTip::Marketing);
    offer->Init();
    EXPECT_EQ(offer->StateNow(), S::CoolDown) << c.what;
    // The first frame is already taken off when Init returns; adding it back gives the number
    // drawn, for example 39.9 left for a draw of 40.
    const double drawn = offer->CDStateContext().CDState()->CDSecond + MetaRun::Frame;
    EXPECT_GE(drawn, 35 - 1e-4) << c.what << ": the first, shorter cool-down";
    EXPECT_LE(drawn, 49 + 1e-4) << c.what;
  }
}

TEST(Offers, CoolDownsDrawWholeSecondsFromBothEndsOfTheirRanges) {
  MetaRun run;
  SponsorSystem sponsor;
  struct Case {
    const char* what;
    std::function<double()> draw;
    int min, max;
  };
  const Case cases[] = {
      {"bar offer, first", [] { return BarOfferCoolDownSeconds(true); }, 35, 49},
      {"bar offer, later", [] { return BarOfferCoolDownSeconds(false); }, 45, 59},
      {"sponsor, first", [&] { return Sponsor_CoolDown(sponsor, true).CDSecondMath(); }, 35, 49},
      {"sponsor, later", [&] { return Sponsor_CoolDown(sponsor, false).CDSecondMath(); }, 120, 179},
  };
  for (const Case& c : cases) {
    std::set<double> seen;
    // The widest range has 60 values (120 to 179). With even draws, the chance of missing a given
    // one in 2000 tries is far below one in a billion.
    for (int i = 0; i < 2000; ++i) seen.insert(c.draw());
    EXPECT_EQ(*seen.begin(), c.min) << c.what;
    EXPECT_EQ(*seen.rbegin(), c.max) << c.what;
    // 35 to 49 inclusive is 15 whole seconds; a fractional draw would push the set past that size.
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min + 1)) << c.what << ": whole seconds";
  }
}

TEST(Offers, AnAcceptedSkipRunsItsSecondsOfFrameTimeThenCoolsDown) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<CoolDownSystem>()> make;
    int seconds;
  };
  const Case cases[] = {{"gate skip", Make<GateSkipSystem>, 60},
                        {"training skip", Make<TrainingSkipSystem>, 90}};
  for (const Case& c : cases) {
    MetaRun run;
    TutorialSystem::Instance().TouchTip(eFeatureTip::Marketing);
    auto skip = c.make();
    skip->Init();
    Recorder bar;
    bar.Watch(*skip);
    EXPECT_TRUE(skip->IsCD()) << c.what;
    skip->SetState(S::Available);
    skip->DoAsk();
    // Drops readings from the earlier states, so that the count below covers the active time
    // alone.
    bar.seconds.clear();
    skip->DoActive();
    EXPECT_TRUE(skip->IsAct()) << c.what;
    EXPECT_EQ(skip->AddActTime(), c.seconds) << c.what;
    // 60 s makes 600 frames and 90 s makes 900. Rounding keeps a quotient a hair under 600 from
    // being cut to 599.
    const int frames = static_cast<int>(std::lround(c.seconds / MetaRun::Frame));
    // DoActive took the first step, so after frames - 1 more the time is used up but the skip
    // still counts as active. The turn comes one frame later, and neither that frame nor the
    // cool-down adds a reading.
    run.Frames(frames - 1);
    EXPECT_TRUE(skip->IsAct()) << c.what;
    run.Frames(2);
    EXPECT_FALSE(skip->IsAct()) << c.what;
    EXPECT_TRUE(skip->IsCD()) << c.what;
    EXPECT_EQ(bar.states, (States{S::Available, S::Asking, S::Active, S::CoolDown})) << c.what;
    EXPECT_EQ(bar.seconds.size(), static_cast<size_t>(frames)) << c.what << ": one report a frame";

    // Init during a skip ends it at once (a renovation does this).
    skip->SetState(S::Active);
    skip->Init();
    EXPECT_EQ(bar.states.back(), S::CoolDown) << c.what;
    EXPECT_FALSE(skip->IsAct()) << c.what;
  }
}

TEST(Offers, BonusDogsRollTheirCountAtEveryAsk) {
  MetaRun run;
  TutorialSystem::Instance().TouchTip(eFeatureTip::Marketing);
  BonusDogSystem bonus;
  bonus.Init();
  std::set<int> counts;
  // The count is rolled in DoAsk, so it is read after it. 200 rounds make it practically certain
  // that 3, 4 and 5 all appear.
  for (int i = 0; i < 200; ++i) {
    bonus.SetState(S::Available);
    bonus.DoAsk();
    counts.insert(bonus.CloneCount());
  }
  EXPECT_EQ(counts, (std::set<int>{3, 4, 5}));
  // Accepting leads straight to CoolDown, so nothing may wait for IsAct on this offer.
  bonus.DoActive();
  EXPECT_EQ(bonus.StateNow(), S::CoolDown);
  bonus.SetState(S::Active);
  EXPECT_EQ(bonus.StateNow(), S::CoolDown) << "bonus dogs have no Active state";
}

TEST(Offers, TheSponsorPaysTheAmountsOfItsVisitThenCoolsDown) {
  // The wallet starts with 200 money and 3 gems, so a reward of 1250 money ends at 1450 and one of
  // 7 gems at 10.
  struct Case {
    const char* what;
    int money, gems;
    const char* moneyAfter;
    int gemsAfter;
  };
  const Case cases[] = {
      {"money", 1250, 0, "1450", 3}, {"gems", 0, 7, "200", 10}, {"nothing earned yet", 0, 0, "200", 3}};
  for (const Case& c : cases) {
    MetaRun run;
    // Has to be in the save before the wallet's Init for the wallet to start from 3 gems.
    run.game.PlayerData().Gem = 3;
    ValueSystem& wallet = ValueSystem::Instance();
    wallet.Init();
    TutorialSystem::Instance().TouchTip(eFeatureTip::Marketing);
    SponsorSystem sponsor;
    sponsor.Init();
    sponsor.RewardMoney = c.money;
    sponsor.RewardGem = c.gems;
    sponsor.SetState(S::Available);
    sponsor.DoAsk();
    // Neither Available nor DoAsk rolls a new reward, so the amounts set by hand above reach the
    // asking state unchanged.
    auto* asking = dynamic_cast<Sponsor_Asking*>(sponsor.CDStateContext().CDState());
    ASSERT_NE(asking, nullptr) << c.what;
    EXPECT_EQ(asking->RewardMoney, BigNumber(c.money)) << c.what;
    EXPECT_EQ(asking->RewardGem, c.gems) << c.what;

    sponsor.DoActive();
    EXPECT_EQ(wallet.Money().ToString(), c.moneyAfter) << c.what;
    EXPECT_EQ(wallet.Gem(), c.gemsAfter) << c.what;
    EXPECT_EQ(sponsor.StateNow(), S::CoolDown) << c.what;
    const double left = sponsor.CDStateContext().CDState()->CDSecond + MetaRun::Frame;
    // At least 120 s is the sponsor's later range; a visit that was paid does not get the short
    // first cool-down of 35 to 49 s.
    EXPECT_GE(left, 120 - 1e-4) << c.what;
    run.Frames(2);  // the sound's load answers before the run ends
  }
}

// The roll: money up to a draw of 0.7 (a multiple of 5 to 20 of the income per minute),
// gems (4 to 15) above it.
TEST(Offers, TheSponsorRollsMoneyUpToSevenTenthsAndGemsAbove) {
  MetaRun run;
  SponsorSystem sponsor;
  struct Case {
    const char* what;
    float draw;
    bool money;
  };
  const Case cases[] = {{"lowest", 0.0f, true},
                        {"exactly 0.7", 0.7f, true},
                        {"just above", 0.7001f, false},
                        {"highest", 1.0f, false}};
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
      // The draw passed in fixes whether money or gems come; the multiple or the gem count stays
      // random, hence the 300 rounds.
      sponsor.SetReward(c.draw, BigNumber(1250));
      if (c.money) {
        ASSERT_EQ(sponsor.RewardGem, 0) << c.what;
        const double amount = sponsor.RewardMoney.ToDouble();
        // 5 to 20 times 1250 is 6250 to 25000, whole numbers that a double holds exactly, so the
        // remainder can be compared with 0.
        ASSERT_EQ(std::fmod(amount, 1250.0), 0.0) << c.what;
        seen.insert(int(amount / 1250));
      } else {
        // One sponsor serves all the cases, so the first gem roll also shows that the money of the
        // rolls before it is cleared.
        ASSERT_TRUE(sponsor.RewardMoney.IsZero()) << c.what;
        seen.insert(sponsor.RewardGem);
      }
    }
    EXPECT_EQ(*seen.begin(), c.money ? 5 : 4) << c.what;
    EXPECT_EQ(*seen.rbegin(), c.money ? 20 : 15) << c.what;
  }
}
