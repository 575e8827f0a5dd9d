/*
 * Checks the gate popup's mood faces and entry fee as plain functions, and its rows inside a
 * booted game. The row tests share the save and wallet singletons with the popup: they write
 * levels, unlocks or money there, act on a row, then read back both the save and the widgets. Game
 * time moves when Frames or Seconds is called, so each wait is part of the test.
 */
#include <gtest/gtest.h>

#include "data/tables/economy_tables.h"
#include "data/tables/park_tables.h"
#include "foundation/assets/resource_station.h"
#include "ui/popups/training/training_fixture.h"

using namespace dogpark;
using dogpark::test_support::PopupGame;

TEST(ElementGate, LineLengthPicksTheMoodFace) {
  const std::pair<int, const char*> cases[] = {{0, "emoji_Bar1"}, {2, "emoji_Bar1"}, {3, "emoji_Bar3"},
                                               {4, "emoji_Bar3"}, {5, "emoji_Bar4"}, {9, "emoji_Bar4"}};
  for (auto [dogs, sprite] : cases) EXPECT_STREQ(ElementGate::EmojiSprite(dogs), sprite) << dogs;
}

// The cases agree with 20 per facility, times the renovation factor, doubled by the boost: 3 x 20
// x 1.0 = 60, and 120 boosted.
TEST(PopupGate, FeeCountsFacilitiesRenovationAndTheBoost) {
  EXPECT_EQ(PopupGate::Fee(3, 1.0f, false), BigNumber(60));
  EXPECT_EQ(PopupGate::Fee(3, 1.0f, true), BigNumber(120));
  EXPECT_EQ(PopupGate::Fee(1, 1.25f, false), BigNumber(25));
  EXPECT_EQ(PopupGate::Fee(1, 1.33f, false), BigNumber(26));  // 26.6 floored
}

TEST(PopupGate, GateTapOpensItAndUnlockTurnsTheRowAndAppendsTheNextGate) {
  PopupGame g;
  GameSystem::Instance().GateObject->ShowPopupGate();
  g.Seconds(1);
  auto* popup = static_cast<PopupGate*>(UIStation::Popup(eUI::Gate));
  ASSERT_TRUE(popup && popup->IsOpen());
  ASSERT_EQ(popup->ElementGates.size(), 2u);  // the first gate and the second, locked
  // This pointer is used again after the unlock, so the row has to change in place while the next
  // one is appended behind it.
  ElementGate* second = popup->ElementGates[1];
  EXPECT_TRUE(second->ObjectUnlockGroup->ActiveSelf());
  EXPECT_FALSE(second->ObjectUpgradeGroup->ActiveSelf());
  const float before = popup->ElementGates[0]->Speed();
  EXPECT_EQ(second->Speed(), 0.0f);  // locked gates serve nobody

  // Too little money: nothing happens.
  const BigNumber price = second->UnlockCost();
  PopupGame::SetMoney(price - 1);
  EXPECT_FALSE(PopupGame::Usable(second->ButtonUnlock));
  second->DoUnlock();
  EXPECT_FALSE(g.Save().GetGateValueState(second->ID).IsUnlock);
  EXPECT_EQ(g.Wallet().Money(), price - 1);

  // Exactly the price must be enough, and it leaves a balance of zero.
  PopupGame::SetMoney(price);
  second->DoUnlock();
  g.Frames(2);
  EXPECT_TRUE(g.Save().GetGateValueState(second->ID).IsUnlock);
  EXPECT_TRUE(GameSystem::Instance().GateObject->IsUnlockGate(second->ID));
  EXPECT_EQ(g.Wallet().Money(), BigNumber(0));
  EXPECT_TRUE(second->ObjectUpgradeGroup->ActiveSelf());
  ASSERT_EQ(popup->ElementGates.size(), 3u);
  EXPECT_GT(second->Speed(), 0.0f);
  // The header shows the sum over the unlocked gates, so the new row's speed is added to the first
  // one's.
  EXPECT_NE(popup->TextSpeed->text.find(fmt::format("{}", before + second->Speed())), std::string::npos)
      << popup->TextSpeed->text;
}

TEST(PopupGate, SpeedUpHoldsUntilTheCapAndHidesThere) {
  PopupGame g;
  auto values = ResourceStation::LoadJson<ValueTable>().Result();
  auto gates = ResourceStation::LoadJson<GateTable>().Result();
  g.Save().GetGateValueState("G1").TimeLevel = values->GateLevelMax() - 2;
  PopupGate* popup = g.OpenGate();
  ASSERT_TRUE(popup);
  ElementGate* first = popup->ElementGates[0];
  // The price is not rounded: a fraction is charged with it.
  const BigNumber price = gates->Base("G1") * gates->Coefficient("G1").Pow(values->GateLevelMax() - 3);
  EXPECT_EQ(first->UpgradeCost(), price);
  // A 1 with 60 zeros, so that the level cap and not the money ends the hold.
  PopupGame::SetMoney(BigNumber::Parse("1" + std::string(60, '0')));
  first->AutoClickUpgrade->OnDown();
  g.Seconds(2);
  // Checked before OnUp: the hold has to end by itself after the two levels left below the cap.
  EXPECT_FALSE(first->AutoClickUpgrade->IsRunning());
  first->AutoClickUpgrade->OnUp();
  EXPECT_EQ(g.Save().GetGateValueState("G1").TimeLevel, values->GateLevelMax());
  EXPECT_FALSE(PopupGame::Shown(first->ButtonUpgrade));
}

TEST(PopupGate, RebuiltRowsFollowTheSavedGatesAfterARenovation) {
  PopupGame g;
  const std::vector<std::string> ids = ResourceStation::LoadJson<GateTable>().Result()->GetListID();
  ASSERT_GE(ids.size(), 3u);
  g.Save().GetGateValueState(ids[1]).IsUnlock = true;
  PopupGate* popup = g.OpenGate();
  ASSERT_TRUE(popup);
  // Two unlocked gates plus the next locked one; hence the need for three ids above.
  EXPECT_EQ(popup->ElementGates.size(), 3u);
  g.Save().SetAllGateValueDefault();
  // The reset changes the save under an open popup, so the rows are rebuilt explicitly.
  popup->RefreshElement();
  g.Frames(2);
  ASSERT_EQ(popup->ElementGates.size(), 2u);
  EXPECT_EQ(popup->ElementGates[1]->ID, ids[1]);
  EXPECT_TRUE(popup->ElementGates[1]->ObjectUnlockGroup->ActiveSelf());
}
