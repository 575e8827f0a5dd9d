#pragma once
// Tweens: a value animated from a start to an end over a duration, through a setter.
//
//   Tween::LocalMove(car.GetTransform(), stopPos, 7)
//       .SetEase(moveInCurve)
//       .OnComplete([this] { Arrive(); });
//   Tween::To([this] { return alpha; }, [this](float a) { alpha = a; }, 1.0f, 0.25f).SetTarget(this);
//
// Tweens are eased by DefaultEase (OutQuad) and sequences run linearly unless told otherwise.
// A tween reads its start value ("from where it stands") when it first runs after its delay,
// so a tween placed later in a sequence starts where the earlier ones left the value.
// Tweens are updated in the Tweens phase, in the order they were made, in game time
// (scaled by the time scale) unless made unscaled. A tween made in a frame before that phase
// is set at its start in it (no time has passed yet) and its time counts from the next frame;
// one made later, in a tween callback say, first runs in the next frame's pass. When a tween
// completes, it fires OnComplete and then OnKill, and ends.
//
// Ends and lifetimes:
//   * A tween with a target or an owner (any Object) ends silently, without callbacks, as soon
//     as that object is destroyed. Transform shortcuts take the moved scene object as target.
//     Give a tween whose setter reaches into an object that object as target or owner.
//   * Tweens::KillAll(target) ends every tween of one target (a slide cut off by the next).
//   * TweenHandle is a weak handle: copying, overwriting or dropping it changes nothing, and it
//     tests false once the tween has ended. Callbacks may kill or start tweens, their own
//     included: an ended tween is freed only after the tween pass, never inside its callback.
//   * A failure thrown by a setter or callback is logged and ends that tween alone.
#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/curve.h"
#include "engine/core/ease.h"

namespace engine {

class Object;
class Transform;

namespace detail {
class TweenCore;
}

enum class LoopType {
  Restart,  // each loop runs from the start again
  Yoyo,     // every other loop runs backwards
};

// The value types a tween can animate: float, vectors (a colour is a vec4), and rotations
// (slerped along the shorter arc).
template <typename T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
    std::same_as<T, glm::vec4> || std::same_as<T, glm::quat>;

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  // The tween has neither completed nor been killed.
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  // Active and not paused (waiting out its delay counts as playing).
  bool IsPlaying() const;
  // Seconds played after the delay, over all loops.
  float Elapsed() const;
  // One loop, without the delay.
  float Duration() const;

  // ---- options: set them in the statement that makes the tween ----
  TweenHandle& SetEase(Ease ease);
  // The curve maps normalised time 0..1 to progress (1 at the end).
  TweenHandle& SetEase(const AnimationCurve& curve);
  TweenHandle& SetDelay(float seconds);
  // loops: how many times it runs; -1 runs forever.
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The end is an offset from the start (rotations: a turn from it).
  TweenHandle& SetRelative(bool relative = true);
  // Real time: runs on while the time scale is 0.
  TweenHandle& SetUnscaled(bool unscaled = true);
  // The object this tween animates, for KillAll; the tween ends silently when it dies.
  TweenHandle& SetTarget(const Object* target);
  // Binds the tween's life to an object without making it the target.
  TweenHandle& SetOwner(const Object* owner);
  // OnStart: once, when it first runs after its delay. OnUpdate: after each step.
  TweenHandle& OnStart(std::function<void()> fn);
  TweenHandle& OnUpdate(std::function<void()> fn);
  TweenHandle& OnComplete(std::function<void()> fn);
  // When it ends by completing or by a kill; not when its target or owner died.
  TweenHandle& OnKill(std::function<void()> fn);

  // ---- control (a tween inside a sequence is controlled through its sequence) ----
  void Pause();
  void Play();
  // Ends the tween where it stands; with complete, jumps to the end and fires OnComplete first.
  void Kill(bool complete = false);
  // Jumps to the end, fires OnComplete and ends. A tween that loops forever completes its
  // current loop.
  void Complete() { Kill(true); }
  // Jumps to seconds after the delay (over all loops) and sets the value there; it then plays
  // on from there with andPlay, or waits paused. Reaching the end completes it.
  void Goto(float seconds, bool andPlay = false);
  // Retargets a value tween (T must be the tween's own value type). Without snapping it keeps
  // its start and its time and bends towards the new end. With snapStartToCurrent it starts
  // again from the value where it stands and still lands when it would have landed (a tween
  // that loops, or one in a sequence, keeps its timing and only takes the new start).
  template <TweenValue T>
  void ChangeEndValue(T newEnd, bool snapStartToCurrent = false);

  // For the tween files: the tween behind the handle.
  const std::weak_ptr<detail::TweenCore>& Core() const { return core_; }

 protected:
  std::weak_ptr<detail::TweenCore> core_;
};

// A sequence places tweens and callbacks on one timeline and is itself a tween: it can be
// killed, jumped, looped and eased (Linear unless told otherwise), and completes after its
// last item. A tween put into a sequence leaves the top level and is run by the sequence.
class SequenceHandle : public TweenHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<detail::TweenCore> core) : TweenHandle(std::move(core)) {}

  // After everything placed so far.
  SequenceHandle& Append(TweenHandle tween);
  // At the same time as the item appended or joined last.
  SequenceHandle& Join(TweenHandle tween);
  SequenceHandle& Insert(float atSeconds, TweenHandle tween);
  SequenceHandle& AppendInterval(float seconds);
  // Moves everything placed so far later by seconds.
  SequenceHandle& PrependInterval(float seconds);
  SequenceHandle& AppendCallback(std::function<void()> fn);
  SequenceHandle& InsertCallback(float atSeconds, std::function<void()> fn);
};

namespace detail {
template <TweenValue T>
TweenHandle MakeValueTween(std::function<T()> getter, std::function<void(const T&)> setter, T end,
                           float durationSeconds);
}

// Makers. Other systems add their own shortcuts to this namespace on top of Tween::To.
namespace Tween {

template <TweenValue T, typename Getter, typename Setter>
TweenHandle To(Getter getter, Setter setter, T end, float durationSeconds) {
  return detail::MakeValueTween<T>(std::function<T()>(std::move(getter)),
                                   std::function<void(const T&)>(std::move(setter)), end, durationSeconds);
}

// World position, whole or one axis.
TweenHandle Move(Transform& transform, glm::vec3 end, float durationSeconds);
TweenHandle MoveX(Transform& transform, float end, float durationSeconds);
TweenHandle MoveY(Transform& transform, float end, float durationSeconds);
TweenHandle MoveZ(Transform& transform, float end, float durationSeconds);
// Local position, whole or one axis: tweens of different axes run side by side.
TweenHandle LocalMove(Transform& transform, glm::vec3 end, float durationSeconds);
TweenHandle LocalMoveX(Transform& transform, float end, float durationSeconds);
TweenHandle LocalMoveY(Transform& transform, float end, float durationSeconds);
TweenHandle LocalMoveZ(Transform& transform, float end, float durationSeconds);
// Local scale.
TweenHandle Scale(Transform& transform, glm::vec3 end, float durationSeconds);
TweenHandle Scale(Transform& transform, float end, float durationSeconds);
// Rotation to Euler angles in degrees, along the shorter arc. Made relative, the angles are
// added to the start's and turns of 360 degrees and more run in full.
TweenHandle Rotate(Transform& transform, glm::vec3 eulerDegrees, float durationSeconds);
TweenHandle LocalRotate(Transform& transform, glm::vec3 eulerDegrees, float durationSeconds);

// An empty sequence (it completes on its first run unless something is placed in it).
SequenceHandle Sequence();

}  // namespace Tween

// The tween manager: a runtime service, updated in the Tweens phase.
class Tweens {
 public:
  Tweens();
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // Kills every running tween whose target is target (complete: each jumps to its end and
  // fires OnComplete first); tweens inside sequences go with their sequence. Returns how many.
  static int KillAll(const Object* target, bool complete = false);
  static bool IsTweening(const Object* target);
  // Live top-level tweens (a sequence counts once), for leak checks.
  static size_t Count();

  // The runtime's manager.
  static Tweens& Current();
  // Steps every tween; the Tweens phase hook calls it.
  void Update();
  // Takes a new top-level tween.
  void Add(std::shared_ptr<detail::TweenCore> core);

 private:
  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

}  // namespace engine
