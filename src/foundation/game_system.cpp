#include "foundation/game_system.h"

#include <algorithm>

#include "data/settings/player_prefs_system.h"
#include "data/state/cached_table.h"
#include "data/state/player_data_system.h"
#include "data/state/saved_game_limits.h"
#include "data/tables/economy_tables.h"
#include "data/tables/park_tables.h"
#include "data/tables/training_tables.h"
#include "data/wallet/value_system.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/device/devices.h"
#include "engine/ui/event_system.h"
#include "foundation/audio/music_system.h"
#include "foundation/boot/pre_load_system.h"
#include "foundation/dpi_system.h"
#include "meta/achievement/achievement_manager.h"
#include "meta/boost/marketing_ads_system.h"
#include "meta/boost/profit2x_gem_system.h"
#include "meta/boost/profit2x_system.h"
#include "meta/offers/bonus_dog_system.h"
#include "meta/offers/skip_systems.h"
#include "meta/offers/sponsor_system.h"
#include "meta/offline/offline_system.h"
#include "meta/renovate/renovate_system.h"
#include "meta/tutorial/tutorial_actions.h"
#include "park/camera/camera_drag.h"
#include "park/dog/dog_cloner.h"
#include "park/food_truck/food_truck_manager.h"
#include "park/gate/gate_object.h"
#include "park/helicopter/helicopter_object.h"
#include "park/ship/ship_object.h"
#include "park/station/station_object.h"
#include "park/training/training_base_object.h"
#include "park/vip/vip_dog_manager.h"
#include "services/ads_system.h"
#include "services/notification_system.h"
#include "ui/hud/canvas_main.h"
#include "ui/hud/side_canvases.h"
#include "ui/station/ui_station.h"

namespace dogpark {

namespace {
constexpr int VibrateMilliseconds = 10;
}

// Created in this order.
GameSystem::GameSystem()
    : marketingAdsSystem(std::make_unique<dogpark::MarketingAdsSystem>()),
      offlineSystem(std::make_unique<dogpark::OfflineSystem>()),
      trainingSkipSystem(std::make_unique<dogpark::TrainingSkipSystem>()),
      gateSkipSystem(std::make_unique<dogpark::GateSkipSystem>()),
      bonusDogSystem(std::make_unique<dogpark::BonusDogSystem>()),
      sponsorSystem(std::make_unique<dogpark::SponsorSystem>()),
      profit2XSystem(std::make_unique<dogpark::Profit2XSystem>()),
      profit2XGemSystem(std::make_unique<dogpark::Profit2XGemSystem>()) {}

GameSystem::~GameSystem() = default;

dogpark::MarketingAdsSystem& GameSystem::MarketingAdsSystem() { return *Instance().marketingAdsSystem; }
dogpark::OfflineSystem& GameSystem::OfflineSystem() { return *Instance().offlineSystem; }
dogpark::TrainingSkipSystem& GameSystem::TrainingSkipSystem() { return *Instance().trainingSkipSystem; }
dogpark::GateSkipSystem& GameSystem::GateSkipSystem() { return *Instance().gateSkipSystem; }
dogpark::BonusDogSystem& GameSystem::BonusDogSystem() { return *Instance().bonusDogSystem; }
dogpark::SponsorSystem& GameSystem::SponsorSystem() { return *Instance().sponsorSystem; }
dogpark::Profit2XSystem& GameSystem::Profit2XSystem() { return *Instance().profit2XSystem; }
dogpark::Profit2XGemSystem& GameSystem::Profit2XGemSystem() { return *Instance().profit2XGemSystem; }

engine::Transform& GameSystem::DogParent() { return Instance().DogCloner->GetTransform(); }

KeyedList<std::string, TrainingObject*>& GameSystem::TrainingObjects() {
  GameSystem& game = Instance();
  return game.TrainingBaseObject ? game.TrainingBaseObject->TrainingObjects : game.noTrainingObjects_;
}

std::string GameSystem::FirstTrainingID() {
  const auto& facilities = TrainingObjects();
  return facilities.empty() ? std::string() : facilities.at(0).first;
}

KeyedList<std::string, dogpark::FoodTruckObject*>& GameSystem::FoodTruckObject() {
  GameSystem& game = Instance();
  return game.FoodTruckManager ? game.FoodTruckManager->FoodTruckObjects : game.noFoodTruckObjects_;
}

std::string GameSystem::FirstFoodTruckID() {
  const auto& trucks = FoodTruckObject();
  return trucks.empty() ? std::string() : trucks.at(0).first;
}

void GameSystem::ShowCanvasMain(bool show) {
  if (CanvasMain) CanvasMain->ShowCanvasMain(show);
}
void GameSystem::ShowCanvasTop(bool show) {
  if (CanvasMain) CanvasMain->ShowCanvasTop(show);
}
void GameSystem::CanvasMainEnableGraphicRaycaster(bool enable) {
  if (CanvasMain) CanvasMain->EnableGraphicRaycaster(enable);
}
glm::vec3 GameSystem::GemPos() {
  dogpark::CanvasMain* canvas = Instance().CanvasMain;
  return canvas ? canvas->GemPos() : glm::vec3(0);
}
engine::Transform* GameSystem::TransformButtonMarketing() {
  if (!CanvasMain || !CanvasMain->CanvasTopRight()) return nullptr;
  return CanvasMain->CanvasTopRight()->TransformButtonMarketing();
}

void GameSystem::SetEventMask(unsigned layerMask) {
  engine::Runtime::Current().Service<engine::EventSystem>().worldEventMask = layerMask;
}

void GameSystem::Register(IInitialObserver* observer) {
  if (std::find(iniObservers.begin(), iniObservers.end(), observer) == iniObservers.end())
    iniObservers.push_back(observer);
}

void GameSystem::NotifyEnd() {
  for (size_t i = 0; i < iniObservers.size(); ++i) iniObservers[i]->OnInitialEnd();
}

bool GameSystem::IsActive() { return Owner().ActiveSelf(); }

void GameSystem::Start() { engine::Runtime::Current().StartRoutine(Startup(this), this); }

engine::Routine GameSystem::Startup(engine::Ref<GameSystem> self) {
  while (!PreLoadSystem::Preloaded()) co_await engine::NextFrame();
  if (!self) co_return;
  FitSavedGame();
  TutorialSystem::Instance().SetHost(self.Get());
  TutorialSystem::Instance().SetActions(&TutorialActions::Instance());
  TutorialSystem::Instance().Initialize(PlayerDataSystem::Instance().GetFeatureTip());
  co_await engine::NextFrame();

  TutorialSystem::Instance().CheckTipReward();
  co_await engine::NextFrame();

  DpiSystem::Instance().Init();
  co_await engine::NextFrame();

  ValueSystem::Instance().Init();
  co_await engine::NextFrame();

  if (!self) co_return;
  ValueSystem::Instance().RegisterMoney(self.Get());
  co_await engine::NextFrame();

  engine::Log::Info("AdsSystem.Instance.Initialize()");
  AdsSystem::Instance().Initialize();
  co_await engine::NextFrame();

  if (!self) co_return;
  self->Init();
  co_await engine::NextFrame();

  if (!self) co_return;
  self->offlineChecked_ = true;
  self->offlineSystem->Init();
  co_await engine::NextFrame();

  RunTipTask();
  co_await engine::NextFrame();

  if (!self) co_return;
  self->startupDone_ = true;
  self->NotifyEnd();
}

void GameSystem::FitSavedGame() {
  SavedGameLimits limits{*CachedTable<TrainingTable>(), *CachedTable<TrainingValueTable>(),
                         *CachedTable<ValueTable>(),    *CachedTable<MarketingTable>(),
                         *CachedTable<RenovateTable>(), *CachedTable<GateTable>(),
                         *CachedTable<VipDogTable>()};
  for (const std::string& change : FitSavedGameToTables(PlayerDataSystem::Instance().PlayerData(), limits))
    engine::Log::Warning("Saved game: {0}", change);
}

void GameSystem::Init() {
  UpdateSystem::Instance().AddToList(this);
  UIStation::Instance().RegisterUIOpen(this);
  AchievementManager::Instance().Initialize();
  // The park in its order: camera, training park, food trucks, gates, delivery car, station,
  // ship, helicopter, the terrain of the renovations done.
  if (CameraDrag) CameraDrag->Init();
  if (TrainingBaseObject) TrainingBaseObject->Init();
  // After the training park: a truck stands by its facility's unlock.
  if (FoodTruckManager) FoodTruckManager->Init();
  if (GateObject) GateObject->Init();
  if (DogCloner) DogCloner->Init();
  if (StationObject) StationObject->Init();
  if (ShipObject) {
    engine::Task<void> ship = ShipObject->Init();
  }
  if (HelicopterObject) HelicopterObject->SetState(eHelicopterState::Idle);
  if (RenovateSystem) RenovateSystem->Init();
  if (VipDogManager) {
    engine::Task<void> vips = VipDogManager->Init();
  }
  marketingAdsSystem->Init();
  trainingSkipSystem->Init();
  gateSkipSystem->Init();
  bonusDogSystem->Init();
  profit2XSystem->Init();
  profit2XSystem->RegisterCD(&PlayerDataSystem::Instance());
  profit2XGemSystem->Init();
  sponsorSystem->Init();
  MusicSystem::Instance().PlayBGM(BGMName::BGM, true);
}

void GameSystem::CameraFollow(glm::vec3 clonePos) {
  if (CameraDrag) CameraDrag->CameraFollow(clonePos);
}

void GameSystem::CameraFollow(engine::Transform* followTarget) {
  if (CameraDrag && followTarget)
    CameraDrag->SetPanCameraState(ePanCameraStateNow::Following, &followTarget->Owner());
}

void GameSystem::Camera_Idle() {
  if (!CameraDrag) return;
  CameraDrag->SetPanCameraState(ePanCameraStateNow::Idle);
  CameraDrag->SetZoomCameraState(eZoomCameraStateNow::Idle);
}

void GameSystem::SaveData() { PlayerDataSystem::Instance().SaveData(); }

void GameSystem::UpdateDo() {
  if (engine::Runtime::Current().Service<engine::Input>().KeyDown(engine::Key::Back)) EscapeDo();
}

void GameSystem::EscapeDo() {
  // A step may point into the popup on top: closing it would leave the step waiting.
  if (TutorialSystem::Instance().IsTeaching()) return;
  UIStation::EscapeDo();
}

void GameSystem::SwitchObserver(bool haveAnyPopupOpen) {
  if (!CameraDrag) return;
  if (haveAnyPopupOpen)
    CameraDrag->CameraLock();
  else
    CameraDrag->CameraUnLock();
}

void GameSystem::OnMoneyChange(const BigNumber&) { RunTipTask(); }

void GameSystem::Vibrate() {
  if (PlayerPrefsSystem::IsCloseVibration()) return;
  engine::Devices& devices = engine::Runtime::Current().Service<engine::Devices>();
  if (devices.HasDevice()) devices.Device().Vibrate(VibrateMilliseconds);
}

void GameSystem::OnApplicationPause(bool paused) {
  if (!offlineChecked_) return;
  if (paused) {
    SaveData();
    NotificationSystem::DoPush();
  } else {
    OnResume();
  }
}

// The saved end times follow the clock; the campaign's too, so that the marketing page
// never shows a campaign that ended while the game was away.
void GameSystem::OnResume() {
  offlineSystem->MathOffline();
  profit2XSystem->UpdateCD();
  profit2XGemSystem->UpdateCD();
  marketingAdsSystem->UpdateCD();
}

void GameSystem::OnApplicationFocus(bool focused) {
  if (focused) NotificationSystem::CancelPush();
}

void GameSystem::OnApplicationQuit() {
  if (!offlineChecked_) return;
  SaveData();
  NotificationSystem::DoPush();
}

}  // namespace dogpark
