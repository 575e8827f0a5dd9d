#pragma once
// PlayerPrefsSystem: the choices that belong to the device rather than to the saved game,
// kept as single values in the engine's key-value settings (the store that also holds the
// save slots). Every read asks the store and every write goes to it at once; nothing is
// cached here and nothing asks the store to flush (the platform writes at the end of the
// frame). Static members only: each property is a pair of functions of its name, the
// reader without and the writer with an argument.
//
//   key                 type        stored as              when absent
//   "IsMuteBGM"         flag        integer 1 or 0         false   music muted
//   "IsMuteSound"       flag        integer 1 or 0         false   sound effects muted
//   "IsCloseVibration"  flag        integer 1 or 0         false   the player switched vibrating off
//   "IsLoadBackupData"  flag        integer 1 or 0         false   false: "GameSave1" is the primary slot
//   "NowLanguage"       eLanguage   its name ("ZH_TW")     ZH_TW   language of all texts
//   "ShowRateUs"        integer     integer                0       times the rating request was shown
//   "ClickedRateUs"     flag        integer 1 or 0         false   the player pressed the rating button
//
// A stored flag other than 0 reads as true. Two flags are not stored and last for the run:
// IsLoading (the boot has started loading the game scene) and IsDelete (the save was
// deleted; the game state then saves no more).
#include <string>

#include "data/tables/localization_table.h"

namespace engine {
class ISettingsStore;
}

namespace dogpark {

class PlayerPrefsSystem {
 public:
  PlayerPrefsSystem() = delete;

  static bool IsMuteBGM();
  static void IsMuteBGM(bool value);
  static bool IsMuteSound();
  static void IsMuteSound(bool value);
  static bool IsCloseVibration();
  static void IsCloseVibration(bool value);
  static bool IsLoadBackupData();
  static void IsLoadBackupData(bool value);
  static bool ClickedRateUs();
  static void ClickedRateUs(bool value);
  static int ShowRateUs();
  static void ShowRateUs(int value);
  // A stored text that names no language reads as ZH_TW, with a warning: a damaged
  // setting never stops the game, and the next start writes a good one anyway.
  static eLanguage NowLanguage();
  static void NowLanguage(eLanguage value);

  static bool IsLoading();
  static void IsLoading(bool value);
  static bool IsDelete();
  static void IsDelete(bool value);

  // NowLanguage from the device's language, at every start, after the saved game is
  // loaded and before the text table is built: Chinese and traditional Chinese -> ZH_TW,
  // simplified Chinese -> ZH_CH, Japanese -> JP, anything else -> EN.
  static void SwitchLanguage();
  // The language for a device language name (engine::IDevice::Language).
  static eLanguage LanguageOfDevice(const std::string& deviceLanguage);

  // Deletes the seven stored settings in the order above, sets IsDelete and logs it. The
  // save slots stay. Nothing in the game calls it.
  static void DeleteAll();

  // "EN", "ZH_TW", "ZH_CH", "JP".
  static std::string LanguageName(eLanguage language);

  static constexpr const char* KeyIsMuteBGM = "IsMuteBGM";
  static constexpr const char* KeyIsMuteSound = "IsMuteSound";
  static constexpr const char* KeyIsCloseVibration = "IsCloseVibration";
  static constexpr const char* KeyIsLoadBackupData = "IsLoadBackupData";
  static constexpr const char* KeyNowLanguage = "NowLanguage";
  static constexpr const char* KeyShowRateUs = "ShowRateUs";
  static constexpr const char* KeyClickedRateUs = "ClickedRateUs";

 private:
  static engine::ISettingsStore& Store();
  static bool GetFlag(const char* key);
  static void SetFlag(const char* key, bool value);
};

}  // namespace dogpark
