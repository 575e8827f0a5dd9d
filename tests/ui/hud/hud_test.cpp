// The head-up canvases in the whole game: highlights, offer buttons, the sliding grid, the
// counters, the gem catch, the shop button and the income panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/state/player_data_system.h"
#include "data/tables/economy_tables.h"
#include "data/wallet/value_system.h"
#include "engine/core/runtime.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/assets/resource_station.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "foundation/pool/pool_system.h"
#include "meta/boost/profit2x_system.h"
#include "meta/offers/bonus_dog_system.h"
#include "meta/offers/sponsor_system.h"
#include "park/effects/fly_object.h"
#include "park/metrics/page_statistics.h"
#include "support/game_session.h"
#include "ui/hud/canvas_main.h"
#include "ui/hud/canvas_top.h"
#include "ui/hud/custom_grid_layout.h"
#include "ui/hud/side_canvases.h"
#include "ui/popups/manage/popup_manage.h"
#include "ui/station/gui_base.h"
#include "ui/station/ui_station.h"

namespace {

using dogpark::BigNumber;
using dogpark::eCoolDownStateNow;
using dogpark::eUI;
using dogpark::UIStation;
using testing_support::GameSession;

// GoogleTest builds a new fixture for each test, so every test starts from its own booted game.
// The hud pointer is borrowed from GameSystem, and the canvas accessors dereference it, so they
// are usable only once SetUp has succeeded.
class HudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game);
    game.Wait(1);
    hud = dogpark::GameSystem::Instance().CanvasMain;
    ASSERT_NE(hud, nullptr);
  }
  dogpark::CanvasTop& Top() { return *hud->CanvasTop(); }
  dogpark::CanvasTopRight& TopRight() { return *hud->CanvasTopRight(); }
  dogpark::CanvasRight& Right() { return *hud->CanvasRight(); }
  static std::string State(engine::Animator* animator) { return animator->CurrentStateName(); }
  // Gives a point in screen coordinates, ready for the session's Down and Up. The object must have
  // a RectTransform, as the result of Get is dereferenced.
  static glm::vec2 Centre(const engine::SceneObject& o) {
    return o.Get<engine::RectTransform>()->ScreenRect().Center();
  }

  GameSession game;
  dogpark::CanvasMain* hud = nullptr;
};

TEST_F(HudTest, MarketingHighlightFollowsTheCostOfTheCurrentLevel) {
  struct Case {
    int level;
    int64_t money;
    const char* expect;
  };
  // Level 1 costs 150; 60 is the table's highest level, where nothing is left to buy.
  for (const Case& c : {Case{1, 149, "Off"}, Case{1, 150, "On"}, Case{60, 1'000'000'000'000, "Off"}}) {
    // The level is set before the money because no frame runs between SetMoney and the check: the
    // highlight has to be worked out again within that call and must find the new level there.
    dogpark::PlayerDataSystem::Instance().GetMarketingValueState().CountLevel = c.level;
    dogpark::ValueSystem::Instance().SetMoney(BigNumber(c.money));
    EXPECT_EQ(State(TopRight().AnimatorMarketing), c.expect) << c.level << " " << c.money;
  }
}

TEST_F(HudTest, RenovationHighlightNeedsAUsableNextRowAndItsPrice) {
  // At the next row's price and just below it; R6 is not offered, whatever the money; there
  // is no seventh row.
  auto renovations = dogpark::ResourceStation::LoadJson<dogpark::RenovateTable>();
  // The table loads asynchronously, so a little game time has to pass before Result can be read.
  game.Wait(0.1);
  ASSERT_TRUE(renovations.IsDone());
  const BigNumber r1 = renovations.Result()->Cost("R1"), r4 = renovations.Result()->Cost("R4");
  const BigNumber plenty = BigNumber::Parse("1000000000000000000000000");
  // The cases must be in rising order of renovations, since the loop below can only add to the
  // saved count. With 3 done the next row is R4, so one coin below its price gives "Off" and the
  // exact price "On".
  const struct {
    int renovations;
    BigNumber money;
    const char* expect;
  } cases[] = {{0, r1 - BigNumber(1), "Off"},
               {0, r1, "On"},
               {3, r4 - BigNumber(1), "Off"},
               {3, r4, "On"},
               {5, plenty, "Off"},
               {6, plenty, "Off"}};
  dogpark::PlayerDataSystem& save = dogpark::PlayerDataSystem::Instance();
  for (const auto& c : cases) {
    while (save.GetRenovateTimes() < c.renovations) save.AddRenovateTimes();
    dogpark::ValueSystem::Instance().SetMoney(c.money);
    EXPECT_EQ(State(TopRight().AnimatorRenovate), c.expect) << c.renovations << " " << c.money.ToString();
  }
}

TEST_F(HudTest, AchievementBadgeShowsWhileARewardWaitsAndAHiddenCanvasKeepsItsState) {
  // The number stands for the rewards waiting; the canvas is told directly, without earning any
  // achievement.
  TopRight().ObserverUpdate(1);
  EXPECT_EQ(State(TopRight().AnimatorAchievements), "On");
  TopRight().ObserverUpdate(0);
  EXPECT_EQ(State(TopRight().AnimatorAchievements), "Off");

  // The update to 2 would turn the badge on if the canvas were showing. While it is hidden the
  // animator is left alone, so the earlier "Off" remains.
  dogpark::GameSystem::Instance().ShowCanvasMain(false);
  TopRight().ObserverUpdate(2);
  EXPECT_EQ(State(TopRight().AnimatorAchievements), "Off");
  EXPECT_TRUE(hud->CanvasTop()->Owner().ActiveSelf()) << "the top bar is not the tutorial's to hide here";
}

TEST_F(HudTest, TheRenovationButtonOpensTheRenovation) {
  game.Tap(TopRight().ButtonRenovate->Owner());
  game.Wait(1);
  dogpark::GUIBase* popup = UIStation::Popup(eUI::Renovate);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsOpen());
}

TEST_F(HudTest, TheAchievementsButtonOpensTheAchievements) {
  game.Tap(TopRight().ButtonAchievements->Owner());
  game.Wait(1);
  dogpark::GUIBase* popup = UIStation::Popup(eUI::Achievements);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsOpen());
}

TEST_F(HudTest, StatisticsAndMarketingButtonsOpenTheManagerOnTheirTabs) {
  struct Case {
    engine::Button* button;
    dogpark::eManagePage tab;
  };
  for (const Case& c : {Case{TopRight().ButtonStatistics, dogpark::eManagePage::Statistics},
                        Case{TopRight().ButtonMarketing, dogpark::eManagePage::Marketing}}) {
    game.Tap(c.button->Owner());
    game.Wait(1);
    // Both buttons open the same popup, so the page is what tells them apart.
    auto* manage = static_cast<dogpark::PopupManage*>(UIStation::Popup(eUI::Manage));
    ASSERT_NE(manage, nullptr);
    EXPECT_TRUE(manage->IsOpen()) << c.button->Owner().Name();
    EXPECT_EQ(manage->NowPage(), c.tab) << c.button->Owner().Name();
    // The popup has to be gone before the next pass, or the check that it is open would hold
    // without the second button doing anything.
    manage->Hide();
    game.Wait(1);
  }
}

TEST_F(HudTest, OfferButtonIsShownOnlyWhileOfferedOrAsked) {
  struct Case {
    eCoolDownStateNow state;
    bool shown;
  };
  for (const Case& c : {Case{eCoolDownStateNow::Available, true}, Case{eCoolDownStateNow::Asking, true},
                        Case{eCoolDownStateNow::CoolDown, false}, Case{eCoolDownStateNow::Active, false},
                        Case{eCoolDownStateNow::Tutorial, false}}) {
    // The type picks the button: one handler receives the states of the different offer systems.
    // The state is passed straight to the canvas, so the system itself does not change, and
    // visibility is checked without letting a frame run.
    Right().OnCD(c.state, typeid(dogpark::BonusDogSystem));
    EXPECT_EQ(Right().Ship->ActiveSelf(), c.shown) << int(c.state);
  }
}

TEST_F(HudTest, PressingAnOfferAsksItsSystem) {
  dogpark::BonusDogSystem& ship = dogpark::GameSystem::BonusDogSystem();
  // Set on the system this time, so the button appears only if the state change reaches the
  // canvas.
  ship.SetState(eCoolDownStateNow::Available);
  game.Wait(1.2);  // the layout settles and the button slides in
  ASSERT_TRUE(Right().ButtonShip->Owner().ActiveInHierarchy());
  game.Tap(Right().ButtonShip->Owner());
  EXPECT_EQ(ship.StateNow(), eCoolDownStateNow::Asking);
}

// The layout runs in passes, each some time after its request. The second offer arrives at 0.3 s,
// before the first pass, so its own pass comes due while the sponsor is still sliding and has to
// wait for that slide to end.
TEST_F(HudTest, GridSlidesInAndOutAndASlotWhoseSlideRunsRepeatsAfterIt) {
  dogpark::CustomGridLayout& grid = *Right().CustomGridLayout;
  // Slot 0 belongs to the sponsor and slot 1 to the ship.
  dogpark::GridElement& sponsor = grid.gridElements[0];
  Right().OnCD(eCoolDownStateNow::Available, typeid(dogpark::SponsorSystem));
  game.Wait(0.3);
  EXPECT_FALSE(sponsor.RectTransformObject->Owner().ActiveSelf()) << "waits for the layout";
  Right().OnCD(eCoolDownStateNow::Available, typeid(dogpark::BonusDogSystem));
  game.Wait(0.3);  // 0.6 s: the first pass has started the sponsor's slide
  ASSERT_TRUE(sponsor.RectTransformObject->Owner().ActiveSelf());
  ASSERT_TRUE(sponsor.tweener.IsActive());
  game.Wait(0.5);  // 1.1 s: the slide ended at 1.0 and the second pass, held back, ran then
  // An active tween at 1.1 s can only come from the second pass, because the first slide is over
  // by then. Were that pass dropped instead of held back, the tween would be idle here.
  EXPECT_TRUE(sponsor.tweener.IsActive()) << "the held-back pass slides again";
  game.Wait(1);
  // At 2.1 s both slides are over, and each moving object must rest on the base that marks its
  // slot.
  for (dogpark::GridElement* e : {&grid.gridElements[0], &grid.gridElements[1]}) {
    EXPECT_FALSE(e->tweener.IsActive());
    const glm::vec3 home = e->RectTransformBase->GetTransform().LocalPosition();
    const glm::vec3 at = e->RectTransformObject->GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, home.x, 0.01f);
    EXPECT_NEAR(at.y, home.y, 0.01f);
  }
  // The bases need different heights, otherwise both buttons could be at home and still cover each
  // other.
  EXPECT_NE(grid.gridElements[0].RectTransformBase->GetTransform().LocalPosition().y,
            grid.gridElements[1].RectTransformBase->GetTransform().LocalPosition().y);

  Right().OnCD(eCoolDownStateNow::CoolDown, typeid(dogpark::SponsorSystem));
  // Long enough for the layout to settle and the slide to finish; the object is switched off after
  // the slide, not when the offer ends.
  game.Wait(1.2);
  EXPECT_FALSE(sponsor.RectTransformObject->Owner().ActiveSelf()) << "slid out and hidden";
}

TEST_F(HudTest, CountersShowTheDisplayedValues) {
  // The saved game starts with 1,000,000 coins and 500 gems, so the counter should reach 3,500,000
  // coins and then 492 gems. Spending gems shows at once, with no wait before the check.
  dogpark::ValueSystem::Instance().AddMoney(BigNumber(2'500'000), true);
  game.Wait(1);
  EXPECT_EQ(Top().TextCoin->text, dogpark::Common::BigNumberString3Digit(BigNumber(3'500'000)));
  dogpark::ValueSystem::Instance().MinusGem(8);
  EXPECT_EQ(Top().TextGem->text, "492");
}

TEST_F(HudTest, GemCounterWaitsForTheFlyingGemThenCountsUpByItsAmount) {
  dogpark::ValueSystem& wallet = dogpark::ValueSystem::Instance();
  // With false the wallet grows to 512 but the display is not told. The counter would stay at 500
  // until a flight brings the amount, which is why Fly below is given the same 12.
  wallet.AddGem(12, false);
  game.Wait(0.5);
  EXPECT_EQ(Top().TextGem->text, "500");

  auto fetch = dogpark::PoolSystem::Instance().Get<dogpark::FlyGem>(dogpark::eBundle::Game, "FlyGem",
                                                                    ".prefab", nullptr);
  // No frame runs after the request, so the pool must deliver the gem immediately.
  ASSERT_TRUE(fetch.IsDone());
  dogpark::FlyGem* gem = fetch.Result();
  ASSERT_NE(gem, nullptr);
  // Starting 60 units below the counter gives a flight long enough to be observed halfway.
  const glm::vec3 start = dogpark::GameSystem::GemPos() + glm::vec3(0, -60, 0);
  gem->Fly(12, start, dogpark::GameSystem::GemPos(), dogpark::Common::SortingLayer_FlyObject);
  game.Wait(0.4);
  EXPECT_EQ(Top().TextGem->text, "500") << "still on its way";
  // Over the popups it is drawn by an interface image at its place, its own sprite hidden.
  engine::SceneObject* layer = engine::Runtime::Current().ActiveScene().Find("CanvasMain/CanvasFly");
  ASSERT_TRUE(layer);
  engine::SceneObject* shown = layer->Find("ImageFlyGem");
  ASSERT_TRUE(shown && shown->ActiveSelf());
  // (placed in the frame's update, before the flight's tween moves the gem on)
  EXPECT_LT(glm::distance(shown->GetTransform().Position(), gem->GetTransform().Position()), 3.0f);
  EXPECT_FALSE(gem->spriteRenderer->Enabled());
  // By now 1.9 s have passed since Fly, so the gem has landed, raising the display from 500 to 512
  // to match the wallet. Landing also undoes the swap made for the flight: the image is hidden and
  // the gem's own sprite is enabled again.
  game.Wait(1.5);
  EXPECT_EQ(Top().TextGem->text, "512");
  EXPECT_EQ(wallet.ShowGem(), 512);
  EXPECT_FALSE(shown->ActiveSelf());
  EXPECT_TRUE(gem->spriteRenderer->Enabled());
}

TEST_F(HudTest, ShopButtonWithNothingOpenQueuesTheExchangeForTheNextPhysicsStep) {
  // The call only puts the exchange in line, which is why it is queued but not yet open before any
  // frame has run.
  Top().OpenExchange();
  EXPECT_TRUE(UIStation::IsLiningUp(eUI::Exchange));
  EXPECT_FALSE(UIStation::IsOpen(eUI::Exchange));
  // Three frames are enough to include a physics step, where the queue is served.
  game->Step(3);
  EXPECT_TRUE(UIStation::IsOpen(eUI::Exchange));
}

TEST_F(HudTest, ShopButtonOverAnotherPopupOpensTheExchangeAtOnceOutsideTheQueue) {
  game.Tap(hud->CanvasBottomRight()->ButtonOption->Owner());
  game.Wait(0.5);
  ASSERT_TRUE(UIStation::IsOpen(eUI::Option));
  game.Tap(Top().Shop->Owner());
  EXPECT_TRUE(UIStation::IsOpen(eUI::Exchange));
  EXPECT_FALSE(UIStation::IsLiningUp(eUI::Exchange));
  engine::SceneObject* canvas = UIStation::EnableCanvas();
  // The last child of the canvas is drawn over its siblings.
  EXPECT_EQ(canvas->Child(canvas->ChildCount() - 1), &UIStation::Popup(eUI::Exchange)->Owner())
      << "it lies on top";

  // Its close withdraws nothing: the popup below stays as it was.
  dogpark::UIStation::Popup(eUI::Exchange)->Hide();
  game.Wait(1);
  EXPECT_FALSE(UIStation::IsOpen(eUI::Exchange));
  EXPECT_TRUE(UIStation::IsOpen(eUI::Option));
  EXPECT_TRUE(UIStation::IsLiningUp(eUI::Option));
}

TEST_F(HudTest, ShopButtonWhileTheExchangeIsOpenDoesNothing) {
  Top().OpenExchange();
  game.Wait(1);
  ASSERT_TRUE(UIStation::IsOpen(eUI::Exchange));
  engine::SceneObject* panel = &dogpark::UIStation::Popup(eUI::Exchange)->Owner();
  // Taken after a full second, when the opening slide has come to rest. If the second call
  // restarted that slide, the panel would be away from this position one frame later.
  const glm::vec3 before = panel->Find("Panel")->GetTransform().LocalPosition();
  Top().OpenExchange();
  game->Step(1);
  EXPECT_EQ(panel->Find("Panel")->GetTransform().LocalPosition(), before) << "no second slide";
  EXPECT_TRUE(UIStation::IsLiningUp(eUI::Exchange));
}

TEST_F(HudTest, IncomePanelClosesWhenATouchBeginsOutsideIt) {
  // Both flags describe the panel: after the finger goes down, and after it is lifted at the same
  // place.
  struct Case {
    const char* where;
    bool openAfterDown, openAfterUp;
  };
  // The income button closes it at touch-down and opens it again with its click.
  const Case cases[] = {{"panel", true, true}, {"park", false, false}, {"button", false, true}};
  for (const Case& c : cases) {
    // Switched on directly so that each case starts with the panel open, whatever the case before
    // left behind.
    Top().info->SetActive(true);
    game->Step(1);
    glm::vec2 at = std::string(c.where) == "panel" ? Centre(*Top().Back_R)
                   : std::string(c.where) == "button"
                       ? Centre(Top().exchange->Owner())
                       : glm::vec2(game->ScreenWidth() / 2, game->ScreenHeight() / 2);
    game->Down(0, at);
    // A frame runs between Down and Up so the state after the press can be seen on its own. For
    // the button, the press closes the panel (false) and the click on release opens it again
    // (true).
    game->Step(1);
    EXPECT_EQ(Top().info->ActiveSelf(), c.openAfterDown) << c.where;
    game->Up(0, at);
    game->Step(1);
    EXPECT_EQ(Top().info->ActiveSelf(), c.openAfterUp) << c.where;
  }
}

TEST_F(HudTest, IncomeFiguresFollowTheDoubledProfitEvenWhileThePanelIsHidden) {
  ASSERT_FALSE(Top().info->ActiveSelf());
  // Works out the expected figure afresh at each call, so the same check serves before and after
  // the doubling.
  auto fee = [] {
    auto t = dogpark::PageStatistics::FeePer();
    return dogpark::Common::BigNumberString3Digit(t.Result());
  };
  const std::string before = Top().Ticket->text;
  EXPECT_EQ(before, fee());
  dogpark::GameSystem::Profit2XSystem().DoActive();
  game->Step(1);
  // The text must have changed as well as match: comparing with fee() alone would also pass if the
  // doubling had no effect on either.
  EXPECT_NE(Top().Ticket->text, before);
  EXPECT_EQ(Top().Ticket->text, fee());
}

}  // namespace
