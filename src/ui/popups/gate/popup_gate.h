#pragma once
// PopupGate: the park's entrance gates, one row per gate in table order up to and including
// the first locked one. Above the rows, the fee each dog pays and the gates' total service
// speed; the fee follows the doubled-profit boost, also while the popup is hidden.
#include <memory>
#include <string>
#include <vector>

#include "data/state/cool_down_observer.h"
#include "engine/core/task.h"
#include "foundation/big_number.h"
#include "ui/station/gui_base.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace dogpark {

class CoolDownSystem;
class ElementGate;
class GateTable;

class PopupGate : public GUIBase, public ICoolDownObserver {
 public:
  static constexpr const char* RowTemplate = "ElementGate";
  static constexpr int FeePerFacility = 10;

  // ---- template ----
  engine::RectTransform* RectTransformPopup = nullptr;
  engine::RectTransform* ScrollContent = nullptr;  // the scroll view's content: the rows
  engine::Text* TextFee = nullptr;
  engine::Text* TextSpeed = nullptr;
  engine::Button* ButtonX = nullptr;

  // ---- state ----
  std::vector<ElementGate*> ElementGates;
  std::vector<std::string> ListGateID;

  static void PopShow(PopupArgList parameters);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Show() override;
  void Hide() override;
  void DoClose();

  engine::Task<void> Init();
  engine::Task<void> CloneElement(std::string id);
  void AddGateElement();
  void Refresh();
  void RefreshElement();
  void OnCD(eCoolDownStateNow stateNow, std::type_index type) override;

  // The fee one dog pays: unlocked facilities x 10 x the renovation rate, doubled, and
  // doubled again while the boost is active; floored.
  static BigNumber Fee(int unlockedFacilities, float renovateRate, bool boostActive);

 private:
  static engine::Task<void> InitAsync(engine::Ref<PopupGate> self);
  static engine::Task<void> CloneAsync(engine::Ref<PopupGate> self, std::string id);
  static engine::Task<void> OpenAsync();

  engine::Ref<CoolDownSystem> profitSystem_;
};

}  // namespace dogpark
