/*
 * Checks the ad system: an accepted reward offer pays through its close event inside the call,
 * while start-up and interstitial loading run over later frames. MetaRun supplies the runtime, the
 * clock and the captured logs, and frames advance only when a test asks for them. PlannedNetwork
 * replaces the ad network where loads have to fail in a set order.
 */
#include "services/ads_system.h"

#include <gtest/gtest.h>

#include <deque>

#include "meta/meta_fixture.h"

using namespace dogpark;
using test_support::MetaRun;
using Texts = std::vector<std::string>;

namespace {

const char* kStartedLine = "===========Init Ads Complete===========================";

// Answers each load on the next frame with the next planned outcome (success once the plan
// is used up), and notes the game time of every request.
struct PlannedNetwork : IAdNetwork {
  std::deque<bool> plan;
  std::vector<double> requestedAt;
  void Initialize(std::function<void(InitializationStatus)> completed) override {
    engine::Runtime::Current().NextFrame([completed] { completed({{"Planned", {"Ready", "for tests"}}}); });
  }
  void LoadAd(const std::string&, std::function<void(bool, std::string)> done) override {
    requestedAt.push_back(engine::Runtime::Current().Time().time);
    bool loaded = plan.empty() || plan.front();
    if (!plan.empty()) plan.pop_front();
    // The callback and the outcome are captured by value, because this runs a frame after LoadAd
    // has returned.
    engine::Runtime::Current().NextFrame([done, loaded] { done(loaded, loaded ? "ok" : "no fill"); });
  }
};

// Searching backwards from position 0 can match only at the start of the line, so this counts
// lines that begin with the prefix.
int Starting(const Texts& lines, const std::string& prefix) {
  int n = 0;
  for (const auto& l : lines) n += l.rfind(prefix, 0) == 0;
  return n;
}

}  // namespace

TEST(AdsSystem, AnAcceptedOfferPaysBeforeTheCallReturnsEvenBeforeTheStartUp) {
  MetaRun run;
  AdsSystem& ads = AdsSystem::Instance();
  int paid = 0;
  auto record = ads.NewAdsRewardVideoCallBack();
  EXPECT_EQ(record->adsClient, nullptr);
  record->CloseEvent = [&] { ++paid; };
  ads.Initialize();
  // No frame has run since Initialize, so the start-up is still open and the record has no client,
  // yet the offer must pay.
  ads.ShowRewardVideo(record);
  EXPECT_EQ(paid, 1);

  ads.ShowRewardVideo(ads.NewAdsRewardVideoCallBack());  // no close event: nothing
  run.Frames(1);
  EXPECT_NE(ads.AdsReward, nullptr);
  auto later = ads.NewAdsRewardVideoCallBack();
  // A record takes its client when it is made: the one made before start-up got null, this one
  // gets the loaded reward client.
  EXPECT_EQ(later->adsClient, ads.AdsReward.get());
  later->CloseEvent = [&] { ++paid; };
  ads.ShowRewardVideo(later);
  EXPECT_EQ(paid, 2);
}

TEST(AdsSystem, TheStartUpIsLoggedAndTheInterstitialIsLoadedOnce) {
  MetaRun run;
  AdsSystem& ads = AdsSystem::Instance();
  ads.Initialize();
  EXPECT_EQ(ads.Interstitial, nullptr) << "it returns at once";
  run.Frames(1);
  EXPECT_EQ(run.logs.Count("LocalAds, Ready: offers pay at once; nothing leaves the machine"), 1);
  EXPECT_EQ(run.logs.Count(kStartedLine), 1);
  ASSERT_NE(ads.Interstitial, nullptr);
  // Further frames must not bring a second load once the first has succeeded.
  run.Frames(20);
  EXPECT_EQ(Starting(run.logs.lines, "OnLoaded ( InterstitialAd(local-interstitial), "), 1);
  EXPECT_EQ(Starting(run.logs.lines, "OnLoaded ( RewardedAd"), 0) << "no rewarded video is ever requested";
}

TEST(AdsSystem, AFailedLoadIsRetriedFiveSecondsLaterUntilOneLoads) {
  struct Case {
    std::deque<bool> plan;
    int errors, loaded;
    size_t requests;
  };
  // Each false in the plan costs one error and one more request, and the used-up plan then
  // succeeds: three failures make four requests and one load.
  const Case cases[] = {{{false, false, false}, 3, 1, 4}, {{false, true}, 1, 1, 2}};
  for (const Case& c : cases) {
    MetaRun run;
    auto network = std::make_unique<PlannedNetwork>();
    // This reference stays valid after the move below, since moving a unique_ptr does not move the
    // object it owns.
    PlannedNetwork& planned = *network;
    planned.plan = c.plan;
    AdsSystem& ads = AdsSystem::Instance();
    ads.SetNetwork(std::move(network));
    ads.Initialize();
    // A frame is 0.1 s. Three retries about 5.1 s apart end after some 15 s, which leaves time for
    // an unwanted later request to show up.
    run.Frames(300);  // 30 s
    EXPECT_EQ(Starting(run.logs.errors, "OnFailedToLoad ( InterstitialAd(local-interstitial), no fill )"),
              c.errors);
    EXPECT_EQ(Starting(run.logs.lines, "OnLoaded ( InterstitialAd(local-interstitial), ok ), 2024-05-01T"),
              c.loaded);
    ASSERT_EQ(planned.requestedAt.size(), c.requests) << "nothing after a load succeeds";
    // The tolerance is just over one frame, because a retry can only start on a frame.
    for (size_t i = 1; i < planned.requestedAt.size(); ++i)
      EXPECT_NEAR(planned.requestedAt[i] - planned.requestedAt[i - 1], 5.1, 0.1001)
          << "the answer a frame later, then 5 s";
  }
}
