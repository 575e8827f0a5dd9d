#pragma once
// The head-up canvases around the park view other than the top bar:
//   CanvasTopRight     achievements, statistics, marketing and renovation buttons, with
//                      "On"/"Off" highlights for what the player can claim or afford;
//   CanvasRight        one button per timed offer, shown while it is offered or asked;
//   CanvasLeft         the two skip boosts' icons with their countdowns while they run;
//   CanvasBottom       the doubled-profit button with its countdown, and a shop button;
//   CanvasBottomRight  the options button.
// Every press plays the button sound and vibrates before it acts.
#include <string>

#include "data/state/cool_down_observer.h"
#include "data/wallet/value_observers.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "meta/cooldown/cd_states.h"

namespace engine {
class Animator;
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace dogpark {

class CustomGridLayout;

// The press feedback every head-up button gives.
void HudButtonFeedback();

class CanvasTopRight : public engine::Component, public IMoneyObserver {
 public:
  engine::Button* ButtonAchievements = nullptr;
  engine::Animator* AnimatorAchievements = nullptr;
  engine::Button* ButtonStatistics = nullptr;
  engine::Button* ButtonMarketing = nullptr;
  engine::Animator* AnimatorMarketing = nullptr;
  engine::Button* ButtonRenovate = nullptr;
  engine::Animator* AnimatorRenovate = nullptr;

  // Where the tutorial's hand points for the marketing step.
  engine::Transform* TransformButtonMarketing() const;

  void DoOpenAchievements();
  void DoOpenManage_Statistics();
  void DoOpenManage_Marketing();
  void DoOpenRenovate();
  // The number of achievements reached and not claimed.
  void ObserverUpdate(int count);
  void OnMoneyChange(const BigNumber& money) override;
  void CheckUpgradeCost();
  void CheckRenovateCost();

  void Start() override;
  void OnDestroy() override;

 private:
  static engine::Task<void> CheckUpgradeCostAsync(engine::Ref<CanvasTopRight> self);
  static engine::Task<void> CheckRenovateCostAsync(engine::Ref<CanvasTopRight> self);
  bool started_ = false;
};

// Plays a highlight's "On" or "Off" from its start, unless its object is hidden.
void PlayHighlight(engine::Animator* animator, bool on);

class CanvasRight : public engine::Component, public ICoolDownObserver {
 public:
  dogpark::CustomGridLayout* CustomGridLayout = nullptr;
  engine::SceneObject* Sponsor = nullptr;
  engine::Button* ButtonSponsor = nullptr;
  engine::SceneObject* Ship = nullptr;
  engine::Button* ButtonShip = nullptr;
  engine::SceneObject* SpeedUp = nullptr;
  engine::Button* ButtonSpeedUp = nullptr;
  engine::SceneObject* Gate = nullptr;
  engine::Button* ButtonGate = nullptr;

  // A press: the offer whose button has this object name is asked.
  void Click(const std::string& name);
  void OnCD(eCoolDownStateNow stateNow, std::type_index type) override;

  void Start() override;
  void OnDestroy() override;

 private:
  bool started_ = false;
};

class CanvasLeft : public engine::Component, public ICoolDownObserver, public IActiveTimeObserver {
 public:
  dogpark::CustomGridLayout* CustomGridLayout = nullptr;
  engine::SceneObject* SpeedUp = nullptr;
  engine::Text* TextSpeedUpCD = nullptr;
  engine::SceneObject* Gate = nullptr;
  engine::Text* TextGateCD = nullptr;

  void OnCD(eCoolDownStateNow stateNow, std::type_index type) override;
  void OnActTime(eCoolDownStateNow stateNow, double second, std::type_index type) override;

  void Start() override;
  void OnDestroy() override;

 private:
  bool started_ = false;
};

class CanvasBottom : public engine::Component, public ICoolDownObserver, public IActiveTimeObserver {
 public:
  engine::Text* TextX2ActTime = nullptr;
  // [0] shown while the doubled profit runs, [1] otherwise.
  engine::SceneObject* ObjectsTime[2] = {nullptr, nullptr};
  engine::Button* ButtonShop = nullptr;
  engine::Button* ButtonX2 = nullptr;

  // Always through the queue, also over an open popup.
  void ShowExchange();
  void ShowX2();
  void OnCD(eCoolDownStateNow stateNow, std::type_index type) override;
  void OnActTime(eCoolDownStateNow stateNow, double second, std::type_index type) override;

  void Start() override;
  void OnDestroy() override;

 private:
  bool started_ = false;
};

class CanvasBottomRight : public engine::Component {
 public:
  engine::Button* ButtonOption = nullptr;
  engine::Button* ButtonVipDog = nullptr;
  void ShowOption();
  void Start() override;
};

}  // namespace dogpark
