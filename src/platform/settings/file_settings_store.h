#pragma once
// Settings as one file per key in the data folder, so that damage to one value (a save
// slot) never touches another. The file is named after the key and holds the value as plain
// text behind a small type marker:
//   "#int 42"            an integer
//   "#text\n<value>"     a text
//   anything else        a text written by hand (a save put in place for a test run)
// A key becomes a file name by escaping every byte outside [A-Za-z0-9_.-] as %XX, and a
// leading dot too, so no key can name a file outside the folder, a hidden file or the
// temporaries and the lock that live beside the values.
//
// Writes are buffered. Flush writes them in the order the keys were last set, each by
// replacing its file atomically; it stops at the first failure so that a later key never
// reaches the disk before an earlier one (a save slot before the flag that points at it).
// A failed key keeps its old file whole and is tried again at the next Flush; a run of
// failures is logged once, with the first cause, until every key has been written.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/settings.h"
#include "platform/settings/file_ops.h"
#include "platform/settings/folder_lock.h"

namespace platform {

class FileSettingsStore : public engine::ISettingsStore {
 public:
  // Locks the folder (creating it if needed) and tries a write in it. Null, with a sentence
  // for the player in error, when the folder cannot be used, takes no writes (full or
  // read-only), or another copy of the game holds it.
  static std::unique_ptr<FileSettingsStore> Open(const std::string& folder, std::string& error,
                                                 std::shared_ptr<IFileOps> ops = nullptr);
  ~FileSettingsStore() override;

  // An integer; a text that is a whole number (a hand-written file) reads as that number.
  int GetInt(const std::string& key, int defaultValue = 0) override;
  // A text; an integer value reads as the default.
  std::string GetString(const std::string& key, const std::string& defaultValue = "") override;
  void SetInt(const std::string& key, int value) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) override;
  void DeleteKey(const std::string& key) override;
  bool Flush() override;
  bool HasPending() const override { return !pending_.empty(); }

  const std::string& Folder() const { return folder_; }
  // The file name that holds a key. Throws std::invalid_argument for an empty key.
  static std::string FileNameOf(const std::string& key);
  // The file of the write tried at opening; it starts with a dot, so no key names it.
  static constexpr const char* ProbeName = ".write-test";

 private:
  struct Value {
    bool isInt = false;
    int number = 0;
    std::string text;
  };
  struct Entry {
    std::optional<Value> value;  // none: the key does not exist
  };

  FileSettingsStore(std::string folder, std::shared_ptr<IFileOps> ops, std::unique_ptr<FolderLock> lock);
  Entry& Load(const std::string& key);
  void Set(const std::string& key, std::optional<Value> value);
  bool WriteOne(const std::string& key);
  static std::string Encode(const Value& v);
  static Value Decode(const std::string& bytes);

  std::string folder_;
  std::shared_ptr<IFileOps> ops_;
  std::unique_ptr<FolderLock> lock_;
  std::map<std::string, Entry> cache_;
  std::vector<std::string> pending_;     // keys in the order they were last set
  std::map<std::string, int> failures_;  // key -> failed tries in a row, for keys not yet written
};

}  // namespace platform
