/*
 * Drives the boot from the first frame until the game takes over the screen. BootRoutine sets up
 * the services in a fixed order, pausing if the saved game needs the player's answer, then starts
 * the scene load and the preload side by side. LoadAsyncScene waits for both and passes progress
 * or a failure to the View. When the scene arrives, SceneLoaded registers this object with
 * GameSystem and blanks the main camera; OnInitialEnd restores the camera and hides the screen.
 * The routines hold a Ref to the loader, since it can be destroyed between frames.
 */
#include "foundation/boot/scene_loader_async.h"

#include <string>

#include "data/save/sl_master.h"
#include "data/settings/player_prefs_system.h"
#include "data/state/player_data_system.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/device/devices.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/assets/resource_station.h"
#include "foundation/boot/loading_view.h"
#include "foundation/boot/pre_load_system.h"
#include "foundation/dpi_system.h"
#include "foundation/game_system.h"
#include "services/notification_system.h"
#include "services/social_system.h"

namespace dogpark {

void SceneLoaderAsync::Awake() {
  PreLoadSystem = Owner().Get<dogpark::PreLoadSystem>();
  Owner().DontDestroyOnLoad();
}

void SceneLoaderAsync::Start() { engine::Runtime::Current().StartRoutine(BootRoutine(this), this); }

// The camera belongs to the park and may outlive this object, so its mask must be given back here
// too, or it would go on drawing nothing.
void SceneLoaderAsync::OnDestroy() {
  sceneLoadedHook_.Dispose();
  ShowPark();
}

engine::Routine SceneLoaderAsync::BootRoutine(engine::Ref<SceneLoaderAsync> self) {
  engine::Runtime& rt = engine::Runtime::Current();
  rt.SetTargetFrameRate(60);
  co_await engine::NextFrame();

  DpiSystem::SetDPI();
  co_await engine::NextFrame();

  if (!SocialSystem::IsInitialized()) {
    engine::Log::Info("SocialSystem.Init()");
    SocialSystem::Init();
  }
  engine::Log::Info("PlayerDataSystem.Instance.Init()");
  if (!self->LoadSavedGame()) {
    // Waits for the tap that sets savedGameReady_. Testing self as well ends the wait if the
    // loader is destroyed meanwhile.
    engine::RoutineWait untilReady = engine::WaitUntil([self] { return !self || self->savedGameReady_; });
    co_await untilReady;
  }
  PlayerPrefsSystem::SwitchLanguage();
  co_await engine::NextFrame();

  ResourceStation::Instance().Initialize();
  co_await engine::NextFrame();

  NotificationSystem::Init();
  co_await engine::NextFrame();

  if (!self) co_return;
  // The hook has to be in place before LoadAsyncScene starts, or the game scene could arrive
  // without SceneLoaded being called.
  self->sceneLoadedHook_ = rt.OnSceneLoaded([s = engine::Ref<SceneLoaderAsync>(self)](engine::Scene& scene) {
    if (s) s->SceneLoaded(scene);
  });
  co_await engine::NextFrame();

  if (!self) co_return;
  // DpiSystem::DelayInit waits for this flag before it notifies its observers.
  PlayerPrefsSystem::IsLoading(true);
  rt.StartRoutine(LoadAsyncScene(self), self.Get());
  if (self->PreLoadSystem) self->PreLoadSystem->Preload();
}

// Catches only SaveLoadError; any other exception passes on to BootRoutine. Returning false means
// that savedGameReady_ is still unset and the caller has to wait for it.
bool SceneLoaderAsync::LoadSavedGame() {
  try {
    PlayerDataSystem::Instance().Init();
    savedGameReady_ = true;
    return true;
  } catch (const SaveLoadError& e) {
    // Neither slot can be read. Nothing is overwritten until the player has been told and
    // the damaged texts are safe beside the new game.
    engine::Log::Error("The saved game could not be read: {0}", e.what());
    std::string folder = engine::Runtime::Current().Service<engine::Devices>().Device().DataFolder();
    std::string message =
        "Your saved game could not be read, so it cannot be continued.\nThe damaged save will be "
        "copied into " +
        folder + " before anything is written.\n\nTap to start a new game.";
    // Without a screen nobody can agree to a new game, so the boot stays waiting and the save is
    // left as it is.
    if (!View) {
      engine::Log::Error("No loading screen to ask on; keeping the damaged save and waiting.");
      return false;
    }
    engine::Ref<SceneLoaderAsync> self(this);
    // Runs on a later tap, hence the Ref. The ready flag comes last, so BootRoutine goes on only
    // after the reset has returned and the message has been cleared.
    View->ShowProblem(message, [self] {
      if (!self) return;
      std::vector<std::string> copies = PlayerDataSystem::Instance().ResetDamagedSave();
      for (const std::string& copy : copies) engine::Log::Info("Damaged save kept as {0}", copy);
      if (self->View) self->View->ClearProblem();
      self->savedGameReady_ = true;
    });
    return false;
  }
}

engine::Routine SceneLoaderAsync::LoadAsyncScene(engine::Ref<SceneLoaderAsync> self) {
  engine::Task<void> load = engine::Runtime::Current().LoadSceneAsync(GameSceneName);
  engine::RoutineWait untilLoaded = engine::WaitUntil([load] { return load.IsDone(); });
  co_await untilLoaded;
  if (load.IsFaulted()) load.Result();  // the failure ends this routine, in the log
  // The loop keeps running after a failure, and this flag makes it show the message once instead
  // of every frame. As no callback is passed, a tap does not dismiss it.
  bool told = false;
  while (!PreLoadSystem::Preloaded()) {
    if (self && self->View) self->View->ShowProgress(PreLoadSystem::Progress());
    if (!told && !PreLoadSystem::Failure().empty()) {
      told = true;
      if (self && self->View) self->View->ShowProblem(PreLoadSystem::Failure(), nullptr);
    }
    co_await engine::NextFrame();
  }
  if (self && self->View) self->View->ShowProgress(1);
}

void SceneLoaderAsync::SceneLoaded(engine::Scene&) {
  GameSystem::Instance().Register(this);
  // If OnInitialEnd has already run, the loading screen is gone and blanking the camera now would
  // leave the park invisible.
  if (!ended_) HideParkBehindScreen();
}

void SceneLoaderAsync::HideParkBehindScreen() {
  engine::Camera* camera = engine::Camera::Main();
  // The second test protects the saved mask: a repeated call would store the 0 written below as
  // the original, and ShowPark would then restore nothing.
  if (!camera || parkCamera_) return;
  parkCamera_ = camera;
  parkCullingMask_ = camera->cullingMask;
  camera->cullingMask = 0;
}

// May be called repeatedly: once the reference is cleared, or if the camera has been destroyed, it
// changes nothing.
void SceneLoaderAsync::ShowPark() {
  if (engine::Camera* camera = parkCamera_.Get()) camera->cullingMask = parkCullingMask_;
  parkCamera_ = nullptr;
}
void SceneLoaderAsync::SceneUnloaded(engine::Scene&) {}
void SceneLoaderAsync::ActiveSceneChanged(engine::Scene&, engine::Scene&) {}

void SceneLoaderAsync::OnInitialEnd() {
  // Set before anything else, so that a scene loaded later does not hide the park again.
  ended_ = true;
  ShowPark();
  // The screen is not shown again: its full-screen picture need not stay in memory.
  std::vector<engine::RawImage*> pictures;
  Owner().GetAllInChildren(pictures, true);
  for (engine::RawImage* picture : pictures) picture->texture = nullptr;
  if (auto* canvas = Owner().Get<engine::Canvas>()) canvas->SetEnabled(false);
  Owner().SetActive(false);
}

}  // namespace dogpark
