/*
 * Fetches the localisation table asynchronously, writes the text found by id to a label, then
 * loads a font and assigns it. The two components do this from Start with a coroutine, the free
 * functions with a continuation on the table's load. Both hold the target as a Ref and test it
 * after a wait, since the object can be gone by then. TableString stands apart and reads the
 * table's file directly.
 */
#include "data/localization/text_localization.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/tables/localization_table.h"
#include "engine/assets/asset_store.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"
#include "foundation/assets/resource_station.h"

namespace dogpark {
namespace {

constexpr const char* TtfExtension = ".ttf";
constexpr const char* AssetExtension = ".asset";

// Parameters are taken by value because they must outlive the call while the load is pending. If
// the font comes back null, the label keeps the font it has.
engine::Task<void> LabelFont(engine::Ref<engine::Text> text, std::string fontName) {
  std::shared_ptr<engine::Font> font =
      co_await ResourceStation::LoadAsset<engine::Font>(eBundle::Font, fontName, TtfExtension);
  if (text && font) text->font = font;
}

engine::Task<void> SdfFont(engine::Ref<engine::WorldText> text, std::string fontName) {
  std::shared_ptr<engine::Font> font =
      co_await ResourceStation::LoadAsset<engine::Font>(eBundle::TMFont, fontName, AssetExtension);
  if (text && font) text->font = font;
}

// Differs from SdfFont just in its target, an interface text; bundle and extension are the same.
engine::Task<void> SdfUiFont(engine::Ref<engine::Text> text, std::string fontName) {
  std::shared_ptr<engine::Font> font =
      co_await ResourceStation::LoadAsset<engine::Font>(eBundle::TMFont, fontName, AssetExtension);
  if (text && font) text->font = font;
}

}  // namespace

void TextLocalization::Start() { LoadData(this); }

engine::Task<void> TextLocalization::LoadData(engine::Ref<TextLocalization> self) {
  std::shared_ptr<LocalizationTable> table = co_await ResourceStation::LoadJson<LocalizationTable>();
  // The label may have been destroyed during the load, so none of its members may be touched
  // before this test.
  if (!self) co_return;
  self->text = table->LocalizationText(self->LocalizationID);
  std::string fontName = self->FontName.empty() ? LocalizationTable::DefaultFont() : self->FontName;
  co_await LabelFont(engine::Ref<engine::Text>(self.Get()), fontName);
}

// Fills SdfText ahead of Start, whose LoadData writes through it.
void SdfTextLocalization::Awake() { SdfText = Owner().Get<engine::WorldText>(); }

void SdfTextLocalization::Start() { LoadData(this); }

engine::Task<void> SdfTextLocalization::LoadData(engine::Ref<SdfTextLocalization> self) {
  std::shared_ptr<LocalizationTable> table = co_await ResourceStation::LoadJson<LocalizationTable>();
  // Ends here when the component is gone, or when its WorldText was not found or has been
  // destroyed.
  if (!self || !self->SdfText) co_return;
  self->SdfText->text = table->LocalizationText(self->LocalizationID);
  std::string fontName = self->FontName.empty() ? LocalizationTable::SdfDefaultFont() : self->FontName;
  co_await SdfFont(self->SdfText, fontName);
}

void Local_Text_Font(const std::string& id, engine::Text* text) {
  engine::Task<std::shared_ptr<LocalizationTable>> table = ResourceStation::LoadJson<LocalizationTable>();
  engine::Ref<engine::Text> label(text);
  // id is captured by copy, as the caller's string may be gone when the table arrives.
  table.Then([table, label, id] {
    // Result is read only past this test, so a failed load leaves the label's text and font as
    // they were.
    if (!label || table.IsFaulted()) return table.MarkObserved();
    label->text = table.Result()->LocalizationText(id);
    LabelFont(label, LocalizationTable::DefaultFont());
  });
}

void Local_SdfText_Font(const std::string& id, engine::WorldText* text) {
  engine::Task<std::shared_ptr<LocalizationTable>> table = ResourceStation::LoadJson<LocalizationTable>();
  engine::Ref<engine::WorldText> label(text);
  table.Then([table, label, id] {
    if (!label || table.IsFaulted()) return table.MarkObserved();
    label->text = table.Result()->LocalizationText(id);
    SdfFont(label, LocalizationTable::SdfDefaultFont());
  });
}

void Local_SdfUiText_Font(const std::string& id, engine::Text* text) {
  engine::Task<std::shared_ptr<LocalizationTable>> table = ResourceStation::LoadJson<LocalizationTable>();
  engine::Ref<engine::Text> label(text);
  table.Then([table, label, id] {
    if (!label || table.IsFaulted()) return table.MarkObserved();
    label->text = table.Result()->LocalizationText(id);
    SdfUiFont(label, LocalizationTable::SdfDefaultFont());
  });
}

std::string LocalizationTableEditorLoad::TableString() {
  engine::Runtime* rt = engine::Runtime::CurrentOrNull();
  if (!rt) return "";
  // The bundle path has to be relative: joining an absolute one would discard Root.
  std::filesystem::path file = std::filesystem::path(rt->Service<engine::AssetStore>().Root()) /
                               ResourceStation::BundleFullPath(eBundle::Table) / "LocalizationTable.json";
  std::ifstream in(file, std::ios::binary);
  if (!in) return "";
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace dogpark
