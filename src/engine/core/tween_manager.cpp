/*
 * Steps the top-level tweens once a frame and finds them by target. Add appends to tweens_; Update
 * walks the list and then drops what was killed or nested, so a kill only marks a tween until the
 * end of an Update. Tweens placed in a sequence are passed over throughout, since the sequence
 * moves them.
 */
#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/core/tween_core.h"

namespace engine {

using detail::TweenCore;

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

Tweens& Tweens::Current() { return Runtime::Current().Service<Tweens>(); }

void Tweens::Add(std::shared_ptr<TweenCore> core) { tweens_.push_back(std::move(core)); }

void Tweens::Update() {
  const FrameTime& time = Runtime::Current().Time();
  // Tweens made during the pass wait for the next one.
  size_t count = tweens_.size();
  for (size_t i = 0; i < count && i < tweens_.size(); ++i) {
    std::shared_ptr<TweenCore> t = tweens_[i];  // alive through its own callbacks
    if (t->killed || t->nested) continue;
    if (!t->LinksAlive()) {
      // Its target or owner is gone, so it ends without OnKill, even when paused.
      t->Kill(false, true);
      continue;
    }
    if (!t->playing) continue;
    // Made this frame: set at its start now, time counts from the next frame.
    double dt = t->madeFrame == time.frameCount ? 0.0 : t->unscaled ? time.unscaledDeltaTime : time.deltaTime;
    try {
      t->Step(t->position + dt);
    } catch (const std::exception& e) {
      Log::Exception("tween", e.what());
      // A tween that threw is ended, or it would be stepped again next frame.
      t->Kill(false, true);
    } catch (...) {
      Log::Exception("tween", "unknown failure");
      t->Kill(false, true);
    }
  }
  // Freed only here, after every callback of the pass has returned.
  std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->nested; });
}

int Tweens::KillAll(const Object* target, bool complete) {
  if (!target) return 0;
  Tweens& self = Current();
  int killed = 0;
  // Kill may run callbacks that add tweens; taking the count first leaves the new ones alone.
  size_t count = self.tweens_.size();
  for (size_t i = 0; i < count && i < self.tweens_.size(); ++i) {
    std::shared_ptr<TweenCore> t = self.tweens_[i];
    if (t->killed || t->nested || !t->hasTarget || t->target.Get() != target) continue;
    t->Kill(complete, false);
    ++killed;
  }
  return killed;
}

bool Tweens::IsTweening(const Object* target) {
  if (!target) return false;
  auto& list = Current().tweens_;
  return std::any_of(list.begin(), list.end(), [target](const std::shared_ptr<TweenCore>& t) {
    return !t->killed && !t->nested && t->hasTarget && t->target.Get() == target;
  });
}

size_t Tweens::Count() {
  // Counting works without a runtime or a service: when either is missing the answer is 0.
  Runtime* rt = Runtime::CurrentOrNull();
  Tweens* self = rt ? rt->FindService<Tweens>() : nullptr;
  if (!self) return 0;
  return static_cast<size_t>(
      std::count_if(self->tweens_.begin(), self->tweens_.end(),
                    [](const std::shared_ptr<TweenCore>& t) { return !t->killed && !t->nested; }));
}

}  // namespace engine
