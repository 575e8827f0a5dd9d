/*
 * Builds the pages once and keeps them between showings. Awake starts Init, which loads the table
 * and clones a row for each renovation within reach; each row then fills itself. Show picks the
 * page from the renovation count and the balance, and the arrows follow the scroll position. Rows
 * are appended in the order of ListRenovateID, so the number of rows is also the index of the next
 * id to clone, which AddElementRenovate relies on.
 */
#include "ui/popups/renovate/popup_renovate.h"

#include "data/state/player_data_system.h"
#include "data/tables/economy_tables.h"
#include "data/wallet/value_system.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "foundation/assets/resource_station.h"
#include "foundation/audio/music_system.h"
#include "foundation/game_system.h"
#include "ui/popups/renovate/element_renovate.h"
#include "ui/widgets/scroll_snap.h"

namespace dogpark {
namespace {

void SetShown(engine::Button* button, bool shown) {
  if (button) button->Owner().SetActive(shown);
}

// Skips a button the template lacks. The action receives the popup only while the Ref is alive, so
// a late click cannot reach a destroyed one.
template <typename F>
void Bind(engine::Button* button, engine::Ref<PopupRenovate> self, F action) {
  if (!button) return;
  button->onClick.AddListener([self, action] {
    if (self) action(*self);
  });
}

}  // namespace

// ---- opening ----

void PopupRenovate::PopShow(PopupArgList) { Open(); }

engine::Task<void> PopupRenovate::Open() {
  PopupRenovate* popup = co_await UIStation::Canvas<PopupRenovate>();
  if (!popup) {
    // Without a popup nothing could ever finish the request, so it is withdrawn here.
    UIStation::RemoveAction(eUI::Renovate);
    co_return;
  }
  popup->Show();
}

// ---- set-up ----

void PopupRenovate::Awake() {
  GUIBase::Awake();
  Init(engine::Ref<PopupRenovate>(this));
  if (ScrollSnapRenovate) {
    engine::Ref<PopupRenovate> self(this);
    // Keeps the arrows right while the player drags, when neither DoNext nor DoPref runs.
    ScrollSnapRenovate->onValueChanged.AddListener([self](glm::vec2) {
      if (self) self->ShowArrowButton();
    });
  }
}

void PopupRenovate::Start() {
  engine::Ref<PopupRenovate> self(this);
  Bind(ButtonNext, self, [](PopupRenovate& p) { p.DoNext(); });
  Bind(ButtonPref, self, [](PopupRenovate& p) { p.DoPref(); });
  Bind(ButtonX, self, [](PopupRenovate& p) { p.DoClose(); });
}

engine::Task<void> PopupRenovate::Init(engine::Ref<PopupRenovate> self) {
  std::shared_ptr<dogpark::RenovateTable> table =
      co_await ResourceStation::LoadJson<dogpark::RenovateTable>();
  if (!self || !table) co_return;
  self->RenovateTable = table;
  self->ListRenovateID = table->GetListID();
  // The renovations done and the next one.
  const int done = PlayerDataSystem::Instance().GetRenovateTimes();
  const std::vector<std::string> ids = self->ListRenovateID;
  // With 2 done, the ids with Times 1, 2 and 3 pass (0, 1 and 2 are at most 2) and Times 4 does
  // not, which leaves three pages.
  for (const std::string& id : ids)
    if (table->Times(id) - 1 <= done) self->CloneElement(id);
  // Called once the rows are in place; RefreshElement does the same after it adds one.
  if (self->ScrollSnapRenovate) self->ScrollSnapRenovate->Init();
}

void PopupRenovate::CloneElement(const std::string& id) {
  // Without scroll content the row is hung under the popup itself.
  engine::SceneObject* parent =
      ScrollSnapRenovate && ScrollSnapRenovate->content ? &ScrollSnapRenovate->content->Owner() : &Owner();
  engine::Task<ElementRenovate*> made =
      UIStation::LoadElement<ElementRenovate>(ElementRenovate::TemplateName, parent);
  // The row template is preloaded, so the row is there at once.
  if (!made.IsDone() || made.IsFaulted()) {
    if (made.IsFaulted()) made.MarkObserved();
    engine::Log::Error("{0} is not loaded", ElementRenovate::TemplateName);
    return;
  }
  ElementRenovate* row = made.Result();
  if (!row) return;
  row->Owner().SetName(id);
  // The returned task is not awaited: the row writes its texts when its tables have arrived.
  row->SetData(id, this);
  ElementRenovates.push_back(row);
}

// With 3 rows the next id is ListRenovateID[3], the fourth. When every id has a row, nothing is
// added.
void PopupRenovate::AddElementRenovate() {
  if (ElementRenovates.size() < ListRenovateID.size()) CloneElement(ListRenovateID[ElementRenovates.size()]);
}

// Existing rows only need new prices and buttons; the added row is filled by SetData. It has to be
// added before the scroll view is set up again.
void PopupRenovate::RefreshElement() {
  for (ElementRenovate* row : ElementRenovates) row->UpdateInfo();
  AddElementRenovate();
  if (ScrollSnapRenovate) ScrollSnapRenovate->Init();
  Hide();
}

// ---- pages ----

void PopupRenovate::MoveToPage() {
  if (!ScrollSnapRenovate || !RenovateTable) return;
  int index = ScrollSnapRenovate->NowIndex();
  const int done = PlayerDataSystem::Instance().GetRenovateTimes();
  const BigNumber& money = ValueSystem::Instance().Money();
  for (int i = 0; i < int(ElementRenovates.size()); ++i) {
    const ElementRenovate& row = *ElementRenovates[size_t(i)];
    const int times = RenovateTable->Times(row.ID());
    if (done == times) index = i;
    if (done >= times - 1 && money >= row.Cost() && RenovateTable->CanUse(row.ID())) index = i;
  }
  ScrollSnapRenovate->TurnToIndex(index, false);
}

void PopupRenovate::ShowArrowButton() {
  const int now = ScrollSnapRenovate ? ScrollSnapRenovate->NowIndex() : 0;
  // The cast to int matters for an empty list: 0 - 1 gives -1 and the arrow is hidden, where the
  // unsigned size would wrap to a huge number. With 3 rows the arrow goes at index 2.
  SetShown(ButtonNext, now < int(ElementRenovates.size()) - 1);
  SetShown(ButtonPref, now > 0);
}

void PopupRenovate::DoNext() {
  // The limit is tested again here, so a press cannot turn past the last page even if the arrow is
  // still visible.
  if (!ScrollSnapRenovate || ScrollSnapRenovate->NowIndex() >= int(ElementRenovates.size()) - 1) return;
  MusicSystem::Instance().PlaySound(SoundName::ButtonYes);
  GameSystem::Vibrate();
  ScrollSnapRenovate->TurnToIndex(ScrollSnapRenovate->NowIndex() + 1, true);
}

void PopupRenovate::DoPref() {
  if (!ScrollSnapRenovate || ScrollSnapRenovate->NowIndex() <= 0) return;
  MusicSystem::Instance().PlaySound(SoundName::ButtonYes);
  GameSystem::Vibrate();
  ScrollSnapRenovate->TurnToIndex(ScrollSnapRenovate->NowIndex() - 1, true);
}

void PopupRenovate::DoClose() {
  MusicSystem::Instance().PlaySound(SoundName::ButtonNo);
  GameSystem::Vibrate();
  Hide();
}

// ---- show and hide ----

void PopupRenovate::Show() {
  ShowPopupMoveUp(PopupGroup, nullptr, 0);
  GUIBase::Show();
  MoveToPage();
  // The arrows read the current page, so this follows MoveToPage. The direct call also covers a
  // showing in which the page does not change.
  ShowArrowButton();
}

void PopupRenovate::Hide() { SlideOutAndPark(PopupGroup, eUI::Renovate); }

}  // namespace dogpark
