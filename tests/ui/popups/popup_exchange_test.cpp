// The exchange popup in the whole game: its opener, the rows' enabled state and payouts,
// and an exchange.
#include "ui/popups/exchange/popup_exchange.h"

#include <gtest/gtest.h>

#include <string>

#include "data/wallet/value_system.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/common.h"
#include "support/game_session.h"
#include "ui/station/ui_station.h"

namespace {

using dogpark::eUI;
using dogpark::PopupArgList;
using dogpark::PopupArgs;
using dogpark::UIStation;
using testing_support::GameSession;

// Only a list with exactly one element opens the popup. Each case boots its own game, so a request
// left over from one case cannot block or open the popup in the next.
TEST(PopupExchange, OpenerWithAnUnusableListWithdrawsItsRequest) {
  struct Case {
    const char* what;
    PopupArgList args;
    bool opens;
  };
  const Case cases[] = {{"one element", PopupArgs{0}, true},
                        {"no list", std::nullopt, false},
                        {"two elements", PopupArgs{0, 0}, false},
                        {"empty list", PopupArgs{}, false}};
  for (const Case& c : cases) {
    GameSession game;
    ASSERT_TRUE(game);
    game.Wait(1);
    UIStation::AddToLine(eUI::Exchange, {dogpark::PopupExchange::PopShow, c.args});
    game.Wait(0.5);
    // Open and lining up are expected to agree: a popup that shows keeps its entry in the line,
    // while a refused one loses both.
    EXPECT_EQ(UIStation::IsOpen(eUI::Exchange), c.opens) << c.what;
    // A withdrawn request leaves the queue free for the next popup.
    EXPECT_EQ(UIStation::IsLiningUp(eUI::Exchange), c.opens) << c.what;
    EXPECT_EQ(UIStation::HaveAnyPopupOpen(), c.opens) << c.what;
  }
}

// SetUp opens the popup through the queue, with the one-element list its opener accepts, and keeps
// its single page. The tests can then go straight to the rows.
class PopupExchangeTest : public ::testing::Test {
 protected:
  // 20 gems: exactly the price of the first exchange.
  PopupExchangeTest() : game(R"({"FeatureTip":31,"Money":"1000","Gem":20})") {}
  void SetUp() override {
    ASSERT_TRUE(game);
    game.Wait(1);
    UIStation::AddToLine(eUI::Exchange, {dogpark::PopupExchange::PopShow, PopupArgs{0}});
    game.Wait(1);
    popup = static_cast<dogpark::PopupExchange*>(UIStation::Popup(eUI::Exchange));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->UIPages.size(), 1u);
    // The cast is unchecked, and index 0 is valid only because of the size assertion before it.
    page = static_cast<dogpark::PageExchange*>(popup->UIPages[0]);
  }
  // The lookup goes through at(), so a wrong id throws instead of handing back a row that does not
  // exist.
  dogpark::ExchangeButton& Row(const std::string& id) { return *page->exchangeBtns.at(id); }

  GameSession game;
  dogpark::PopupExchange* popup = nullptr;
  dogpark::PageExchange* page = nullptr;
};

// With 20 gems the boundary is covered from both sides: EX1 costs exactly 20 and is enabled, EX2
// costs more and is not.
TEST_F(PopupExchangeTest, RowsAreEnabledByTheBalanceAndShowTheirPayoutAtTodaysIncome) {
  ASSERT_EQ(page->exchangeBtns.size(), 6u);
  EXPECT_TRUE(Row("EX1").button->Interactable()) << "a balance equal to the price";
  EXPECT_FALSE(Row("EX2").button->Interactable());
  for (auto& [id, row] : page->exchangeBtns) {
    // The expected text is computed from each row's own minutes, so the test holds no amounts and
    // survives a change of the income or of the table.
    auto payout = dogpark::ValueSystem::Instance().ProfitOfExchange(row->data.Minute);
    EXPECT_EQ(row->money->text, dogpark::Common::BigNumberString3Digit(payout.Result())) << id;
  }
}

TEST_F(PopupExchangeTest, AnExchangePaysTheIncomeOfItsMinutesAndSpendsTheGems) {
  dogpark::ValueSystem& wallet = dogpark::ValueSystem::Instance();
  const dogpark::BigNumber before = wallet.Money();
  const dogpark::BigNumber payout = wallet.ProfitOfExchange(Row("EX1").data.Minute).Result();
  // A zero payout would let the balance check below pass without any money being paid.
  ASSERT_TRUE(dogpark::BigNumber(0) < payout);
  game.Tap(Row("EX1").button->Owner());
  EXPECT_EQ(wallet.Gem(), 0);
  EXPECT_EQ(wallet.Money(), before + payout);
  // 20 gems less the price of 20 leaves 0, which buys none of the rows.
  for (auto& [id, row] : page->exchangeBtns) EXPECT_FALSE(row->button->Interactable()) << id;
  // 60 gems are enough for EX2. No time passes before the check, so the row has to change during
  // the AddGem call itself.
  wallet.AddGem(60, true);
  EXPECT_TRUE(Row("EX2").button->Interactable()) << "rows follow every gem change";
}

}  // namespace
