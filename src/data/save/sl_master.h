#pragma once
// The save store: the one saved record kept in two slots with the same text, a primary
// and a backup, so that a damaged primary is replaced by the backup at the next start.
// The device setting IsLoadBackupData picks the primary (off: slot 1). Every save writes
// the primary, then the backup, then flips the setting, so the slot written last is the
// primary of the next load and each save first rewrites the slot the previous one wrote
// last.
//
// Load, by the slots present:
//   neither                                   a new game (nothing is written)
//   primary readable                          the primary's record
//   primary unreadable, empty or absent,
//   backup readable                           the backup's record (the next save repairs the primary)
//   neither readable                          throws SaveLoadError
// When the load fails the start-up says so and where the slots are kept; on a tap it calls
// CopyDamagedAside before it starts a new game, so that nothing is overwritten unseen.
//
// Two stores: RootMaster keeps the slots in the key-value settings ("GameSave1",
// "GameSave2"); EditorMaster, chosen by the --editor option, in the files "GameSave1.dat"
// and "GameSave2.dat" of the data folder. The game state picks one at start-up
// (GetSLMaster) and nothing else touches the slots.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/save/player_data.h"

namespace dogpark {

// Neither slot yields a record; the text names both slots and why each failed.
class SaveLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SLMaster {
 public:
  virtual ~SLMaster() = default;

  virtual std::unique_ptr<PlayerData> Load() = 0;
  // Both slots, then the flag. False, with a log line, when a slot was not written; the
  // flag then stays, so the next load tries the same primary first.
  virtual bool Save(const PlayerData& playerData) = 0;
  // Removes both slots and sets IsDelete, after which the game saves no more this run.
  virtual void DeleteSave() = 0;

  // A new game's record.
  std::unique_ptr<PlayerData> NewData() const;
  // EditorMaster when the device runs as the editor, else RootMaster.
  static std::unique_ptr<SLMaster> GetSLMaster();

  struct SlotText {
    std::string name;  // "GameSave1" or "GameSave2"
    std::string text;
  };
  // The slots that exist, primary first, with their texts as stored.
  virtual std::vector<SlotText> SlotTexts() = 0;
  // Copies each slot that holds text into the data folder as
  // "<name>.damaged-<local time as 20240501-134510>.txt" and returns the paths written.
  // Throws std::runtime_error when a copy cannot be written: the start-up must not begin a
  // new game over a save it could not keep.
  std::vector<std::string> CopyDamagedAside();

 protected:
  // The record of one slot's text, or null when it yields none; an unreadable text logs
  // its error and yields null too. `why` gets the reason for the final error.
  static std::unique_ptr<PlayerData> TryRead(const std::string& text, std::string& why);
  static std::string WriteText(const PlayerData& playerData);
  static std::string DataFolder();
  static void FlipPrimary();
};

}  // namespace dogpark
