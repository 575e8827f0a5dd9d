#pragma once
// The exchange popup: gems for money. Each row of its single page pays a fixed number of
// minutes of the park's current income per minute for a gem price.
//
//   UIStation::AddToLine(eUI::Exchange, {PopupExchange::PopShow, PopupArgs{0}});
//
// The page stays registered while the popup is closed, so the rows' enabled state follows
// every gem change and their payouts every change of income.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/state/money_per_observer.h"
#include "data/tables/economy_tables.h"
#include "data/wallet/value_observers.h"
#include "engine/core/disposable.h"
#include "ui/station/gui_base.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace dogpark {

class PageExchange;

class PopupExchange : public GUIBase {
 public:
  static constexpr const char* PageTemplate = "PageExchange";

  // ---- set in the template ----
  engine::RectTransform* PopupGroup = nullptr;
  engine::RectTransform* RectTransformPageGroup = nullptr;
  engine::RectTransform* RectTransformNowPage = nullptr;  // the tab highlight
  engine::Button* ButtonCash = nullptr;                   // the page's tab; only its place is used
  engine::Button* ButtonX = nullptr;
  std::vector<UIPage*> UIPages;

  // A one-element list opens the popup; no list, or one of another length, withdraws the
  // request, since a request that never opens would hold the queue for good.
  static void PopShow(PopupArgList args);

  void Awake() override;
  void Start() override;
  void Show() override;
  void Hide() override;
  void DoClocse();

 private:
  static engine::Task<void> MakePage(engine::Ref<PopupExchange> self);
  static engine::Task<void> Open();
};

// One exchange offer on the page.
class ExchangeButton {
 public:
  engine::SceneObject* root = nullptr;
  engine::Button* button = nullptr;
  sExchangeData data;
  std::string ProductID;
  engine::Text* money = nullptr;  // what the exchange pays now
  engine::Disposable clickListener;

  ExchangeButton(engine::SceneObject* root, std::string productID, sExchangeData data);
  ExchangeButton(const ExchangeButton&) = delete;
  ExchangeButton& operator=(const ExchangeButton&) = delete;
  // The button outlives the row only if the page is built again; it then forgets the row.
  virtual ~ExchangeButton() { clickListener.Dispose(); }
  virtual void Click();
  // Enabled exactly when the balance covers the price.
  void Refresh(int gem);
  // The payout at the current income.
  void Refresh();
  void ShowParitcle();
};

class PageExchange : public UIPage, public IGemObserver, public IAllMoneyPerObserver {
 public:
  // ---- set in the template: the row slots, in display order ----
  std::vector<engine::SceneObject*> Cashes;
  std::map<std::string, std::unique_ptr<ExchangeButton>> exchangeBtns;

  void Init(int index) override;
  void Show() override;
  void OnGemChange(int32_t gem) override;
  void OnAllMoneyPerChange() override;

  void Start() override;
  void OnDestroy() override;

 private:
  static engine::Task<void> MakeRows(engine::Ref<PageExchange> self);
  bool started_ = false;
};

}  // namespace dogpark
