/*
 * Builds tweens and lets callers steer them through weak handles. Makers fill a core, and Register
 * stamps it with its length and frame and hands it to the manager, so the caller's handle owns
 * nothing. Option and control calls lock that handle first and do nothing once the tween has
 * ended. Options only set fields on the core, while Goto and Kill act at once. Sequence calls take
 * a tween over from the top level and place it on a timeline that can be edited only until it
 * starts.
 */
#include "engine/core/tween.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/tween_core.h"
#include "engine/scene/scene_object.h"

namespace engine {

using detail::SequenceCore;
using detail::TweenCore;
using detail::ValueTween;

namespace {

// A killed tween may still be held somewhere, so a successful lock does not prove it is running;
// the flag is tested too.
std::shared_ptr<TweenCore> Live(const std::weak_ptr<TweenCore>& weak) {
  auto core = weak.lock();
  return core && !core->killed ? core : nullptr;
}

// The controls that only a top-level tween takes.
std::shared_ptr<TweenCore> TopLevel(const std::weak_ptr<TweenCore>& weak, const char* what) {
  auto core = Live(weak);
  if (core && core->nested) {
    // Callers treat null as nothing to do, so the refused call leaves the tween as it was.
    Log::Warning("{0} on a tween inside a sequence: control the sequence instead", what);
    return nullptr;
  }
  return core;
}

int64_t FrameNow() {
  Runtime* rt = Runtime::CurrentOrNull();
  return rt ? rt->Time().frameCount : 0;
}

// Negative durations become 0. The weak pointer is taken before the core is moved into the
// manager, because the local pointer is empty after that.
TweenHandle Register(std::shared_ptr<TweenCore> core, float durationSeconds) {
  core->duration = std::max(0.0f, durationSeconds);
  core->madeFrame = FrameNow();
  std::weak_ptr<TweenCore> weak = core;
  Tweens::Current().Add(std::move(core));
  return TweenHandle(std::move(weak));
}

// Rotation to Euler angles: slerped along the shorter arc, or, relative, through the angles
// so that whole turns run in full.
class RotateTween : public TweenCore {
 public:
  Transform* transform = nullptr;
  bool local = false;
  glm::vec3 endEuler{0};

 protected:
  // Both forms of the start are read, and relative is looked at only in Render, so SetRelative may
  // be called after the tween is made.
  void Startup() override {
    startRotation_ = Current();
    startEuler_ = Transform::ToEuler(startRotation_);
    endRotation_ = Transform::FromEuler(endEuler);
  }
  void Render(double, double t, bool) override {
    if (!LinksAlive()) return;
    float p = Progress(At(t));
    glm::quat q;
    // Relative turns add angles instead of slerping: from 30 degrees with an end of 720, p = 0.5
    // gives 30 + 360 = 390, one full turn on the way. A slerp would see 720 degrees as no turn at
    // all. At p = 0 the start rotation is used as read, without a trip through Euler angles.
    if (relative)
      q = p == 0 ? startRotation_ : Transform::FromEuler(startEuler_ + endEuler * p);
    else
      q = detail::Interpolate(startRotation_, endRotation_, p);
    if (local)
      transform->SetLocalRotation(q);
    else
      transform->SetRotation(q);
  }

 private:
  glm::quat Current() const { return local ? transform->LocalRotation() : transform->Rotation(); }
  glm::quat startRotation_{1, 0, 0, 0};
  glm::quat endRotation_{1, 0, 0, 0};
  glm::vec3 startEuler_{0};
};

// A value of a transform, with the transform's scene object as the target.
template <TweenValue T, typename Get, typename Set>
TweenHandle TransformTween(Transform& transform, Get get, Set set, T end, float seconds) {
  // The lambdas outlive this call, so they copy a pointer rather than refer to the parameter.
  // Making the owning scene object the target ends the tween when that object is destroyed, which
  // keeps the pointer from being followed afterwards.
  Transform* t = &transform;
  return Tween::To<T>([t, get] { return get(*t); }, [t, set](const T& v) { set(*t, v); }, end, seconds)
      .SetTarget(&transform.Owner());
}

// Each step reads the position afresh and replaces one component: at (1, 2, 3), a step of axis 1
// to 5 writes (1, 5, 3). Values cached at the start would undo what tweens of the other axes have
// done since.
template <int Axis>
TweenHandle MoveAxis(Transform& transform, float end, float seconds, bool local) {
  return TransformTween<float>(
      transform, [local](Transform& t) { return (local ? t.LocalPosition() : t.Position())[Axis]; },
      [local](Transform& t, float v) {
        glm::vec3 p = local ? t.LocalPosition() : t.Position();
        p[Axis] = v;
        if (local)
          t.SetLocalPosition(p);
        else
          t.SetPosition(p);
      },
      end, seconds);
}

// Needs its own core because a value tween of quaternions could not run whole turns. The target is
// set by hand here, as TransformTween does through SetTarget, since Render follows the raw
// transform pointer only while the links are alive.
TweenHandle MakeRotate(Transform& transform, glm::vec3 euler, float seconds, bool local) {
  auto core = std::make_shared<RotateTween>();
  core->transform = &transform;
  core->local = local;
  core->endEuler = euler;
  core->target = Ref<const Object>(&transform.Owner());
  core->hasTarget = true;
  return Register(std::move(core), seconds);
}

}  // namespace

// ---------------------------------------------------------------- makers

template <TweenValue T>
TweenHandle detail::MakeValueTween(std::function<T()> getter, std::function<void(const T&)> setter, T end,
                                   float durationSeconds) {
  auto core = std::make_shared<ValueTween<T>>();
  core->getter = std::move(getter);
  core->setter = std::move(setter);
  // Stored as passed: SetRelative, called later on the returned handle, still decides whether this
  // is a final value or an offset.
  core->endGiven = end;
  return Register(std::move(core), durationSeconds);
}

// The template body is only in this source file, so each type that TweenValue admits needs an
// instantiation here. A type added to the concept alone would compile in callers and then fail to
// link.
template TweenHandle detail::MakeValueTween<float>(std::function<float()>, std::function<void(const float&)>,
                                                   float, float);
template TweenHandle detail::MakeValueTween<glm::vec2>(std::function<glm::vec2()>,
                                                       std::function<void(const glm::vec2&)>, glm::vec2,
                                                       float);
template TweenHandle detail::MakeValueTween<glm::vec3>(std::function<glm::vec3()>,
                                                       std::function<void(const glm::vec3&)>, glm::vec3,
                                                       float);
template TweenHandle detail::MakeValueTween<glm::vec4>(std::function<glm::vec4()>,
                                                       std::function<void(const glm::vec4&)>, glm::vec4,
                                                       float);
template TweenHandle detail::MakeValueTween<glm::quat>(std::function<glm::quat()>,
                                                       std::function<void(const glm::quat&)>, glm::quat,
                                                       float);

namespace Tween {

TweenHandle Move(Transform& transform, glm::vec3 end, float seconds) {
  return TransformTween<glm::vec3>(
      transform, [](Transform& t) { return t.Position(); },
      [](Transform& t, const glm::vec3& v) { t.SetPosition(v); }, end, seconds);
}
TweenHandle MoveX(Transform& t, float end, float seconds) { return MoveAxis<0>(t, end, seconds, false); }
TweenHandle MoveY(Transform& t, float end, float seconds) { return MoveAxis<1>(t, end, seconds, false); }
TweenHandle MoveZ(Transform& t, float end, float seconds) { return MoveAxis<2>(t, end, seconds, false); }

TweenHandle LocalMove(Transform& transform, glm::vec3 end, float seconds) {
  return TransformTween<glm::vec3>(
      transform, [](Transform& t) { return t.LocalPosition(); },
      [](Transform& t, const glm::vec3& v) { t.SetLocalPosition(v); }, end, seconds);
}
TweenHandle LocalMoveX(Transform& t, float end, float seconds) { return MoveAxis<0>(t, end, seconds, true); }
TweenHandle LocalMoveY(Transform& t, float end, float seconds) { return MoveAxis<1>(t, end, seconds, true); }
TweenHandle LocalMoveZ(Transform& t, float end, float seconds) { return MoveAxis<2>(t, end, seconds, true); }

TweenHandle Scale(Transform& transform, glm::vec3 end, float seconds) {
  return TransformTween<glm::vec3>(
      transform, [](Transform& t) { return t.LocalScale(); },
      [](Transform& t, const glm::vec3& v) { t.SetLocalScale(v); }, end, seconds);
}
TweenHandle Scale(Transform& transform, float end, float seconds) {
  return Scale(transform, glm::vec3(end), seconds);
}

TweenHandle Rotate(Transform& transform, glm::vec3 euler, float seconds) {
  return MakeRotate(transform, euler, seconds, false);
}
TweenHandle LocalRotate(Transform& transform, glm::vec3 euler, float seconds) {
  return MakeRotate(transform, euler, seconds, true);
}

SequenceHandle Sequence() {
  auto core = std::make_shared<SequenceCore>();
  // Replaces the default OutQuad, which would bend the time of the whole sequence on top of the
  // easing of each item.
  core->ease = Ease::Linear;
  // Taken here as well because Register returns a plain TweenHandle, and the core is moved away in
  // the call. The length starts at 0 and grows as items are placed.
  std::weak_ptr<TweenCore> weak = core;
  Register(std::move(core), 0);
  return SequenceHandle(std::move(weak));
}

}  // namespace Tween

// ---------------------------------------------------------------- handle: state

bool TweenHandle::IsActive() const { return Live(core_) != nullptr; }

bool TweenHandle::IsPlaying() const {
  auto core = Live(core_);
  return core && core->playing;
}

float TweenHandle::Elapsed() const {
  auto core = Live(core_);
  // The position counts the delay too: with a delay of 1, position 0.4 gives 0 and position 3.5
  // gives 2.5.
  return core ? static_cast<float>(std::max(0.0, core->position - core->delay)) : 0.0f;
}

float TweenHandle::Duration() const {
  auto core = Live(core_);
  return core ? static_cast<float>(core->duration) : 0.0f;
}

// ---------------------------------------------------------------- handle: options

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto core = Live(core_)) {
    core->ease = ease;
    // Drops a curve given earlier, so that the later SetEase call wins.
    core->curve.reset();
  }
  return *this;
}
TweenHandle& TweenHandle::SetEase(const AnimationCurve& curve) {
  if (auto core = Live(core_)) core->curve = curve;
  return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto core = Live(core_)) {
    core->delay = std::max(0.0f, seconds);
  }
  return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (auto core = Live(core_)) {
    // Any negative count means forever and 0 means once: -5 becomes -1, 0 becomes 1, 3 stays 3.
    core->loops = loops < 0 ? -1 : std::max(1, loops);
    // Endless loops of no length would never get anywhere in time. Sequences are exempt because
    // their length is still 0 until items are placed, and SetLoops may come before that.
    if (core->loops < 0 && core->duration <= 0 && !dynamic_cast<SequenceCore*>(core.get())) {
      Log::Warning("a tween of no duration cannot loop forever; it runs once");
      core->loops = 1;
    }
    core->loopType = type;
  }
  return *this;
}
TweenHandle& TweenHandle::SetRelative(bool relative) {
  if (auto core = Live(core_)) core->relative = relative;
  return *this;
}
TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
  if (auto core = Live(core_)) core->unscaled = unscaled;
  return *this;
}
TweenHandle& TweenHandle::SetTarget(const Object* target) {
  if (auto core = Live(core_)) {
    core->target = Ref<const Object>(target);
    // Kept beside the reference so that a target that has died can be told from none having been
    // given. Passing null unbinds the tween.
    core->hasTarget = target != nullptr;
  }
  return *this;
}
TweenHandle& TweenHandle::SetOwner(const Object* owner) {
  if (auto core = Live(core_)) {
    core->owner = Ref<const Object>(owner);
    core->hasOwner = owner != nullptr;
  }
  return *this;
}
// Each of these four setters holds one function: a second call replaces the first callback rather
// than adding to it.
TweenHandle& TweenHandle::OnStart(std::function<void()> fn) {
  if (auto core = Live(core_)) core->onStart = std::move(fn);
  return *this;
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) {
  if (auto core = Live(core_)) core->onUpdate = std::move(fn);
  return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
  if (auto core = Live(core_)) core->onComplete = std::move(fn);
  return *this;
}
TweenHandle& TweenHandle::OnKill(std::function<void()> fn) {
  if (auto core = Live(core_)) core->onKill = std::move(fn);
  return *this;
}

// ---------------------------------------------------------------- handle: control

void TweenHandle::Pause() {
  if (auto core = TopLevel(core_, "Pause")) core->playing = false;
}
void TweenHandle::Play() {
  if (auto core = TopLevel(core_, "Play")) core->playing = true;
}

void TweenHandle::Kill(bool complete) {
  // The second argument is false so that the callbacks fire; Goto passes true when a linked object
  // has died and the end must be silent.
  if (auto core = TopLevel(core_, "Kill")) core->Kill(complete, false);
}

void TweenHandle::Goto(float seconds, bool andPlay) {
  auto core = TopLevel(core_, "Goto");
  if (!core) return;
  // The step below runs the setter right away, outside the manager's pass, so dead links must be
  // caught here first.
  if (!core->LinksAlive()) {
    core->Kill(false, true);
    return;
  }
  // Set before the step, so that a Pause or Play made by a callback during it has the last word.
  core->playing = andPlay;
  // Converts to a position that includes the delay: with a delay of 2, Goto(3) steps to 5.
  // Negative seconds land on the start.
  core->Step(core->delay + std::max(0.0f, seconds));
}

template <TweenValue T>
void TweenHandle::ChangeEndValue(T newEnd, bool snapStartToCurrent) {
  // Uses Live, not TopLevel, so a tween inside a sequence can be retargeted as well.
  auto core = Live(core_);
  if (!core) return;
  auto* value = dynamic_cast<ValueTween<T>*>(core.get());
  // Sequences and the tweens of Rotate and LocalRotate also end up here, since neither kind is a
  // ValueTween, not even for glm::quat.
  if (!value) {
    Log::Error("ChangeEndValue: the tween does not animate a value of that type");
    return;
  }
  value->ChangeEnd(newEnd, snapStartToCurrent);
}

template void TweenHandle::ChangeEndValue<float>(float, bool);
template void TweenHandle::ChangeEndValue<glm::vec2>(glm::vec2, bool);
template void TweenHandle::ChangeEndValue<glm::vec3>(glm::vec3, bool);
template void TweenHandle::ChangeEndValue<glm::vec4>(glm::vec4, bool);
template void TweenHandle::ChangeEndValue<glm::quat>(glm::quat, bool);

// ---------------------------------------------------------------- sequences

namespace {

// The result is a raw pointer, so the caller passes in keep to hold the core while it edits. An
// ended handle gives null without a warning, as the cast of a null pointer is null.
SequenceCore* Editable(const std::weak_ptr<TweenCore>& weak, std::shared_ptr<TweenCore>& keep) {
  keep = Live(weak);
  auto* seq = dynamic_cast<SequenceCore*>(keep.get());
  if (seq && (seq->started || seq->nested)) {
    Log::Warning("a sequence takes items only before it starts and while it is not nested");
    return nullptr;
  }
  return seq;
}

// Takes a tween out of the top level for a sequence; null when it cannot go in.
std::shared_ptr<TweenCore> Adopt(const TweenHandle& tween, const TweenCore* seq) {
  auto child = Live(tween.Core());
  // Ended or empty handles, the sequence itself, and tweens that already belong to a sequence are
  // refused, so a tween has one parent at most.
  if (!child || child.get() == seq || child->nested) {
    Log::Warning("a sequence takes only a running top-level tween other than itself");
    return nullptr;
  }
  // An endless item would have no end time, and nothing could be appended after it.
  if (child->Forever()) {
    Log::Warning("a tween in a sequence cannot loop forever; it runs once");
    child->loops = 1;
  }
  child->nested = true;
  // Undoes an earlier Pause: once nested, the tween refuses Play, so it could not be resumed
  // through its own handle.
  child->playing = true;
  return child;
}

}  // namespace

SequenceHandle& SequenceHandle::Append(TweenHandle tween) {
  std::shared_ptr<TweenCore> keep;
  // The sequence is checked before the tween is adopted. In the other order, a refused edit would
  // leave the tween marked as nested with no sequence to run it.
  if (SequenceCore* seq = Editable(core_, keep))
    if (auto child = Adopt(tween, seq)) {
      // Noted before Place lengthens the sequence. With 2 seconds placed, appending a 3 second
      // tween starts it at 2, a following Join also starts at 2, and the next Append starts at 5.
      seq->lastPlaced = seq->duration;
      seq->Place({seq->duration, std::move(child), nullptr});
    }
  return *this;
}

// Leaves lastPlaced alone, so several joins in a row all start together.
SequenceHandle& SequenceHandle::Join(TweenHandle tween) {
  std::shared_ptr<TweenCore> keep;
  if (SequenceCore* seq = Editable(core_, keep))
    if (auto child = Adopt(tween, seq)) seq->Place({seq->lastPlaced, std::move(child), nullptr});
  return *this;
}

// Does not move lastPlaced either: a Join after an Insert still lines up with the last appended
// item. Negative times become 0.
SequenceHandle& SequenceHandle::Insert(float atSeconds, TweenHandle tween) {
  std::shared_ptr<TweenCore> keep;
  if (SequenceCore* seq = Editable(core_, keep))
    if (auto child = Adopt(tween, seq)) seq->Place({std::max(0.0f, atSeconds), std::move(child), nullptr});
  return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
  std::shared_ptr<TweenCore> keep;
  // Only the length grows, so the gap shows up as a later start for the next Append. A Join
  // straight after it still starts with the item before the gap.
  if (SequenceCore* seq = Editable(core_, keep)) seq->duration += std::max(0.0f, seconds);
  return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
  std::shared_ptr<TweenCore> keep;
  // Negative seconds count as 0, so items are never pulled before the start.
  if (SequenceCore* seq = Editable(core_, keep)) seq->Shift(std::max(0.0f, seconds));
  return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> fn) {
  std::shared_ptr<TweenCore> keep;
  if (SequenceCore* seq = Editable(core_, keep)) {
    // A callback counts as an appended item, so a Join after it starts at the moment the callback
    // fires.
    seq->lastPlaced = seq->duration;
    seq->Place({seq->duration, nullptr, std::move(fn)});
  }
  return *this;
}

// Like Insert, this leaves the start time for the next Join unchanged.
SequenceHandle& SequenceHandle::InsertCallback(float atSeconds, std::function<void()> fn) {
  std::shared_ptr<TweenCore> keep;
  if (SequenceCore* seq = Editable(core_, keep))
    seq->Place({std::max(0.0f, atSeconds), nullptr, std::move(fn)});
  return *this;
}

}  // namespace engine
