#pragma once
// ElementGate: one row of the gate popup. A locked gate offers its unlock; an unlocked one
// shows its speed level, dogs served per minute, the dogs in its line with a mood face, and
// a hold-to-repeat button that raises the speed level. The row keeps listening to the wallet
// and the gates while the popup is hidden, until MoveOut.
#include <memory>
#include <string>

#include "data/wallet/value_observers.h"
#include "engine/core/task.h"
#include "foundation/big_number.h"
#include "park/gate/gate_object.h"
#include "ui/widgets/auto_click.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace dogpark {

class GateSpeedTable;
class GateTable;
class LocalizationTable;
class ValueTable;

class ElementGate : public engine::Component, public IMoneyObserver, public IGateLineObserver {
 public:
  // ---- template ----
  engine::Text* TextLevel = nullptr;
  engine::UiImage* ImageEmoji = nullptr;
  engine::Text* TextNowWait = nullptr;
  engine::Text* TextCountPer = nullptr;
  engine::SceneObject* ObjectUnlockGroup = nullptr;
  engine::Button* ButtonUnlock = nullptr;
  engine::Text* TextUnlockCost = nullptr;
  engine::SceneObject* ObjectUpgradeGroup = nullptr;
  engine::Button* ButtonUpgrade = nullptr;
  engine::Text* TextUpgradeCost = nullptr;
  engine::Text* TextName = nullptr;  // the gate's number, written once by SetData

  // ---- state ----
  std::unique_ptr<AutoClick> AutoClickUpgrade;
  std::string ID;

  const BigNumber& UnlockCost() const { return unlockCost; }
  const BigNumber& UpgradeCost() const { return upgradeCost; }
  void UnlockCost(const BigNumber& value);
  void UpgradeCost(const BigNumber& value);
  // Dogs per minute while unlocked, else 0.
  float Speed() const;

  void Start() override;
  void OnDestroy() override;

  engine::Task<void> SetData(std::string id);
  void UpdateValue();
  void DoUnlock();
  void DoUpgrade(bool& isForceStop);
  // The popup appends the next gate's row / refreshes its figures, once it exists.
  static engine::Task<void> AddElement();
  static engine::Task<void> RefreshSpeed();
  void OnMoneyChange(const BigNumber& money) override;
  void OnGateLineChange(const std::string& gateID) override;
  void SetEmoji();
  void MoveOut();

  // The sprite of a line's mood: "emoji_Bar1", "emoji_Bar3" or "emoji_Bar4".
  static const char* EmojiSprite(int dogsInLine);

 private:
  static engine::Task<void> SetDataAsync(engine::Ref<ElementGate> self, std::string id);
  void Register();
  GateObject* Gates() const;

  BigNumber unlockCost, upgradeCost;
  float speed = 0;
  std::shared_ptr<GateTable> gateTable_;
  std::shared_ptr<GateSpeedTable> speedTable_;
  std::shared_ptr<ValueTable> valueTable_;
  std::shared_ptr<LocalizationTable> localizationTable_;
  engine::Ref<GateObject> gates_;
  bool registered_ = false;
};

}  // namespace dogpark
