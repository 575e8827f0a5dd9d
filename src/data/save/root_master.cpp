/*
 * Loads and saves the game record through two keys of the settings store, with a stored flag
 * deciding which key is primary. A load tries the primary text and then the backup; a save turns
 * the record into text once, puts it under both keys and flips the flag last. UseKey and
 * UseKeyBackup read the flag at each call, so a name fetched before a successful save has the
 * opposite role after it.
 */
#include "data/save/root_master.h"

#include <fmt/format.h>

#include "data/settings/player_prefs_system.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/device/devices.h"

namespace dogpark {

namespace {
engine::ISettingsStore& Store() { return engine::Runtime::Current().Service<engine::Devices>().Settings(); }

// Stores the text under key; false, logged, when the store did not keep it.
bool StoreSlot(engine::ISettingsStore& store, const std::string& key, const std::string& text) {
  store.SetString(key, text);
  if (store.HasKey(key) && store.GetString(key) == text) return true;
  engine::Log::Error("The settings store did not keep {0}; the save is not done", key);
  return false;
}
}  // namespace

std::string RootMaster::UseKey() const { return PlayerPrefsSystem::IsLoadBackupData() ? SaveKey2 : SaveKey1; }
std::string RootMaster::UseKeyBackup() const {
  return PlayerPrefsSystem::IsLoadBackupData() ? SaveKey1 : SaveKey2;
}

std::unique_ptr<PlayerData> RootMaster::LoadRoot(const std::string& primary, const std::string& backup) {
  engine::ISettingsStore& store = Store();
  // Only two missing keys mean a new game. A key that is present with empty text goes on to
  // TryRead, gets "it holds no saved game" as its reason, and ends in the exception if the other
  // slot fails too.
  if (!store.HasKey(primary) && !store.HasKey(backup)) return NewData();

  std::string text = store.GetString(primary, "");
  engine::Log::Info("Load Root {0}", primary);
  engine::Log::Info("{0}", text);
  // Stays as it is unless TryRead runs and replaces it, so the final error tells a missing slot
  // from an unreadable one.
  std::string primaryWhy = "it is absent";
  if (store.HasKey(primary))
    if (auto data = TryRead(text, primaryWhy)) return data;

  text = store.GetString(backup, "");
  engine::Log::Info("Load Root Backup {0}", backup);
  engine::Log::Info("{0}", text);
  std::string backupWhy = "it is absent";
  if (store.HasKey(backup))
    if (auto data = TryRead(text, backupWhy)) return data;

  throw SaveLoadError(fmt::format("Neither saved game could be read: {0}: {1}; {2}: {3}", primary, primaryWhy,
                                  backup, backupWhy));
}

bool RootMaster::SaveRoot(const PlayerData& playerData, const std::string& primary,
                          const std::string& backup) {
  engine::ISettingsStore& store = Store();
  std::string text;
  try {
    text = WriteText(playerData);
    // Stopping here leaves the backup slot untouched, so its older text survives a primary that
    // was not kept.
    if (!StoreSlot(store, primary, text)) return false;
  } catch (const std::exception& e) {
    engine::Log::Error("{0}", e.what());
    return false;
  }
  if (text.empty()) return false;
  // If this one fails, the primary already holds the new text and the flag has not moved, so the
  // next load still reads the new text first.
  if (!StoreSlot(store, backup, text)) return false;
  FlipPrimary();
  return true;
}

void RootMaster::DeleteSave() {
  engine::ISettingsStore& store = Store();
  store.DeleteKey(SaveKey1);
  store.DeleteKey(SaveKey2);
  PlayerPrefsSystem::IsDelete(true);
}

std::vector<SLMaster::SlotText> RootMaster::SlotTexts() {
  engine::ISettingsStore& store = Store();
  std::vector<SlotText> slots;
  // A slot that exists with empty text is listed too; CopyDamagedAside passes over it.
  for (const std::string& key : {UseKey(), UseKeyBackup()})
    if (store.HasKey(key)) slots.push_back({key, store.GetString(key, "")});
  return slots;
}

}  // namespace dogpark
