#pragma once
// Key-value settings on disk: an integer or a text per key. Writes are buffered and go to
// disk at the end of the frame (Flush), in the order the keys were set, and before pausing
// or quitting. A failed write leaves the old value whole and is tried again.
#include <optional>
#include <string>

namespace engine {

class ISettingsStore {
 public:
  virtual ~ISettingsStore() = default;
  virtual int GetInt(const std::string& key, int defaultValue = 0) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual bool HasKey(const std::string& key) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  // Writes what is pending; returns false when some write failed (it stays pending).
  virtual bool Flush() = 0;
  virtual bool HasPending() const = 0;
};

}  // namespace engine
