// The popup station in the whole game: the queue's order and timing, its notices, the
// slides, the back key and the parking of popups.
#include "ui/station/ui_station.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/settings/player_prefs_system.h"
#include "engine/device/devices.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/audio/music_system.h"
#include "foundation/game_system.h"
#include "park/camera/camera_drag.h"
#include "support/game_session.h"
#include "ui/popups/option/popup_option.h"
#include "ui/station/gui_base.h"
#include "ui/widgets/text_app_version.h"

namespace {

using dogpark::eUI;
using dogpark::PopupArgList;
using dogpark::PopupRequest;
using dogpark::UIStation;
using testing_support::GameSession;

// Openers that only record that they ran, and with which first argument.
std::vector<std::string>& Opened() {
  static std::vector<std::string> opened;
  return opened;
}
void OpenTraining(PopupArgList args) {
  const std::string* id = dogpark::PopupArg<std::string>(args, 0);
  Opened().push_back("Training:" + (id ? *id : std::string("?")));
}
void OpenOption(PopupArgList) { Opened().push_back("Option"); }

struct Notices : dogpark::IUIOpenObserver {
  std::vector<bool> heard;
  void SwitchObserver(bool open) override { heard.push_back(open); }
};

class UIStationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Opened().clear();
    ASSERT_TRUE(game);
    game.Wait(1);
  }
  GameSession game;
};

TEST_F(UIStationTest, QueueOpensTheLowestKindFirstAndTheNextWhenItsRequestGoes) {
  Notices notices;
  UIStation::Instance().RegisterUIOpen(&notices);
  ASSERT_EQ(notices.heard, std::vector<bool>{false});  // told the state on registering

  UIStation::AddToLine(eUI::Training, PopupRequest{OpenTraining, dogpark::PopupArgs{std::string("T1")}});
  UIStation::AddToLine(eUI::Option, PopupRequest{OpenOption, std::nullopt});
  // A second request of a pending kind is dropped: the first one's arguments stay.
  UIStation::AddToLine(eUI::Training, PopupRequest{OpenTraining, dogpark::PopupArgs{std::string("T2")}});
  EXPECT_TRUE(UIStation::HaveAnyPopupOpen());
  EXPECT_EQ(notices.heard, (std::vector<bool>{false, true}));
  EXPECT_TRUE(Opened().empty());  // nothing before the next physics step

  game.Wait(0.1);
  EXPECT_EQ(Opened(), std::vector<std::string>{"Option"});
  // A lower kind asked for while one is showing waits for it.
  UIStation::AddToLine(eUI::None, PopupRequest{OpenOption, std::nullopt});
  game.Wait(0.1);
  EXPECT_EQ(Opened(), std::vector<std::string>{"Option"});

  UIStation::RemoveAction(eUI::Option);  // the lowest remaining opens within the call
  EXPECT_EQ(Opened(), (std::vector<std::string>{"Option", "Option"}));
  UIStation::RemoveAction(eUI::None);
  EXPECT_EQ(Opened(), (std::vector<std::string>{"Option", "Option", "Training:T1"}));
  UIStation::RemoveAction(eUI::Training);
  EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
  EXPECT_EQ(notices.heard, (std::vector<bool>{false, true, false}));
  UIStation::Instance().UnRegisterUIOpen(&notices);
}

// A request that is withdrawn while another popup is on screen was only waiting: the one on
// screen is not opened again (it would pay twice) and no other opens over it.
TEST_F(UIStationTest, WithdrawingAWaitingRequestLeavesThePopupOnScreen) {
  struct Case {
    const char* name;
    bool lowerWaits;  // a lower kind was asked for while the popup showed
    bool beforeStep;  // withdrawn before the first popup had opened
  } cases[] = {{"higher kind withdrawn", false, false},
               {"with a lower kind waiting", true, false},
               {"before the queue's first step", false, true}};
  for (const Case& c : cases) {
    Opened().clear();
    UIStation::AddToLine(eUI::Training, PopupRequest{OpenTraining, dogpark::PopupArgs{std::string("T1")}});
    UIStation::AddToLine(eUI::ADSponsor, PopupRequest{OpenOption, std::nullopt});
    if (!c.beforeStep) game.Wait(0.1);
    if (c.lowerWaits) UIStation::AddToLine(eUI::Option, PopupRequest{OpenOption, std::nullopt});
    UIStation::RemoveAction(eUI::ADSponsor);
    game.Wait(0.1);
    EXPECT_EQ(Opened(), std::vector<std::string>{"Training:T1"}) << c.name;

    // The popup on screen going still opens the next.
    UIStation::RemoveAction(eUI::Training);
    EXPECT_EQ(Opened().size(), c.lowerWaits ? 2u : 1u) << c.name;
    UIStation::RemoveAction(eUI::Option);
    EXPECT_FALSE(UIStation::HaveAnyPopupOpen()) << c.name;
  }
}

TEST_F(UIStationTest, OptionPopupSlidesInLocksTheCameraAndParksOnceWhenClosedTwice) {
  auto& music = dogpark::MusicSystem::Instance();
  UIStation::AddToLine(eUI::Option, PopupRequest{dogpark::PopupOption::PopShow, std::nullopt});
  game.Wait(0.1);
  ASSERT_TRUE(UIStation::IsOpen(eUI::Option));
  auto* popup = static_cast<dogpark::PopupOption*>(UIStation::Popup(eUI::Option));
  EXPECT_EQ(dogpark::GameSystem::Instance().CameraDrag->PanStateNow(), dogpark::ePanCameraStateNow::None);
  EXPECT_FLOAT_EQ(music.Sound->Volume(), music.DefaultSoundVolume * 0.5f);
  EXPECT_TRUE(popup->IsFade);
  game.Wait(0.5);
  EXPECT_NEAR(popup->RectTransformPopup->AnchoredPosition().y, 0, 1e-3);
  EXPECT_FLOAT_EQ(popup->rawImagebg->color.a, 1);

  popup->Hide();
  game.Wait(0.2);
  popup->Hide();  // jumps back to rest and slides out again
  EXPECT_NEAR(popup->RectTransformPopup->AnchoredPosition().y, 0, 200);
  game.Wait(0.2);
  EXPECT_TRUE(popup->IsOpen());  // still sliding: 0.4 s from the second press
  game.Wait(0.3);
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
  EXPECT_EQ(dogpark::GameSystem::Instance().CameraDrag->PanStateNow(), dogpark::ePanCameraStateNow::Idle);
  EXPECT_FLOAT_EQ(music.Sound->Volume(), music.DefaultSoundVolume);
  // Opened again, the same instance comes back.
  UIStation::AddToLine(eUI::Option, PopupRequest{dogpark::PopupOption::PopShow, std::nullopt});
  game.Wait(0.1);
  EXPECT_EQ(UIStation::Popup(eUI::Option), popup);
  EXPECT_TRUE(popup->IsOpen());
}

TEST_F(UIStationTest, BackKeyClosesTheTopmostPopupAndDoesNothingWithoutOne) {
  EXPECT_FALSE(UIStation::EscapeDo());
  UIStation::AddToLine(eUI::Option, PopupRequest{dogpark::PopupOption::PopShow, std::nullopt});
  game.Wait(0.5);
  ASSERT_TRUE(UIStation::IsOpen(eUI::Option));
  game->Back();
  game.Wait(0.6);
  EXPECT_FALSE(UIStation::IsOpen(eUI::Option));
  EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
}

TEST_F(UIStationTest, SlideCarriesThePanelBelowTheScreenInAWindowSmallerThanTheReference) {
  UIStation::AddToLine(eUI::Option, PopupRequest{dogpark::PopupOption::PopShow, std::nullopt});
  game.Wait(0.1);
  auto* popup = static_cast<dogpark::PopupOption*>(UIStation::Popup(eUI::Option));
  ASSERT_TRUE(popup);
  game.Wait(0.5);
  popup->Hide();
  game.Wait(0.38);  // just before the end of the slide
  // The panel's top edge is already under the bottom of the screen.
  EXPECT_LT(popup->RectTransformPopup->ScreenRect().Max().y, 0);
}

TEST_F(UIStationTest, OptionSwitchesFlipTheirSettingsAndPictures) {
  UIStation::AddToLine(eUI::Option, PopupRequest{dogpark::PopupOption::PopShow, std::nullopt});
  game.Wait(0.6);
  auto* popup = static_cast<dogpark::PopupOption*>(UIStation::Popup(eUI::Option));
  ASSERT_TRUE(popup && popup->ImageBGM && popup->ImageVibrate);
  // The sheet's foot shows the application's version.
  std::vector<dogpark::TextAppVersion*> versions;
  popup->Owner().GetAllInChildren<dogpark::TextAppVersion>(versions, true);
  ASSERT_EQ(versions.size(), 1u);
  const std::string appVersion = engine::Runtime::Current().Service<engine::Devices>().Device().AppVersion();
  EXPECT_FALSE(appVersion.empty());
  EXPECT_EQ(versions[0]->text, appVersion);
  const bool music = dogpark::PlayerPrefsSystem::IsMuteBGM();
  game.Tap(popup->ImageBGM->Owner());
  EXPECT_NE(dogpark::PlayerPrefsSystem::IsMuteBGM(), music);
  game.Tap(popup->ImageVibrate->Owner());
  EXPECT_TRUE(dogpark::PlayerPrefsSystem::IsCloseVibration());
  ASSERT_TRUE(popup->ImageVibrate->sprite);
  EXPECT_EQ(popup->ImageVibrate->sprite->name, "UI_option_Off");
  game.Tap(popup->ButtonX->Owner());
  game.Wait(0.6);
  EXPECT_FALSE(UIStation::IsOpen(eUI::Option));

  game.Restart();
  game.Wait(1);
  EXPECT_NE(dogpark::PlayerPrefsSystem::IsMuteBGM(), music);
  EXPECT_TRUE(dogpark::PlayerPrefsSystem::IsCloseVibration());
}

}  // namespace
