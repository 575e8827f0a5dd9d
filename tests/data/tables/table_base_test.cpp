/*
 * Checks the loading and lookup rules of TableBase through a small table with one field of each
 * supported kind. Loading matches JSON members to the names given in Fields and rejects wrong
 * types, out-of-range numbers and duplicate rows with a TableError. Money is the exception: it is
 * kept as text and parsed at each read. For unknown ids the accessors return defaults, whereas a
 * common row that is absent throws.
 */
#include "data/tables/table_base.h"

#include <gtest/gtest.h>

#include "data/tables/log_capture.h"

using namespace dogpark;

namespace {

enum class eKind : int { None = 0, One = 1, Two = 2 };

// One field of every kind a table file can hold.
struct KitData {
  std::string Name;
  std::string Price;
  bool On = false;
  int32_t I32 = 0;
  int64_t I64 = 0;
  uint8_t U8 = 0;
  uint32_t U32 = 0;
  uint64_t U64 = 0;
  float F = 0;
  eKind Kind = eKind::None;
  glm::vec3 Pos{0.0f};
  std::vector<std::string> Links;

  template <typename V>
  void Fields(V& v) {
    v("Name", Name);
    // Money goes through its own call, because as a plain string field its text could not be told
    // apart from a name.
    v.Money("Price", Price);
    v("On", On);
    v("I32", I32);
    v("I64", I64);
    v("U8", U8);
    v("U32", U32);
    v("U64", U64);
    v("F", F);
    v("Kind", Kind);
    v("Pos", Pos);
    v("Links", Links);
  }
};

class KitTable : public TableBase<KitData> {
 public:
  static constexpr std::string_view ClassName = "KitTable";
  static inline const std::string CommonKey = "Common";
  KitTable() : TableBase(ClassName) {}
  explicit KitTable(std::string_view content) : TableBase(ClassName, content) {}
  std::string Name(const std::string& id) const { return Get(id, &KitData::Name); }
  int I32(const std::string& id) const { return Get(id, &KitData::I32); }
  // The field name is passed along so that a parse error can report it; the member pointer alone
  // carries no name.
  BigNumber Price(const std::string& id) const { return Money(id, &KitData::Price, "Price"); }
  int CommonI32() const { return CommonRow(CommonKey).I32; }
};

}  // namespace

TEST(TableBase, FillsRecordsByExactNameInFileOrder) {
  KitTable t(R"({
    "b": {"Links": ["x", "y"], "Name": "bee", "On": true, "I32": -7, "I64": 9000000000,
          "U8": 255, "U32": 4000000000, "U64": 18000000000000000000, "F": 0.1, "Kind": 2,
          "Pos": {"x": 1.5, "z": -2}, "Price": "1,250.5", "Unknown": {"deep": [1]}},
    "a": {"name": "lower case is another member", "I32": 5.0},
    "A": {}
  })");
  ASSERT_EQ(t.Count(), 3);
  EXPECT_EQ(t.GetListID(), (std::vector<std::string>{"b", "a", "A"}));
  KitData b = t.Data("b");
  EXPECT_EQ(b.Name, "bee");
  EXPECT_TRUE(b.On);
  EXPECT_EQ(b.I32, -7);
  EXPECT_EQ(b.I64, 9000000000);
  EXPECT_EQ(b.U8, 255);
  EXPECT_EQ(b.U32, 4000000000u);
  // This value lies above the signed 64-bit maximum of about 9.2e18, so it survives only if read
  // as unsigned.
  EXPECT_EQ(b.U64, 18000000000000000000u);
  EXPECT_EQ(b.F, 0.1f);
  EXPECT_EQ(b.Kind, eKind::Two);
  // The file gives no y, and an absent component stays 0.
  EXPECT_EQ(b.Pos, glm::vec3(1.5f, 0.0f, -2.0f));
  EXPECT_EQ(b.Links, (std::vector<std::string>{"x", "y"}));
  // The comma only groups digits: 1250.5 is exactly 2501/2, with no floating-point rounding.
  EXPECT_EQ(t.Price("b"), BigNumber::Fraction(2501, 2));
  // Members match only by exact name; a whole number may carry ".0".
  EXPECT_EQ(t.Name("a"), "");
  EXPECT_EQ(t.I32("a"), 5);
  EXPECT_EQ(t.Name("A"), "");
}

TEST(TableBase, EmptyFileGivesEmptyTableWithDefaults) {
  LogCapture log;
  KitTable t("{}");
  EXPECT_EQ(t.Count(), 0);
  EXPECT_TRUE(t.GetListID().empty());
  // Data reports an unknown id as an error line and still returns a default record.
  KitData zero = t.Data("Nope");
  EXPECT_EQ(log.errors, (std::vector<std::string>{"Not ContainsKey : Nope"}));
  EXPECT_EQ(zero.Name, "");
  EXPECT_EQ(zero.I64, 0);
  EXPECT_EQ(zero.Kind, eKind::None);
  EXPECT_EQ(zero.Pos, glm::vec3(0.0f));
  EXPECT_TRUE(zero.Links.empty());
  // Typed accessors default silently, money included.
  EXPECT_EQ(t.Name("Nope"), "");
  EXPECT_EQ(t.Price("Nope"), BigNumber(0));
  // Still the single line from Data, which shows that the accessors above logged nothing.
  EXPECT_EQ(log.errors.size(), 1u);
  EXPECT_THROW(t.CommonI32(), TableError);
}

TEST(TableBase, ListIdIsOneKeptListOnceItHoldsIds) {
  KitTable t(R"({"z": {}, "y": {}})");
  // The address is compared, so callers can rely on repeated calls returning the same list without
  // rebuilding it.
  const auto* first = &t.GetListID();
  EXPECT_EQ(first, &t.GetListID());
  EXPECT_EQ(*first, (std::vector<std::string>{"z", "y"}));
}

TEST(TableBase, CommonRowIsCaseSensitive) {
  KitTable lower(R"({"common": {"I32": 3}})");
  EXPECT_THROW(lower.CommonI32(), TableError);
  KitTable proper(R"({"Common": {"I32": 3}})");
  EXPECT_EQ(proper.CommonI32(), 3);
}

TEST(TableBase, MoneyTextIsParsedAtEveryRead) {
  // A sign, grouping commas and one decimal point are accepted. Empty text, spaces, exponents, a
  // second point and a point without digits are errors.
  struct Case {
    const char* text;
    std::optional<BigNumber> value;
  } cases[] = {
      {"1,000", BigNumber(1000)}, {"0.25", BigNumber::Fraction(1, 4)},
      {"-3", BigNumber(-3)},      {"1,250.5", BigNumber::Fraction(2501, 2)},
      {"+7", BigNumber(7)},       {"", std::nullopt},
      {" 12", std::nullopt},      {"1e5", std::nullopt},
      {"1.2.3", std::nullopt},    {"abc", std::nullopt},
      {".", std::nullopt},
  };
  for (const Case& c : cases) {
    std::string file = std::string(R"({"r": {"Price": ")") + c.text + R"("}})";
    KitTable t(file);  // money is not checked while loading
    if (c.value) {
      EXPECT_EQ(t.Price("r"), *c.value) << c.text;
    } else {
      try {
        // Reaching the line after this call means that the bad text was accepted.
        t.Price("r");
        ADD_FAILURE() << "no error for \"" << c.text << "\"";
      } catch (const TableError& e) {
        EXPECT_EQ(e.Table(), "KitTable");
        EXPECT_EQ(e.Row(), "r");
        EXPECT_EQ(e.Field(), "Price");
      }
    }
  }
}

TEST(TableBase, BrokenFilesNameTableRowAndField) {
  // The error is as precise as the fault allows. A bad value names row and field, for example
  // 2147483648, one above the int32 maximum, or 256 in a uint8_t. A row that is no object or
  // appears twice names only the row, and a file that is not an object of rows names neither.
  struct Case {
    const char* file;
    const char* row;
    const char* field;
  } cases[] = {
      {R"({"r": {"I32": "5"}})", "r", "I32"},
      {R"({"r": {"I32": 1.5}})", "r", "I32"},
      {R"({"r": {"I32": 2147483648}})", "r", "I32"},
      {R"({"r": {"U8": 256}})", "r", "U8"},
      {R"({"r": {"U32": -1}})", "r", "U32"},
      {R"({"r": {"U64": -1}})", "r", "U64"},
      {R"({"r": {"F": "0.5"}})", "r", "F"},
      {R"({"r": {"On": 1}})", "r", "On"},
      {R"({"r": {"Name": 5}})", "r", "Name"},
      {R"({"r": {"Price": 100}})", "r", "Price"},
      {R"({"r": {"Kind": 1.5}})", "r", "Kind"},
      {R"({"r": {"Pos": [1, 2, 3]}})", "r", "Pos"},
      {R"({"r": {"Pos": {"x": "1"}}})", "r", "Pos"},
      {R"({"r": {"Links": "x"}})", "r", "Links"},
      {R"({"r": {"Links": ["x", 2]}})", "r", "Links"},
      {R"({"r": {"Name": null}})", "r", "Name"},
      {R"({"ok": {}, "r": 5})", "r", ""},
      {R"({"r": {}, "r": {"I32": 1}})", "r", ""},
      {R"([{"r": {}}])", "", ""},
      {R"({"r": {})", "", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    try {
      KitTable t(c.file);
      ADD_FAILURE() << "accepted " << c.file;
    } catch (const TableError& e) {
      EXPECT_EQ(e.Table(), "KitTable") << c.file;
      EXPECT_EQ(e.Row(), c.row) << c.file;
      EXPECT_EQ(e.Field(), c.field) << c.file;
      // The message must contain the table name too, since a log may show nothing but what().
      EXPECT_NE(std::string(e.what()).find("KitTable"), std::string::npos) << e.what();
    }
  }
}
