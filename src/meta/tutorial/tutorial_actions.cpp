/*
 * Carries out tutorial steps: StartAction turns a step's event into camera moves, overlay acts or
 * a hand pointing at something, and CleanUp takes back what the finished step had changed. World
 * objects are offered by moving them to the tutorial layer and turning UI hit testing off, buttons
 * by lifting them out of their parent into the overlay. The overlay and the hand are loaded on
 * first use and then shared, so most of the work runs in coroutines that test their targets again
 * after each wait. RunTipTask stands apart and starts the tip task once the screen is free.
 */
#include "meta/tutorial/tutorial_actions.h"

#include <map>

#include "data/state/player_data_system.h"
#include "data/tables/route_tables.h"
#include "data/wallet/value_system.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/assets/resource_station.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "meta/achievement/achievement_manager.h"
#include "meta/boost/marketing_ads_system.h"
#include "meta/offers/bonus_dog_system.h"
#include "meta/offers/skip_systems.h"
#include "meta/offers/sponsor_system.h"
#include "meta/offline/offline_system.h"
#include "meta/tutorial/finger.h"
#include "meta/tutorial/theater/tutorial_theater.h"
#include "meta/tutorial/tutorial_steps.h"
#include "park/dog/dog_cloner.h"
#include "park/dog/dog_manager.h"
#include "park/food_truck/food_truck_object.h"
#include "park/training/training_base_object.h"
#include "park/training/training_object.h"
#include "ui/popups/manage/popup_manage.h"
#include "ui/popups/training/popup_training.h"
#include "ui/station/ui_station.h"

namespace dogpark {

namespace {

constexpr const char* TheaterTemplate = "Theater";
constexpr const char* FingerTemplate = "Finger";
constexpr const char* ClickState = "Click";
constexpr const char* StartNode = "Start1";
// The car's drive-in is shortened by this much when it brings the first dog.
constexpr float CarShowSkipSeconds = 4.5f;

// The hand's places. World targets stand at fixed places of the overlay, where the camera
// has brought them (the truck's hatch and the hovering unlock badge show above the
// middle, so the hand stands to their right). Price buttons are touched near their right end
// from below, so the price stays readable; the round buttons down the screen's right edge
// and the close buttons are pointed at from their left with the hand mirrored, so it
// neither hides the icon nor leaves the screen.
const std::map<std::string, TutorialActions::Hand>& Hands() {
  // An entry holds position, scale and flip. PointAtObject uses the position as it stands, while
  // PointAt adds it to the middle of the button.
  static const std::map<std::string, TutorialActions::Hand> hands{
      {"ClickFirstTraining", {{0, 0}, 1.2f, false}},
      {"ClickTrainingUnlock", {{89, 127}, 1.2f, false}},
      {"ClickBox", {{83, 11}, 1.2f, false}},
      {"ClickValue", {{173, -69}, 0.85f, false}},
      {"ClickToggle", {{75, 0}, 1, false}},
      {"ClickUse", {{173, -69}, 0.85f, false}},
      {"ClickUnlockButton", {{173, -69}, 0.85f, false}},
      {"ClickMarketing", {{-132, -44}, 1, true}},
      {"ClickCloseTraining", {{-90, -70}, 1, true}},
      {"ClickCloseMarketing", {{-90, -70}, 1, true}},
      {"ClickCloseTrainingUnlock", {{-90, -70}, 1, true}},
  };
  return hands;
}

// The event must have an entry in Hands(), because the optional is dereferenced without a test. A
// new event that points the hand needs its entry there first.
TutorialActions::Hand HandOf(const std::string& event) { return *TutorialActions::HandFor(event); }

// Objects of the subtree on layer `from` move to layer `to`; others keep theirs.
void MoveLayer(engine::SceneObject& object, int from, int to) {
  // Children are visited even when their parent is on another layer. Calling again with the layers
  // swapped puts everything back, provided nothing in the subtree was on `to` before the first
  // call.
  if (object.Layer() == from) object.SetLayer(to);
  for (size_t i = 0; i < object.ChildCount(); ++i) MoveLayer(*object.Child(i), from, to);
}

void MoveCameraLater(float seconds) {
  // The step is reported after a fixed time; nothing here checks whether the camera has arrived.
  engine::Runtime::Current().Timer(seconds,
                                   [] { TutorialSystem::Instance().DoneStep(TutorialStep::MoveCamera); });
}

engine::SceneObject* FirstTraining() {
  auto& facilities = GameSystem::TrainingObjects();
  TrainingObject* const* first = facilities.find(GameSystem::FirstTrainingID());
  // Null both when the id is not in the map and when its entry holds no object.
  return first && *first ? &(*first)->Owner() : nullptr;
}

FoodTruckObject* FirstFoodTruck() {
  auto& trucks = GameSystem::FoodTruckObject();
  if (trucks.empty()) return nullptr;
  FoodTruckObject* const* first = trucks.find(GameSystem::FirstFoodTruckID());
  return first ? *first : nullptr;
}

engine::Task<void> MoveCameraStart() {
  // The time allowed for the move starts once the table is loaded, not when the step starts.
  std::shared_ptr<PathNodeTable> nodes = co_await ResourceStation::LoadJson<PathNodeTable>();
  GameSystem::Instance().CameraFollow(nodes->Data(StartNode).Pos);
  MoveCameraLater(TutorialActions::CameraMoveSeconds);
}

// The first facility's reward upgrades up to level 10 must be affordable, and from level 1.
void PrepareFirstTraining() {
  ValueSystem& wallet = ValueSystem::Instance();
  // Adds only the difference, so the wallet ends at the top-up amount: with a top-up of 1000 and
  // 300 in hand, 700 would be added. A wallet that already meets the need is left alone.
  if (wallet.Money() < BigNumber(TutorialActions::FirstTrainingNeed))
    wallet.AddMoney(BigNumber(TutorialActions::FirstTrainingTopUp) - wallet.Money(), true);
  PlayerDataSystem& game = PlayerDataSystem::Instance();
  const std::string first = GameSystem::FirstTrainingID();
  // Level 1 is kept as it is; from level 2 on the whole state is replaced by a fresh one. IsUnlock
  // has to be set again, since the fresh state would otherwise carry its default.
  if (game.GetTrainingValueState(first).RewardLevel >= 2) {
    TrainingValueState fresh;
    fresh.IsUnlock = true;
    game.SetTrainingValueState(first, fresh);
    AchievementManager::Instance().SetAllRecordValueDefault();
  }
}

// The second campaign must be affordable and none may run.
void PrepareMarketing() {
  ValueSystem& wallet = ValueSystem::Instance();
  if (wallet.Money() < BigNumber(TutorialActions::MarketingNeed))
    wallet.AddMoney(BigNumber(TutorialActions::MarketingTopUp) - wallet.Money(), true);
  MarketingAdsSystem& campaign = GameSystem::MarketingAdsSystem();
  // The stored state and the campaign system are reset together, so the two do not disagree about
  // a running campaign.
  if (campaign.IsAct()) {
    PlayerDataSystem::Instance().SetMarketingValueState(MarketingValueState{});
    campaign.SetState(eCoolDownStateNow::Available);
  }
}

engine::Task<void> PointAtTrainingButton(bool close) {
  // Waits until the canvas lookup has an answer; without a popup the hand is simply not shown.
  PopupTraining* popup = co_await UIStation::Canvas<PopupTraining>();
  if (!popup) co_return;
  engine::RectTransform* button = close ? popup->TransformCloseButton() : popup->TransformValueButton();
  TutorialActions::Hand hand = HandOf(close ? "ClickCloseTraining" : "ClickValue");
  if (button) co_await TutorialActions::Instance().PointAt(&button->Owner().GetTransform(), hand);
}

enum class ManageTarget { Toggle, Use, Close, Unlock };

// The target picks the button and the event picks the hand, as two close events share one button.
// The event is taken by value because the coroutine uses it after its first wait.
engine::Task<void> PointAtManageButton(ManageTarget target, std::string event) {
  PopupManage* popup = co_await UIStation::Canvas<PopupManage>();
  if (!popup) co_return;
  engine::Transform* button = nullptr;
  switch (target) {
    case ManageTarget::Toggle:
      button = popup->TransformToggle();
      break;
    case ManageTarget::Use:
      button = popup->TransformUseButton();
      break;
    case ManageTarget::Close:
      button = popup->TransformCloseButton();
      break;
    case ManageTarget::Unlock:
      button = popup->TransformUnlockButton();
      break;
  }
  // With fewer than two rows on the unlock page there is nothing to point at; the step
  // waits for its name all the same.
  if (button) co_await TutorialActions::Instance().PointAt(button, HandOf(event));
}

void PointAtManageLater(ManageTarget target, const std::string& event) {
  // PointAt measures the button's corners, so a popup still moving at that moment would put the
  // hand in the wrong place.
  engine::Runtime::Current().Timer(TutorialActions::PopupSettleSeconds, [target, event] {
    engine::Task<void> point = PointAtManageButton(target, event);
  });
}

engine::Task<void> PlayAct(std::string act, bool autoDone) {
  engine::SceneObject* overlay = co_await TutorialActions::Instance().Theater();
  // With no overlay, or one that lacks a TutorialTheater, the act is reported as if it had been
  // played, so the tutorial goes on without it.
  if (TutorialTheater* stage = overlay ? overlay->Get<TutorialTheater>() : nullptr)
    stage->Act(act, autoDone);
  else
    TutorialActions::ReportUnplayed(act);
}

engine::Task<void> PlayFade(std::string action) {
  engine::SceneObject* overlay = co_await TutorialActions::Instance().Theater();
  // Only the two fades are reported when they cannot be played. Other names do nothing here, just
  // as they do nothing in Do.
  if (TutorialTheater* stage = overlay ? overlay->Get<TutorialTheater>() : nullptr)
    stage->Do(action);
  else if (action == TutorialStep::Darken || action == TutorialStep::Brighten)
    TutorialActions::ReportUnplayed(action);
}

// "true" in any case; anything else is false.
bool ParseBool(std::string text) {
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF. "TRUE" becomes true, while "1" or " true" with its space stays false.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text == "true";
}

// Done on the next frame. Only the scheduled work holds the source: were the wait to keep
// one too, a wait the runtime ends before that frame would never be freed.
engine::Task<void> NextFrame() {
  engine::TaskSource<void> frame;
  engine::Runtime::Current().NextFrame([frame]() mutable { frame.SetResult(); });
  return frame.GetTask();
}

}  // namespace

std::optional<TutorialActions::Hand> TutorialActions::HandFor(const std::string& event) {
  auto it = Hands().find(event);
  if (it == Hands().end()) return std::nullopt;
  return it->second;
}

void TutorialActions::ReportUnplayed(const std::string& name) {
  // When the overlay is already there, PlayAct can run straight through while StartAction is still
  // on the stack. Waiting a frame keeps DoneStep from being called inside the start of the same
  // step.
  engine::Runtime::Current().NextFrame([name] { TutorialSystem::Instance().DoneStep(name); });
}

// None of the tasks started here is awaited, so this returns while the overlay, a popup or the
// hand may still be loading. An event that matches no branch does nothing.
void TutorialActions::StartAction(const TutorialData& step) {
  const std::string& event = step.Event;
  GameSystem& game = GameSystem::Instance();
  if (event == "Theater") {
    // Parameter1 is taken as an act's id if it contains "Act" in exactly this case, and as a fade
    // otherwise, so act ids have to contain that word.
    if (step.Parameter1.find("Act") != std::string::npos) {
      engine::Task<void> act = PlayAct(step.Parameter1, ParseBool(step.Parameter2));
    } else {
      engine::Task<void> fade = PlayFade(step.Parameter1);
    }
  } else if (event == "MoveCameraStart") {
    engine::Task<void> move = MoveCameraStart();
  } else if (event == "MoveCameraTrainingBase") {
    if (engine::SceneObject* first = FirstTraining()) game.CameraFollow(first->GetTransform().Position());
    // The timer runs even when there is no facility to show, so the step is still reported. The
    // truck's and the unlock badge's moves below do the same.
    MoveCameraLater(CameraMoveSeconds);
  } else if (event == "MoveCameraBox") {
    if (FoodTruckObject* truck = FirstFoodTruck())
      game.CameraFollow(truck->Owner().GetTransform().Position());
    MoveCameraLater(CameraMoveSeconds);
  } else if (event == "MoveCameraUnlock") {
    // The mask stays on the tutorial layer until a later CleanUp sets it back to the clickable
    // objects.
    game.SetEventMask(Common::LAYERMASK_Tutorial());
    // The base shows itself by its unlock badge, which stands on the next facility's lot.
    if (TrainingBaseObject* base = game.TrainingBaseObject) {
      engine::SceneObject* badge =
          base->ObjectTips && base->ObjectTips->ActiveInHierarchy() ? base->ObjectTips : &base->Owner();
      game.CameraFollow(&badge->GetTransform());
    }
    ShowTheater();
    MoveCameraLater(UnlockCameraSeconds);
  } else if (event == "CameraFollowGate" || event == "CameraFollowTraining") {
    // With no dog yet the camera stays where it is.
    if (engine::Transform* dog = DogManager::Instance().TransformFirstDog()) game.CameraFollow(dog);
  } else if (event == "CarShow") {
    if (game.DogCloner) game.DogCloner->SetState(eDogClonerState::MoveIn, CarShowSkipSeconds);
  } else if (event == "ClickFirstTraining") {
    // Money and level are put right before the facility is offered, so the player cannot open it
    // in its old state.
    PrepareFirstTraining();
    if (engine::SceneObject* first = FirstTraining()) {
      engine::Task<void> point = PointAtObject(first, HandOf(event));
    }
  } else if (event == "ClickTrainingUnlock") {
    if (game.TrainingBaseObject) {
      engine::Task<void> point = PointAtObject(&game.TrainingBaseObject->Owner(), HandOf(event));
    }
  } else if (event == "ClickBox") {
    if (FoodTruckObject* truck = FirstFoodTruck()) {
      engine::Task<void> fill = truck->MathNowMoney();
      engine::Task<void> point = PointAtObject(&truck->Owner(), HandOf(event));
    }
  } else if (event == "ClickValue") {
    engine::Runtime::Current().Timer(PopupSettleSeconds,
                                     [] { engine::Task<void> p = PointAtTrainingButton(false); });
  } else if (event == "ClickCloseTraining") {
    engine::Task<void> point = PointAtTrainingButton(true);
  } else if (event == "ClickMarketing") {
    // As with the first facility, the wallet and the campaign are prepared before the button is
    // lifted and pointed at.
    PrepareMarketing();
    if (engine::Transform* button = game.TransformButtonMarketing()) {
      engine::Task<void> point = PointAt(button, HandOf(event));
    }
  } else if (event == "ClickToggle") {
    PointAtManageLater(ManageTarget::Toggle, event);
  } else if (event == "ClickUse") {
    engine::Task<void> point = PointAtManageButton(ManageTarget::Use, event);
  } else if (event == "ClickCloseMarketing" || event == "ClickCloseTrainingUnlock") {
    engine::Task<void> point = PointAtManageButton(ManageTarget::Close, event);
  } else if (event == "ClickUnlockButton") {
    PointAtManageLater(ManageTarget::Unlock, event);
  }
}

// The name is that of the finished step and need not match the event that began it: the facility
// offered by "ClickFirstTraining" is taken back at ShowPopupTraining.
void TutorialActions::CleanUp(const std::string& name) {
  GameSystem& game = GameSystem::Instance();
  if (name == TutorialStep::ShowPopupTraining) {
    // The object is looked up anew, not remembered. If it is gone, ObjectClickable still turns UI
    // hit testing back on.
    engine::Task<void> back = ObjectClickable(false, FirstTraining());
  } else if (name == TutorialStep::ClickTrainingUnlock) {
    engine::Task<void> back =
        ObjectClickable(false, game.TrainingBaseObject ? &game.TrainingBaseObject->Owner() : nullptr);
  } else if (name == TutorialStep::ClickBox) {
    FoodTruckObject* truck = FirstFoodTruck();
    engine::Task<void> back = ObjectClickable(false, truck ? &truck->Owner() : nullptr);
  } else if (name == TutorialStep::ClickValue10 || name == TutorialStep::ClickCloseTraining ||
             name == TutorialStep::ClickMarketing || name == TutorialStep::ClickToggle ||
             name == TutorialStep::ClickUse || name == TutorialStep::ClickCloseMarketing ||
             name == TutorialStep::ClickUnlockButton) {
    // No button is passed, since ButtonClickable remembers the one it lifted and its former
    // parent.
    engine::Task<bool> back = ButtonClickable(false, nullptr);
  } else if (name == TutorialStep::ClickCloseTrainingUnlock) {
    // The overlay is hidden only after HideOverlaySeconds, while the button goes back to its
    // parent right away, so it is not hidden along with the overlay.
    engine::Runtime::Current().Timer(HideOverlaySeconds, [] { TutorialActions::Instance().HideTheater(); });
    engine::Task<bool> back = ButtonClickable(false, nullptr);
    game.SetEventMask(Common::LAYERMASK_ClickObject());
  } else if (name == TutorialStep::LastForcedAct) {
    // The end of the forced part: the overlay goes, the systems below are started, and the camera
    // and event mask return to normal play.
    engine::Runtime::Current().Timer(HideOverlaySeconds, [] { TutorialActions::Instance().HideTheater(); });
    GameSystem::BonusDogSystem().Init();
    GameSystem::GateSkipSystem().Init();
    GameSystem::SponsorSystem().Init();
    GameSystem::TrainingSkipSystem().Init();
    game.Camera_Idle();
    game.SetEventMask(Common::LAYERMASK_ClickObject());
  } else if (name == TutorialStep::DoTraining) {
    game.Camera_Idle();
  }
}

void TutorialActions::HideFinger() {
  // Does not load a hand just to hide it. For a hidden hand Set uses neither scale nor state; it
  // deactivates the object and clears the mirroring.
  if (finger) finger->Set(false, std::nullopt, 1, false, ClickState);
}

engine::Task<engine::SceneObject*> TutorialActions::Theater() {
  // Only one caller loads; the others wait here frame by frame and then take its result. Without
  // the flag, two steps asking during the load would make two overlays.
  while (makingTheater_) {
    engine::Task<void> nextFrame = NextFrame();
    co_await nextFrame;
  }
  if (theater) co_return theater.Get();
  makingTheater_ = true;
  engine::SceneObject* made = nullptr;
  try {
    made = co_await ResourceStation::LoadInstance(eBundle::Tutorial, TheaterTemplate, nullptr);
  } catch (...) {
    // The flag must be cleared on failure too, or each later caller would wait in the loop above
    // for ever.
    makingTheater_ = false;
    throw;
  }
  makingTheater_ = false;
  // A null result is not remembered as success: theater stays empty and the next call tries again.
  theater = made;
  co_return made;
}

engine::Task<Finger*> TutorialActions::GetFinger() {
  while (makingFinger_) {
    engine::Task<void> nextFrame = NextFrame();
    co_await nextFrame;
  }
  if (finger) co_return finger.Get();
  makingFinger_ = true;
  engine::SceneObject* made = nullptr;
  engine::SceneObject* overlay = nullptr;
  try {
    made = co_await ResourceStation::LoadInstance(eBundle::Tutorial, FingerTemplate, nullptr);
    // The overlay is awaited while the flag is still set, so a second caller cannot start another
    // hand in the meantime. Theater has a flag of its own, so this wait does not block itself.
    overlay = co_await Theater();
  } catch (...) {
    makingFinger_ = false;
    throw;
  }
  makingFinger_ = false;
  Finger* hand = made ? made->Get<Finger>() : nullptr;
  if (!hand) {
    engine::Log::Error("The template {0} has no Finger", FingerTemplate);
    co_return nullptr;
  }
  // The hand becomes a child of the overlay, which is why the positions given to Set are in the
  // overlay's space. Scale and angle are then reset to plain values.
  if (overlay) made->SetParent(overlay, false);
  made->GetTransform().SetLocalScale(glm::vec3(1));
  made->GetTransform().SetLocalEuler(glm::vec3(0));
  finger = hand;
  co_return hand;
}

void TutorialActions::ShowTheater() {
  engine::Task<engine::SceneObject*> overlay = Theater();
  // The callback asks for the overlay again instead of using the task's result, so a failed load
  // or an overlay destroyed since then is passed over.
  overlay.Then([] {
    if (auto* o = TutorialActions::Instance().TheaterOrNull()) o->SetActive(true);
  });
}

void TutorialActions::HideTheater() {
  engine::Task<engine::SceneObject*> overlay = Theater();
  overlay.Then([] {
    if (auto* o = TutorialActions::Instance().TheaterOrNull()) o->SetActive(false);
  });
}

void TutorialActions::SetOverlayHits(bool on) {
  if (!theater) return;
  if (auto* raycaster = theater->Get<engine::GraphicRaycaster>()) raycaster->SetEnabled(on);
}

engine::Task<void> TutorialActions::ObjectClickable(bool clickable, engine::SceneObject* obj) {
  // The object can be destroyed while the overlay loads, so it is held by a reference and tested
  // after the wait.
  engine::Ref<engine::SceneObject> target(obj);
  co_await Theater();
  // While a world object is offered, both the overlay and the main canvas stop taking hits, so
  // taps get past them to the world. Taking the object back reverses both, and this happens even
  // when the object is null.
  SetOverlayHits(!clickable);
  GameSystem::Instance().CanvasMainEnableGraphicRaycaster(!clickable);
  if (!target) co_return;
  if (clickable)
    MoveLayer(*target, Common::LAYER_ClickObject, Common::LAYER_Tutorial);
  else
    MoveLayer(*target, Common::LAYER_Tutorial, Common::LAYER_ClickObject);
}

engine::Task<bool> TutorialActions::ButtonClickable(bool clickable, engine::Transform* obj) {
  if (!clickable) {
    // The button or its old parent may have been destroyed with a popup, so both are tested. The
    // references are cleared in either case, which makes a second call harmless.
    if (transformOld && transformOldParent) transformOld->SetParent(transformOldParent.Get(), true);
    transformOld = nullptr;
    transformOldParent = nullptr;
    co_return false;
  }
  engine::Ref<engine::SceneObject> button(obj ? &obj->Owner() : nullptr);
  if (!button) co_return true;
  // Remembered before the wait: if the step ends during the load, the call with false clears
  // transformOld, the test below fails and the button stays with its parent. Only one button is
  // remembered, so it has to be put back before another is lifted.
  transformOld = button.Get();
  transformOldParent = button->Parent();
  engine::SceneObject* overlay = co_await Theater();
  // The step may have ended while the overlay was loading.
  if (overlay && button && transformOld.Get() == button.Get()) button->SetParent(overlay, true);
  co_return true;
}

engine::Task<void> TutorialActions::PointAtObject(engine::SceneObject* obj, Hand hand) {
  // The object is made tappable first; the hand follows once it has loaded. Its position comes
  // from the table alone and is not measured from the object.
  co_await ObjectClickable(true, obj);
  Finger* f = co_await GetFinger();
  if (f) f->Set(true, hand.position, hand.scale, hand.flip, ClickState);
}

engine::Task<void> TutorialActions::PointAt(engine::Transform* button, Hand hand) {
  engine::Ref<engine::SceneObject> target(button ? &button->Owner() : nullptr);
  co_await ButtonClickable(true, button);
  Finger* f = co_await GetFinger();
  engine::SceneObject* overlay = theater.Get();
  // Each of the three can be missing after the waits: the hand failed to load, the button was
  // destroyed, or there is no overlay.
  if (!f || !target || !overlay) co_return;
  // The lifted button's middle in the overlay's space.
  glm::vec2 at(0);
  if (auto* rect = target->Get<engine::RectTransform>()) {
    glm::vec3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 are taken as opposite ones, so their average is the middle: (100, 200) and
    // (300, 260) give (200, 230).
    glm::vec3 middle = (corners[0] + corners[2]) * 0.5f;
    at = glm::vec2(overlay->GetTransform().InverseTransformPoint(middle));
  } else {
    // Without a rectangle the local position serves; it is in the overlay's space as long as the
    // button is the overlay's child.
    at = glm::vec2(target->GetTransform().LocalPosition());
  }
  // With the middle at (200, 230), the "ClickValue" offset of (173, -69) puts the hand at (373,
  // 161).
  f->Set(true, at + hand.position, hand.scale, hand.flip, ClickState);
  // Drawn above the lifted button.
  f->Owner().SetAsLastSibling();
}

// ---------------------------------------------------------------- the tip task

namespace {

engine::Routine TipTask() {
  // The game instance is tested first, so the later conditions are read only once it exists. An
  // offline popup that is still queued holds the task back just like an open one.
  while (!GameSystem::InstanceOrNull() || !GameSystem::OfflineSystem().IsInit ||
         UIStation::HaveAnyPopupOpen() || UIStation::IsLiningUp(eUI::Offline))
    co_await engine::NextFrame();
  // Cleared before the tip task starts, so a call to RunTipTask from here on can queue a new wait.
  TutorialActions::Instance().tipTaskWaiting_ = false;
  TutorialSystem& tutorial = TutorialSystem::Instance();
  // Tested after the wait and not before it, since teaching may have begun in the meantime.
  if (!tutorial.IsTeaching()) tutorial.ActiveTipTask();
}

}  // namespace

void RunTipTask() {
  TutorialActions& actions = TutorialActions::Instance();
  // Calls made while one wait is pending are folded into it, so the tip task is not started twice
  // for them.
  if (actions.tipTaskWaiting_) return;
  actions.tipTaskWaiting_ = true;
  engine::Runtime::Current().StartRoutine(TipTask(), GameSystem::InstanceOrNull());
}

}  // namespace dogpark
