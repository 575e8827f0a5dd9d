#pragma once
// Every text the player reads, by text id, in four languages. The run's language is taken
// from the device settings when the table is built from its file, and stays for the run:
// the table is built once and cached, so a later change of the setting waits for the next
// start. Each language has its own label font and distance-field font.
#include <string>
#include <string_view>

#include "data/tables/table_base.h"
#include "engine/core/task.h"

namespace dogpark {

enum class eLanguage : int { EN = 0, ZH_TW = 1, ZH_CH = 2, JP = 3 };

struct LocalizationData {
  std::string EN;
  std::string ZH_TW;  // traditional Chinese
  std::string ZH_CH;  // simplified Chinese
  std::string JP;

  template <typename V>
  void Fields(V& v) {
    v("EN", EN);
    v("ZH_TW", ZH_TW);
    v("ZH_CH", ZH_CH);
    v("JP", JP);
  }
};

class LocalizationTable : public TableBase<LocalizationData> {
 public:
  static constexpr std::string_view ClassName = "LocalizationTable";
  // Texts mark line breaks with RETURN; they come out as NEWLINE.
  static inline const std::string RETURN = "[r]";
  static inline const std::string NEWLINE = "\n";

  // An empty table; the run's language is left as it is.
  LocalizationTable() : TableBase(ClassName) {}
  // Builds the rows, then fixes the run's language from the device settings.
  explicit LocalizationTable(std::string_view content);

  // The run's language: English until a table is built from text (and without a run).
  static eLanguage language();

  // The text in the run's language with every "[r]" made a line break; "" for an id the
  // table lacks.
  std::string LocalizationText(const std::string& id) const;
  // The stored text of one language, "[r]" untouched; "" for a missing id.
  std::string TextEN(const std::string& id) const { return Get(id, &LocalizationData::EN); }
  std::string TextZH_TW(const std::string& id) const { return Get(id, &LocalizationData::ZH_TW); }
  std::string TextZH_CH(const std::string& id) const { return Get(id, &LocalizationData::ZH_CH); }
  std::string TextJA(const std::string& id) const { return Get(id, &LocalizationData::JP); }

  // The language's label font (group Font, ".ttf") and distance-field font (group
  // TMFont, ".asset").
  static std::string DefaultFont();
  static std::string SdfDefaultFont();
  // Loads the table (once per run) and gives the text of localID.
  static engine::Task<std::string> Text(std::string localID);
};

}  // namespace dogpark
