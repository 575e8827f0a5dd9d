#pragma once
// The editor's save store: the two slots are text files in the data folder, which a
// developer can read and change by hand between runs.
#include "data/save/sl_master.h"

namespace dogpark {

class EditorMaster : public SLMaster {
 public:
  static constexpr const char* FileName1 = "GameSave1.dat";
  static constexpr const char* FileName2 = "GameSave2.dat";

  // The data folder is read once, when the store is made.
  EditorMaster();
  const std::string& PathFile1() const { return pathFile1_; }
  const std::string& PathFile2() const { return pathFile2_; }
  // Read from IsLoadBackupData at every use, like the device store's keys.
  const std::string& UsePath() const;
  const std::string& UsePathBackup() const;

  std::unique_ptr<PlayerData> Load() override { return LoadFile(UsePath(), UsePathBackup()); }
  bool Save(const PlayerData& playerData) override {
    return SaveFile(playerData, UsePath(), UsePathBackup());
  }
  void DeleteSave() override;
  std::vector<SlotText> SlotTexts() override;

  // As the device store, with the lines "Load File <path>" and "Load File Backup <path>".
  // A missing primary file falls back to the backup like a damaged one, so that a lost
  // primary never starts a new game that would then overwrite the backup.
  std::unique_ptr<PlayerData> LoadFile(const std::string& primary, const std::string& backup);
  // Each file is replaced whole (text_file.h); the backup gets the primary's text.
  bool SaveFile(const PlayerData& playerData, const std::string& primary, const std::string& backup);

 private:
  // The record of one file, or null (logged) when it cannot be read or yields none.
  static std::unique_ptr<PlayerData> ReadSlot(const std::string& path, const char* line, std::string& why);

  std::string pathFile1_, pathFile2_;
};

}  // namespace dogpark
