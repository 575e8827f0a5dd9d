/*
 * Fills and shows the renovation card: Awake starts loading the tables and the font in the
 * background, Show writes the name and rate from them and then starts the entry animation and
 * sound, and Hide turns the canvas off again.
 */
#include "ui/popups/renovate/popup_renovate_do.h"

#include "data/tables/economy_tables.h"
#include "data/tables/localization_table.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/assets/resource_station.h"
#include "foundation/audio/music_system.h"

namespace dogpark {

void PopupRenovateDo::Awake() {
  GUIBase::Awake();
  LoadTables(engine::Ref<PopupRenovateDo>(this));
}

engine::Task<void> PopupRenovateDo::LoadTables(engine::Ref<PopupRenovateDo> self) {
  // The results wait in locals because the popup may be destroyed during an await; self is tested
  // after the last one, before a field is written.
  std::shared_ptr<dogpark::RenovateTable> renovations =
      co_await ResourceStation::LoadJson<dogpark::RenovateTable>();
  std::shared_ptr<dogpark::LocalizationTable> texts =
      co_await ResourceStation::LoadJson<dogpark::LocalizationTable>();
  // Named before it is awaited: the compiler mishandles temporaries inside co_await.
  engine::Task<std::shared_ptr<engine::Font>> fetch = ResourceStation::LoadAsset<engine::Font>(
      eBundle::Font, LocalizationTable::DefaultFont(), sFileExtension::Font);
  std::shared_ptr<engine::Font> font = co_await fetch;
  if (!self) co_return;
  self->RenovateTable = renovations;
  self->LocalizationTable = texts;
  if (self->TextName) self->TextName->font = font;
}

void PopupRenovateDo::Show(const std::string& id) {
  // Until both tables have arrived the texts stay as they are, but the card still appears. A rate
  // that prints as 2 is shown as x2.
  if (RenovateTable && LocalizationTable) {
    if (TextName) TextName->text = LocalizationTable->LocalizationText(RenovateTable->LocalName(id));
    if (TextRate) TextRate->text = "x" + std::to_string(RenovateTable->Rate(id));
  }
  if (AnimatorRenovate) AnimatorRenovate->Play(InState, 0, 0);
  GUIBase::Show();
  if (CanvasThis) CanvasThis->SetEnabled(true);
  MusicSystem::Instance().PlaySound(SoundName::Renovate);
}

void PopupRenovateDo::Hide() {
  GUIBase::Hide();
  if (CanvasThis) CanvasThis->SetEnabled(false);
}

}  // namespace dogpark
