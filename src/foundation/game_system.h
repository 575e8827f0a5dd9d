#pragma once
// The root of the game scene. It runs the game scene's start-up one step a frame once the
// boot's preload is done, owns the timed systems, holds the scene's park objects and
// canvases, and is the hub through which the rest of the game reaches them. It handles the
// app's pause, focus and quit, the back key and vibration feedback.
//
// This header only forward-declares what it holds, so that every folder may include it.
#include <vector>

#include "data/wallet/value_observers.h"
#include "engine/core/disposable.h"
#include "engine/core/routine.h"
#include "foundation/boot/initial.h"
#include "foundation/singleton.h"
#include "foundation/update_system.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace dogpark {

class GameSystem : public SingletonMono<GameSystem>, public IInitialSubject, public IUpdateMono, public IMoneyObserver {
 public:
  // Set in the scene.
  engine::Camera* CameraMain = nullptr;

  // ---- start-up observers ----
  void Register(IInitialObserver* observer) override;
  void NotifyEnd() override;

  // ---- the per-frame pump ----
  void UpdateDo() override;
  bool IsEnable() override { return Enabled(); }
  bool IsActive() override;

  void OnMoneyChange(const BigNumber& money) override;

  // Joins the park and the timed systems; called once, by the start-up.
  void Init();
  void SaveData();
  // The back key: handed to the topmost open popup.
  void EscapeDo();
  // One short vibration, unless the player switched vibration off.
  static void Vibrate();

  // The start-up's last step has run.
  bool StartupDone() const { return startupDone_; }

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  static engine::Routine Startup(engine::Ref<GameSystem> self);
  void OnResume();

  std::vector<IInitialObserver*> iniObservers;
  // Until the start-up has made its own offline check, pausing, resuming and quitting
  // neither save nor compute earnings: the close time of the last run must survive.
  bool offlineChecked_ = false;
  bool startupDone_ = false;
};

}  // namespace dogpark
