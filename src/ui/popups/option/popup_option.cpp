/*
 * Runs two popups, the settings switches and the request for a rating, which share the same path:
 * PopShow starts Open, which waits for the canvas and calls Show. A tap on a switch flips its
 * stored preference, gives sound and vibration, and then redraws the picture from the preference,
 * not from a copy held here. The rating popup counts its showings in the preferences and reports
 * that count when the player agrees to rate.
 */
#include "ui/popups/option/popup_option.h"

#include <fmt/format.h>

#include "data/settings/player_prefs_system.h"
#include "engine/core/runtime.h"
#include "engine/device/devices.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/assets/atlas_station.h"
#include "foundation/audio/music_system.h"
#include "foundation/game_system.h"
#include "services/analytics_system.h"

namespace dogpark {
namespace {

constexpr const char* SwitchOn = "UI_option_On";
constexpr const char* SwitchOff = "UI_option_Off";

// The flag is true for the off state, which matches the preferences (muted, vibration closed), so
// callers pass them without negation.
void SetSwitchSprite(engine::UiImage* image, bool off) {
  if (!image) return;
  // The sprite may arrive after the image is destroyed; the Ref lets the callback notice that.
  engine::Ref<engine::UiImage> target(image);
  engine::Task<std::shared_ptr<engine::Sprite>> fetch =
      AtlasStation::GetSprite(eBundle::IconSpriteAtlas, off ? SwitchOff : SwitchOn);
  fetch.Then([fetch, target] {
    // A failed load is marked as observed and the image keeps its present sprite, as it does when
    // the result is null.
    if (fetch.IsFaulted()) return fetch.MarkObserved();
    if (target && fetch.Result()) target->sprite = fetch.Result();
  });
}

// Makes a plain image tappable. A button already on the object is reused, so the image does not
// get a second one.
void OnTap(engine::UiImage* image, std::function<void()> action) {
  if (!image) return;
  engine::Button* button = image->Owner().Get<engine::Button>();
  if (!button) button = &image->Owner().Add<engine::Button>();
  button->targetGraphic = image;
  button->onClick.AddListener(std::move(action));
}

}  // namespace

// ---- PopupOption ----

void PopupOption::PopShow(PopupArgList) { Open(); }

engine::Task<void> PopupOption::Open() {
  PopupOption* popup = co_await UIStation::Canvas<PopupOption>();
  if (popup) popup->Show();
}

void PopupOption::Start() {
  OnTap(ImageBGM, [this] { ClickBGM(); });
  OnTap(ImageSound, [this] { ClickSound(); });
  OnTap(ImageVibrate, [this] { ClickVibrate(); });
  if (ButtonX) ButtonX->onClick.AddListener([this] { DoClose(); });
}

void PopupOption::Show() {
  GUIBase::Show();
  ShowPopupMoveUp(RectTransformPopup, nullptr, 0);
  // The pictures are redrawn at each showing, so they follow preferences changed while the popup
  // was hidden.
  SetBGMSprite();
  SetSoundSprite();
  SetVibrateSprite();
}

void PopupOption::Hide() { SlideOutAndPark(RectTransformPopup, eUI::Option); }

void PopupOption::ClickBGM() {
  MusicSystem::Instance().SetBGMMute(!PlayerPrefsSystem::IsMuteBGM());
  MusicSystem::Instance().PlaySound(SoundName::ButtonSwitch);
  GameSystem::Vibrate();
  // The preference is read back here, so the change has to come before this call; otherwise the
  // picture would show the old state.
  SetBGMSprite();
}

// The switch sound comes after the change, so it is heard only when effects come back on.
void PopupOption::ClickSound() {
  MusicSystem::Instance().SetSoundMute(!PlayerPrefsSystem::IsMuteSound());
  MusicSystem::Instance().PlaySound(SoundName::ButtonSwitch);
  GameSystem::Vibrate();
  SetSoundSprite();
}

void PopupOption::ClickVibrate() {
  // The call with an argument writes the setting and the call without one reads it.
  PlayerPrefsSystem::IsCloseVibration(!PlayerPrefsSystem::IsCloseVibration());
  MusicSystem::Instance().PlaySound(SoundName::ButtonSwitch);
  GameSystem::Vibrate();
  SetVibrateSprite();
}

void PopupOption::SetBGMSprite() { SetSwitchSprite(ImageBGM, PlayerPrefsSystem::IsMuteBGM()); }
void PopupOption::SetSoundSprite() { SetSwitchSprite(ImageSound, PlayerPrefsSystem::IsMuteSound()); }
void PopupOption::SetVibrateSprite() { SetSwitchSprite(ImageVibrate, PlayerPrefsSystem::IsCloseVibration()); }

// ---- PopupRateUs ----

std::string PopupRateUs::RATE_URL() {
  engine::Devices& devices = engine::Runtime::Current().Service<engine::Devices>();
  // Without a device the id is empty and the link ends in "id=". DoRate opens the link only when
  // there is a device.
  std::string id = devices.HasDevice() ? devices.Device().AppIdentifier() : std::string();
  return fmt::format("market://details?id={0}", id);
}

void PopupRateUs::PopShow(PopupArgList) { Open(); }

engine::Task<void> PopupRateUs::Open() {
  PopupRateUs* popup = co_await UIStation::Canvas<PopupRateUs>();
  if (popup) popup->Show();
}

void PopupRateUs::Start() {
  if (ButtonClose) ButtonClose->onClick.AddListener([this] { DoClose(); });
  if (ButtonRate) ButtonRate->onClick.AddListener([this] { DoRate(); });
}

void PopupRateUs::Show() {
  GUIBase::Show();
  ShowPopupMoveUp(RectTransformPopup, nullptr, 0);
  // The count includes the present showing: from 0, the first showing stores 1, and a rating given
  // then reports 1.
  PlayerPrefsSystem::ShowRateUs(PlayerPrefsSystem::ShowRateUs() + 1);
}

void PopupRateUs::Hide() { SlideOutAndPark(RectTransformPopup, eUI::RateUs); }

// Closing leaves ClickedRateUs as it was; only DoRate sets it.
void PopupRateUs::DoClose() {
  MusicSystem::Instance().PlaySound(SoundName::ButtonNo);
  Hide();
}

void PopupRateUs::DoRate() {
  AnalyticsSystem::RateUs(PlayerPrefsSystem::ShowRateUs());
  MusicSystem::Instance().PlaySound(SoundName::ButtonYes);
  // Set before the link is opened, so it records the press and not whether a rating was left in
  // the store.
  PlayerPrefsSystem::ClickedRateUs(true);
  engine::Devices& devices = engine::Runtime::Current().Service<engine::Devices>();
  if (devices.HasDevice()) devices.Device().OpenLink(RATE_URL());
  Hide();
}

}  // namespace dogpark
