#include "ui/widgets/auto_click.h"

#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"
#include "foundation/audio/music_system.h"

namespace dogpark {
namespace {
// Below this the repeats run every frame.
constexpr float FrameDelay = 0.1f;
constexpr int AlwaysSoundedRepeats = 4;
}  // namespace

AutoClick::AutoClick(engine::Button* button, SoundName sound, AutoClickCallBack autoClickCallEvent)
    : Button(button), Sound(sound), AutoClickCallEvent(std::move(autoClickCallEvent)) {
  SetupEvent();
}

AutoClick::~AutoClick() {
  *alive_ = false;
  DisposableButtonDown.Dispose();
}

void AutoClick::SetupEvent() {
  engine::Button* button = Button.Get();
  if (!button) return;
  engine::EventTrigger& trigger = engine::EnsureEventTrigger(button->Owner());
  std::weak_ptr<bool> alive = alive_;
  auto guarded = [this, alive](void (AutoClick::*step)()) {
    return [this, alive, step](engine::PointerEventData&) {
      if (auto a = alive.lock(); a && *a) (this->*step)();
    };
  };
  trigger.onPointerDown.AddListener(guarded(&AutoClick::OnDown));
  trigger.onPointerUp.AddListener(guarded(&AutoClick::OnUp));
  trigger.onPointerEnter.AddListener(guarded(&AutoClick::OnEnter));
  trigger.onPointerExit.AddListener(guarded(&AutoClick::OnExit));
}

void AutoClick::OnDown() {
  IsDown = true;
  // A press over the button is over it, even when no enter came first (a touch screen).
  IsEnter = true;
  DisposableButtonDown.Dispose();
  DisposableButtonDown = engine::Runtime::Current().StartRoutine(Repeat(this, alive_), Button.Get());
}

engine::Routine AutoClick::Repeat(AutoClick* self, std::shared_ptr<bool> alive) {
  bool isForceStop = false;
  int playTimes = 0;
  float delay = DefaultDelay;
  self->AutoClickCallEvent(isForceStop);
  if (!*alive) co_return;
  if (isForceStop) {
    self->DisposableButtonDown = engine::Disposable();
    co_return;
  }
  MusicSystem::Instance().PlaySound(self->Sound);
  co_await engine::WaitSeconds(delay);
  for (;;) {
    if (!*alive) co_return;
    if (!self->IsDown) break;
    if (!self->IsEnter) {
      delay = DefaultDelay;
      co_await engine::NextFrame();
      continue;
    }
    self->AutoClickCallEvent(isForceStop);
    if (!*alive) co_return;
    if (isForceStop) break;
    self->PlaySound(playTimes);
    delay *= 0.5f;
    if (delay > FrameDelay)
      co_await engine::WaitSeconds(delay);
    else
      co_await engine::NextFrame();
  }
  self->DisposableButtonDown = engine::Disposable();
}

void AutoClick::PlaySound(int& playTimes) {
  if (playTimes < AlwaysSoundedRepeats || playTimes % CanPlaySoundTime == 0)
    MusicSystem::Instance().PlaySound(Sound);
  ++playTimes;
}

void AutoClick::ForceAutoClickStop() {
  DisposableButtonDown.Dispose();
  DisposableButtonDown = engine::Disposable();
}

void AutoClick::EnableButton(bool enable) {
  engine::Button* button = Button.Get();
  if (!button) return;
  button->SetInteractable(enable);
  if (engine::Graphic* graphic = button->targetGraphic.Get()) graphic->raycastTarget = enable;
}

bool AutoClick::IsRunning() const { return DisposableButtonDown.IsRunning(); }

}  // namespace dogpark
