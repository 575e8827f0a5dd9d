/*
 * Fills one page from two tables and keeps its button in step with the balance. SetData starts the
 * load, which writes the icon and texts and ends in UpdateInfo, where price and visibility are
 * worked out from the renovation count. Start registers the row with the wallet, whose changes
 * arrive in OnMoneyChange and are compared with the stored price. A press goes through DoRenovate,
 * which repeats the checks and passes the id to the renovation system.
 */
#include "ui/popups/renovate/element_renovate.h"

#include "data/state/player_data_system.h"
#include "data/tables/economy_tables.h"
#include "data/tables/localization_table.h"
#include "data/wallet/value_system.h"
#include "engine/graphics/text/font.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/assets/atlas_station.h"
#include "foundation/assets/resource_station.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "meta/renovate/renovate_system.h"

namespace dogpark {
namespace {

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}

void SetShown(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void PutDefaultFont(engine::Text* text) {
  if (!text) return;
  engine::Task<std::shared_ptr<engine::Font>> fetch = ResourceStation::LoadAsset<engine::Font>(
      eBundle::Font, LocalizationTable::DefaultFont(), sFileExtension::Font);
  // The font may arrive after the label is destroyed, so the callback holds a Ref and not the bare
  // pointer.
  engine::Ref<engine::Text> label(text);
  fetch.Then([fetch, label] {
    if (fetch.IsFaulted()) return fetch.MarkObserved();
    if (label) label->font = fetch.Result();
  });
}

}  // namespace

// The exact price is stored because OnMoneyChange and DoRenovate compare it with the balance; the
// text is only a shortened form.
void ElementRenovate::Cost(const BigNumber& value) {
  cost = value;
  SetText(TextCost, Common::BigNumberString3Digit(value));
}

// ---- set-up ----

void ElementRenovate::Start() {
  ValueSystem::Instance().RegisterMoney(this);
  registered_ = true;
  engine::Ref<ElementRenovate> self(this);
  if (ButtonRenovate)
    ButtonRenovate->onClick.AddListener([self] {
      if (self) self->DoRenovate();
    });
}

void ElementRenovate::OnDestroy() {
  // A row destroyed before Start ran was never registered, so it must not be unregistered either.
  if (registered_) ValueSystem::Instance().UnRegisterMoney(this);
}

// The type needs its dogpark:: prefix, because inside this class the plain name means the member
// PopupRenovate. The two table types are written that way for the same reason.
engine::Task<void> ElementRenovate::SetData(std::string id, dogpark::PopupRenovate* popup) {
  PopupRenovate = popup;
  return SetDataAsync(engine::Ref<ElementRenovate>(this), std::move(id));
}

engine::Task<void> ElementRenovate::SetDataAsync(engine::Ref<ElementRenovate> self, std::string id) {
  if (!self) co_return;
  // Stored ahead of the loads, so that ID() does not have to wait for the tables.
  self->id_ = id;
  std::shared_ptr<dogpark::RenovateTable> renovations =
      co_await ResourceStation::LoadJson<dogpark::RenovateTable>();
  std::shared_ptr<dogpark::LocalizationTable> texts =
      co_await ResourceStation::LoadJson<dogpark::LocalizationTable>();
  // The row may have been destroyed during either load, so nothing of it is touched before this
  // test.
  if (!self) co_return;
  self->RenovateTable = renovations;
  self->LocalizationTable = texts;
  PutDefaultFont(self->TextName);
  PutDefaultFont(self->TextInfo);
  if (renovations->CanUse(id)) {
    self->SetIcon("Icon_" + renovations->Asset(id));
    SetText(self->TextRate, "x" + std::to_string(renovations->Rate(id)));
    SetText(self->TextName, texts->LocalizationText(renovations->LocalName(id)));
    SetText(self->TextInfo, texts->LocalizationText(renovations->LocalInfo(id)));
  } else {
    self->SetIcon(HiddenIcon);
    SetText(self->TextRate, "x?");
    SetText(self->TextName, texts->LocalizationText("RenovateHide_Title"));
    SetText(self->TextInfo, texts->LocalizationText("RenovateHide_Content"));
  }
  self->UpdateInfo();
}

void ElementRenovate::SetIcon(const std::string& spriteName) {
  if (!ImageIcon) return;
  engine::Ref<engine::UiImage> image(ImageIcon);
  engine::Task<std::shared_ptr<engine::Sprite>> fetch =
      AtlasStation::GetSprite(eBundle::IconSpriteAtlas, spriteName);
  fetch.Then([fetch, image] {
    if (fetch.IsFaulted()) return fetch.MarkObserved();
    if (!image) return;
    // A sprite the atlas lacks leaves the picture empty rather than a white square.
    image->sprite = fetch.Result();
    image->color = glm::vec4(1, 1, 1, image->sprite ? 1 : 0);
  });
}

// ---- refresh ----

void ElementRenovate::UpdateInfo() {
  // The popup may refresh its rows before this one has its tables. Nothing is lost, since
  // SetDataAsync calls this method again at its end.
  if (!RenovateTable) return;
  const std::string& id = ID();
  Cost(RenovateTable->Cost(id));
  const bool offered = RenovateTable->CanUse(id);
  // Times is the renovation's place in the order. With 2 done, the one with Times 3 is still to
  // come (2 < 3); once 3 are done it no longer is, and its button goes.
  const bool toCome = PlayerDataSystem::Instance().GetRenovateTimes() < RenovateTable->Times(id);
  if (ButtonRenovate) SetShown(&ButtonRenovate->Owner(), toCome && offered);
  SetShown(ObjectImageTick, offered);
  // The price may have just changed, so the button is judged again now and not at the next change
  // of the balance.
  OnMoneyChange(ValueSystem::Instance().Money());
}

// A balance equal to the price is enough: 500 pays for 500.
void ElementRenovate::OnMoneyChange(const BigNumber& money) {
  if (ButtonRenovate) ButtonRenovate->SetInteractable(money >= cost);
}

// ---- action ----

void ElementRenovate::DoRenovate() {
  if (!RenovateTable) return;
  if (PlayerDataSystem::Instance().GetRenovateTimes() >= RenovateTable->Times(ID())) return;
  if (ValueSystem::Instance().Money() < cost) return;
  if (dogpark::RenovateSystem* renovation = GameSystem::Instance().RenovateSystem)
    renovation->DoRenovate(ID());
}

}  // namespace dogpark
