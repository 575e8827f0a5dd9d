#pragma once
// ElementRenovate: one page of the renovation popup, for one renovation: its icon, its
// multiplier ("x2"), name and description, the price on the button that starts it, and a
// tick. A renovation that is not offered yet shows as a hidden step: "Icon_Re_None", "x?"
// and a teaser, with neither button nor tick.
//
// The button shows while the renovation is still to come and offered; it can be pressed
// while the balance covers the price (the row follows the wallet for good, also while its
// popup is parked). A press hands the renovation to the game's renovation system.
#include <memory>
#include <string>

#include "data/wallet/value_observers.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "foundation/big_number.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace dogpark {

class LocalizationTable;
class PopupRenovate;
class RenovateTable;

class ElementRenovate : public engine::Component, public IMoneyObserver {
 public:
  static constexpr const char* TemplateName = "ElementRenovate";
  static constexpr const char* HiddenIcon = "Icon_Re_None";

  // ---- template ----
  engine::Text* TextRate = nullptr;
  engine::UiImage* ImageIcon = nullptr;
  engine::Text* TextName = nullptr;
  engine::Text* TextInfo = nullptr;
  engine::Button* ButtonRenovate = nullptr;
  engine::SceneObject* ObjectImageTick = nullptr;
  engine::Text* TextCost = nullptr;

  // ---- state ----
  std::shared_ptr<dogpark::RenovateTable> RenovateTable;
  std::shared_ptr<dogpark::LocalizationTable> LocalizationTable;
  dogpark::PopupRenovate* PopupRenovate = nullptr;

  const BigNumber& Cost() const { return cost; }
  // Also writes the price's text.
  void Cost(const BigNumber& value);
  const std::string& ID() const { return id_; }

  void Start() override;
  void OnDestroy() override;

  engine::Task<void> SetData(std::string id, dogpark::PopupRenovate* popup);
  // Price, button and tick for the current renovation count and balance.
  void UpdateInfo();
  void OnMoneyChange(const BigNumber& money) override;
  // The button: refuses a renovation already done and a balance below the price.
  void DoRenovate();

 private:
  static engine::Task<void> SetDataAsync(engine::Ref<ElementRenovate> self, std::string id);
  void SetIcon(const std::string& spriteName);

  BigNumber cost;
  std::string id_;
  bool registered_ = false;
};

}  // namespace dogpark
