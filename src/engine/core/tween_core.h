#pragma once
// The insides of tweens, shared by the tween files only; the game uses tween.h.
// A TweenCore is one timeline: its position runs from 0 through the delay and every loop.
// Leaf tweens turn a position into a value; a sequence turns it into the positions of the
// tweens and callbacks placed on it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/ease.h"
#include "engine/core/ref.h"
#include "engine/core/tween.h"

namespace engine::detail {

class TweenCore {
 public:
  TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;
  virtual ~TweenCore() = default;

  // ---- options ----
  Ease ease = DefaultEase;
  std::optional<AnimationCurve> curve;
  double delay = 0;
  double duration = 0;  // one loop
  int loops = 1;        // -1: forever
  LoopType loopType = LoopType::Restart;
  bool relative = false;
  bool unscaled = false;
  Ref<const Object> target;
  Ref<const Object> owner;
  bool hasTarget = false;
  bool hasOwner = false;
  std::function<void()> onStart, onUpdate, onComplete, onKill;

  // ---- state ----
  double position = 0;  // on its own timeline, the delay included
  bool playing = true;
  bool started = false;     // start values read
  bool startFired = false;  // OnStart has run
  bool completed = false;
  bool killed = false;
  bool nested = false;  // placed in a sequence, which runs it
  int64_t madeFrame = 0;

  bool Forever() const { return loops < 0; }
  // Delay plus every loop; infinite when it loops forever.
  double FullDuration() const;
  // Its target and owner, when it has them, still exist.
  bool LinksAlive() const;

  // Moves to pos on its timeline and sets the values there. With callbacks it fires OnStart,
  // OnUpdate and OnComplete (and a sequence's items') on the way; without, it only sets.
  void MoveTo(double pos, bool callbacks);
  // A top-level move: MoveTo, then it ends when it has completed.
  void Step(double pos);
  // Ends it. complete: jumps to the end with callbacks first. silent: no OnKill.
  void Kill(bool complete, bool silent);

 protected:
  struct LoopPoint {
    int64_t loop;
    double time;  // within the loop, 0..duration
  };
  LoopPoint At(double t) const;
  // Eased progress at a loop point, with a yoyo's way back mirrored.
  float Progress(LoopPoint p) const;
  // Reads the start values.
  virtual void Startup() {}
  // Sets the state at time t after the delay, coming from prevT.
  virtual void Render(double prevT, double t, bool callbacks) = 0;
  virtual void OnKilled(bool /*silent*/) {}
  // Calls a copy: the callback may replace or end its own tween.
  static void Fire(const std::function<void()>& fn);
};

// Linear interpolation that is exact at both ends, and the relative end of each value type.
template <typename T>
T Interpolate(const T& a, const T& b, float p) {
  if (p == 0) return a;
  if (p == 1) return b;
  if constexpr (std::is_same_v<T, glm::quat>)
    return glm::slerp(a, b, p);
  else
    return a * (1 - p) + b * p;
}
template <typename T>
T Offset(const T& start, const T& by) {
  if constexpr (std::is_same_v<T, glm::quat>)
    return start * by;
  else
    return start + by;
}

template <TweenValue T>
class ValueTween : public TweenCore {
 public:
  std::function<T()> getter;
  std::function<void(const T&)> setter;
  T start{};
  T end{};
  T endGiven{};  // as given: an offset when relative

  void ChangeEnd(const T& newEnd, bool snapStartToCurrent);

 protected:
  void Startup() override {
    start = getter();
    end = relative ? Offset(start, endGiven) : endGiven;
  }
  void Render(double, double t, bool) override {
    if (!LinksAlive()) return;
    setter(Interpolate(start, end, Progress(At(t))));
  }
};

extern template class ValueTween<float>;
extern template class ValueTween<glm::vec2>;
extern template class ValueTween<glm::vec3>;
extern template class ValueTween<glm::vec4>;
extern template class ValueTween<glm::quat>;

class SequenceCore : public TweenCore {
 public:
  struct Item {
    double at = 0;
    std::shared_ptr<TweenCore> tween;  // or a callback
    std::function<void()> callback;
    bool fired = false;
  };
  std::vector<Item> items;  // by time, in the order placed
  double lastPlaced = 0;

  void Place(Item item);
  void Shift(double seconds);

 protected:
  void Render(double prevT, double t, bool callbacks) override;
  void OnKilled(bool silent) override;

 private:
  double Local(LoopPoint p) const { return Progress(p) * duration; }
  // Runs the items from local time `from` to `to`, forwards or backwards.
  void Sweep(double from, double to, bool callbacks);
  // Back to the start of a loop: items reset in reverse order, callbacks armed again.
  void Rewind();
};

}  // namespace engine::detail
