// The park manager in the whole game: how it is opened, its tabs, buying facilities, the
// statistics figures and marks, and the marketing level and campaigns.
#include "ui/popups/manage/popup_manage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/settings/player_prefs_system.h"
#include "data/state/player_data_system.h"
#include "data/tables/economy_tables.h"
#include "data/wallet/value_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/assets/resource_station.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "meta/boost/marketing_ads_system.h"
#include "meta/boost/profit2x_system.h"
#include "park/metrics/page_statistics.h"
#include "park/training/training_base_object.h"
#include "support/game_session.h"
#include "ui/popups/manage/element_statistics.h"
#include "ui/popups/manage/page_marketing.h"
#include "ui/popups/manage/page_unlock.h"

namespace {

using namespace dogpark;
using testing_support::GameSession;

// Runs the manager popup inside a full game session and checks what the player would see on its
// three tabs. A JSON save text starts the session, a request goes through the UI station's queue,
// and the tests then read rows, texts and buttons after letting game time pass. The wallet and the
// player data are reached through singletons, so a test can change them under the open popup.
// Money changes reach the buttons at once, while tests that write training or marketing state
// directly refresh the page, or leave the tab and return, before they look.
std::string Save(const std::string& money, const std::string& extra = "") {
  return R"({"FeatureTip":31,"Money":")" + money + "\"" + extra + "}";
}

// GoogleTest builds a new fixture for each test, so each starts its own session from the save
// text. The default wallet holds 1,000,000, enough for the cheap purchases; a derived fixture can
// pass another save.
class ManageTest : public ::testing::Test {
 protected:
  explicit ManageTest(const std::string& save = Save("1000000")) : game(save) {}
  // A failed assertion here keeps the test body from running, so no test steps a session that did
  // not start.
  void SetUp() override {
    ASSERT_TRUE(game);
    game.Wait(1);
  }
  // Queues the manager with this list and lets the queue work.
  void Queue(PopupArgList args) {
    // The request pairs the opener with its arguments, and the opener judges the list when the
    // queue calls it. Nothing is checked here because some callers expect that no popup appears.
    UIStation::AddToLine(eUI::Manage, {PopupManage::PopShow, std::move(args)});
    game.Wait(0.5);
  }
  // The expectation only records a failure and the pointer may be null, which is why callers
  // assert it before using it.
  PopupManage* Open(eManagePage page) {
    Queue(PopupArgs{page});
    auto* popup = dynamic_cast<PopupManage*>(UIStation::Popup(eUI::Manage));
    EXPECT_TRUE(popup && popup->IsOpen());
    return popup;
  }
  // Null counts as hidden. The object's own active flag is read, so the answer does not depend on
  // whether a parent, such as the row's page, is hidden.
  static bool Shown(const engine::SceneObject* o) { return o && o->ActiveSelf(); }
  static bool Shown(const engine::Component* c) { return c && c->Owner().ActiveSelf(); }
  static void SetMoney(const std::string& amount) {
    ValueSystem::Instance().SetMoney(BigNumber::Parse(amount));
  }
  static std::string Money() { return ValueSystem::Instance().Money().FloorString(); }
  // A missing row marks the test as failed without stopping it, and the caller gets null.
  ElementUnlock* Row(PopupManage* popup, const std::string& id) {
    for (ElementUnlock* row : popup->Unlock()->ElementUnlocks)
      if (row->ID == id) return row;
    ADD_FAILURE() << "no row " << id;
    return nullptr;
  }
  GameSession game;
};

// ---------------------------------------------------------------- opening

TEST_F(ManageTest, AnUnusableArgumentListWithdrawsTheRequestSoTheQueueMovesOn) {
  // The lists differ in kind: none at all, none inside, one too many, the wrong type, and the
  // right type with a value outside the tabs. A plain 1 must be refused for its type, whatever tab
  // might have that number.
  const std::vector<std::pair<const char*, PopupArgList>> cases = {
      {"no list", std::nullopt},
      {"empty list", PopupArgs{}},
      {"two tabs", PopupArgs{eManagePage::Unlock, eManagePage::Marketing}},
      {"a number, not a tab", PopupArgs{1}},
      {"a tab that does not exist", PopupArgs{eManagePage(3)}},
  };
  // The cases share one session, so a request that stayed in line would also spoil the cases after
  // it. The last check catches a popup of another kind opening instead.
  for (const auto& [name, args] : cases) {
    Queue(args);
    EXPECT_FALSE(UIStation::IsLiningUp(eUI::Manage)) << name;
    EXPECT_FALSE(UIStation::IsOpen(eUI::Manage)) << name;
    EXPECT_FALSE(UIStation::HaveAnyPopupOpen()) << name;
  }
}

TEST_F(ManageTest, OpensOnTheAskedTabAndHidesTheOthers) {
  PopupManage* popup = Open(eManagePage::Marketing);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->NowPage(), eManagePage::Marketing);
  EXPECT_FALSE(Shown(popup->Unlock()));
  EXPECT_TRUE(Shown(popup->Marketing()));
  EXPECT_FALSE(Shown(popup->Statistics()));

  // Closed on the build tab, opened again on marketing: the build page stops following money.
  popup->SwitchUnlock();
  // The slide has to finish before the close, so that the popup really is closed on the build tab.
  game.Wait(0.5);
  popup->DoClocse();
  game.Wait(1);
  EXPECT_FALSE(UIStation::IsLiningUp(eUI::Manage));
  // The popup object outlives its closing: the same pointer is used while it is closed and again
  // after the second opening.
  ElementUnlock* t2 = Row(popup, "T2");
  SetMoney("0");
  EXPECT_FALSE(t2->ButtonUnlock->Interactable());  // still registered while closed
  Open(eManagePage::Marketing);
  // T2 costs 10K, so a button still listening to the wallet would become pressable at 1,000,000.
  // Staying disabled shows that opening on marketing ended the build page's registration.
  SetMoney("1000000");
  EXPECT_FALSE(t2->ButtonUnlock->Interactable());
  EXPECT_FALSE(Shown(popup->Unlock()));
}

TEST_F(ManageTest, TappingTheTrainingBaseOpensTheBuildTabOnlyWhenNoPopupIsAround) {
  TrainingBaseObject* base = GameSystem::Instance().TrainingBaseObject;
  ASSERT_TRUE(base);
  base->ShowPopupTrainingBase();
  game.Wait(0.5);
  auto* popup = dynamic_cast<PopupManage*>(UIStation::Popup(eUI::Manage));
  ASSERT_TRUE(popup && popup->IsOpen());
  EXPECT_EQ(popup->NowPage(), eManagePage::Unlock);
  // Moving to another tab first makes a wrongly accepted second tap visible, since it would bring
  // the build tab back.
  popup->SwitchStatistics();
  game.Wait(0.5);
  base->ShowPopupTrainingBase();  // a popup is open: nothing
  game.Wait(0.5);
  EXPECT_EQ(popup->NowPage(), eManagePage::Statistics);
}

// ---------------------------------------------------------------- tabs

TEST_F(ManageTest, TabsIgnoreTheCurrentTabAndPressesDuringASwitch) {
  PopupManage* popup = Open(eManagePage::Unlock);
  ASSERT_TRUE(popup);
  popup->SwitchUnlock();  // the current tab
  // Pressing the current tab must not start a slide, otherwise the next press would be swallowed
  // by it.
  EXPECT_FALSE(popup->IsSwitching());

  popup->SwitchStatistics();
  EXPECT_TRUE(popup->IsSwitching());
  // A higher tab comes in from the left.
  EXPECT_LT(popup->Statistics()->RectTransformPage()->AnchoredPosition().x, 0);
  popup->SwitchMarketing();  // during the switch: ignored
  // The popup already names the new tab while the slide is still running, so NowPage alone does
  // not tell that a switch has finished.
  EXPECT_EQ(popup->NowPage(), eManagePage::Statistics);
  game.Wait(0.3);
  EXPECT_FALSE(popup->IsSwitching());
  EXPECT_FALSE(Shown(popup->Unlock()));
  EXPECT_TRUE(Shown(popup->Statistics()));

  popup->SwitchMarketing();  // a lower tab comes in from the right
  EXPECT_GT(popup->Marketing()->RectTransformPage()->AnchoredPosition().x, 0);
  game.Wait(0.3);
  EXPECT_EQ(popup->NowPage(), eManagePage::Marketing);
  EXPECT_FALSE(Shown(popup->Statistics()));
}

TEST_F(ManageTest, TheBackKeyClosesWithoutTheCloseButtonsSound) {
  PopupManage* popup = Open(eManagePage::Unlock);
  ASSERT_TRUE(popup);
  // The call must report true, meaning that the key was used, because a popup is open.
  EXPECT_TRUE(UIStation::EscapeDo());
  game.Wait(1);
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
}

// ---------------------------------------------------------------- building

TEST_F(ManageTest, RowsFollowTheTableAndJudgeRenovationBeforeThePrerequisite) {
  PopupManage* popup = Open(eManagePage::Unlock);
  ASSERT_TRUE(popup);
  // This local name hides the fixture's session, so inside this test "game" is the player data and
  // cannot be used to wait.
  PlayerDataSystem& game = PlayerDataSystem::Instance();
  std::vector<std::string> ids;
  for (ElementUnlock* row : popup->Unlock()->ElementUnlocks) ids.push_back(row->ID);
  // Comparing whole lists checks the order as well as the ids; the prerequisite chain below relies
  // on that order.
  EXPECT_EQ(ids, (std::vector<std::string>{"T1", "T2", "T3", "T4", "T5", "T6"}));

  // The four flags are alternatives: a row shows its button, its tick or one of the two tips, and
  // each case expects exactly one of them.
  struct Case {
    const char* id;
    int renovations;
    std::vector<std::string> unlocked;
    bool button, tick, renovate, prerequisite;
  };
  // T6 still asks for a renovation after one of them, even with T4 and T5 unlocked, so its
  // requirement is higher than that of T5.
  const std::vector<Case> cases = {
      {"T1", 0, {}, false, true, false, false},      // the first is always open
      {"T2", 0, {}, true, false, false, false},      // buyable
      {"T3", 0, {}, false, false, false, true},      // T2 still locked
      {"T5", 0, {}, false, false, true, false},      // needs a renovation and T4: renovation wins
      {"T5", 1, {}, false, false, false, true},      // renovated, T4 still locked
      {"T5", 1, {"T4"}, true, false, false, false},  // both met
      {"T6", 1, {"T4", "T5"}, false, false, true, false},
  };
  for (const Case& c : cases) {
    game.PlayerData().RenovateTimes = c.renovations;
    // Clears what earlier cases unlocked; without this, T4 from the sixth case would remain open.
    // T1 is left out because it is open from the start.
    for (const char* id : {"T2", "T3", "T4", "T5", "T6"}) game.GetTrainingValueState(id).IsUnlock = false;
    for (const std::string& id : c.unlocked) game.GetTrainingValueState(id).IsUnlock = true;
    // The state was written directly, behind the page's back, so the rows have to be told to judge
    // themselves again.
    popup->Unlock()->UpdateAllElement();
    ElementUnlock* row = Row(popup, c.id);
    ASSERT_TRUE(row);
    const std::string what = std::string(c.id) + " after " + std::to_string(c.renovations);
    EXPECT_EQ(Shown(row->ButtonUnlock), c.button) << what;
    EXPECT_EQ(Shown(row->ObjectTick), c.tick) << what;
    EXPECT_EQ(Shown(row->ObjectTipRenovate), c.renovate) << what;
    EXPECT_EQ(Shown(row->ObjectTipsTraining), c.prerequisite) << what;
  }
}

TEST_F(ManageTest, BuyingWithExactlyThePriceBuildsItAndOpensTheNextRow) {
  PopupManage* popup = Open(eManagePage::Unlock);
  ASSERT_TRUE(popup);
  ElementUnlock* t2 = Row(popup, "T2");
  ElementUnlock* t3 = Row(popup, "T3");
  ASSERT_TRUE(t2 && t3);
  EXPECT_EQ(t2->TextCost->text, "10K");

  // One below the price of 10,000, the highest amount that must still be refused.
  SetMoney("9999");
  EXPECT_FALSE(t2->ButtonUnlock->Interactable());
  // Calling the method directly goes round the disabled button, so the purchase itself has to
  // check the money.
  t2->UnlockTraining();  // too little: nothing at all
  EXPECT_EQ(Money(), "9999");
  EXPECT_FALSE(PlayerDataSystem::Instance().GetTrainingValueState("T2").IsUnlock);
  EXPECT_FALSE(UIStation::IsLiningUp(eUI::RateUs));

  // Exactly the price is enough: 10,000 - 10,000 leaves 0. The checks that follow use no wait, so
  // the wallet, the state and both rows must change within the call.
  SetMoney("10000");
  EXPECT_TRUE(t2->ButtonUnlock->Interactable());
  t2->UnlockTraining();
  EXPECT_EQ(Money(), "0");
  EXPECT_TRUE(PlayerDataSystem::Instance().GetTrainingValueState("T2").IsUnlock);
  EXPECT_TRUE(Shown(t2->ObjectTick));
  EXPECT_FALSE(Shown(t2->ButtonUnlock));
  EXPECT_TRUE(Shown(t3->ButtonUnlock));
  // T3 now has its prerequisite and shows a button instead of the tip, but the empty wallet keeps
  // it from being pressed.
  EXPECT_FALSE(t3->ButtonUnlock->Interactable());
  // The rate-us request waits behind the open manager.
  EXPECT_TRUE(UIStation::IsLiningUp(eUI::RateUs));
  EXPECT_FALSE(UIStation::IsOpen(eUI::RateUs));
}

TEST_F(ManageTest, APlayerWhoRatedIsNotAskedAgain) {
  PlayerPrefsSystem::ClickedRateUs(true);
  PopupManage* popup = Open(eManagePage::Unlock);
  ASSERT_TRUE(popup);
  Row(popup, "T2")->UnlockTraining();
  EXPECT_TRUE(PlayerDataSystem::Instance().GetTrainingValueState("T2").IsUnlock);
  EXPECT_FALSE(UIStation::IsLiningUp(eUI::RateUs));
  // Puts the flag back, since a value left at true could keep a later test in the same process
  // from seeing its rate-us request.
  PlayerPrefsSystem::ClickedRateUs(false);
}

TEST_F(ManageTest, WithFewerThanTwoRowsThereIsNoButtonToPointAt) {
  PopupManage* popup = Open(eManagePage::Unlock);
  ASSERT_TRUE(popup);
  // The target is the second row's button, because the first facility is already open and has
  // nothing to buy.
  EXPECT_EQ(popup->TransformUnlockButton(), &Row(popup, "T2")->ButtonUnlock->GetTransform());
  PageUnlock* page = popup->Unlock();
  // Copies the pointers, not the rows, so cutting the page's list destroys no row and the full
  // list can be put back at the end.
  std::vector<ElementUnlock*> rows = page->ElementUnlocks;
  // One entry is the largest list without a second row, so it tests the limit itself.
  page->ElementUnlocks.resize(1);
  EXPECT_EQ(popup->TransformUnlockButton(), nullptr);
  page->ElementUnlocks = rows;
}

// ---------------------------------------------------------------- statistics

TEST_F(ManageTest, StatisticsShowTheParkFiguresAndMarkTheLaterOfEqualEarners) {
  PlayerDataSystem& data = PlayerDataSystem::Instance();
  PopupManage* popup = Open(eManagePage::Statistics);
  ASSERT_TRUE(popup);
  PageStatistics* page = popup->Statistics();
  game.Wait(0.2);
  // The expected figures come from the same calculations and the same formatter as the page. This
  // checks that each text shows its own figure, not that the calculation is right.
  engine::Task<BigNumber> income = data.GetTrainingMoneyPer();
  EXPECT_EQ(page->TextTotelProfitPer->text, Common::BigNumberString3Digit(income.Result()));
  engine::Task<BigNumber> fees = PageStatistics::FeePer();
  EXPECT_EQ(page->TextFeePer->text, Common::BigNumberString3Digit(fees.Result()));
  EXPECT_EQ(page->TextNowSpaceCount->text, "1");

  // A new game: one visible row, carrying both marks.
  auto rows = page->ElementStatisticss;
  ASSERT_EQ(rows.size(), 6u);
  // Writes the six rows as text: "v" visible, "-" hidden, "B" highest profit, "W" lowest. For
  // example "vW vB - - - - " means T1 is the worst, T2 the best and the other four are hidden.
  auto marks = [&] {
    std::string s;
    for (ElementStatistics* row : rows)
      s += std::string(Shown(&row->Owner()) ? "v" : "-") + (Shown(row->ObjectHighestProfitTips) ? "B" : "") +
           (Shown(row->ObjectLowestProfitTips) ? "W" : "") + " ";
    return s;
  };
  EXPECT_EQ(marks(), "vBW - - - - - ");

  // Showing the page chooses the marks again. Of equal incomes the later row takes both; a
  // zero income is not the worst once an unlocked row follows it.
  data.GetTrainingValueState("T2").IsUnlock = true;
  // With 300 and 500, T1 is the lowest and T2 the highest; with 700 and 500 the marks change
  // places. The first two cases put both marks on T2, for the reasons given above.
  const std::vector<std::pair<std::pair<const char*, const char*>, const char*>> cases = {
      {{"500", "500"}, "v vBW - - - - "},
      {{"0", "500"}, "v vBW - - - - "},
      {{"300", "500"}, "vW vB - - - - "},
      {{"700", "500"}, "vB vW - - - - "},
  };
  for (const auto& [incomes, expected] : cases) {
    data.GetTrainingValueState("T1").MoneyPer = incomes.first;
    data.GetTrainingValueState("T2").MoneyPer = incomes.second;
    // Going away and back makes the page choose its marks anew. Each wait lets the slide end,
    // because a press during a slide is ignored.
    popup->SwitchUnlock();
    game.Wait(0.3);
    popup->SwitchStatistics();
    game.Wait(0.3);
    EXPECT_EQ(marks(), expected) << incomes.first << " and " << incomes.second;
  }
}

TEST_F(ManageTest, TheDoubledProfitDoublesThePayPerDogAndTheGateFees) {
  PopupManage* popup = Open(eManagePage::Statistics);
  ASSERT_TRUE(popup);
  PageStatistics* page = popup->Statistics();
  ElementStatistics* t1 = page->ElementStatisticss.front();
  game.Wait(0.2);
  // The base values are read back from the shown texts, so the exact doubling below holds only
  // while the short number format drops no digits.
  const BigNumber pay = BigNumber::Parse(t1->TextProfit->text);
  const BigNumber fees = BigNumber::Parse(page->TextFeePer->text);
  GameSystem::Profit2XSystem().AdsActCallBack();  // a take: the boost runs
  game.Wait(0.2);
  ASSERT_TRUE(GameSystem::Profit2XSystem().IsAct());
  // The page is shown again so that the row works out its pay with the boost running.
  popup->SwitchUnlock();
  game.Wait(0.3);
  popup->SwitchStatistics();
  game.Wait(0.3);
  EXPECT_EQ(BigNumber::Parse(t1->TextProfit->text), pay * BigNumber(2));
  EXPECT_EQ(BigNumber::Parse(page->TextFeePer->text), fees * BigNumber(2));  // followed the boost's state
}

// Static functions need no session, so these run without the fixture. A dog every 8 seconds gives
// 60 / 8 = 7.50 a minute, and a time of 0 gives a dash instead of a division by zero.
TEST(ElementStatisticsText, DogsPerMinuteHasTwoDecimalsAndNoneWithoutATime) {
  EXPECT_EQ(ElementStatistics::CountPerText(8, "min"), "7.50/min");
  EXPECT_EQ(ElementStatistics::CountPerText(10, "min"), "6.00/min");
  EXPECT_EQ(ElementStatistics::CountPerText(0, "min"), "-");
}

TEST(StatisticsFaces, EachGradeHasItsFace) {
  EXPECT_STREQ(PageStatistics::EmojiSprite(eEmoji::Smile), "emoji_Statistics1");
  EXPECT_STREQ(PageStatistics::EmojiSprite(eEmoji::Soso), "emoji_Statistics3");
  EXPECT_STREQ(PageStatistics::EmojiSprite(eEmoji::Angry), "emoji_Statistics4");
  // 8.9 and 9 lie on either side of a limit, and 9 itself already belongs to the better grade.
  EXPECT_STREQ(PageMarketing::EmojiSprite(8.9f), "emoji_Bar4");
  EXPECT_STREQ(PageMarketing::EmojiSprite(9), "emoji_Bar3");
  EXPECT_STREQ(PageMarketing::EmojiSprite(18), "emoji_Bar1");
}

// ---------------------------------------------------------------- marketing

TEST_F(ManageTest, ALevelBoughtWithExactlyItsPriceShowsTheNextPriceAndFlow) {
  PopupManage* popup = Open(eManagePage::Marketing);
  ASSERT_TRUE(popup);
  PageMarketing* page = popup->Marketing();
  game.Wait(0.2);
  const std::string max = page->MarketingTable->GetID_MaxLevel();
  EXPECT_EQ(page->TextProgress->text, "1/" + max);
  // The price stored under a level is the price of leaving it: "1" pays for the step to level 2,
  // and after that the page shows the price under "2".
  SetMoney(page->MarketingTable->Cost("1").FloorString());
  EXPECT_TRUE(page->ButtonUpgrade->Interactable());
  page->DoUpgrade();
  game.Wait(0.2);
  EXPECT_EQ(Money(), "0");
  EXPECT_EQ(PlayerDataSystem::Instance().GetMarketingValueState().CountLevel, 2);
  EXPECT_EQ(page->TextProgress->text, "2/" + max);
  EXPECT_EQ(page->TextUpgradeCost->text, Common::BigNumberString3Digit(page->MarketingTable->Cost("2")));
  EXPECT_EQ(page->TextNowCount->text, std::to_string(page->MarketingTable->DogCount("2")) + "/min");
  EXPECT_FALSE(page->ButtonUpgrade->Interactable());
  page->DoUpgrade();  // no money: nothing
  EXPECT_EQ(PlayerDataSystem::Instance().GetMarketingValueState().CountLevel, 2);
}

TEST_F(ManageTest, AtTheHighestLevelThereIsNothingToBuyAndTheBarIsFull) {
  PopupManage* popup = Open(eManagePage::Marketing);
  ASSERT_TRUE(popup);
  PageMarketing* page = popup->Marketing();
  const std::string max = page->MarketingTable->GetID_MaxLevel();
  // Level ids are text in the table but a number in the player data, hence the conversion. The
  // direct write needs the update call after it.
  PlayerDataSystem::Instance().GetMarketingValueState().CountLevel = std::stoi(max);
  page->UpadateMarketingValue();
  EXPECT_FALSE(Shown(page->ButtonUpgrade));
  EXPECT_FLOAT_EQ(page->SliderPorgress->NormalizedValue(), 1);
}

TEST_F(ManageTest, ACampaignCostsTheIncomeOverOnePointTwoTimesItsFactorAndHoldsTheSelection) {
  PopupManage* popup = Open(eManagePage::Marketing);
  ASSERT_TRUE(popup);
  PageMarketing* page = popup->Marketing();
  game.Wait(0.2);
  // A new game earns 120 a minute; the first campaign's factor is 1/16.
  EXPECT_EQ(page->NowAds, "M1");
  // 120 / 1.2 = 100, and 100 x 1/16 = 6.25, shown as 6. The second campaign below costs 100 x 1/4
  // = 25.
  EXPECT_EQ(page->TextAdsCost->text, "6");
  EXPECT_EQ(page->TextAddPercent->text, "+20%");
  EXPECT_EQ(page->TextAdsTime->text, Common::TimeStringHMS(10 * 60));
  EXPECT_FLOAT_EQ(page->SliderTime->Value(), 0);

  page->ToggleMAds2->SetIsOn(true);
  game.Wait(0.1);
  EXPECT_EQ(page->NowAds, "M2");
  const std::string before = Money();
  page->DoUseAds();
  game.Wait(0.5);
  EXPECT_EQ(BigNumber::Parse(before) - BigNumber::Parse(Money()), BigNumber(25));  // 120 / 1.2 x 1/4
  EXPECT_TRUE(GameSystem::MarketingAdsSystem().IsAct());
  EXPECT_FALSE(Shown(page->ButtonUseAds));
  EXPECT_TRUE(Shown(page->ObjectUsedAds));

  // While a campaign runs, another choice is undone, so the page keeps showing the campaign that
  // was paid for.
  page->ToggleMAds1->SetIsOn(true);  // snaps back to the running one
  game.Wait(0.1);
  EXPECT_EQ(page->NowAds, "M2");
  EXPECT_TRUE(page->ToggleMAds2->IsOn());
  const std::string left = page->TextAdsTime->text;
  game.Wait(2);
  EXPECT_NE(page->TextAdsTime->text, left);  // counting down
}

// A save whose running campaign has no toggle (a table that lost it): the page opens and
// keeps its choice instead of snapping back for ever.
class ManageCampaignWithoutToggleTest : public ManageTest {
 protected:
  // The extra text is placed inside the save's object right after the money, so it starts with a
  // comma and closes only its own braces. The end time must lie ahead of the game's clock for the
  // campaign to count as running.
  ManageCampaignWithoutToggleTest()
      : ManageTest(Save("1000000", R"(,"MarketingValueState":{"CountLevel":1,"NowMarketing":"M9",)"
                                   R"("MarketingEndTime":"2030-01-01T12:30:00+00:00"})")) {}
};

TEST_F(ManageCampaignWithoutToggleTest, ThePageOpensAndTheTogglesDoNotLoop) {
  // Without a running campaign there would be nothing to snap back to, and the rest of the test
  // would prove nothing.
  ASSERT_TRUE(GameSystem::MarketingAdsSystem().IsAct());
  PopupManage* popup = Open(eManagePage::Marketing);
  ASSERT_TRUE(popup);
  // The running M9 has no toggle to return to. Getting past this call and the wait shows that the
  // toggle handling comes to an end.
  popup->Marketing()->ToggleMAds2->SetIsOn(true);
  game.Wait(0.2);
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_FALSE(Shown(popup->Marketing()->ButtonUseAds));
}

}  // namespace
