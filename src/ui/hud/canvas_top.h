#pragma once
// CanvasTop: the head-up bar at the top. It writes the money and gem counters as the wallet
// animates them, catches the flying gems on its gem icon (each one starts the gem count-up
// by its amount), opens the exchange popup from its shop button, shows the income panel
// (gate fees and trainings per minute) until a touch begins outside it, and plays the
// achievement tip once no tutorial or popup is in the way.
#include <functional>

#include <glm/vec3.hpp>

#include "data/state/cool_down_observer.h"
#include "data/state/money_per_observer.h"
#include "data/wallet/value_observers.h"
#include "engine/core/disposable.h"
#include "engine/core/routine.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/scene/physics.h"
#include "foundation/update_system.h"

namespace engine {
class Animator;
class Button;
class GraphicRaycaster;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace dogpark {

// Hands the colliders that enter its object's trigger to whoever listens.
class TriggerRelay : public engine::Component, public engine::ITriggerHandler {
 public:
  std::function<void(engine::Collider&)> onEnter;
  void OnTriggerEnter(engine::Collider& other) override {
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(engine::Collider&) override {}
};

class CanvasTop : public engine::Component,
                  public IShowMoneyObserver,
                  public IShowGemObserver,
                  public IUpdateMono,
                  public IAllMoneyPerObserver,
                  public ICoolDownObserver {
 public:
  // ---- set in the scene ----
  engine::SceneObject* Back_R = nullptr;  // a touch that begins on it keeps the panel open
  engine::Button* exchange = nullptr;     // toggles the income panel
  engine::Text* TextCoin = nullptr;
  engine::Button* Shop = nullptr;
  engine::Transform* gemIcon = nullptr;  // carries the trigger that catches flying gems
  engine::Text* TextGem = nullptr;
  engine::SceneObject* info = nullptr;  // the income panel
  engine::Text* Equipment = nullptr;    // trainings' income per minute
  engine::Text* Ticket = nullptr;       // gate income per minute
  engine::Animator* AnimatorAchievementTips = nullptr;
  // ---- taken at creation ----
  engine::GraphicRaycaster* graphicRaycaster = nullptr;
  engine::Disposable CheckAchievementCoroutine;

  // The target of flying gems.
  glm::vec3 GemPos() const;

  void OnShowMoneyChange(const BigNumber& showMoney) override;
  void OnShowGemChange(int32_t showGem) override;
  void UpdateDo() override;
  bool IsEnable() override { return Enabled(); }
  // The pump works only while the income panel is shown.
  bool IsActive() override;
  void OnAllMoneyPerChange() override;
  void OnCD(eCoolDownStateNow stateNow, std::type_index type) override;

  void OpenExchange();
  void ShowInfo();
  void RefreshDetail();
  void HideDetail();
  bool IsBack_R() const;
  bool InputCheckDown() const;
  void ObserverUpdate();
  // A collider reached the gem icon: a flying gem on it counts the shown gems up.
  void OnGemArrive(engine::Collider& other);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static engine::Task<void> RefreshDetailAsync(engine::Ref<CanvasTop> self);
  static engine::Task<void> ShowExchangeNow();
  static engine::Routine CheckAchievement(engine::Ref<CanvasTop> self);
  bool started_ = false;
};

}  // namespace dogpark
