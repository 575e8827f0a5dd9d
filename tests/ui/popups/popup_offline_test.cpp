// The offline earnings popup in the whole game: it pays as it opens, doubles for a video or
// triples for gems, counts the display up on collect and closes only through collect.
#include "ui/popups/offline/popup_offline.h"

#include <gtest/gtest.h>

#include <string>

#include "data/wallet/value_system.h"
#include "engine/core/runtime.h"
#include "engine/device/devices.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "support/game_session.h"
#include "ui/station/ui_station.h"

namespace {

using dogpark::BigNumber;
using dogpark::eUI;
using testing_support::GameSession;

// The money is written as a quoted string and the gems as a plain number.
std::string Save(int gems) {
  return R"({"FeatureTip":31,"Money":"1000000","Gem":)" + std::to_string(gems) + "}";
}

// Each test starts with the popup open after an absence of 90 minutes. The balance before the
// absence and the amount first offered are kept, and every later expectation is built from these
// two.
class PopupOfflineTest : public ::testing::Test {
 protected:
  explicit PopupOfflineTest(int gems = 500) : game(Save(gems)) {}
  void SetUp() override {
    ASSERT_TRUE(game);
    game.Wait(1);
    // Must be read before the absence: the popup pays as it opens, so a later reading would
    // already include the earnings.
    start = wallet().Money();
    game->Away(90);
    game.Wait(1);
    popup = static_cast<dogpark::PopupOffline*>(dogpark::UIStation::Popup(eUI::Offline));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen());
    // Taken before any button is pressed, because Profit() grows with doubling and tripling and
    // would no longer be the single amount.
    amount = popup->Profit();
    // With nothing earned, one, two and three times the amount would be equal and the tests could
    // not tell them apart.
    ASSERT_GT(amount, BigNumber(0));
  }
  static dogpark::ValueSystem& wallet() { return dogpark::ValueSystem::Instance(); }
  static bool Shown(const engine::Button* button) { return button->Owner().ActiveSelf(); }
  // Reads what the device settings hold, not the live wallet, to show what a game started again
  // would find.
  static std::string Stored() {
    return engine::Runtime::Current().Service<engine::Devices>().Settings().GetString("GameSave1");
  }
  // The balance after the earnings were credited `times` times over. With a start of 1000000 and
  // an amount of 500, three times gives 1001500.
  std::string Credited(int times) const { return (start + amount * BigNumber(times)).ToString(); }

  GameSession game;
  dogpark::PopupOffline* popup = nullptr;
  BigNumber start, amount;
};

TEST_F(PopupOfflineTest, OpensPaidWithTheDisplayWaitingAndTheHoursOnItsTimeLine) {
  EXPECT_EQ(wallet().Money().ToString(), Credited(1));
  // The real balance and the displayed one part here: the money is already paid, but the display
  // stays at the old figure until collect.
  EXPECT_EQ(wallet().ShowMoney().ToString(), start.ToString());
  EXPECT_TRUE(Shown(popup->Button2X));
  EXPECT_TRUE(Shown(popup->Button3X));
  EXPECT_FALSE(popup->ObjectX2->ActiveSelf());
  EXPECT_FALSE(popup->ObjectX3->ActiveSelf());
  // 90 minutes away are 1.5 hours. The text is searched for the figures, so its wording may
  // change.
  EXPECT_NE(popup->TextTime->text.find("1.5"), std::string::npos) << popup->TextTime->text;
  EXPECT_NE(popup->TextTime->text.find("10.0"), std::string::npos) << popup->TextTime->text;
  game->Back();
  game.Wait(1);
  EXPECT_TRUE(popup->IsOpen()) << "the back key leaves it open";
}

// Each way of taking the earnings, through taps, ends with collect: the display counts up by
// all that was credited.
struct Take {
  const char* name;
  // Also selects the button to press: 2 taps the doubling, 3 the tripling, and 1 goes straight to
  // collect.
  int factor;
  int gemsAfter;
};

class PopupOfflineTakes : public PopupOfflineTest, public ::testing::WithParamInterface<Take> {};

TEST_P(PopupOfflineTakes, CreditsEachTimeAndCollectCountsTheDisplayUpByTheWhole) {
  const Take take = GetParam();
  if (take.factor == 2) game.Tap(popup->Button2X->Owner());
  if (take.factor == 3) game.Tap(popup->Button3X->Owner());
  // The extra share is credited at the tap, not at collect: after doubling, the balance is the
  // start plus twice the amount.
  EXPECT_EQ(wallet().Money().ToString(), Credited(take.factor));
  EXPECT_EQ(wallet().Gem(), take.gemsAfter);
  EXPECT_EQ(popup->Profit().ToString(), (amount * BigNumber(take.factor)).ToString());
  EXPECT_EQ(Shown(popup->Button2X), take.factor == 1) << "doubling and tripling exclude each other";
  EXPECT_EQ(Shown(popup->Button3X), take.factor == 1);
  EXPECT_EQ(popup->ObjectX2->ActiveSelf(), take.factor == 2);
  EXPECT_EQ(popup->ObjectX3->ActiveSelf(), take.factor == 3);
  // Even after the extra credit the display has not moved, so collect has the whole sum to count
  // up.
  EXPECT_EQ(wallet().ShowMoney().ToString(), start.ToString());

  game.Tap(popup->ButtonClose->Owner());
  // Leaves time for the panel to slide out and for the counter to run to its end.
  game.Wait(3);
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_FALSE(dogpark::UIStation::HaveAnyPopupOpen());
  EXPECT_EQ(wallet().ShowMoney().ToString(), Credited(take.factor));
}

// Tripling costs 30 gems, 500 to 470, while doubling and plain collecting leave them alone. The
// names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Takes, PopupOfflineTakes,
                         ::testing::Values(Take{"Plain", 1, 500}, Take{"Doubled", 2, 500},
                                           Take{"Tripled", 3, 470}),
                         [](const auto& info) { return std::string(info.param.name); });

// The stored game is read straight after the tap, with no waiting. Gems and money must be in it
// together, or a game that ended here would come back with one side of the purchase missing.
TEST_F(PopupOfflineTest, ATripleReachesStorageWithTheMoneyItBought) {
  game.Tap(popup->Button3X->Owner());
  const std::string stored = Stored();
  EXPECT_NE(stored.find("\"Gem\":470"), std::string::npos) << stored;
  EXPECT_NE(stored.find("\"Money\":\"" + Credited(3) + "\""), std::string::npos) << stored;
}

TEST_F(PopupOfflineTest, AfterCollectTheButtonsAreDeadWhileItSlidesAway) {
  game.Tap(popup->ButtonClose->Owner());
  ASSERT_TRUE(popup->Collected());
  // The panel is still on its way out: every press lands on a live button.
  popup->Get();
  // The methods are called directly, past the buttons, so their own check is what refuses. If they
  // acted, these would credit the amount again and take 30 gems.
  popup->Profit2X();
  popup->Profit3X();
  EXPECT_EQ(wallet().Money().ToString(), Credited(1));
  EXPECT_EQ(wallet().Gem(), 500);
  game.Wait(3);
  EXPECT_EQ(wallet().ShowMoney().ToString(), Credited(1)) << "counted up once";
  // A refused triple must not send the player to the exchange either.
  EXPECT_FALSE(dogpark::UIStation::IsOpen(eUI::Exchange));
}

// Another popup's request that is queued and withdrawn while this one shows (an offer that
// left) must not open it a second time: that credited the earnings again without counting
// the display up, and the bar stayed short of the balance for good.
TEST_F(PopupOfflineTest, AWithdrawnRequestBehindItNeitherPaysAgainNorLeavesTheDisplayShort) {
  // The opener does nothing, so this request matters only as an entry that joins the queue and
  // leaves it again.
  dogpark::UIStation::AddToLine(eUI::ADSponsor, {[](dogpark::PopupArgList) {}, std::nullopt});
  dogpark::UIStation::RemoveAction(eUI::ADSponsor);
  EXPECT_EQ(wallet().Money().ToString(), Credited(1));
  game.Tap(popup->ButtonClose->Owner());
  game.Wait(3);
  // Compared with the live balance and not with a computed sum: whatever was credited, the display
  // must end level with it.
  EXPECT_EQ(wallet().ShowMoney().ToString(), wallet().Money().ToString());
}

// 29 gems are one short of the 30 a triple costs.
class PopupOfflinePoorTest : public PopupOfflineTest {
 protected:
  PopupOfflinePoorTest() : PopupOfflineTest(29) {}
};

// A failed purchase changes nothing on the popup: the single payment stands, both offers remain,
// and the popup stays open along with the exchange.
TEST_F(PopupOfflinePoorTest, ATripleWithoutTheGemsOpensTheExchangeAndSpendsNothing) {
  game.Tap(popup->Button3X->Owner());
  game.Wait(1);
  EXPECT_TRUE(dogpark::UIStation::IsOpen(eUI::Exchange));
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_EQ(wallet().Gem(), 29);
  EXPECT_EQ(wallet().Money().ToString(), Credited(1));
  EXPECT_TRUE(Shown(popup->Button2X));
  EXPECT_TRUE(Shown(popup->Button3X));
}

// The list has the right length but holds a plain number, so the opener must check what the
// element is and not only how many there are.
TEST(PopupOffline, AListItCannotReadIsWithdrawn) {
  GameSession game;
  ASSERT_TRUE(game);
  game.Wait(1);
  dogpark::UIStation::AddToLine(eUI::Offline, {dogpark::PopupOffline::PopShow, dogpark::PopupArgs{5}});
  game.Wait(1);
  EXPECT_FALSE(dogpark::UIStation::HaveAnyPopupOpen());
  EXPECT_FALSE(dogpark::UIStation::IsOpen(eUI::Offline));
}

}  // namespace
