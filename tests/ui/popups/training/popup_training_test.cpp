/*
 * Drives the facility popup from its queue request to the purchases on its two tabs. Requests go
 * through UIStation, which opens the popup; the popup then moves between facilities and hands its
 * pages the id to show. The tests hold references into the same saved state that the pages write,
 * so a purchase is visible through them at once. The reverse needs care: a level written by a test
 * reaches the widgets when the popup opens or UpdateValue runs. Purchases report a refusal through
 * a stop flag, which is also what ends a held button.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "data/tables/training_tables.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/assets/resource_station.h"
#include "ui/popups/training/training_fixture.h"

using namespace dogpark;
using dogpark::test_support::PopupGame;

namespace {

std::shared_ptr<TrainingTable> Trainings() {
  auto t = ResourceStation::LoadJson<TrainingTable>();
  return t.Result();
}

// The price of `levels` reward levels bought from level `from` on.
BigNumber RewardPrice(const std::string& id, int from, int levels) {
  // Each level is rounded on its own before it is added, as separate purchases are; rounding the
  // total once could give another sum. With from 5 and levels 3 it adds the prices of levels 5, 6
  // and 7.
  auto table = Trainings();
  BigNumber sum(0);
  for (int l = from; l < from + levels; ++l)
    sum += PageTrainingCommon::LevelPrice(table->RewardCostBase(id), table->RewardCostCoefficient(id), l);
  return sum;
}

}  // namespace

// The exponent is level - 1, so level 1 costs the bare base. Level 3 at 10 x 1.5 gives 10 x 2.25 =
// 22.5, which rounds up to 23, while 12.49 goes down to 12.
TEST(PageTrainingCommon, PricesRoundHalfUp) {
  struct Case {
    const char* base;
    const char* coefficient;
    int level;
    int price;
  } cases[] = {{"12.5", "1", 1, 13}, {"12.49", "1", 3, 12}, {"10", "1.5", 3, 23}, {"100", "1.07", 1, 100}};
  for (const Case& c : cases)
    EXPECT_EQ(
        PageTrainingCommon::LevelPrice(BigNumber::Parse(c.base), BigNumber::Parse(c.coefficient), c.level),
        BigNumber(c.price))
        << c.base << " x " << c.coefficient << " ^ " << c.level - 1;
}

TEST(PopupTraining, OpenerWithAnUnusableListWithdrawsItsRequest) {
  PopupGame g;
  // No list, an empty list, an argument of the wrong type and one argument too many. The opener
  // has to take its own request back in each case, or the queue would stay blocked by a popup that
  // never showed.
  const PopupArgList lists[] = {std::nullopt, PopupArgs{}, PopupArgs{std::any(3)},
                                PopupArgs{std::string("T1"), std::string("T2")}};
  for (const PopupArgList& list : lists) {
    UIStation::AddToLine(eUI::Training, {PopupTraining::PopShow, list});
    g.Seconds(0.5);
    EXPECT_FALSE(UIStation::IsLiningUp(eUI::Training));
    EXPECT_FALSE(UIStation::IsOpen(eUI::Training));
  }
  // The queue is free for the next request.
  ASSERT_TRUE(g.OpenGate());
  EXPECT_TRUE(UIStation::IsOpen(eUI::Gate));
}

TEST(PopupTraining, FacilityTapQueuesItOnceAndCloseFreesTheQueue) {
  PopupGame g;
  TrainingObject* const* t1 = GameSystem::TrainingObjects().find("T1");
  // Two failures are told apart from a usable entry: an id that is not registered, and a
  // registered slot holding null.
  ASSERT_TRUE(t1 && *t1);
  (*t1)->ShowPopupTraining();
  g.Seconds(1);
  auto* popup = static_cast<PopupTraining*>(UIStation::Popup(eUI::Training));
  ASSERT_TRUE(popup && popup->IsOpen());
  EXPECT_EQ(popup->ID, "T1");
  EXPECT_EQ(popup->TextTitle->text, "Obedience School");
  // A second tap while it shows queues nothing.
  (*t1)->ShowPopupTraining();
  GameSystem::Instance().GateObject->ShowPopupGate();
  g.Seconds(0.5);
  // The gate's tap is dropped, not parked behind the open popup. Were it queued, the gate would
  // open after DoClose and the last check would fail.
  EXPECT_FALSE(UIStation::IsLiningUp(eUI::Gate));
  popup->DoClose();
  g.Seconds(1);
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
}

TEST(PopupTraining, StepsGoOnlyToUnlockedNeighboursAndKeepTheTab) {
  PopupGame g;
  auto table = Trainings();
  const std::vector<std::string>& ids = table->GetListID();
  ASSERT_GE(ids.size(), 4u);
  // Unlocked: the first two and the fourth; the third stays locked.
  for (size_t i : {0u, 1u, 3u}) g.Save().GetTrainingValueState(ids[i]).IsUnlock = true;
  // The unlocks are written before the opening because the arrows are decided from the saved
  // states at that time.
  PopupTraining* popup = g.OpenTraining(ids[0]);
  ASSERT_TRUE(popup);
  EXPECT_FALSE(PopupGame::Shown(popup->ButtonPref));
  EXPECT_TRUE(PopupGame::Shown(popup->ButtonNext));
  EXPECT_TRUE(popup->ObjectTextSwitchTips->ActiveSelf());

  // Leaves the first tab on purpose, so that the step below can show the tab is kept.
  popup->SwitchForever();
  g.Seconds(0.5);
  popup->DoShowNext();
  popup->DoShowNext();  // ignored while the slide runs
  g.Seconds(0.5);
  EXPECT_EQ(popup->ID, ids[1]);
  EXPECT_EQ(popup->NowPage(), eTrainingPage::Forever);
  EXPECT_TRUE(PopupGame::Shown(popup->ButtonPref));
  EXPECT_FALSE(PopupGame::Shown(popup->ButtonNext));  // the next one is locked, a later one is not
  // Called directly although the button is hidden: the method itself must refuse the locked
  // neighbour, without skipping ahead to the unlocked fourth facility.
  popup->DoShowNext();
  g.Seconds(0.5);
  EXPECT_EQ(popup->ID, ids[1]);

  // Previous is refused towards a locked facility.
  popup->Show(ids[3]);
  // Unlike a step with the arrows, Show resets the tab, which was Forever until here.
  EXPECT_EQ(popup->NowPage(), eTrainingPage::Common);  // every opening starts on the first tab
  EXPECT_FALSE(PopupGame::Shown(popup->ButtonPref));
  popup->DoShowPref();
  g.Seconds(0.5);
  EXPECT_EQ(popup->ID, ids[3]);
}

TEST(PageTrainingCommon, TapBuysOnceHoldBuysWhatMoneyAllowsAndStopsSilently) {
  PopupGame g;
  PopupTraining* popup = g.OpenTraining("T1");
  ASSERT_TRUE(popup);
  PageTrainingCommon* page = popup->CommonPage();
  // Later levels are counted from this one, so the test does not depend on the level a new save
  // starts with.
  const int start = g.Save().GetTrainingValueState("T1").RewardLevel;

  // A tap: one level, paid at its price.
  PopupGame::SetMoney(RewardPrice("T1", start, 1) + 7);
  page->AutoClickRewardUpgrade->OnDown();
  g.Frames(1);
  page->AutoClickRewardUpgrade->OnUp();
  // The long wait after the release would expose a repeat that goes on running without a finger on
  // the button.
  g.Seconds(2);
  EXPECT_EQ(g.Save().GetTrainingValueState("T1").RewardLevel, start + 1);
  // The 7 added on top of the price is what remains, so exactly one level's price was taken.
  EXPECT_EQ(g.Wallet().Money(), BigNumber(7));
  EXPECT_EQ(page->TextRewardLevel->text, std::to_string(start + 1));

  // A hold with money for exactly three more.
  PopupGame::SetMoney(RewardPrice("T1", start + 1, 3));
  page->AutoClickRewardUpgrade->OnDown();
  g.Seconds(3);
  // Still held at this point: running out of money ends the repeat, not the release.
  EXPECT_FALSE(page->AutoClickRewardUpgrade->IsRunning());
  page->AutoClickRewardUpgrade->OnUp();
  // One level from the tap and three from the hold.
  EXPECT_EQ(g.Save().GetTrainingValueState("T1").RewardLevel, start + 4);
  EXPECT_EQ(g.Wallet().Money(), BigNumber(0));
  EXPECT_FALSE(PopupGame::Usable(page->ButtonRewardUpgrade));

  // Nothing is spent or raised with too little money, on any of the three.
  PopupGame::SetMoney(1);
  // An output flag: a refused purchase sets it to true. It is cleared before each call, since a
  // true left by the previous one would hide a method that never sets it.
  bool stop = false;
  page->DoRewardUpgrade(stop);
  EXPECT_TRUE(stop);
  stop = false;
  page->DoTimeUpgrade(stop);
  EXPECT_TRUE(stop);
  stop = false;
  page->DoSpaceUpgrade(stop);
  EXPECT_TRUE(stop);
  const TrainingValueState& s = g.Save().GetTrainingValueState("T1");
  EXPECT_EQ(s.RewardLevel, start + 4);
  EXPECT_EQ(s.TimeLevel, 1);
  EXPECT_EQ(s.SpaceLevel, 1);
  EXPECT_EQ(g.Wallet().Money(), BigNumber(1));
}

TEST(PageTrainingCommon, CapsHideTheButtonsAndRefuse) {
  PopupGame g;
  auto table = Trainings();
  // A reference into the save, so the levels set here are what the popup opens with, and the
  // checks at the end read what the page wrote.
  TrainingValueState& s = g.Save().GetTrainingValueState("T1");
  auto values = ResourceStation::LoadJson<TrainingValueTable>().Result();
  s.RewardLevel = values->RewardMax() - 1;
  s.TimeLevel = values->TimeMax() - 1;
  // Capacity starts at its cap, while reward and time start one below theirs: the first covers a
  // button hidden on opening, the others one that disappears after a purchase.
  s.SpaceLevel = table->SpaceMax("T1");
  PopupGame::SetMoney(BigNumber::Parse("1" + std::string(60, '0')));
  PopupTraining* popup = g.OpenTraining("T1");
  ASSERT_TRUE(popup);
  PageTrainingCommon* page = popup->CommonPage();
  EXPECT_FALSE(PopupGame::Shown(page->ButtonSpaceUpgrade));
  bool stop = false;
  page->DoSpaceUpgrade(stop);
  EXPECT_TRUE(stop);
  EXPECT_EQ(s.SpaceLevel, table->SpaceMax("T1"));

  // Money for many more levels is there, so each hold must buy the single level left and then stop
  // at the cap.
  for (auto* click : {page->AutoClickRewardUpgrade.get(), page->AutoClickTimeUpgrade.get()}) {
    click->OnDown();
    g.Seconds(2);
    EXPECT_FALSE(click->IsRunning());
    click->OnUp();
  }
  EXPECT_EQ(s.RewardLevel, values->RewardMax());
  EXPECT_EQ(s.TimeLevel, values->TimeMax());
  EXPECT_FALSE(PopupGame::Shown(page->ButtonRewardUpgrade));
  EXPECT_FALSE(PopupGame::Shown(page->ButtonTimeUpgrade));
  // The last rank: a full bar and no next rank.
  EXPECT_FLOAT_EQ(page->ImageRewardProgress->fillAmount, 1.0f);
  EXPECT_FALSE(page->ObjectNextRank->ActiveSelf());
}

TEST(PageTrainingCommon, CapacityWaitsForTheRewardLevelItNeeds) {
  PopupGame g;
  auto space = ResourceStation::LoadJson<TrainingSpaceTable>().Result();
  TrainingValueState& s = g.Save().GetTrainingValueState("T1");
  // The first capacity level that asks for a reward level above 1.
  int level = 1;
  while (space->NextRewardLevel(level, "T1") <= 1 && level < 9) ++level;
  const int required = space->NextRewardLevel(level, "T1");
  // The search gives up at level 9; this catches a table in which no level up to there asks for
  // more than reward level 1.
  ASSERT_GT(required, 1);
  s.SpaceLevel = level;
  // One short of the requirement, with ample money, so the reward level is the one thing that can
  // block the purchase.
  s.RewardLevel = required - 1;
  PopupGame::SetMoney(BigNumber::Parse("1" + std::string(60, '0')));
  PopupTraining* popup = g.OpenTraining("T1");
  ASSERT_TRUE(popup);
  PageTrainingCommon* page = popup->CommonPage();
  EXPECT_FALSE(PopupGame::Usable(page->ButtonSpaceUpgrade));
  EXPECT_TRUE(page->ObjectTextSpaceUpgradeLimit->ActiveSelf());
  // The hint must name the required level, not merely appear.
  EXPECT_NE(page->TextSpaceUpgradeLimit->text.find(std::to_string(required)), std::string::npos);
  bool stop = false;
  page->DoSpaceUpgrade(stop);
  EXPECT_TRUE(stop);
  EXPECT_EQ(s.SpaceLevel, level);

  // One reward level later the capacity can be bought.
  page->DoRewardUpgrade(stop = false);
  EXPECT_FALSE(page->ObjectTextSpaceUpgradeLimit->ActiveSelf());
  EXPECT_TRUE(PopupGame::Usable(page->ButtonSpaceUpgrade));
  page->DoSpaceUpgrade(stop);
  // After a successful purchase the flag ends up false, so a hold could carry on.
  EXPECT_FALSE(stop);
  EXPECT_EQ(s.SpaceLevel, level + 1);
}

TEST(PageTrainingCommon, RankStepsShowTheSpanToTheNextRank) {
  PopupGame g;
  TrainingValueState& s = g.Save().GetTrainingValueState("T1");
  PopupGame::SetMoney(BigNumber::Parse("1" + std::string(60, '0')));
  PopupTraining* popup = g.OpenTraining("T1");
  ASSERT_TRUE(popup);
  PageTrainingCommon* page = popup->CommonPage();
  const std::vector<int>& R = page->RankValueList;
  ASSERT_GE(R.size(), 3u);
  s.RewardLevel = R[1] - 1;
  // The level was changed in the save after the page had been drawn, so the page has to be
  // refreshed by hand.
  page->UpdateValue("T1");
  EXPECT_EQ(page->TextNextRank->text, "Level " + std::to_string(R[1]));
  bool stop = false;
  page->DoRewardUpgrade(stop);  // lands on the rank
  EXPECT_EQ(s.RewardLevel, R[1]);
  // Reaching a rank starts a new span, so the bar is empty rather than full. With ranks at, say,
  // 10 and 25, level 10 shows 0 and level 11 shows 1/15.
  EXPECT_FLOAT_EQ(page->ImageRewardProgress->fillAmount, 0.0f);
  EXPECT_EQ(page->TextNextRank->text, "Level " + std::to_string(R[2]));
  auto reward = ResourceStation::LoadJson<TrainingRewardTable>().Result();
  // The multiplier shown belongs to the rank just reached, not to the one being worked towards.
  EXPECT_EQ(page->TextNowRankCoefficient->text, "x" + reward->Coefficient(R[1], "T1").ToString());
  page->DoRewardUpgrade(stop);
  EXPECT_FLOAT_EQ(page->ImageRewardProgress->fillAmount, 1.0f / float(R[2] - R[1]));
}

TEST(PageTrainingForever, ExactGemsBuyTheCoachAndTheCapHidesTheReward) {
  PopupGame g;
  auto table = Trainings();
  auto values = ResourceStation::LoadJson<TrainingValueTable>().Result();
  const int coach = table->CoachGem("T1");
  // Adds the difference, which may be negative, so the wallet holds exactly the coach's price
  // whatever the save began with.
  g.Wallet().AddGem(coach - g.Wallet().Gem(), true);
  PopupTraining* popup = g.OpenTraining("T1");
  ASSERT_TRUE(popup);
  PageTrainingForever* page = popup->ForeverPage();
  EXPECT_TRUE(PopupGame::Usable(page->ButtonUpgradeTime));
  page->DoBuyTime();
  EXPECT_TRUE(g.Save().GetTrainingForeverValueState("T1").HaveCoach);
  EXPECT_EQ(g.Wallet().Gem(), 0);
  EXPECT_FALSE(PopupGame::Shown(page->ButtonUpgradeTime));
  EXPECT_TRUE(page->ObjectTextNextTimePer->ActiveSelf());

  // Too few gems: nothing.
  page->DoBuyReward();
  EXPECT_EQ(g.Save().GetTrainingForeverValueState("T1").RewardLevel, 0);
  EXPECT_EQ(page->TextOldRewardPer->text, "0%");

  // One below the cap, then the last level.
  g.Save().GetTrainingForeverValueState("T1").RewardLevel = values->ForeverAddRewardMax() - 1;
  // Brings the page in line with the level written straight into the save before its cost is read.
  page->UpdateValue("T1");
  // The coach took the last gem, so this makes the balance equal to the cost of the final level.
  g.Wallet().AddGem(page->RewardCost(), true);
  page->DoBuyReward();
  EXPECT_EQ(g.Save().GetTrainingForeverValueState("T1").RewardLevel, values->ForeverAddRewardMax());
  EXPECT_FALSE(PopupGame::Shown(page->ButtonUpgradeReward));
  EXPECT_FALSE(page->ObjectInfoReward->ActiveSelf());
  EXPECT_TRUE(page->TextMaxRewardPer->Owner().ActiveSelf());
  // The total bonus is levels times percent per level: 10 levels of 5 would read "50%".
  EXPECT_EQ(page->TextMaxRewardPer->text,
            std::to_string(values->ForeverAddRewardMax() * values->ForeverAddPer_Reward()) + "%");
}

TEST(PopupTraining, IncomeTextFollowsOnlyTheFacilityShown) {
  PopupGame g;
  PopupTraining* popup = g.OpenTraining("T1");
  ASSERT_TRUE(popup);
  const std::string shown = popup->TextMoneyPer->text;
  EXPECT_EQ(shown, g.Save().GetTrainingValueState("T1").MoneyPer + "/min");
  // A marker text: it survives a notice that is ignored and is overwritten by one that is handled,
  // which comparing equal incomes could not show.
  popup->TextMoneyPer->text = "stale";
  popup->OnMoneyPerChange("T2");
  EXPECT_EQ(popup->TextMoneyPer->text, "stale");
  popup->OnMoneyPerChange("T1");
  EXPECT_EQ(popup->TextMoneyPer->text, shown);
}
