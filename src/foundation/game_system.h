#pragma once
// The root of the game scene. It runs the game scene's start-up one step a frame once the
// boot's preload is done, owns the timed systems, holds the scene's park objects and
// canvases, and is the hub through which the rest of the game reaches them. It handles the
// app's pause, focus and quit, the back key and vibration feedback.
//
// This header only forward-declares what it holds, so that every folder may include it.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "data/wallet/value_observers.h"
#include "engine/core/disposable.h"
#include "engine/core/routine.h"
#include "foundation/boot/initial.h"
#include "foundation/keyed_list.h"
#include "foundation/singleton.h"
#include "foundation/update_system.h"
#include "meta/tutorial/tutorial_system.h"
#include "ui/station/ui_open_observer.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace engine

namespace dogpark {

class MarketingAdsSystem;
class OfflineSystem;
class TrainingSkipSystem;
class GateSkipSystem;
class BonusDogSystem;
class SponsorSystem;
class Profit2XSystem;
class Profit2XGemSystem;
class CameraDrag;
class DogCloner;
class GateObject;
class TrainingBaseObject;
class TrainingObject;
class FoodTruckObject;
class FoodTruckManager;
class StationObject;
class ShipObject;
class HelicopterObject;
class CanvasMain;
class VipDogManager;
class RenovateSystem;

class GameSystem : public SingletonMono<GameSystem>,
                   public IInitialSubject,
                   public IUpdateMono,
                   public IMoneyObserver,
                   public IUIOpenObserver,
                   public ITutorialHost {
 public:
  GameSystem();
  ~GameSystem() override;

  // ---- set in the scene ----
  engine::Camera* CameraMain = nullptr;
  dogpark::CameraDrag* CameraDrag = nullptr;
  dogpark::DogCloner* DogCloner = nullptr;
  dogpark::GateObject* GateObject = nullptr;
  dogpark::TrainingBaseObject* TrainingBaseObject = nullptr;
  dogpark::FoodTruckManager* FoodTruckManager = nullptr;
  engine::SceneObject* GoldDog = nullptr;
  dogpark::StationObject* StationObject = nullptr;
  dogpark::ShipObject* ShipObject = nullptr;
  dogpark::HelicopterObject* HelicopterObject = nullptr;
  dogpark::CanvasMain* CanvasMain = nullptr;
  dogpark::VipDogManager* VipDogManager = nullptr;
  dogpark::RenovateSystem* RenovateSystem = nullptr;

  // The parent of every visitor dog: the delivery car's own transform.
  static engine::Transform& DogParent();
  // The live training facilities by id, in the order they were built.
  static KeyedList<std::string, TrainingObject*>& TrainingObjects();
  static std::string FirstTrainingID();
  // The live food trucks by id: the truck manager's.
  static KeyedList<std::string, dogpark::FoodTruckObject*>& FoodTruckObject();
  // The first truck's id; ask only while a truck stands.
  static std::string FirstFoodTruckID();

  // The timed systems, owned for the run.
  static dogpark::MarketingAdsSystem& MarketingAdsSystem();
  static dogpark::OfflineSystem& OfflineSystem();
  static dogpark::TrainingSkipSystem& TrainingSkipSystem();
  static dogpark::GateSkipSystem& GateSkipSystem();
  static dogpark::BonusDogSystem& BonusDogSystem();
  static dogpark::SponsorSystem& SponsorSystem();
  static dogpark::Profit2XSystem& Profit2XSystem();
  static dogpark::Profit2XGemSystem& Profit2XGemSystem();

  // ---- switches the tutorial uses ----
  void ShowCanvasMain(bool show) override;
  void ShowCanvasTop(bool show) override;
  void CanvasMainEnableGraphicRaycaster(bool enable);
  // Where flying gems go: the world position of the top bar's gem icon (the origin while
  // the scene has no head-up canvases).
  static glm::vec3 GemPos();
  // The head-up marketing button, where the tutorial points; null without the canvases.
  engine::Transform* TransformButtonMarketing();
  // The camera moves to a point, follows an object, or is given back to the player.
  void CameraFollow(glm::vec3 clonePos);
  void CameraFollow(engine::Transform* followTarget);
  void Camera_Idle();
  // Which world layers take taps through the main camera's ray caster.
  void SetEventMask(unsigned layerMask) override;

  // ---- start-up observers ----
  void Register(IInitialObserver* observer) override;
  void NotifyEnd() override;

  // ---- the per-frame pump ----
  void UpdateDo() override;
  bool IsEnable() override { return Enabled(); }
  bool IsActive() override;

  void OnMoneyChange(const BigNumber& money) override;
  // While any popup is open or waiting, the park camera neither pans nor zooms.
  void SwitchObserver(bool haveAnyPopupOpen) override;

  // Brings the loaded game's levels within the tables, before anything reads them.
  static void FitSavedGame();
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

  std::unique_ptr<dogpark::MarketingAdsSystem> marketingAdsSystem;
  std::unique_ptr<dogpark::OfflineSystem> offlineSystem;
  std::unique_ptr<dogpark::TrainingSkipSystem> trainingSkipSystem;
  std::unique_ptr<dogpark::GateSkipSystem> gateSkipSystem;
  std::unique_ptr<dogpark::BonusDogSystem> bonusDogSystem;
  std::unique_ptr<dogpark::SponsorSystem> sponsorSystem;
  std::unique_ptr<dogpark::Profit2XSystem> profit2XSystem;
  std::unique_ptr<dogpark::Profit2XGemSystem> profit2XGemSystem;
  std::vector<IInitialObserver*> iniObservers;
  // Stand-ins while the scene holds no training park or trucks (tests of single parts).
  KeyedList<std::string, TrainingObject*> noTrainingObjects_;
  // Stands in for the truck manager's map in a scene without one.
  KeyedList<std::string, dogpark::FoodTruckObject*> noFoodTruckObjects_;
  // Until the start-up has made its own offline check, pausing, resuming and quitting
  // neither save nor compute earnings: the close time of the last run must survive.
  bool offlineChecked_ = false;
  bool startupDone_ = false;
};

}  // namespace dogpark
