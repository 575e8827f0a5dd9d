/*
 * Holds what the save stores share: choosing the store, turning a record into text and back at the
 * device's current local offset, flipping the primary flag, and copying stored texts into files.
 * Errors in reading a slot become a null record plus a reason, so that a load can go on to its
 * other slot. Copying takes its texts from the derived class's SlotTexts and lets file errors
 * through to the caller.
 */
#include "data/save/sl_master.h"

#include <fmt/format.h>

#include "data/save/date_time_text.h"
#include "data/save/editor_master.h"
#include "data/save/player_data_json.h"
#include "data/save/root_master.h"
#include "data/save/text_file.h"
#include "data/settings/player_prefs_system.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/device/devices.h"

namespace dogpark {

namespace {
int LocalOffset() { return engine::Runtime::Current().WallClock().LocalOffsetMinutes(); }

// "2024-05-01T13:45:10..." -> "20240501-134510": sorts by time and suits every file system.
std::string FileStamp() {
  engine::Clock& clock = engine::Runtime::Current().WallClock();
  std::string t = WriteDateTime(clock.Now(), clock.LocalOffsetMinutes());
  // The fixed positions step over the separators at 4, 7, 10, 13 and 16. They rely on
  // WriteDateTime padding each field; a text too short for them would make substr throw.
  return t.substr(0, 4) + t.substr(5, 2) + t.substr(8, 2) + "-" + t.substr(11, 2) + t.substr(14, 2) +
         t.substr(17, 2);
}
}  // namespace

std::unique_ptr<PlayerData> SLMaster::NewData() const { return std::make_unique<PlayerData>(); }

std::unique_ptr<SLMaster> SLMaster::GetSLMaster() {
  if (engine::Runtime::Current().Service<engine::Devices>().Device().IsEditor())
    return std::make_unique<EditorMaster>();
  return std::make_unique<RootMaster>();
}

std::unique_ptr<PlayerData> SLMaster::TryRead(const std::string& text, std::string& why) {
  try {
    auto data = ReadPlayerData(text, LocalOffset());
    // Blank text or a bare null gives no record without an exception, so the reason has to be set
    // here.
    if (!data) why = "it holds no saved game";
    return data;
  } catch (const std::exception& e) {
    engine::Log::Error("{0}", e.what());
    why = e.what();
    return nullptr;
  }
}

std::string SLMaster::WriteText(const PlayerData& playerData) {
  return WritePlayerData(playerData, LocalOffset());
}

std::string SLMaster::DataFolder() {
  return engine::Runtime::Current().Service<engine::Devices>().Device().DataFolder();
}

// The inner call reads the flag and the outer one stores its opposite; both share one name and
// differ only by the argument.
void SLMaster::FlipPrimary() { PlayerPrefsSystem::IsLoadBackupData(!PlayerPrefsSystem::IsLoadBackupData()); }

std::vector<std::string> SLMaster::CopyDamagedAside() {
  const std::string folder = DataFolder();
  // Taken once, so the copies of both slots carry the same stamp and can be matched.
  const std::string stamp = FileStamp();
  std::vector<std::string> written;
  for (const SlotText& slot : SlotTexts()) {
    if (slot.text.empty()) continue;
    std::string path = fmt::format("{0}/{1}.damaged-{2}.txt", folder, slot.name, stamp);
    // Two copies within one second keep both.
    for (int n = 2; FileExists(path); ++n)
      path = fmt::format("{0}/{1}.damaged-{2}-{3}.txt", folder, slot.name, stamp, n);
    // A throw here ends the loop: copies already made stay on disk, but their paths are not
    // returned.
    WriteTextFile(path, slot.text);
    engine::Log::Warning("The unreadable save {0} is kept as {1}", slot.name, path);
    written.push_back(path);
  }
  return written;
}

}  // namespace dogpark
