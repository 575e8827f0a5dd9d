/*
 * Picks the text and fonts for the run's language. Building the table from its content stores the
 * language in a service of the current run, and the text and font lookups read it back from there.
 * Font names asked for before that build are therefore the English ones. Text loads the table
 * first, so its lookup comes after the language is set.
 */
#include "data/tables/localization_table.h"

#include "data/settings/player_prefs_system.h"
#include "engine/core/runtime.h"
#include "foundation/assets/resource_station.h"

namespace dogpark {

namespace {
// The run's language lives with the run, so that a restarted game reads the device again.
struct RunLanguage {
  eLanguage value = eLanguage::EN;
};

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement that contains the mark is not
  // replaced again. The mark must not be empty: empty text is found at every position and the loop
  // would not end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}
}  // namespace

LocalizationTable::LocalizationTable(std::string_view content) : TableBase(ClassName, content) {
  if (engine::Runtime* run = engine::Runtime::CurrentOrNull())
    run->Service<RunLanguage>().value = PlayerPrefsSystem::NowLanguage();
}

// No current run and a run without a stored language both fall back to English, so callers need no
// check.
eLanguage LocalizationTable::language() {
  engine::Runtime* run = engine::Runtime::CurrentOrNull();
  RunLanguage* slot = run ? run->FindService<RunLanguage>() : nullptr;
  return slot ? slot->value : eLanguage::EN;
}

std::string LocalizationTable::LocalizationText(const std::string& id) const {
  const LocalizationData* row = Row(id);
  if (!row) return "";
  // English is the starting choice, so a language value without a case below still yields text.
  // The pointer refers to the stored row; ReplaceAll works on its own copy, leaving the marks in
  // the table.
  const std::string* text = &row->EN;
  switch (language()) {
    case eLanguage::ZH_TW:
      text = &row->ZH_TW;
      break;
    case eLanguage::ZH_CH:
      text = &row->ZH_CH;
      break;
    case eLanguage::JP:
      text = &row->JP;
      break;
    default:
      break;
  }
  return ReplaceAll(*text, RETURN, NEWLINE);
}

std::string LocalizationTable::DefaultFont() {
  switch (language()) {
    case eLanguage::ZH_TW:
    case eLanguage::JP:
      return "GenJyuuGothic-P-Bold";
    case eLanguage::ZH_CH:
      return "FZHei";
    default:
      return "MultiDisplay-Bold";
  }
}

// Groups the languages as DefaultFont does; a new language with its own font needs a case in both.
std::string LocalizationTable::SdfDefaultFont() {
  switch (language()) {
    case eLanguage::ZH_TW:
    case eLanguage::JP:
      return "GenJyuuGothic-P-Bold SDF";
    case eLanguage::ZH_CH:
      return "FZHei SDF";
    default:
      return "MultiDisplay-Bold SDF";
  }
}

// The id is taken by value because the coroutine can suspend while loading, and a reference to a
// caller's temporary might be gone by then.
engine::Task<std::string> LocalizationTable::Text(std::string localID) {
  std::shared_ptr<LocalizationTable> table = co_await ResourceStation::LoadJson<LocalizationTable>();
  co_return table->LocalizationText(localID);
}

}  // namespace dogpark
