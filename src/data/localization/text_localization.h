#pragma once
// Labels that localise themselves at their start, and the helpers that put a localised text
// and the language's font on a label. With the table and the fonts preloaded, text and font
// are set within the frame of the call.
#include <memory>
#include <string>

#include "engine/core/task.h"
#include "engine/graphics/world_text.h"
#include "engine/ui/text.h"

namespace dogpark {

// A label whose text comes from the localisation table by LocalizationID, in the
// language's label font unless FontName names another.
class TextLocalization : public engine::Text {
 public:
  std::string LocalizationID;
  std::string FontName;
  void Start() override;

 private:
  static engine::Task<void> LoadData(engine::Ref<TextLocalization> self);
};

// The same for a distance-field text standing in the world, beside it on its object.
class SdfTextLocalization : public engine::Component {
 public:
  engine::Ref<engine::WorldText> SdfText;
  std::string LocalizationID;
  std::string FontName;
  void Awake() override;
  void Start() override;

 private:
  static engine::Task<void> LoadData(engine::Ref<SdfTextLocalization> self);
};

// The text of id and the language's label font on a label; fire-and-forget.
void Local_Text_Font(const std::string& id, engine::Text* text);
// The same with the distance-field font: on world text, and on an interface text drawn
// from a distance-field font.
void Local_SdfText_Font(const std::string& id, engine::WorldText* text);
void Local_SdfUiText_Font(const std::string& id, engine::Text* text);

// The localisation table's text straight from the asset folder, for tools; "" when absent.
class LocalizationTableEditorLoad {
 public:
  static std::string TableString();
};

}  // namespace dogpark
