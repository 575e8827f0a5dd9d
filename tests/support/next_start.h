#pragma once
// What the next start of the game would load from a data folder, found by the game's own
// load rules on the real files, without booting the rest of the game.
#include <exception>
#include <string>

#include "data/save/player_data_json.h"
#include "data/save/root_master.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/device/devices.h"
#include "platform/settings/file_settings_store.h"

namespace testing_support {

struct FolderDevice : engine::IDevice {
  std::string folder;
  std::string Language() const override { return "English"; }
  std::string DeviceId() const override { return "test"; }
  std::string AppVersion() const override { return "1"; }
  std::string AppIdentifier() const override { return "test"; }
  engine::ScreenInfo Screen() const override { return {}; }
  std::string DataFolder() const override { return folder; }
  void Vibrate(int) override {}
  bool OpenLink(const std::string&) override { return false; }
  bool IsEditor() const override { return false; }
};

// The loaded record written out in full, so that two records compare member by member; or
// "no store: ..." / "no game: ..." with the reason when nothing loads.
inline std::string NextStartRecord(const std::string& folder) {
  engine::Runtime rt;
  std::string error;
  auto store = platform::FileSettingsStore::Open(folder, error);
  if (!store) return "no store: " + error;
  FolderDevice device;
  device.folder = folder;
  rt.Service<engine::Devices>().Set(&device, store.get(), nullptr);
  // The load logs the whole text of each slot it reads.
  bool quiet = engine::Log::Quiet();
  engine::Log::SetQuiet(true);
  std::string record;
  try {
    record = dogpark::WritePlayerData(*dogpark::RootMaster().Load(), 0);
  } catch (const std::exception& e) {
    record = std::string("no game: ") + e.what();
  }
  engine::Log::SetQuiet(quiet);
  return record;
}

// A saved text in the same full form.
inline std::string RecordOf(const std::string& text) {
  engine::Runtime rt;
  return dogpark::WritePlayerData(*dogpark::ReadPlayerData(text, 0), 0);
}

}  // namespace testing_support
