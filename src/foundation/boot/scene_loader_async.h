#pragma once
// The boot scene's loader: prepares the process-wide services one step a frame, then loads
// the game scene while the preload fills the caches. Its object, which carries the loading
// screen, survives the scene load and is hidden when the game root has finished its own
// start-up.
#include "engine/core/disposable.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "foundation/boot/initial.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace dogpark {

class ILoadingView;
class PreLoadSystem;

class SceneLoaderAsync : public engine::Component, public IInitialObserver {
 public:
  static constexpr const char* GameSceneName = "Game";

  engine::Ref<dogpark::PreLoadSystem> PreLoadSystem;
  ILoadingView* View = nullptr;  // set by the boot scene; may stay null in tests

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SceneLoaded(engine::Scene& scene);
  void SceneUnloaded(engine::Scene& scene);
  void ActiveSceneChanged(engine::Scene& previous, engine::Scene& next);
  void OnInitialEnd() override;

  bool Ended() const { return ended_; }

 private:
  static engine::Routine BootRoutine(engine::Ref<SceneLoaderAsync> self);
  static engine::Routine LoadAsyncScene(engine::Ref<SceneLoaderAsync> self);
  // Boot step 3: the saved game. False while an unreadable save waits for the player's tap.
  bool LoadSavedGame();

  // The park's camera, which sees nothing while the opaque loading screen covers it: the
  // park is drawn from the frame the screen goes.
  void HideParkBehindScreen();
  void ShowPark();

  engine::Disposable sceneLoadedHook_;
  engine::Ref<engine::Camera> parkCamera_;
  unsigned parkCullingMask_ = 0;
  bool savedGameReady_ = false;
  bool ended_ = false;
};

}  // namespace dogpark
