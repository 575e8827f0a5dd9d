#pragma once
// The device's save store: the two slots are texts of the key-value settings.
#include "data/save/sl_master.h"

namespace dogpark {

class RootMaster : public SLMaster {
 public:
  static constexpr const char* SaveKey1 = "GameSave1";
  static constexpr const char* SaveKey2 = "GameSave2";

  // Read from IsLoadBackupData at every use: "GameSave2" when it is on, else "GameSave1".
  std::string UseKey() const;
  std::string UseKeyBackup() const;

  std::unique_ptr<PlayerData> Load() override { return LoadRoot(UseKey(), UseKeyBackup()); }
  bool Save(const PlayerData& playerData) override { return SaveRoot(playerData, UseKey(), UseKeyBackup()); }
  // Deletes both keys, whatever the flag says; the flag itself stays.
  void DeleteSave() override;
  std::vector<SlotText> SlotTexts() override;

  // Logs "Load Root <primary>" and the text, and on a fallback "Load Root Backup <backup>"
  // and that text; an unreadable slot logs its error.
  std::unique_ptr<PlayerData> LoadRoot(const std::string& primary, const std::string& backup);
  // The settings store keeps what it is given and writes it at the end of the frame; a
  // value it did not take (it reads back otherwise) counts as a failed write.
  bool SaveRoot(const PlayerData& playerData, const std::string& primary, const std::string& backup);
};

}  // namespace dogpark
