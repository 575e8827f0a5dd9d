#pragma once
// PageUnlock: the manager's first tab, one row per facility of the training table (in
// table order; a facility marked "Lock" has none) where the player buys the next facility.
// While shown it follows money, so each row's buy button greys out when it is too dear;
// hiding stops that. Closing the popup does not hide the page.
//
// ElementUnlock: one row. Its state, judged in this order:
//   unlocked                         tick
//   more renovations needed          renovation tip (even when the prerequisite is locked)
//   prerequisite facility locked     "needs <facility>" tip
//   otherwise                        the price button, usable when money >= price
// An unlock charges the price, builds the facility in the park, counts the achievement,
// advances the tutorial, re-judges every row and asks for the rate-us popup.
#include <memory>
#include <string>
#include <vector>

#include "data/wallet/value_observers.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "foundation/big_number.h"
#include "ui/station/gui_base.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class Text;
class Transform;
class UiImage;
}  // namespace engine

namespace dogpark {

class LocalizationTable;
class TrainingTable;
class ElementUnlock;

class PageUnlock : public UIPage, public IMoneyObserver {
 public:
  engine::RectTransform* ScrollRectUnlock = nullptr;  // the list's content: rows go here
  std::shared_ptr<dogpark::TrainingTable> TrainingTable;
  std::vector<std::string> ListID;
  std::vector<ElementUnlock*> ElementUnlocks;

  // Makes the rows, each awaited before the next.
  void Init(int index) override;
  // Follows money from now on, and judges the rows against it at once.
  void Show() override;
  void Hide() override;
  void OnMoneyChange(const BigNumber& money) override;
  void UpdateAllElement();
  // The second row's unlock button (the tutorial's first buy); null with fewer rows.
  engine::Transform* TransformUnlockButton() const;
  void OnDestroy() override;

 private:
  engine::Task<void> MakeRows();
};

class ElementUnlock : public engine::Component {
 public:
  engine::UiImage* ImageIcon = nullptr;
  engine::Text* TextName = nullptr;
  engine::Button* ButtonUnlock = nullptr;
  engine::Text* TextCost = nullptr;
  engine::SceneObject* ObjectTick = nullptr;
  engine::SceneObject* ObjectTipRenovate = nullptr;
  engine::SceneObject* ObjectTipsTraining = nullptr;
  engine::Text* TextTipRenovate = nullptr;   // "needs N renovations"
  engine::Text* TextTipsTraining = nullptr;  // "needs <facility>"
  std::string ID;
  std::shared_ptr<dogpark::TrainingTable> TrainingTable;
  std::shared_ptr<dogpark::LocalizationTable> LocalizationTable;
  dogpark::PageUnlock* PageUnlock = nullptr;

  const BigNumber& Cost() const { return cost; }
  // Also writes the price text.
  void Cost(const BigNumber& value);

  engine::Task<void> SetData(std::string id, dogpark::PageUnlock* pageUnlock);
  void UpdateValue();
  void OnMoneyChange(const BigNumber& money);
  // The unlock button's handler.
  void UnlockTraining();
  // Asks for the rate-us popup unless the player has already rated.
  static void CheckShowPopupRate();
  engine::Transform* TransformUnlockButton() const;
  void Awake() override;

 private:
  BigNumber cost;
};

}  // namespace dogpark
