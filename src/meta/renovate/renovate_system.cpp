/*
 * Carries out a renovation as one timed routine: show the overlay, wait, reset everything in a
 * single step, wait again, hide the overlay. The saved values are reset first, then the terrain
 * and the objects in the park, then the offers, and the popups last. No wait lies between the
 * reset steps, so frames do not show a half-reset park. Init uses only the terrain part, to match
 * the scene to the saved count.
 */
#include "meta/renovate/renovate_system.h"

#include "data/state/player_data_system.h"
#include "data/wallet/value_system.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"
#include "foundation/game_system.h"
#include "meta/achievement/achievement_manager.h"
#include "meta/boost/marketing_ads_system.h"
#include "meta/offers/bonus_dog_system.h"
#include "meta/offers/skip_systems.h"
#include "meta/offers/sponsor_system.h"
#include "meta/renovate/renovate_map.h"
#include "park/dog/dog_cloner.h"
#include "park/dog/dog_manager.h"
#include "park/food_truck/food_truck_manager.h"
#include "park/gate/gate_object.h"
#include "park/helicopter/helicopter_object.h"
#include "park/ship/ship_object.h"
#include "park/station/station_object.h"
#include "park/training/training_base_object.h"
#include "ui/popups/gate/popup_gate.h"
#include "ui/popups/manage/popup_manage.h"
#include "ui/popups/renovate/popup_renovate.h"
#include "ui/popups/renovate/popup_renovate_do.h"
#include "ui/station/ui_station.h"

namespace dogpark {

namespace {
// Accepts null, so a scene may leave terrain objects unset.
void Show(engine::SceneObject* object, bool show) {
  if (object) object->SetActive(show);
}
}  // namespace

RenovateSystem::~RenovateSystem() = default;

void RenovateSystem::Awake() {
  MetaLink& link = MetaLink::Current();
  link.RenovateSystem = this;
}

void RenovateSystem::OnDestroy() {
  RunRenovateCoroutine.Dispose();
  MetaLink& link = MetaLink::Current();
  // The link is cleared only if it still points here; another instance that has registered since
  // then keeps its place.
  if (link.RenovateSystem == this) link.RenovateSystem = nullptr;
}

void RenovateSystem::Init() { ChangeMap(); }

void RenovateSystem::DoRenovate(const std::string& id) {
  // The overlay keeps the player from a second press; a request that gets through anyway
  // must not start a second reset over the first.
  if (doingRenovate_ || RunRenovateCoroutine.IsRunning()) {
    engine::Log::Info("RenovateSystem: a renovation already runs; {} ignored", id);
    return;
  }
  ID = id;
  RunRenovateCoroutine = engine::Runtime::Current().StartRoutine(RenovateCoroutine(this), this);
}

// Static and given a Ref instead of using this, because the component may be destroyed during a
// wait. Each wait is therefore followed by a test of self before any member is touched.
engine::Routine RenovateSystem::RenovateCoroutine(engine::Ref<RenovateSystem> self) {
  self->doingRenovate_ = true;
  self->ShowPopupRenovateDo(true);
  co_await engine::WaitSeconds(StepSeconds);
  if (!self) co_return;

  // Must come before ChangeMap, which reads the renovation count raised here: going from 0 to 1
  // swaps the first terrain for the second and its gate area.
  self->SetSaveData();
  self->ChangeMap();
  self->ClearDog();
  self->ClearTraining();
  self->ClearGate();
  self->ClearMarketing();
  self->ClearStation();
  self->ClearDogCloner();
  self->ClearFoodTruck();
  self->ClearCDSystem();
  // Runs after all resets, so that open pages are redrawn from the new values.
  self->RefreshPopup();
  co_await engine::WaitSeconds(StepSeconds);
  if (!self) co_return;

  // Lowered only after the second wait, so readers of DoingRenovate see the whole span, not just
  // the reset.
  self->doingRenovate_ = false;
  self->ShowPopupRenovateDo(false);
  self->RunRenovateCoroutine.Dispose();
}

void RenovateSystem::SetSaveData() {
  PlayerDataSystem& save = PlayerDataSystem::Instance();
  // The whole balance goes; the price was only the threshold.
  ValueSystem::Instance().SetMoney(BigNumber(0));
  save.AddRenovateTimes();
  // Counted before the reset, so an achievement this renovation reaches stays claimable.
  AchievementManager::Instance().AddRecordValue("Renovate_Build");
  AchievementManager::Instance().SetAllRecordValueDefault();
  save.SetAllTrainingValueDefault();
  save.SetAllGateValueDefault();
  save.SetAllMarketingValueDefault();
}

void RenovateSystem::ChangeMap() {
  // All five objects are set each time, which also hides the former terrain. A count of 2 shows
  // the third terrain with both gate areas and hides the first two terrains.
  const RenovateMap m = RenovateMapAfter(PlayerDataSystem::Instance().GetRenovateTimes());
  Show(ObjectTerrain_Level1, m.Terrain_Level1);
  Show(ObjectTerrain_Level2, m.Terrain_Level2);
  Show(ObjectTerrain_Level3, m.Terrain_Level3);
  Show(ObjectGate_Level2, m.Gate_Level2);
  Show(ObjectGate_Level3, m.Gate_Level3);
}

void RenovateSystem::ClearDog() { DogManager::Instance().ClearAllDog(); }

void RenovateSystem::ClearTraining() {
  if (TrainingBaseObject* park = GameSystem::Instance().TrainingBaseObject) {
    // The facilities' templates are preloaded, so the park stands again within the call.
    engine::Task<void> rebuilt = park->ClearTraining();
  }
}

void RenovateSystem::ClearGate() {
  if (GateObject* gates = GameSystem::Instance().GateObject) gates->ClearGate();
}

void RenovateSystem::ClearMarketing() {
  // Marketing goes straight to Available, without the first-time choice that the four offers make
  // in ClearCDSystem.
  GameSystem::MarketingAdsSystem().SetState(eCoolDownStateNow::Available);
}

void RenovateSystem::ClearStation() {
  if (StationObject* station = GameSystem::Instance().StationObject) station->CarsSetStateIde();
}

void RenovateSystem::ClearDogCloner() {
  if (DogCloner* cloner = GameSystem::Instance().DogCloner) cloner->SetState(eDogClonerState::Idle, true);
}

void RenovateSystem::ClearFoodTruck() {
  if (FoodTruckManager* trucks = GameSystem::Instance().FoodTruckManager) trucks->ClearAll();
}

void RenovateSystem::ClearCDSystem() {
  // Init starts the sponsor over as at start-up: its short first cool-down, or the Tutorial state
  // while that is forced. An earlier visit's countdown is not carried on.
  GameSystem::SponsorSystem().Init();
  GameSystem::BonusDogSystem().Init();
  GameSystem::GateSkipSystem().Init();
  GameSystem::TrainingSkipSystem().Init();
  GameSystem& game = GameSystem::Instance();
  if (game.HelicopterObject) game.HelicopterObject->Init();
  if (game.ShipObject) {
    // The task is not awaited, so the reset goes on without waiting for the ship.
    engine::Task<void> ship = game.ShipObject->Init();
  }
}

void RenovateSystem::RefreshPopup() {
  // The cast gives null both when no such popup exists and when it is of another type, so only
  // popups that are there get refreshed.
  if (auto* manage = dynamic_cast<PopupManage*>(UIStation::Popup(eUI::Manage))) manage->RefreshAllPage();
  if (auto* renovate = dynamic_cast<PopupRenovate*>(UIStation::Popup(eUI::Renovate)))
    renovate->RefreshElement();
  if (auto* gate = dynamic_cast<PopupGate*>(UIStation::Popup(eUI::Gate))) gate->RefreshElement();
}

void RenovateSystem::ShowPopupRenovateDo(bool show) {
  // The overlay's template is preloaded, so it is there within the call.
  engine::Task<PopupRenovateDo*> overlay = UIStation::Canvas<PopupRenovateDo>();
  // The overlay is only a cover: if it is not ready or its fetch failed, this call returns and the
  // reset runs without it.
  if (!overlay.IsDone()) return;
  if (overlay.IsFaulted()) return overlay.MarkObserved();
  if (PopupRenovateDo* card = overlay.Result()) {
    // ID was stored by DoRenovate before the routine started, so the card can show the requested
    // renovation.
    if (show)
      card->Show(ID);
    else
      card->Hide();
  }
}

}  // namespace dogpark
