#pragma once
// TutorialActions: what a tutorial step does when it becomes current, the clean-up its
// completion name runs, the dialogue overlay and the pointing hand.
//
// A step offers the player one thing to tap:
//   a world object     goes onto the tutorial layer (the only one taking taps) while the
//                      overlay and the head-up canvases stop taking hits;
//   an interface button  is lifted onto the overlay, above its curtain, for the length of
//                      the step and then put back under its own parent.
// The hand then points at it from a fixed place (Hand below) and stays until the step
// completes.
//
// The overlay and the hand are made on first use from the templates "Theater" and
// "Finger" (asset group Tutorial) and kept for the run; the hand is the overlay's child,
// so it shows only while the overlay does.
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "foundation/singleton.h"
#include "meta/tutorial/finger.h"
#include "meta/tutorial/tutorial_system.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace dogpark {

class TutorialActions : public Singleton<TutorialActions>, public ITutorialActions {
 public:
  // Where the hand stands for each pointing action: a fixed place in the overlay, or an
  // offset from the lifted button's middle; its scale and whether it is mirrored.
  struct Hand {
    glm::vec2 position;
    float scale;
    bool flip;
  };
  // The hand's place for the action named by a step's Event; none for other names.
  static std::optional<Hand> HandFor(const std::string& event);

  // Money the first steps make sure of: the first facility's reward upgrades up to level
  // 10, and the second campaign.
  static constexpr int FirstTrainingNeed = 61, FirstTrainingTopUp = 100;
  static constexpr int MarketingNeed = 179, MarketingTopUp = 200;
  // Waits of the actions, in seconds.
  static constexpr float CameraMoveSeconds = 1.0f;
  static constexpr float UnlockCameraSeconds = 0.5f;
  static constexpr float PopupSettleSeconds = 0.6f;
  static constexpr float HideOverlaySeconds = 0.5f;

  void StartAction(const TutorialData& step) override;
  void CleanUp(const std::string& touchCondition) override;
  void HideFinger() override;

  // The overlay's root and the hand, made on first use; a request while the first is still
  // loading waits for it.
  engine::Task<engine::SceneObject*> Theater();
  engine::Task<Finger*> GetFinger();
  bool IsFingerExist() const { return static_cast<bool>(finger); }
  Finger* FingerOrNull() const { return finger.Get(); }
  engine::SceneObject* TheaterOrNull() const { return theater.Get(); }
  void ShowTheater();
  void HideTheater();

  // A world object becomes the one tappable target (or goes back to the normal layer).
  engine::Task<void> ObjectClickable(bool clickable, engine::SceneObject* obj);
  // Lifts an interface button onto the overlay, or puts the lifted one back; gives clickable.
  engine::Task<bool> ButtonClickable(bool clickable, engine::Transform* obj);
  engine::SceneObject* TransformOld() const { return transformOld.Get(); }

  // Playing an act needs the overlay's stage; an overlay without one reports the act (or
  // the fade) at once, so the script never waits for a dialogue that cannot show.
  static void ReportUnplayed(const std::string& name);

  // Lifts the button and points at it from its middle plus the hand's offset.
  engine::Task<void> PointAt(engine::Transform* button, Hand hand);
  // Makes the object the tappable target and points at the hand's fixed place.
  engine::Task<void> PointAtObject(engine::SceneObject* obj, Hand hand);

  // A tip task is waiting (RunTipTask).
  bool tipTaskWaiting_ = false;

 private:
  void SetOverlayHits(bool on);

  engine::Ref<engine::SceneObject> theater;
  engine::Ref<Finger> finger;
  engine::Ref<engine::SceneObject> transformOld;
  engine::Ref<engine::SceneObject> transformOldParent;
  bool makingTheater_ = false;
  bool makingFinger_ = false;
};

// The game root's tip task: waits until the offline check is done and no popup is open or
// the offline popup waits, then starts the first due tip. At most one wait runs.
void RunTipTask();

}  // namespace dogpark
