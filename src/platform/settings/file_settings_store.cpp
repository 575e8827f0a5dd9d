/*
 * Keeps each setting in a file of its own, behind a cache in memory and a queue of keys still to
 * be written. Reads go through Load, which asks the disk only for keys the cache lacks; setters
 * change the cache and queue the key without touching the disk. Flush writes the queue in order
 * and stops at the first failure, so the rest waits for the next call. Open comes before all of
 * this: it takes the folder lock, clears leftovers and tries a real write.
 */
#include "platform/settings/file_settings_store.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"

namespace platform {
namespace {

constexpr std::string_view IntMarker = "#int ";
constexpr std::string_view TextMarker = "#text\n";

std::optional<int> ParseWholeInt(std::string_view s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.remove_suffix(1);
  int value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole text must be one number: "12" with a trailing newline gives 12, while "12a", blank
  // text or a value too large for int gives nothing.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// The temporaries of writes that a crash or a kill cut off: the value files beside them are
// whole, and nothing else would ever remove them.
void RemoveLeftoverTemporaries(const std::string& folder) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::string name = entry.path().filename().string();
    // The shortest temporary has six characters: a dot, a name of one character and ".tmp".
    if (name.size() > 5 && name[0] == '.' && name.ends_with(".tmp"))
      std::filesystem::remove(entry.path(), ec);
  }
}

}  // namespace

std::unique_ptr<FileSettingsStore> FileSettingsStore::Open(const std::string& folder, std::string& error,
                                                           std::shared_ptr<IFileOps> ops) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "Dog Park cannot create its data folder " + folder + " (" + ec.message() +
            "). Choose a writable folder with --data.";
    return nullptr;
  }
  auto lock = FolderLock::Acquire(folder, error);
  if (!lock) return nullptr;
  // Needs the lock first: without it this could delete a temporary that another process is about
  // to rename.
  RemoveLeftoverTemporaries(folder);
  if (!ops) ops = std::make_shared<PosixFileOps>();
  // A folder that takes no writes (full, read-only) would lose all of this run's progress:
  // say so before play, with the system's reason.
  if (FileResult r = ReplaceFileAtomically(*ops, folder, ProbeName, "ok"); !r) {
    error = "Dog Park cannot save its game in " + folder + " (" + r.error +
            "). Free some space on that disk, or choose another folder with --data.";
    return nullptr;
  }
  ops->Remove(folder + "/" + ProbeName);
  return std::unique_ptr<FileSettingsStore>(new FileSettingsStore(folder, std::move(ops), std::move(lock)));
}

FileSettingsStore::FileSettingsStore(std::string folder, std::shared_ptr<IFileOps> ops,
                                     std::unique_ptr<FolderLock> lock)
    : folder_(std::move(folder)), ops_(std::move(ops)), lock_(std::move(lock)) {}

FileSettingsStore::~FileSettingsStore() {
  // The members are still alive here, so this last try writes while the folder lock is held.
  if (!pending_.empty() && !Flush())
    engine::Log::Error("settings: {0} changes could not be written before closing", pending_.size());
}

std::string FileSettingsStore::FileNameOf(const std::string& key) {
  if (key.empty()) throw std::invalid_argument("a settings key cannot be empty");
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < key.size(); ++i) {
    auto c = static_cast<unsigned char>(key[i]);
    // A leading dot is escaped, which keeps key files apart from the temporaries: ".a" becomes
    // "%2Ea" and "a/b" becomes "a%2Fb". The percent sign is escaped as well, so two different keys
    // never get the same name.
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                 c == '-' || (c == '.' && i > 0);
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string FileSettingsStore::Encode(const Value& v) {
  // The number 12 is stored as "#int 12". Text follows its marker unchanged, so text that itself
  // begins with "#int " still reads back as text.
  if (v.isInt) return std::string(IntMarker) + std::to_string(v.number);
  return std::string(TextMarker) + v.text;
}

FileSettingsStore::Value FileSettingsStore::Decode(const std::string& bytes) {
  std::string_view s = bytes;
  if (s.starts_with(IntMarker)) {
    if (auto n = ParseWholeInt(s.substr(IntMarker.size()))) return {true, *n, {}};
  }
  if (s.starts_with(TextMarker)) return {false, 0, std::string(s.substr(TextMarker.size()))};
  // Bytes without a valid marker count as text as a whole. A file holding just 12 therefore gives
  // 12 from GetInt and "12" from GetString.
  return {false, 0, bytes};
}

FileSettingsStore::Entry& FileSettingsStore::Load(const std::string& key) {
  auto it = cache_.find(key);
  if (it != cache_.end()) return it->second;
  Entry e;
  // A missing file leaves the entry without a value, and that is cached too, so asking again does
  // not read the disk.
  if (auto bytes = ops_->Read(folder_ + "/" + FileNameOf(key))) e.value = Decode(*bytes);
  return cache_.emplace(key, std::move(e)).first->second;
}

int FileSettingsStore::GetInt(const std::string& key, int defaultValue) {
  const Entry& e = Load(key);
  if (!e.value) return defaultValue;
  if (e.value->isInt) return e.value->number;
  return ParseWholeInt(e.value->text).value_or(defaultValue);
}

std::string FileSettingsStore::GetString(const std::string& key, const std::string& defaultValue) {
  const Entry& e = Load(key);
  // The conversion goes one way: GetInt parses text, but a stored number gives the default here.
  if (!e.value || e.value->isInt) return defaultValue;
  return e.value->text;
}

bool FileSettingsStore::HasKey(const std::string& key) { return Load(key).value.has_value(); }

void FileSettingsStore::SetInt(const std::string& key, int value) { Set(key, Value{true, value, {}}); }
void FileSettingsStore::SetString(const std::string& key, const std::string& value) {
  Set(key, Value{false, 0, value});
}
void FileSettingsStore::DeleteKey(const std::string& key) { Set(key, std::nullopt); }

void FileSettingsStore::Set(const std::string& key, std::optional<Value> value) {
  FileNameOf(key);  // refuses an empty key before anything changes
  // A deleted key keeps an entry without a value, so Load does not bring the old file's content
  // back before the next Flush.
  cache_[key].value = std::move(value);
  // A key stands in the queue once, at its latest place: setting A, B, A leaves B, A. WriteOne
  // takes the value from the cache, so only the newest one is written.
  std::erase(pending_, key);
  pending_.push_back(key);
}

bool FileSettingsStore::WriteOne(const std::string& key) {
  const std::string name = FileNameOf(key);
  const Entry& e = cache_[key];
  FileResult r;
  if (e.value) {
    r = ReplaceFileAtomically(*ops_, folder_, name, Encode(*e.value));
  } else {
    r = ops_->Remove(folder_ + "/" + name);
    // Syncing the folder makes the removal itself last; if that fails, the key stays queued and
    // the removal is repeated, which also succeeds when the file is already gone.
    if (r) r = ops_->Sync(folder_);
  }
  if (!r) {
    // Logged once while writes keep failing: a full disk would otherwise log every frame,
    // and once for each key that takes the lead in the queue.
    if (failures_.empty())
      engine::Log::Error("settings: {0} was not saved, will try again: {1}", key, r.error);
    ++failures_[key];
    return false;
  }
  int failed = failures_.count(key) ? failures_[key] : 0;
  if (failed > 0) engine::Log::Info("settings: {0} saved after {1} failed tries", key, failed);
  // Once the last failing key is saved the map is empty, and a new failure is logged again.
  failures_.erase(key);
  return true;
}

bool FileSettingsStore::Flush() {
  // With A, B, C queued and B failing, A leaves the queue, B and C stay in order, and the result
  // is false. An empty queue returns true without touching the disk, which keeps a call in every
  // frame cheap.
  size_t done = 0;
  while (done < pending_.size() && WriteOne(pending_[done])) ++done;
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(done));
  return pending_.empty();
}

}  // namespace platform
