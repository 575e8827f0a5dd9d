// Offline earnings in the whole game: the time away, by minimising and by restarting, turns
// into the offline popup's amount and minutes, from 3 minutes on and for at most 600.
#include "meta/offline/offline_system.h"

#include <gtest/gtest.h>

#include <string>

#include "data/state/player_data_system.h"
#include "data/wallet/value_system.h"
#include "foundation/game_system.h"
#include "support/game_session.h"
#include "ui/popups/offline/popup_offline.h"
#include "ui/station/ui_station.h"

namespace {

using dogpark::BigNumber;
using dogpark::eUI;
using testing_support::GameSession;

// FeatureTip 31 puts the save past the forced tutorial; with 0, as in the tutorial test below, no
// absence opens the popup.
constexpr const char* PastTutorial = R"({"FeatureTip":31,"Money":"1000000","Gem":500})";

BigNumber IncomePerMinute() { return dogpark::PlayerDataSystem::Instance().GetTrainingMoneyPer().Result(); }

// Returns null both when there is no popup object and when there is one that is not open, so
// callers can read null as "not shown". The cast relies on eUI::Offline standing for a
// PopupOffline.
dogpark::PopupOffline* OpenOffline() {
  auto* popup = static_cast<dogpark::PopupOffline*>(dogpark::UIStation::Popup(eUI::Offline));
  return popup && popup->IsOpen() ? popup : nullptr;
}

struct Absence {
  // May be a fraction, or negative for a clock that was set back.
  double minutes;
  bool restart;
  int paid;  // minutes paid; 0: no popup
};

class OfflineAbsence : public ::testing::TestWithParam<Absence> {};

TEST_P(OfflineAbsence, PaysTheIncomeOfTheWholeMinutesAwayUpToTheCap) {
  const Absence absence = GetParam();
  GameSession game(PastTutorial);
  ASSERT_TRUE(game);
  game.Wait(1);
  // Rate and balance have to be read before the absence, because the popup credits its amount as
  // it opens. Both are copies, and the systems are looked up again afterwards, so no reference is
  // held across a restart.
  const BigNumber perMinute = IncomePerMinute();
  ASSERT_GT(perMinute, BigNumber(0));
  const BigNumber before = dogpark::ValueSystem::Instance().Money();
  if (absence.restart)
    game.Restart(absence.minutes);
  else
    game->Away(absence.minutes);
  game.Wait(1);

  // Holds for unpaid absences too: a missing popup does not mean that the system failed to start.
  EXPECT_TRUE(dogpark::GameSystem::OfflineSystem().IsInit);
  dogpark::PopupOffline* popup = OpenOffline();
  if (absence.paid == 0) {
    EXPECT_EQ(popup, nullptr);
    EXPECT_FALSE(dogpark::UIStation::HaveAnyPopupOpen());
    EXPECT_EQ(dogpark::ValueSystem::Instance().Money().ToString(), before.ToString());
    return;
  }
  ASSERT_NE(popup, nullptr);
  // An absence of 900 minutes is paid as 600 times the rate.
  const BigNumber amount = perMinute * BigNumber(absence.paid);
  EXPECT_EQ(popup->Profit().ToString(), amount.ToString());
  EXPECT_EQ(popup->BonusMin, absence.paid);
  EXPECT_EQ(dogpark::ValueSystem::Instance().Money().ToString(), (before + amount).ToString())
      << "credited as it opens";
}

// 2 min 59 s pays nothing and 3 min pays 3, which pins the threshold; 900 shows the cap. All
// lengths but 2 min 59 s also run through a restart.
INSTANTIATE_TEST_SUITE_P(Absences, OfflineAbsence,
                         ::testing::Values(Absence{2, false, 0}, Absence{2 + 59.0 / 60, false, 0},
                                           Absence{3, false, 3}, Absence{90, false, 90},
                                           Absence{900, false, 600}, Absence{-30, false, 0},
                                           Absence{2, true, 0}, Absence{3, true, 3}, Absence{90, true, 90},
                                           Absence{900, true, 600}, Absence{-30, true, 0}));

TEST(OfflineSystem, NothingDuringTheForcedTutorial) {
  GameSession game(R"({"FeatureTip":0,"Money":"1000000"})");
  ASSERT_TRUE(game);
  game.Wait(1);
  game->Away(900);
  game.Wait(1);
  EXPECT_TRUE(dogpark::GameSystem::OfflineSystem().IsInit);
  EXPECT_EQ(OpenOffline(), nullptr);
  game.Restart(900);
  game.Wait(1);
  EXPECT_EQ(OpenOffline(), nullptr);
}

TEST(OfflineSystem, AReturnWhileThePopupIsOpenAddsNoSecondOne) {
  GameSession game(PastTutorial);
  ASSERT_TRUE(game);
  game.Wait(1);
  game->Away(10);
  game.Wait(1);
  ASSERT_NE(OpenOffline(), nullptr);
  const BigNumber money = dogpark::ValueSystem::Instance().Money();
  const BigNumber shown = OpenOffline()->Profit();
  // A second payment would change the balance and a merged one the amount shown; ten more minutes
  // away may do neither.
  game->Away(10);
  game.Wait(1);
  EXPECT_EQ(OpenOffline()->Profit(), shown);
  EXPECT_EQ(dogpark::ValueSystem::Instance().Money(), money);
}

}  // namespace
