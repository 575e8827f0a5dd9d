#pragma once
// RenovateSystem: the prestige reset. A renovation takes the whole balance, raises the
// renovation count, locks every facility and gate but the first again, drops every level
// and the marketing level back to 1, restarts the achievement records, rebuilds the park
// and changes the terrain. Gems, the permanent upgrades, the doubled-profit boost, the VIP
// dogs, the tutorial and the claimed achievements stay.
//
// It runs as a four-second routine behind the renovation overlay: the overlay shows at
// once, the reset comes at 2 s, the overlay goes at 4 s. DoingRenovate is raised for the
// whole of it; the wallet's money count and the waiting-line routines read it. The saved
// game changes in memory only; the next save stores it.
//
// Scene shape: the five terrain objects are set by the scene; as built only the first
// terrain shows.
#include <string>

#include "data/state/meta_link.h"
#include "engine/core/disposable.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace dogpark {

class RenovateSystem : public engine::Component, public IRenovationState {
 public:
  // How long the overlay stands before the reset, and after it.
  static constexpr float StepSeconds = 2.0f;

  engine::SceneObject* ObjectTerrain_Level1 = nullptr;
  engine::SceneObject* ObjectTerrain_Level2 = nullptr;
  engine::SceneObject* ObjectGate_Level2 = nullptr;
  engine::SceneObject* ObjectTerrain_Level3 = nullptr;
  engine::SceneObject* ObjectGate_Level3 = nullptr;
  engine::Disposable RunRenovateCoroutine;
  std::string ID;

  ~RenovateSystem() override;

  bool DoingRenovate() const override { return doingRenovate_; }

  // Start-up: the terrain of the saved count.
  void Init();
  // Starts the renovation of id. A request while one runs is ignored.
  void DoRenovate(const std::string& id);

  void Awake() override;
  void OnDestroy() override;

 private:
  static engine::Routine RenovateCoroutine(engine::Ref<RenovateSystem> self);
  void SetSaveData();
  void ChangeMap();
  void ClearDog();
  void ClearTraining();
  void ClearGate();
  void ClearMarketing();
  void ClearStation();
  void ClearDogCloner();
  void ClearFoodTruck();
  void ClearCDSystem();
  void RefreshPopup();
  void ShowPopupRenovateDo(bool show);

  bool doingRenovate_ = false;
};

}  // namespace dogpark
