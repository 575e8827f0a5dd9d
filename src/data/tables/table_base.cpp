/*
 * Turns the JSON text of a table file into rows, checking each value against the type of its
 * field. ParseRows parses the whole text, watches for repeated row ids and hands the sink one
 * RowReader per row. A record's Fields() then calls the reader for its fields, and the overload
 * for each type finds the member, checks it and stores it. The first bad value ends the load with
 * a TableError. The parsed document lives only inside ParseRows, so a reader must not be kept
 * after its sink call returns.
 */
#include "data/tables/table_base.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_set>

namespace dogpark {

using Json = nlohmann::ordered_json;

namespace {

// Empty parts are left out of the message. Table "PathTable", row "A_B" and field "Path" give:
// PathTable: row "A_B", field "Path": followed by the problem.
std::string Describe(const std::string& table, const std::string& row, const std::string& field,
                     const std::string& problem) {
  std::string where = table.empty() ? "table" : table;
  if (!row.empty()) where += fmt::format(": row \"{0}\"", row);
  if (!field.empty()) where += fmt::format(", field \"{0}\"", field);
  return where + ": " + problem;
}

const char* TypeName(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::string:
      return "text";
    case Json::value_t::boolean:
      return "a flag";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return "a number";
    default:
      return "something else";
  }
}

// A whole number of any JSON number form, or null when it has a fraction.
template <typename I>
std::optional<I> WholeInRange(const Json& v) {
  // This test must come first, because is_number_integer() is also true for unsigned values: one
  // above the int64_t maximum would be read as a negative number there.
  if (v.is_number_unsigned()) {
    uint64_t u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<I>::max())) return std::nullopt;
    return static_cast<I>(u);
  }
  if (v.is_number_integer()) {
    int64_t i = v.get<int64_t>();
    // The sign is tested before the cast to uint64_t. Without that, -1 would become the largest
    // uint64_t and pass as a valid value for a 64-bit field.
    if constexpr (std::is_unsigned_v<I>) {
      if (i < 0 || static_cast<uint64_t>(i) > static_cast<uint64_t>(std::numeric_limits<I>::max()))
        return std::nullopt;
    } else {
      if (i < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
          i > static_cast<int64_t>(std::numeric_limits<I>::max()))
        return std::nullopt;
    }
    return static_cast<I>(i);
  }
  if (v.is_number_float()) {
    // 5.0 is a whole number written with a point; 5.5 is not.
    double d = v.get<double>();
    if (!std::isfinite(d) || std::floor(d) != d) return std::nullopt;
    // As a double, the maximum of a 64-bit type rounds up to the next power of two, which the type
    // cannot hold, so the upper bound itself is refused before the cast.
    if (d < static_cast<double>(std::numeric_limits<I>::min()) ||
        d >= static_cast<double>(std::numeric_limits<I>::max()))
      return std::nullopt;
    return static_cast<I>(d);
  }
  return std::nullopt;
}

}  // namespace

// The base class is initialised before the members, so Describe still sees the full strings that
// the member initialisers then move away.
TableError::TableError(std::string table, std::string row, std::string field, const std::string& problem)
    : std::runtime_error(Describe(table, row, field, problem)),
      table_(std::move(table)),
      row_(std::move(row)),
      field_(std::move(field)) {}

// The filter checks characters only, so "1e5" and " 5" stop here. Whether the signs, points and
// group marks stand in valid places is left to TryParse, as is an empty text.
std::optional<BigNumber> ParseMoneyText(std::string_view text) {
  // BigNumber's own reader also forgives surrounding spaces; table money does not.
  for (char c : text)
    if (!(c >= '0' && c <= '9') && c != ',' && c != '.' && c != '-' && c != '+') return std::nullopt;
  return BigNumber::TryParse(text);
}

std::string LevelKey(int level, std::string_view id) { return fmt::format("{0}_{1}", level, id); }

// ---- RowReader ----

namespace {
// The header keeps the row as a void pointer, so this cast must name the same JSON type that
// ParseRows passes to the RowReader.
const Json& RowObject(const void* json) { return *static_cast<const Json*>(json); }
// Null means the row has no such member, and callers then leave the field as it was. A member
// written as JSON null is found, and so fails the caller's type check.
const Json* Member(const void* json, std::string_view name) {
  const Json& row = RowObject(json);
  auto it = row.find(name);
  return it == row.end() ? nullptr : &*it;
}
}  // namespace

// Works only where a parameter called name and the reader's table_ and row_ are in scope. The
// views are copied into strings because the error outlives the parsed file.
#define DOGPARK_FIELD_ERROR(problem) \
  throw TableError(std::string(table_), std::string(row_), std::string(name), problem)

void RowReader::operator()(std::string_view name, std::string& field) {
  const Json* v = Member(json_, name);
  if (!v) return;
  if (!v->is_string()) DOGPARK_FIELD_ERROR(fmt::format("expected text, found {0}", TypeName(*v)));
  field = v->get<std::string>();
}

void RowReader::operator()(std::string_view name, bool& field) {
  const Json* v = Member(json_, name);
  if (!v) return;
  if (!v->is_boolean()) DOGPARK_FIELD_ERROR(fmt::format("expected true or false, found {0}", TypeName(*v)));
  field = v->get<bool>();
}

namespace {
template <typename I>
std::string RangeProblem(const Json& v) {
  return fmt::format("expected a whole number from {0} to {1}, found {2}", std::numeric_limits<I>::min(),
                     std::numeric_limits<I>::max(), v.is_number() ? v.dump() : TypeName(v));
}

// The wide whole-number fields differ only in their range; fail throws.
template <typename I, typename Fail>
void ReadWholeField(const Json* v, I& field, Fail&& fail) {
  if (!v) return;
  if (auto whole = WholeInRange<I>(*v))
    field = *whole;
  else
    fail(RangeProblem<I>(*v));
}
}  // namespace

// Goes through ReadWhole, which the enumeration overload shares.
void RowReader::operator()(std::string_view name, int32_t& field) { ReadWhole(name, field); }
void RowReader::operator()(std::string_view name, int64_t& field) {
  ReadWholeField(Member(json_, name), field,
                 [&](const std::string& problem) { DOGPARK_FIELD_ERROR(problem); });
}
void RowReader::operator()(std::string_view name, uint32_t& field) {
  ReadWholeField(Member(json_, name), field,
                 [&](const std::string& problem) { DOGPARK_FIELD_ERROR(problem); });
}
void RowReader::operator()(std::string_view name, uint64_t& field) {
  ReadWholeField(Member(json_, name), field,
                 [&](const std::string& problem) { DOGPARK_FIELD_ERROR(problem); });
}

// Reads at 32 bits first and then applies the limit of 255, so 256 is refused instead of wrapping
// to 0.
void RowReader::operator()(std::string_view name, uint8_t& field) {
  const Json* v = Member(json_, name);
  if (!v) return;
  auto whole = WholeInRange<uint32_t>(*v);
  // fmt prints an 8-bit range as characters, so it is spelled out.
  if (!whole || *whole > 255)
    DOGPARK_FIELD_ERROR(fmt::format("expected a whole number from 0 to 255, found {0}",
                                    v->is_number() ? v->dump() : TypeName(*v)));
  field = static_cast<uint8_t>(*whole);
}

// The result tells whether the member was present, so that the enumeration overload casts and
// stores only a value that was really read.
bool RowReader::ReadWhole(std::string_view name, int32_t& out) {
  const Json* v = Member(json_, name);
  if (!v) return false;
  auto whole = WholeInRange<int32_t>(*v);
  if (!whole) DOGPARK_FIELD_ERROR(RangeProblem<int32_t>(*v));
  out = *whole;
  return true;
}

void RowReader::operator()(std::string_view name, float& field) {
  const Json* v = Member(json_, name);
  if (!v) return;
  if (!v->is_number()) DOGPARK_FIELD_ERROR(fmt::format("expected a number, found {0}", TypeName(*v)));
  field = static_cast<float>(v->get<double>());
}

void RowReader::operator()(std::string_view name, glm::vec3& field) {
  const Json* v = Member(json_, name);
  if (!v) return;
  if (!v->is_object())
    DOGPARK_FIELD_ERROR(
        fmt::format("expected an object with \"x\", \"y\" and \"z\", found {0}", TypeName(*v)));
  // A vector that is present replaces the whole field: {"x": 2} gives (2, 0, 0), whatever y and z
  // held before.
  glm::vec3 out(0.0f);
  const char* axes[] = {"x", "y", "z"};
  for (int i = 0; i < 3; ++i) {
    auto it = v->find(axes[i]);
    if (it == v->end()) continue;
    if (!it->is_number())
      DOGPARK_FIELD_ERROR(fmt::format("\"{0}\" must be a number, found {1}", axes[i], TypeName(*it)));
    out[i] = static_cast<float>(it->get<double>());
  }
  field = out;
}

void RowReader::operator()(std::string_view name, std::vector<std::string>& field) {
  const Json* v = Member(json_, name);
  if (!v) return;
  if (!v->is_array()) DOGPARK_FIELD_ERROR(fmt::format("expected a list of text, found {0}", TypeName(*v)));
  std::vector<std::string> out;
  out.reserve(v->size());
  for (const Json& item : *v) {
    // out.size() is also the index of the current item, counted from 0, since each earlier item
    // was appended.
    if (!item.is_string())
      DOGPARK_FIELD_ERROR(fmt::format("item {0} must be text, found {1}", out.size(), TypeName(item)));
    out.push_back(item.get<std::string>());
  }
  field = std::move(out);
}

#undef DOGPARK_FIELD_ERROR

// ---- parsing a file ----

namespace detail {

void ParseRows(std::string_view table, std::string_view content, const RowSink& sink) {
  const std::string tableName(table);
  // A repeated row id would silently lose one of the two rows: refuse the file instead.
  std::unordered_set<std::string> seen;
  std::string duplicate;
  Json::parser_callback_t watchRows = [&](int depth, Json::parse_event_t event, Json& parsed) {
    // Keys at depth 1 are the row ids. Field names inside a row come at greater depth and repeat
    // from row to row, so they must not be counted.
    if (event == Json::parse_event_t::key && depth == 1 && duplicate.empty()) {
      const std::string& id = parsed.get_ref<const std::string&>();
      if (!seen.insert(id).second) duplicate = id;
    }
    // True keeps the parsed element; the callback only watches and drops nothing.
    return true;
  };
  Json root;
  try {
    root = Json::parse(content.begin(), content.end(), watchRows);
  } catch (const nlohmann::json::exception& e) {
    throw TableError(tableName, "", "", fmt::format("the file is not valid JSON ({0})", e.what()));
  }
  // Tested after the parse, so a syntax error anywhere in the file is reported ahead of a repeated
  // id.
  if (!duplicate.empty()) throw TableError(tableName, duplicate, "", "the row id appears more than once");
  if (!root.is_object())
    throw TableError(tableName, "", "",
                     fmt::format("the file must be one object of rows, found {0}", TypeName(root)));
  // ordered_json yields members as written, whereas the default json type would sort them by name
  // and lose the file's row order.
  for (auto& item : root.items()) {
    const std::string& id = item.key();
    const Json& record = item.value();
    if (!record.is_object())
      throw TableError(tableName, id, "",
                       fmt::format("a row must be an object, found {0}", TypeName(record)));
    RowReader reader(table, id, &record);
    sink(id, reader);
  }
}

void LogMissingRow(const std::string& key) { engine::Log::Error("Not ContainsKey : {0}", key); }

}  // namespace detail
}  // namespace dogpark
