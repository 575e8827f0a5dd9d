/*
 * Builds the exchange page under its popup and turns each row's click into a wallet exchange. The
 * popup loads one page from Awake and keeps it in UIPages, and the page in turn fills its slots
 * with rows from the cash table. After that the page is the link to the game state: gem changes
 * set which rows can be clicked, income changes rewrite the payouts. Page and rows load
 * asynchronously, so either may still be absent when Show runs, and the loops then have nothing to
 * visit.
 */
#include "ui/popups/exchange/popup_exchange.h"

#include "data/state/player_data_system.h"
#include "data/wallet/value_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/assets/resource_station.h"
#include "foundation/audio/music_system.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "foundation/pool/pool_system.h"
#include "park/effects/particle_with_text.h"
#include "services/analytics_system.h"

namespace dogpark {
namespace {

constexpr const char* CoinBurst = "ParticleCoinUI";
// The burst stands a little in front of the button, so the coins pass over the panel.
constexpr glm::vec3 BurstOffset{2, 2, 2};

// Takes the position by value, so the burst no longer depends on the row or its button once the
// fetch has begun.
engine::Task<void> BurstAt(glm::vec3 at) {
  // Named before it is awaited: the compiler mishandles temporaries inside co_await.
  engine::Task<Particle*> fetch =
      PoolSystem::Instance().Get<Particle>(eBundle::Particle, CoinBurst, sFileExtension::Prefab, nullptr);
  Particle* burst = co_await fetch;
  if (burst) burst->SetPosition(at);
}

}  // namespace

// ---- the popup ----

void PopupExchange::PopShow(PopupArgList args) {
  if (!args || args->size() != 1) {
    UIStation::RemoveAction(eUI::Exchange);
    return;
  }
  Open();
}

engine::Task<void> PopupExchange::Open() {
  PopupExchange* popup = co_await UIStation::Canvas<PopupExchange>();
  if (popup) popup->Show();
}

void PopupExchange::Awake() {
  GUIBase::Awake();
  MakePage(engine::Ref<PopupExchange>(this));
}

engine::Task<void> PopupExchange::MakePage(engine::Ref<PopupExchange> self) {
  // Awake has just passed a live popup, so the first use needs no check; after the await below the
  // popup may have been destroyed and is tested again.
  if (!self->RectTransformPageGroup) co_return;
  engine::Task<engine::SceneObject*> made =
      ResourceStation::LoadInstance(eBundle::Page, PageTemplate, &self->RectTransformPageGroup->Owner());
  engine::SceneObject* object = co_await made;
  if (!self || !object) co_return;
  PageExchange* page = object->Get<PageExchange>();
  if (!page) co_return;
  // Stored first, so later calls of the popup's Show reach the page. Init has to come before Show,
  // because Init starts the building of the rows whose payouts Show refreshes.
  self->UIPages.push_back(page);
  page->Init(1);
  page->Show();
}

void PopupExchange::Start() {
  engine::Ref<PopupExchange> self(this);
  if (ButtonX)
    ButtonX->onClick.AddListener([self] {
      if (self) self->DoClocse();
    });
}

void PopupExchange::Show() {
  ShowPopupMoveUp(PopupGroup, nullptr, 0);
  GUIBase::Show();
  for (UIPage* page : UIPages) page->Show();
  // Moves the highlight to the tab's horizontal place and leaves its height alone.
  if (RectTransformNowPage && ButtonCash) {
    auto* tab = ButtonCash->Owner().Get<engine::RectTransform>();
    if (tab) RectTransformNowPage->SetAnchoredPositionX(tab->AnchoredPosition().x);
  }
}

void PopupExchange::Hide() { SlideOutAndPark(PopupGroup, eUI::Exchange); }

void PopupExchange::DoClocse() {
  MusicSystem::Instance().PlaySound(SoundName::ButtonNo);
  GameSystem::Vibrate();
  Hide();
}

// ---- a row ----

ExchangeButton::ExchangeButton(engine::SceneObject* root, std::string productID, sExchangeData data)
    : root(root), data(data), ProductID(std::move(productID)) {
  button = UIStation::Find<engine::Button>(root, "Button");
  if (button) {
    // The listener keeps this row's address, so the row must neither move nor be copied. The page
    // holds each row by unique_ptr, and the destructor disposes the listener.
    clickListener = button->onClick.AddListener([this] { Click(); });
    // The price label may sit deep in the button's face.
    engine::SceneObject* label = button->Owner().FindDeep("Text");
    if (engine::Text* price = label ? label->Get<engine::Text>() : nullptr)
      price->text = std::to_string(this->data.CostValue);
  }
  money = UIStation::Find<engine::Text>(root, "ImageCash/TextCash");
}

void ExchangeButton::Click() {
  AnalyticsSystem::ExchangeToMoney(ProductID);
  MusicSystem::Instance().PlaySound(SoundName::GainMoney);
  GameSystem::Vibrate();
  // Disabled before the exchange, so a second click cannot slip in ahead of the new balance. The
  // gem notification then decides again through Refresh(int): at a price of 20, a balance of 30
  // enables the button and 19 leaves it off.
  if (button) button->SetInteractable(false);
  ValueSystem::Instance().ExchangeToMoney(data.CostValue, data.Minute);
  ShowParitcle();
}

void ExchangeButton::Refresh(int gem) {
  if (button) button->SetInteractable(int64_t(gem) >= int64_t(data.CostValue));
}

void ExchangeButton::Refresh() {
  if (!money) return;
  // The payout is read only if the task has already finished; nothing waits for it. An unfinished
  // or failed one leaves the old text until the next refresh, and marking it observed keeps a
  // failure from being reported as unhandled.
  engine::Task<BigNumber> payout = ValueSystem::Instance().ProfitOfExchange(data.Minute);
  if (!payout.IsDone() || payout.IsFaulted()) {
    payout.MarkObserved();
    return;
  }
  money->text = Common::BigNumberString3Digit(payout.Result());
}

void ExchangeButton::ShowParitcle() {
  if (button) BurstAt(button->GetTransform().Position() + BurstOffset);
}

// ---- the page ----

void PageExchange::Init(int index) {
  UIPage::Init(index);
  MakeRows(engine::Ref<PageExchange>(this));
}

engine::Task<void> PageExchange::MakeRows(engine::Ref<PageExchange> self) {
  std::shared_ptr<ExchangeCashTable> table = co_await ResourceStation::LoadJson<ExchangeCashTable>();
  // The page can be destroyed during the load, and without a table the slots keep their template
  // look.
  if (!self || !table) co_return;
  const std::vector<std::string>& ids = table->GetListID();
  // Destroys earlier rows first, so their listeners are off the slot buttons before new rows
  // attach theirs; otherwise one click could pay twice.
  self->exchangeBtns.clear();
  // Table rows beyond the slots are not offered; slots beyond the rows stay as they are.
  for (size_t i = 0; i < self->Cashes.size() && i < ids.size(); ++i)
    self->exchangeBtns[ids[i]] =
        std::make_unique<ExchangeButton>(self->Cashes[i], ids[i], table->Data(ids[i]));
}

void PageExchange::Start() {
  ValueSystem::Instance().RegisterGem(this);
  PlayerDataSystem::Instance().RegisterAllMoneyPer(this);
  started_ = true;
  // Applies the current balance straight away instead of leaving the buttons in their template
  // state until the next gem change.
  OnGemChange(ValueSystem::Instance().Gem());
}

void PageExchange::OnDestroy() {
  // A page destroyed before its Start never registered, so there is nothing to undo.
  if (!started_) return;
  ValueSystem::Instance().UnRegisterGem(this);
  PlayerDataSystem::Instance().UnRegisterAllMoneyPer(this);
}

void PageExchange::Show() {
  UIPage::Show();
  // Also gives another try to payouts that were not ready at an earlier refresh.
  for (auto& [id, row] : exchangeBtns) row->Refresh();
}

void PageExchange::OnGemChange(int32_t gem) {
  // Gems affect only what can be bought; the payout text depends on income and is left alone here.
  for (auto& [id, row] : exchangeBtns) row->Refresh(gem);
}

void PageExchange::OnAllMoneyPerChange() {
  for (auto& [id, row] : exchangeBtns) row->Refresh();
}

}  // namespace dogpark
