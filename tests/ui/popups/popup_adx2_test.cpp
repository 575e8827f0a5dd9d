// The doubled-profit popup in the whole game: takes, the six marks, the gem claim and its
// save, and the boost's bar.
#include "ui/popups/adx2/popup_adx2.h"

#include <gtest/gtest.h>

#include <string>

#include "data/state/player_data_system.h"
#include "data/wallet/value_system.h"
#include "engine/core/runtime.h"
#include "engine/device/devices.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/game_system.h"
#include "meta/boost/profit2x_gem_system.h"
#include "support/game_session.h"
#include "ui/hud/canvas_main.h"
#include "ui/hud/side_canvases.h"
#include "ui/station/ui_station.h"

namespace {

using dogpark::eCoolDownStateNow;
using dogpark::eProfit2XGemState;
using dogpark::eUI;
using testing_support::GameSession;

// A player past the tutorial with `takes` boosts counted, the gem reward not cooling down.
std::string SaveWithTakes(int takes, int gemState = 0) {
  return R"({"FeatureTip":31,"Money":"1000000","Gem":500,"Profit2XValueState":{)"
         R"("Profit2XEndTime":"2029-12-31T12:00:00+00:00","WatchProfit2XAdsTimes":)" +
         std::to_string(takes) + R"(,"Profit2XGemState":)" + std::to_string(gemState) +
         R"(,"GetGemEndTime":"2029-12-31T12:00:00+00:00"}})";
}

class PopupADX2Test : public ::testing::Test {
 protected:
  explicit PopupADX2Test(int takes = 5) : game(SaveWithTakes(takes)) {}
  void SetUp() override {
    ASSERT_TRUE(game);
    game.Wait(1);
    game.Tap(dogpark::GameSystem::Instance().CanvasMain->CanvasBottom()->ButtonX2->Owner());
    game.Wait(1);
    popup = static_cast<dogpark::PopupADX2*>(dogpark::UIStation::Popup(eUI::ADX2));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen());
  }
  int Marks() const {
    int shown = 0;
    for (engine::SceneObject* mark : popup->ObjectMarks) shown += mark->ActiveSelf() ? 1 : 0;
    return shown;
  }
  bool Claimable() const { return popup->ButtonGetGem->Owner().ActiveSelf(); }
  static std::string Stored() {
    return engine::Runtime::Current().Service<engine::Devices>().Settings().GetString("GameSave1");
  }

  GameSession game;
  dogpark::PopupADX2* popup = nullptr;
};

TEST_F(PopupADX2Test, TheSixthTakeOffersTheGemsAndTheBarShowsTheBoostAgainstItsCap) {
  EXPECT_EQ(Marks(), 5);
  EXPECT_TRUE(popup->ObjectCounting->ActiveSelf());
  EXPECT_FALSE(Claimable());

  game.Tap(popup->ButtonAds->Owner());
  EXPECT_TRUE(popup->IsOpen()) << "taking the boost leaves the popup open";
  EXPECT_EQ(Marks(), 6);
  EXPECT_TRUE(Claimable());
  EXPECT_FALSE(popup->ObjectCounting->ActiveSelf());
  game.Wait(0.2);
  // One take is 4 of the 24 hours the boost may hold.
  EXPECT_NEAR(popup->ImageBar->fillAmount, 4.0f / 24.0f, 0.001f);
}

TEST_F(PopupADX2Test, AClaimPaysOnceAndReachesStorageWithItsReset) {
  game.Tap(popup->ButtonAds->Owner());
  ASSERT_TRUE(Claimable());
  dogpark::ValueSystem& wallet = dogpark::ValueSystem::Instance();
  game.Tap(popup->ButtonGetGem->Owner());
  EXPECT_EQ(wallet.Gem(), 530);
  EXPECT_FALSE(Claimable());
  EXPECT_EQ(Marks(), 0);
  EXPECT_TRUE(popup->ObjectCoolDown->ActiveSelf());

  // Had the game died right after the claim, the stored game would hold the gems together
  // with the emptied count, and nothing left to claim.
  const std::string stored = Stored();
  EXPECT_NE(stored.find("\"Gem\":530"), std::string::npos) << stored;
  EXPECT_NE(stored.find("\"WatchProfit2XAdsTimes\":0"), std::string::npos) << stored;
  EXPECT_EQ(stored.find("\"Profit2XGemState\":1"), std::string::npos) << stored;

  // The counter follows the flying gem.
  EXPECT_EQ(wallet.ShowGem(), 500);
  game.Wait(2);
  EXPECT_EQ(wallet.ShowGem(), 530);
  EXPECT_EQ(popup->TextGemCD->text, "11h:59m") << "the twelve hours of the cool-down run";
}

class PopupADX2CoolingTest : public PopupADX2Test {
 protected:
  PopupADX2CoolingTest() : PopupADX2Test(2) {}
};

TEST_F(PopupADX2CoolingTest, TakesWhileTheRewardCoolsDownAreNotCounted) {
  dogpark::GameSystem::Profit2XGemSystem().DoActive();  // the cool-down runs
  game.Wait(0.2);
  game.Tap(popup->ButtonAds->Owner());
  EXPECT_EQ(dogpark::PlayerDataSystem::Instance().GetWatchProfit2XAdsTimes(), 2);
  EXPECT_EQ(Marks(), 2);
  EXPECT_TRUE(popup->ObjectCoolDown->ActiveSelf());
  EXPECT_FALSE(popup->ObjectCounting->ActiveSelf());
}

}  // namespace
