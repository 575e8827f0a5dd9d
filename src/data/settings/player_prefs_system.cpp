/*
 * Reads and writes the device's settings as single values in the engine's store, and keeps two
 * further flags in memory for the current run. Yes/no settings go through one pair of helpers that
 * fix their stored form, while the language is stored by name through a table used in both
 * directions. SwitchLanguage maps the device's language and stores the result, replacing whatever
 * language was there before.
 */
#include "data/settings/player_prefs_system.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/device/devices.h"

namespace dogpark {

namespace {
// The flags that are not stored live with the run, so that a restarted game starts clean.
struct RunFlags {
  bool loading = false;
  bool deleted = false;
};
// Returned by reference, so that the setters below change the run's own flags and not a copy.
RunFlags& Flags() { return engine::Runtime::Current().Service<RunFlags>(); }

struct Named {
  eLanguage language;
  const char* name;
};
// Serves both LanguageName and NowLanguage. The names are stored data: after renaming one, a
// setting saved under the old name would read as ZH_TW. A language left out of the table would be
// stored as "EN".
constexpr Named kLanguages[] = {
    {eLanguage::EN, "EN"}, {eLanguage::ZH_TW, "ZH_TW"}, {eLanguage::ZH_CH, "ZH_CH"}, {eLanguage::JP, "JP"}};
}  // namespace

engine::ISettingsStore& PlayerPrefsSystem::Store() {
  return engine::Runtime::Current().Service<engine::Devices>().Settings();
}
bool PlayerPrefsSystem::GetFlag(const char* key) { return Store().GetInt(key, 0) != 0; }
void PlayerPrefsSystem::SetFlag(const char* key, bool value) { Store().SetInt(key, value ? 1 : 0); }

bool PlayerPrefsSystem::IsMuteBGM() { return GetFlag(KeyIsMuteBGM); }
void PlayerPrefsSystem::IsMuteBGM(bool value) { SetFlag(KeyIsMuteBGM, value); }
bool PlayerPrefsSystem::IsMuteSound() { return GetFlag(KeyIsMuteSound); }
void PlayerPrefsSystem::IsMuteSound(bool value) { SetFlag(KeyIsMuteSound, value); }
bool PlayerPrefsSystem::IsCloseVibration() { return GetFlag(KeyIsCloseVibration); }
void PlayerPrefsSystem::IsCloseVibration(bool value) { SetFlag(KeyIsCloseVibration, value); }
bool PlayerPrefsSystem::IsLoadBackupData() { return GetFlag(KeyIsLoadBackupData); }
// Swaps the roles of the two save slots without moving their texts, which is why SaveRoot flips it
// only after both slots hold the same text.
void PlayerPrefsSystem::IsLoadBackupData(bool value) { SetFlag(KeyIsLoadBackupData, value); }
bool PlayerPrefsSystem::ClickedRateUs() { return GetFlag(KeyClickedRateUs); }
void PlayerPrefsSystem::ClickedRateUs(bool value) { SetFlag(KeyClickedRateUs, value); }
int PlayerPrefsSystem::ShowRateUs() { return Store().GetInt(KeyShowRateUs, 0); }
// Stores the number as given; adding one for a further showing is up to the caller.
void PlayerPrefsSystem::ShowRateUs(int value) { Store().SetInt(KeyShowRateUs, value); }

std::string PlayerPrefsSystem::LanguageName(eLanguage language) {
  for (const Named& n : kLanguages)
    if (n.language == language) return n.name;
  // Reached only by a value outside the table, such as a number cast to the enumeration.
  return "EN";
}

eLanguage PlayerPrefsSystem::NowLanguage() {
  // The default is itself a name in the table, so an absent key gives ZH_TW without the warning.
  // The match is exact: a stored "en" finds nothing, warns and gives ZH_TW, and the stored text
  // stays as it was.
  std::string name = Store().GetString(KeyNowLanguage, "ZH_TW");
  for (const Named& n : kLanguages)
    if (name == n.name) return n.language;
  engine::Log::Warning("NowLanguage \"{0}\" is no language; ZH_TW is used", name);
  return eLanguage::ZH_TW;
}
void PlayerPrefsSystem::NowLanguage(eLanguage value) {
  Store().SetString(KeyNowLanguage, LanguageName(value));
}

bool PlayerPrefsSystem::IsLoading() { return Flags().loading; }
void PlayerPrefsSystem::IsLoading(bool value) { Flags().loading = value; }
bool PlayerPrefsSystem::IsDelete() { return Flags().deleted; }
void PlayerPrefsSystem::IsDelete(bool value) { Flags().deleted = value; }

eLanguage PlayerPrefsSystem::LanguageOfDevice(const std::string& deviceLanguage) {
  if (deviceLanguage == "Chinese" || deviceLanguage == "ChineseTraditional") return eLanguage::ZH_TW;
  if (deviceLanguage == "ChineseSimplified") return eLanguage::ZH_CH;
  if (deviceLanguage == "Japanese") return eLanguage::JP;
  return eLanguage::EN;
}

void PlayerPrefsSystem::SwitchLanguage() {
  NowLanguage(LanguageOfDevice(engine::Runtime::Current().Service<engine::Devices>().Device().Language()));
}

void PlayerPrefsSystem::DeleteAll() {
  engine::ISettingsStore& store = Store();
  // Removing IsLoadBackupData makes "GameSave1" the primary slot again, whichever slot held that
  // role before.
  for (const char* key : {KeyIsMuteBGM, KeyIsMuteSound, KeyIsCloseVibration, KeyIsLoadBackupData,
                          KeyNowLanguage, KeyShowRateUs, KeyClickedRateUs})
    store.DeleteKey(key);
  IsDelete(true);
  engine::Log::Info("All device settings deleted");
}

}  // namespace dogpark
