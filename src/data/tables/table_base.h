#pragma once
// Design tables: the game's balance and content data, one read-only JSON file per table
// class (Table/<ClassName>.json), built once from its text and kept for the whole run.
//
// A file is one object; each member is a row, its name the row id and its value an object
// whose members are the record's fields by exact name. Member order is free, unknown
// members are ignored and a missing member leaves its field zero. Rows keep file order.
//
// Field types and their JSON form:
//   text, money text           string (money is kept as text and parsed at every read)
//   whole numbers               number without a fraction, within the field's range
//   float                       any number
//   flag                        true or false
//   enumeration                 its numeric value
//   vector                      object with the numbers "x", "y" and "z" (missing ones 0)
//   list of text                array of strings
// Anything else is a broken file: the constructor throws TableError naming the table, the
// row and the field, so that the loading screen can say exactly what to mend.
//
// Reading a row that is missing: Data() logs "Not ContainsKey : {0}" and returns the zero
// record; the typed per-row accessors of each table return their type's default silently.
// The "Common" rows of the three value tables have no default: reading one that the file
// lacks throws.
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/tables/row_map.h"
#include "engine/core/log.h"
#include "foundation/big_number.h"

namespace dogpark {

// The marker every table carries, so that the asset loader can keep them in one map.
class ITableBase {
 public:
  virtual ~ITableBase() = default;
};

// A broken table file or a bad value met while reading one. Row or field is empty when
// the fault lies above them (a file that is not JSON, a table without rows).
class TableError : public std::runtime_error {
 public:
  TableError(std::string table, std::string row, std::string field, const std::string& problem);
  const std::string& Table() const { return table_; }
  const std::string& Row() const { return row_; }
  const std::string& Field() const { return field_; }

 private:
  std::string table_, row_, field_;
};

// Money text: digits with "," group marks, at most one ".", and an optional leading sign;
// no spaces and no exponent. Exact: "1,250.5" is 2501/2. Null for anything else.
std::optional<BigNumber> ParseMoneyText(std::string_view text);

// "{0}_{1}": the row id of the level tables (level 12 of "T3" is "12_T3").
std::string LevelKey(int level, std::string_view id);

// Hands the members of one row to a record's Fields(); each call reads the member of that
// name into the field if the row has it, and throws TableError when its value does not
// fit the field.
class RowReader {
 public:
  RowReader(std::string_view table, std::string_view row, const void* json)
      : table_(table), row_(row), json_(json) {}

  void operator()(std::string_view name, std::string& field);
  void operator()(std::string_view name, bool& field);
  void operator()(std::string_view name, int32_t& field);
  void operator()(std::string_view name, int64_t& field);
  void operator()(std::string_view name, uint8_t& field);
  void operator()(std::string_view name, uint32_t& field);
  void operator()(std::string_view name, uint64_t& field);
  void operator()(std::string_view name, float& field);
  void operator()(std::string_view name, glm::vec3& field);
  void operator()(std::string_view name, std::vector<std::string>& field);
  template <typename E>
  requires std::is_enum_v<E>
  void operator()(std::string_view name, E& field) {
    int32_t raw = 0;
    if (ReadWhole(name, raw)) field = static_cast<E>(raw);
  }
  // A money field is text in the file; it is checked only when it is read as money.
  void Money(std::string_view name, std::string& field) { (*this)(name, field); }

 private:
  bool ReadWhole(std::string_view name, int32_t& out);
  std::string_view table_, row_;
  const void* json_;  // the row's JSON object
};

namespace detail {
using RowSink = std::function<void(const std::string& id, RowReader& row)>;
// Splits a table file into rows, in file order; throws TableError on a broken file.
void ParseRows(std::string_view table, std::string_view content, const RowSink& sink);
// Logs "Not ContainsKey : {0}".
void LogMissingRow(const std::string& key);
}  // namespace detail

// A table of records T. T is a plain struct of public fields with
//   template <typename V> void Fields(V& v)  calling v("Name", Name) for each field
// (v.Money(...) for money texts), in declaration order.
template <typename T>
class TableBase : public ITableBase {
 public:
  // Every row of the file, in file order. Never changed after construction.
  RowMap<T> TableData;
  // The row ids in file order, built by the first GetListID().
  mutable std::vector<std::string> ListID;

  // An empty table (no rows).
  TableBase() = default;
  explicit TableBase(std::string_view tableName) : tableName_(tableName) {}
  // Builds the rows from the file's text. tableName is the table's class name, used in
  // every error.
  TableBase(std::string_view tableName, std::string_view content) : tableName_(tableName) {
    detail::ParseRows(tableName, content, [this](const std::string& id, RowReader& row) {
      T record{};
      record.Fields(row);
      TableData.add(id, std::move(record));
    });
  }

  int Count() const { return static_cast<int>(TableData.size()); }

  // The row ids in file order. Built once and kept while it holds ids, so callers may
  // keep the reference; they never change it.
  const std::vector<std::string>& GetListID() const {
    if (ListID.empty())
      for (const auto& [id, record] : TableData) ListID.push_back(id);
    return ListID;
  }

  // A copy of row key; the zero record, with a log line, when there is none.
  T Data(const std::string& key) const {
    if (const T* row = TableData.find(key)) return *row;
    detail::LogMissingRow(key);
    return T{};
  }

  const std::string& TableName() const { return tableName_; }

 protected:
  const T* Row(const std::string& id) const { return TableData.find(id); }

  // One field of row id, or the field type's default when the row is missing.
  template <typename R>
  R Get(const std::string& id, R T::*field) const {
    const T* row = Row(id);
    return row ? row->*field : R{};
  }

  // A money field of row id parsed anew; 0 when the row is missing. A text that is not
  // money (an empty one too) throws, naming table, row and field.
  BigNumber Money(const std::string& id, std::string T::*field, std::string_view fieldName) const {
    const T* row = Row(id);
    if (!row) return BigNumber();
    return ParseMoney(row->*field, id, fieldName);
  }

  BigNumber ParseMoney(const std::string& text, const std::string& id, std::string_view fieldName) const {
    if (auto value = ParseMoneyText(text)) return *value;
    throw TableError(tableName_, id, std::string(fieldName), "\"" + text + "\" is not a money amount");
  }

  // The single row of a value table; throws when the file has none.
  const T& CommonRow(const std::string& key) const {
    if (const T* row = Row(key)) return *row;
    throw TableError(tableName_, key, "", "the table has no \"" + key + "\" row");
  }

 private:
  std::string tableName_;
};

}  // namespace dogpark
