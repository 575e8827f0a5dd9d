/*
 * Keeps the saved game in two files whose roles, primary and backup, follow one preference flag.
 * Loading tries the primary, then the backup; saving writes one text to both in that order and
 * calls FlipPrimary only after both writes succeed.
 */
#include "data/save/editor_master.h"

#include <fmt/format.h>

#include "data/save/text_file.h"
#include "data/settings/player_prefs_system.h"
#include "engine/core/log.h"

namespace dogpark {

namespace {
// "GameSave1.dat" -> "GameSave1", the slot's name in messages and kept copies.
std::string SlotName(const std::string& fileName) { return fileName.substr(0, fileName.rfind('.')); }

}  // namespace

// A file that cannot be read and one whose text yields no record both end as null, so LoadFile
// treats them alike; why carries the reason into its final error.
std::unique_ptr<PlayerData> EditorMaster::ReadSlot(const std::string& path, const char* line,
                                                   std::string& why) {
  std::string text;
  try {
    text = ReadTextFile(path);
  } catch (const std::exception& e) {
    engine::Log::Error("{0}", e.what());
    why = e.what();
    return nullptr;
  }
  engine::Log::Info("{0}{1}", line, path);
  engine::Log::Info("{0}", text);
  return TryRead(text, why);
}

EditorMaster::EditorMaster()
    : pathFile1_(DataFolder() + "/" + FileName1), pathFile2_(DataFolder() + "/" + FileName2) {}

const std::string& EditorMaster::UsePath() const {
  return PlayerPrefsSystem::IsLoadBackupData() ? pathFile2_ : pathFile1_;
}
// Must stay the mirror of UsePath: with the flag set, that gives GameSave2.dat and this
// GameSave1.dat.
const std::string& EditorMaster::UsePathBackup() const {
  return PlayerPrefsSystem::IsLoadBackupData() ? pathFile1_ : pathFile2_;
}

std::unique_ptr<PlayerData> EditorMaster::LoadFile(const std::string& primary, const std::string& backup) {
  const bool hasPrimary = FileExists(primary), hasBackup = FileExists(backup);
  // A new game needs both files absent; a lone damaged file leads to the throw below instead.
  if (!hasPrimary && !hasBackup) return NewData();

  std::string primaryWhy = "it is absent";
  if (hasPrimary)
    if (auto data = ReadSlot(primary, "Load File ", primaryWhy)) return data;
  std::string backupWhy = "it is absent";
  if (hasBackup)
    if (auto data = ReadSlot(backup, "Load File Backup ", backupWhy)) return data;

  throw SaveLoadError(fmt::format("Neither saved game could be read: {0}: {1}; {2}: {3}", primary, primaryWhy,
                                  backup, backupWhy));
}

bool EditorMaster::SaveFile(const PlayerData& playerData, const std::string& primary,
                            const std::string& backup) {
  try {
    std::string text = WriteText(playerData);
    // The primary goes first: if this write throws, the backup is untouched and still holds its
    // earlier text.
    WriteTextFile(primary, text);
    if (text.empty()) return false;
    // The backup becomes a copy of the primary just written.
    WriteTextFile(backup, text);
  } catch (const std::exception& e) {
    engine::Log::Error("{0}", e.what());
    return false;
  }
  FlipPrimary();
  return true;
}

void EditorMaster::DeleteSave() {
  for (const std::string& path : {pathFile1_, pathFile2_}) {
    // Caught per file, so a failure on the first still lets the second be tried.
    try {
      RemoveFile(path);
    } catch (const std::exception& e) {
      engine::Log::Error("{0}", e.what());
    }
  }
  PlayerPrefsSystem::IsDelete(true);
}

std::vector<SLMaster::SlotText> EditorMaster::SlotTexts() {
  std::vector<SlotText> slots;
  for (const std::string* path : {&UsePath(), &UsePathBackup()}) {
    if (!FileExists(*path)) continue;
    // Comparing addresses works because UsePath returns a reference to the member itself, not a
    // copy.
    std::string name = SlotName(path == &pathFile1_ ? FileName1 : FileName2);
    slots.push_back({name, ReadTextFile(*path)});
  }
  return slots;
}

}  // namespace dogpark
