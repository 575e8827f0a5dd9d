#include "data/save/player_data_json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "data/save/date_time_text.h"
#include "foundation/big_number.h"

namespace dogpark {

namespace {
using Json = nlohmann::ordered_json;

// Accepts any field, so that the concept below can ask whether a type lists its fields.
struct AnyVisitor {
  template <typename T>
  void operator()(const char*, T&) {}
  template <typename T>
  void Money(const char*, T&) {}
};
template <typename T>
concept SavedRecord = requires(T& record, AnyVisitor& visitor) {
  T::Fields(record, visitor);
};

// ---------------------------------------------------------------- writing

class Writer {
 public:
  Writer(Json& out, int offsetMinutes) : out_(out), offset_(offsetMinutes) {}

  template <typename T>
  void operator()(const char* name, const T& value) {
    out_[name] = Value(value);
  }
  void Money(const char* name, const std::string& text) { out_[name] = text; }

 private:
  Json Value(const std::string& text) const { return text; }
  Json Value(bool flag) const { return flag; }
  Json Value(int32_t number) const { return number; }
  Json Value(int64_t number) const { return number; }
  Json Value(engine::DateTime time) const { return WriteDateTime(time, offset_); }
  template <typename E>
  requires std::is_enum_v<E> Json Value(E value)
  const {
    // Always the number, never the name.
    return static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value));
  }
  template <SavedRecord R>
  Json Value(const R& record) const {
    Json object = Json::object();
    Writer inner(object, offset_);
    R::Fields(record, inner);
    return object;
  }
  template <typename V>
  Json Value(const OrderedMap<V>& map) const {
    Json object = Json::object();
    for (const auto& [key, value] : map) object[key] = Value(value);
    return object;
  }
  Json Value(const std::vector<std::string>& list) const {
    Json array = Json::array();
    for (const auto& item : list) array.push_back(item);
    return array;
  }

  Json& out_;
  int offset_;
};

// ---------------------------------------------------------------- reading

constexpr int64_t MaxSavedInt = 1'000'000'000;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool SameIgnoringCase(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return i == a.size() && !b[i];
}

[[noreturn]] void Fail(const std::string& path, const std::string& problem) {
  throw SaveReadError(fmt::format("saved game member {0}: {1}", path, problem));
}

class Reader {
 public:
  Reader(const Json& object, std::string path, int offsetMinutes)
      : object_(object), path_(std::move(path)), offset_(offsetMinutes) {}

  template <typename T>
  void operator()(const char* name, T& field) {
    if (const Json* value = Find(name)) Read(*value, field, Path(name));
  }
  void Money(const char* name, std::string& field) {
    const Json* value = Find(name);
    if (!value) return;
    // Checked here, so that a slot whose money cannot be read is refused as a whole and
    // the other slot is used, instead of failing later at every start.
    if (!value->is_string() || !BigNumber::TryParse(value->get_ref<const std::string&>()))
      Fail(Path(name), fmt::format("{0} is not a decimal number", value->dump()));
    field = value->get<std::string>();
  }

 private:
  std::string Path(const std::string& name) const { return path_.empty() ? name : path_ + "." + name; }

  // The exact member, else the first whose name differs only in letter case.
  const Json* Find(const char* name) const {
    auto exact = object_.find(name);
    if (exact != object_.end()) return &*exact;
    for (auto it = object_.begin(); it != object_.end(); ++it)
      if (SameIgnoringCase(it.key(), name)) return &it.value();
    return nullptr;
  }

  void Read(const Json& value, std::string& out, const std::string& path) const {
    if (value.is_null())
      out.clear();
    else if (value.is_string())
      out = value.get<std::string>();
    else
      Fail(path, "is not text");
  }
  void Read(const Json& value, bool& out, const std::string& path) const {
    if (!value.is_boolean()) Fail(path, "is not true or false");
    out = value.get<bool>();
  }
  void Read(const Json& value, int32_t& out, const std::string& path) const {
    out = Integer<int32_t>(value, path);
  }
  void Read(const Json& value, int64_t& out, const std::string& path) const {
    out = Integer<int64_t>(value, path);
  }
  void Read(const Json& value, engine::DateTime& out, const std::string& path) const {
    std::optional<engine::DateTime> time;
    if (value.is_string()) time = ReadDateTime(value.get_ref<const std::string&>(), offset_);
    if (!time) Fail(path, fmt::format("{0} is not a date-time", value.dump()));
    out = *time;
  }
  template <typename E>
  requires std::is_enum_v<E>
  void Read(const Json& value, E& out, const std::string& path) const {
    out = static_cast<E>(Integer<std::underlying_type_t<E>>(value, path));
  }
  template <SavedRecord R>
  void Read(const Json& value, R& out, const std::string& path) const {
    if (!value.is_object()) Fail(path, value.is_null() ? "is null" : "is not an object");
    Reader inner(value, path, offset_);
    R::Fields(out, inner);
  }
  template <typename V>
  void Read(const Json& value, OrderedMap<V>& out, const std::string& path) const {
    if (!value.is_object()) Fail(path, value.is_null() ? "is null" : "is not an object");
    for (auto it = value.begin(); it != value.end(); ++it) {
      V entry{};
      Read(it.value(), entry, path + "." + it.key());
      out[it.key()] = std::move(entry);
    }
  }
  void Read(const Json& value, std::vector<std::string>& out, const std::string& path) const {
    if (!value.is_array()) Fail(path, value.is_null() ? "is null" : "is not a list");
    out.clear();
    for (const Json& item : value) {
      std::string text;
      Read(item, text, path + "[]");
      out.push_back(std::move(text));
    }
  }

  template <typename I>
  static I Integer(const Json& value, const std::string& path) {
    if (!value.is_number_integer()) Fail(path, fmt::format("{0} is not a whole number", value.dump()));
    bool fits;
    if (value.is_number_unsigned()) {
      fits = value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<I>::max());
    } else {
      int64_t n = value.get<int64_t>();
      fits = n >= static_cast<int64_t>(std::numeric_limits<I>::min()) &&
             n <= static_cast<int64_t>(std::numeric_limits<I>::max());
    }
    // A count or a level near the limit of its type would overflow the game's next sum on
    // it (one more renovation, the next level): the game's own values stay far below.
    if constexpr (std::is_same_v<I, int32_t>) {
      if (fits && !value.is_number_unsigned()) fits = std::abs(value.get<int64_t>()) <= MaxSavedInt;
      if (fits && value.is_number_unsigned()) fits = value.get<uint64_t>() <= uint64_t(MaxSavedInt);
    }
    if (!fits) Fail(path, fmt::format("{0} is out of range", value.dump()));
    return value.is_number_unsigned() ? static_cast<I>(value.get<uint64_t>())
                                      : static_cast<I>(value.get<int64_t>());
  }

  const Json& object_;
  std::string path_;
  int offset_;
};
// A saved game nests three levels (the record, a map, an entry); this leaves room to grow.
constexpr int MaxNesting = 32;

// The deepest nesting of objects and arrays, outside strings.
int NestingDepth(const std::string& text) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      deepest = std::max(deepest, ++depth);
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return deepest;
}
}  // namespace

std::string WritePlayerData(const PlayerData& data, int offsetMinutes) {
  Json root = Json::object();
  Writer writer(root, offsetMinutes);
  PlayerData::Fields(data, writer);
  // Text that is not UTF-8 (an odd version string) is written with replacement marks
  // rather than failing the whole save.
  return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::unique_ptr<PlayerData> ReadPlayerData(const std::string& text, int localOffsetMinutes) {
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return nullptr;
  // Before the parser, whose work on each level of nesting recurses: a damaged text that
  // opens tens of thousands of brackets would overflow the stack.
  if (NestingDepth(text) > MaxNesting)
    throw SaveReadError(fmt::format("the saved game is nested more than {0} levels deep", MaxNesting));
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::exception& e) {
    throw SaveReadError(fmt::format("the saved game is not JSON: {0}", e.what()));
  }
  if (root.is_null()) return nullptr;
  if (!root.is_object()) throw SaveReadError("the saved game is not a JSON object");
  auto data = std::make_unique<PlayerData>();
  Reader reader(root, "", localOffsetMinutes);
  PlayerData::Fields(*data, reader);
  // The game never pays below nothing: a negative balance is damage, not a debt. (An income
  // per minute is only a cache of what the levels give, and is computed again.)
  if (BigNumber::Parse(data->Money).Sign() < 0)
    Fail("Money", fmt::format("\"{0}\" is negative", data->Money));
  if (data->Gem < 0) Fail("Gem", fmt::format("{0} is negative", data->Gem));
  return data;
}

}  // namespace dogpark
