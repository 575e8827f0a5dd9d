#pragma once
// AutoClick: the hold-to-repeat controller of an upgrade button. A press acts at once;
// holding on acts again after 0.8 s, 0.4 s, 0.2 s and then every frame, until the player
// lets go or the action says it cannot go on (it sets isForceStop: no money, or a cap).
// Sliding off the button pauses the repeats; coming back resumes them at once.
//
//   autoClick = std::make_unique<AutoClick>(ButtonRewardUpgrade, SoundName::MoneyCost,
//                                           [this](bool& stop) { DoRewardUpgrade(stop); });
//
// The action runs whatever the button's interactable state, so it checks price and cap
// itself. A plain object owned by its page or row; its repeats end with the button.
#include <functional>

#include "engine/core/disposable.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "foundation/audio/sound_names.h"

namespace engine {
class Button;
}

namespace dogpark {

using AutoClickCallBack = std::function<void(bool& isForceStop)>;

class AutoClick {
 public:
  static constexpr float DefaultDelay = 0.8f;
  static constexpr int CanPlaySoundTime = 5;

  AutoClick(engine::Button* button, SoundName sound, AutoClickCallBack autoClickCallEvent);
  ~AutoClick();
  AutoClick(const AutoClick&) = delete;
  AutoClick& operator=(const AutoClick&) = delete;

  engine::Ref<engine::Button> Button;
  SoundName Sound;
  AutoClickCallBack AutoClickCallEvent;
  bool IsDown = false;
  bool IsEnter = false;
  engine::Disposable DisposableButtonDown;

  void OnDown();
  void OnUp() { IsDown = false; }
  void OnEnter() { IsEnter = true; }
  void OnExit() { IsEnter = false; }
  // Plays the sound for the first four repeats and then every fifth.
  void PlaySound(int& playTimes);
  void ForceAutoClickStop();
  // Interactable, and whether its graphic takes pointer hits.
  void EnableButton(bool enable);
  // The repeat is running.
  bool IsRunning() const;

 private:
  void SetupEvent();
  static engine::Routine Repeat(AutoClick* self, std::shared_ptr<bool> alive);
  // Tells a running repeat that this controller is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace dogpark
