/*
 * Plays layered state machines and writes their sampled curves to scene objects. Each frame
 * Animators::Update walks the enlisted animators in wake order and calls Advance, which moves
 * every layer's time, fires events, follows exits through Enter, and then poses at once or queues
 * the animator for PoseDue. Binding a state's curves notes the rest values of the objects they
 * drive, and blends and resets fall back on these. Channels are kept sorted by key, which the
 * blending merge and the grouped writes depend on. A layer's generation goes up with each Enter,
 * so code that ran a callback can tell that the state changed under it.
 */
#include "engine/graphics/animation.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Stands for a float channel that had no value when it was bound. NaN never equals itself, so test
// for it with isnan.
constexpr float Unset = std::numeric_limits<float>::quiet_NaN();
// Exit transitions that may follow one another within a frame (zero-length clips).
constexpr int MaxHopsPerFrame = 8;

int64_t FrameNow() {
  Runtime* rt = Runtime::CurrentOrNull();
  return rt ? rt->Time().frameCount : 0;
}

// These tests and Axis lean on the enum's order: each X, Y, Z triple must be contiguous and start
// at a multiple of three, with position first.
bool IsPosition(AnimProperty p) { return p <= AnimProperty::LocalPositionZ; }
bool IsEuler(AnimProperty p) { return p >= AnimProperty::LocalEulerX && p <= AnimProperty::LocalEulerZ; }
bool IsScale(AnimProperty p) { return p >= AnimProperty::LocalScaleX && p <= AnimProperty::LocalScaleZ; }
int Axis(AnimProperty p) { return static_cast<int>(p) % 3; }

float Lerp(float a, float b, float w) { return a * (1 - w) + b * w; }

}  // namespace

// ---------------------------------------------------------------- AnimatedFloats

int AnimatedFloats::Find(std::string_view channel) const {
  for (size_t i = 0; i < values_.size(); ++i)
    if (values_[i].first == channel) return static_cast<int>(i);
  return -1;
}

float AnimatedFloats::Get(std::string_view channel, float fallback) const {
  int i = Find(channel);
  return i < 0 ? fallback : values_[i].second;
}

void AnimatedFloats::Set(std::string_view channel, float value) {
  int i = Find(channel);
  if (i < 0)
    values_.emplace_back(std::string(channel), value);
  else
    values_[i].second = value;
}

void AnimatedFloats::Clear(std::string_view channel) {
  int i = Find(channel);
  // Later entries move down by one, so an index from Find is not good after a Clear.
  if (i >= 0) values_.erase(values_.begin() + i);
}

// ---------------------------------------------------------------- set-up

int Animator::Channel::Key() const {
  // Sorts by target, then property, then float index. Target 2, property 1 and no float index give
  // 131072 + 256 + 0 = 131328. The parts stay separate only while the property and the float index
  // are each below 256.
  return (target << 16) | (static_cast<int>(property) << 8) | std::max(0, floatIndex);
}

void Animator::Awake() { Runtime::Current().Service<Animators>().Add(this); }

void Animator::OnEnable() { Runtime::Current().Service<Animators>().Enlist(this); }

void Animator::OnDisable() {
  // Objects outliving their run are disabled when nothing is left to tell.
  if (Runtime* rt = Runtime::CurrentOrNull())
    if (Animators* all = rt->FindService<Animators>()) all->Delist(this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  // Setting the same controller again leaves its running states alone instead of restarting them.
  if (controller == controller_) return;
  // Puts back what the old controller's curves drove, so the rest pose noted for the new one is
  // not a half-played pose.
  if (controller_) Rebind();
  controller_ = std::move(controller);
  targets_.clear();
  layers_.assign(controller_ ? controller_->LayerCount() : 0, LayerRun{});
  for (int l = 0; l < static_cast<int>(layers_.size()); ++l)
    if (!controller_->GetLayer(l).states.empty()) Enter(l, controller_->GetLayer(l).entry, 0, 0);
}

void Animator::Rebind() {
  // Only what curves drove goes back: the game may have placed the rest itself.
  for (Target& t : targets_) {
    SceneObject* o = t.object.Get();
    if (!o) continue;
    Transform& tr = o->GetTransform();
    glm::vec3 position = tr.LocalPosition(), scale = tr.LocalScale();
    bool turned = false;
    for (int axis = 0; axis < 3; ++axis) {
      // One bit per property, set by Resolve; the axis is added to the X property's number to
      // reach Y and Z.
      auto driven = [&](AnimProperty first) { return (t.driven >> (static_cast<int>(first) + axis)) & 1u; };
      if (driven(AnimProperty::LocalPositionX)) position[axis] = t.restPosition[axis];
      if (driven(AnimProperty::LocalScaleX)) scale[axis] = t.restScale[axis];
      if (driven(AnimProperty::LocalEulerX)) turned = true;
    }
    tr.SetLocalPosition(position);
    tr.SetLocalScale(scale);
    // One driven angle puts all three back, unlike position and scale, which go back axis by axis.
    if (turned) tr.SetLocalEuler(t.restEuler);
    if (AnimatedFloats* f = t.floats.Get())
      for (size_t i = 0; i < t.floatNames.size(); ++i) {
        // The channel did not exist before the animator, so it is removed rather than given a
        // value.
        if (std::isnan(t.floatRest[i]))
          f->Clear(t.floatNames[i]);
        else
          f->Set(t.floatNames[i], t.floatRest[i]);
      }
    if ((t.driven >> static_cast<int>(AnimProperty::Active)) & 1u) o->SetActive(t.restActive);
  }
  // The next Resolve binds the objects again and notes their rest pose afresh. The layers must go
  // too, because their channels hold indexes into this list.
  targets_.clear();
  // An entry already waiting in the service's list then does nothing when its turn comes.
  poseDue_ = false;
  layers_.assign(controller_ ? controller_->LayerCount() : 0, LayerRun{});
  for (int l = 0; l < static_cast<int>(layers_.size()); ++l)
    if (!controller_->GetLayer(l).states.empty()) Enter(l, controller_->GetLayer(l).entry, 0, 0);
}

void Animator::WarnOnce(const std::string& what) {
  // Compared by the whole text, so the same problem met every frame is logged once per animator,
  // while another state or path still gets its own line.
  if (std::find(warned_.begin(), warned_.end(), what) != warned_.end()) return;
  warned_.push_back(what);
  Log::Warning("Animator on {0}: {1}", Owner().Path(), what);
}

// ---------------------------------------------------------------- playing

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  CrossFade(state, 0, layer, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float blendSeconds, int layer, float normalizedTime) {
  if (!controller_) {
    WarnOnce("no controller to play " + std::string(state));
    return;
  }
  int index = controller_->FindState(state, layer);
  if (index < 0) {
    WarnOnce("no state " + std::string(state) + " on layer " + std::to_string(layer));
    return;
  }
  // The game asks for its idle every frame: the state already playing goes on.
  if (layers_[layer].current.state == index && normalizedTime < 0) return;
  // A normalizedTime of 0 or more restarts the state even when it is the one playing. A negative
  // one gets here only for a different state, and Enter counts it as 0.
  Enter(layer, index, normalizedTime, blendSeconds);
}

void Animator::Enter(int layer, int state, float normalizedTime, float blendSeconds) {
  LayerRun& run = layers_[layer];
  // Tells AdvanceLayer and FireEvents, which may be further up the call stack, that the state they
  // were working on was replaced.
  ++run.generation;
  const AnimatorState& s = controller_->GetLayer(layer).states[state];
  Playing next;
  next.state = state;
  next.enteredFrame = FrameNow();
  // Turns a share of the clip into seconds: 0.5 of a 2 second clip starts at 1. Without a clip the
  // time is 0.
  next.time = std::max(0.0f, normalizedTime) * (s.clip ? s.clip->Length() : 0.0f);
  // Events before the starting point count as done, so entering halfway does not fire the first
  // half's events.
  next.eventsDoneTo = next.time;
  // A fade cut short drops its leaving state for good. Its channels become orphans, or their
  // objects would stay at the last blended values.
  if (run.fading) AddOrphans(run, run.leaving);
  run.leaving = Playing{};
  run.fading = false;
  // A fade needs a state to come from; the first state of a layer starts at full weight whatever
  // blendSeconds says.
  if (blendSeconds > 0 && run.current.state >= 0) {
    run.leaving = std::move(run.current);
    run.fading = true;
    run.fade = 0;
    run.fadeSeconds = blendSeconds;
  } else {
    // With no fade the old state stops at once, and the next pose returns its channels to rest
    // before the new state writes.
    AddOrphans(run, run.current);
  }
  run.current = std::move(next);
}

void Animator::AddOrphans(LayerRun& run, const Playing& p) {
  // Each property once, however often the state changes before the next pose.
  for (const Channel& c : p.channels) {
    int key = c.Key();
    if (std::none_of(run.orphans.begin(), run.orphans.end(),
                     [key](const Channel& o) { return o.Key() == key; }))
      run.orphans.push_back(c);
  }
}

const AnimatorState* Animator::StateOf(int layer, const Playing& p) const {
  if (!controller_ || p.state < 0) return nullptr;
  return &controller_->GetLayer(layer).states[p.state];
}

const std::string& Animator::CurrentStateName(int layer) const {
  static const std::string none;
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return none;
  const AnimatorState* s = StateOf(layer, layers_[layer].current);
  return s ? s->name : none;
}

bool Animator::IsInState(std::string_view name, int layer) const {
  // CurrentStateName gives an empty name when nothing plays, so an empty question must not match
  // it.
  return controller_ && CurrentStateName(layer) == name && !name.empty();
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[layer].fading;
}

float Animator::NormalizedTime(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return 0;
  const Playing& p = layers_[layer].current;
  const AnimatorState* s = StateOf(layer, p);
  if (!s || !s->clip || s->clip->Length() <= 0) return 0;
  // The time is not wrapped, so a looping clip goes past 1: 5 seconds into a 2 second clip gives
  // 2.5.
  return static_cast<float>(p.time / s->clip->Length());
}

void Animator::AddEvent(std::string clipName, float time, std::function<void()> fn) {
  // Matched by clip name when events fire, so the clip need not be in the controller yet.
  extraEvents_.push_back({std::move(clipName), time, std::move(fn)});
}

Disposable Animator::OnEvent(std::function<void(const std::string&)> listener) {
  auto handle = std::make_shared<HandleState>();
  // FireEvents passes over a listener once its handle is marked disposed and removes it at the end
  // of a full walk.
  listeners_.emplace_back(std::move(listener), handle);
  return Disposable(handle);
}

// ---------------------------------------------------------------- the frame

void Animator::Advance(float seconds) {
  if (!controller_) return;
  // Layers run in order, so where two drive the same property the later one's value stays.
  for (int l = 0; l < static_cast<int>(layers_.size()); ++l) AdvanceLayer(l, seconds);
  if (poseWhenDrawn && !poseDue_) {
    poseDue_ = true;
    Runtime::Current().Service<Animators>().due_.emplace_back(this);
  }
}

bool Animator::PoseIfDue() {
  if (!poseDue_) return false;
  // Cleared before posing, so an Advance that comes while posing can queue the animator again.
  poseDue_ = false;
  if (!controller_) return true;
  for (int l = 0; l < static_cast<int>(layers_.size()); ++l)
    if (StateOf(l, layers_[l].current)) ApplyLayer(l);
  return true;
}

void Animator::AdvanceLayer(int layer, float seconds) {
  LayerRun& run = layers_[layer];
  const AnimatorState* s = StateOf(layer, run.current);
  if (!s) return;
  int64_t frame = FrameNow();
  // Entered this frame: its first pose now, its time from the next frame.
  double step = run.current.enteredFrame == frame ? 0.0 : static_cast<double>(seconds) * speed;
  // A state's clock runs at the animator's speed times its own: at 2 and 0.5, a 0.1 second frame
  // adds 0.1.
  run.current.time += step * s->speed;
  if (run.fading) {
    run.leaving.time += step * StateOf(layer, run.leaving)->speed;
    // The fade counts animator seconds without the state's speed, and as an absolute value, so it
    // also ends when the animator runs backwards.
    run.fade += static_cast<float>(std::abs(step));
  }

  // Each turn fires what is due and then follows at most one exit. The limit keeps zero-length
  // states that exit to each other from looping forever; what is left goes on next frame.
  for (int hop = 0; hop < MaxHopsPerFrame; ++hop) {
    int generation = run.generation;
    FireEvents(layer, run.current, run.current.eventsDoneTo, run.current.time);
    if (run.generation != generation) continue;  // an event switched state: run the new one's
    // Looked up again, since the last turn may have entered another state.
    s = StateOf(layer, run.current);
    if (s->exitTo.empty() || !s->clip) break;
    // exitTime is in clip lengths: 0.5 of a 2 second clip leaves at 1 second.
    double exitAt = static_cast<double>(s->exitTime) * s->clip->Length();
    if (run.current.time < exitAt) break;
    int next = controller_->FindState(s->exitTo, layer);
    if (next < 0) {
      WarnOnce("no state " + s->exitTo + " to go on to from " + s->name);
      break;
    }
    // The time past the exit carries into the next state, in animator seconds.
    double over = s->speed != 0 ? (run.current.time - exitAt) / s->speed : 0.0;
    Enter(layer, next, 0, s->blendSeconds);
    // Example: the exit is at 1, the time is 1.2 and the state's speed is 2, so 0.1 animator
    // seconds are over; a next state of speed 3 starts at 0.3. The next turn fires the events in
    // that stretch.
    run.current.time = over * StateOf(layer, run.current)->speed;
    // The fade began at the exit too, so it gets the same overrun.
    if (run.fading) run.fade = static_cast<float>(over);
  }

  if (poseWhenDrawn) {
    // Bound and put back to rest when an animator that poses every frame would do it: the
    // rest pose is noted then, and the game may place what no state drives any more.
    ResolveLayer(layer);
    // Orphans go back even if this animator is never drawn, so they cannot pile up or undo a later
    // placement by the game.
    if (!run.orphans.empty()) {
      ResetToRest(run.orphans);
      run.orphans.clear();
    }
  } else {
    ApplyLayer(layer);
  }
  if (run.fading && run.fade >= run.fadeSeconds) {
    // The fade's last pose puts what only the leaving state drove back to rest.
    if (poseWhenDrawn) {
      // The coming pose no longer knows the leaving state, so whatever the current state does not
      // drive has to be put back here.
      std::vector<Channel> left;
      for (const Channel& c : run.leaving.channels)
        if (std::none_of(run.current.channels.begin(), run.current.channels.end(),
                         [&c](const Channel& d) { return d.Key() == c.Key(); }))
          left.push_back(c);
      if (!left.empty()) ResetToRest(left);
    }
    run.fading = false;
    run.leaving = Playing{};
  }
}

void Animator::FireEvents(int layer, Playing& p, double from, double to) {
  LayerRun& run = layers_[layer];
  // The first walk of a state includes its starting time, so an event at 0 fires on entry. Later
  // walks leave out their start, which the walk before already covered.
  bool inclusive = p.fresh;
  p.fresh = false;
  // Moved on before anything fires, so an early return or a callback does not fire the same
  // stretch twice. It never goes down: after running backwards, events fire again only beyond the
  // furthest time reached.
  p.eventsDoneTo = std::max(p.eventsDoneTo, to);
  const AnimatorState* s = StateOf(layer, p);
  if (!s || !s->clip || to < from) return;
  const AnimationClip& clip = *s->clip;
  if (clip.Events().empty() && extraEvents_.empty()) return;

  // This clip's events and this animator's, in time order (the clip's first at equal times).
  struct Due {
    float time;
    int clipIndex;   // or -1
    int extraIndex;  // or -1
  };
  // A clip keeps its own events in time order, so without events of this animator's for it
  // they are walked in place: every walking dog passes here each frame.
  bool extras = std::any_of(extraEvents_.begin(), extraEvents_.end(),
                            [&clip](const Extra& e) { return e.clip == clip.Name(); });
  std::vector<Due> events;
  if (extras) {
    for (size_t i = 0; i < clip.Events().size(); ++i) events.push_back({clip.Events()[i].time, int(i), -1});
    for (size_t i = 0; i < extraEvents_.size(); ++i)
      if (extraEvents_[i].clip == clip.Name()) events.push_back({extraEvents_[i].time, -1, int(i)});
    // The clip's events were added first, and a stable sort leaves them first at equal times.
    std::stable_sort(events.begin(), events.end(),
                     [](const Due& a, const Due& b) { return a.time < b.time; });
  }
  size_t count = extras ? events.size() : clip.Events().size();
  if (count == 0) return;
  auto eventAt = [&](size_t i) { return extras ? events[i] : Due{clip.Events()[i].time, int(i), -1}; };

  int generation = run.generation;
  auto fire = [&](const Due& d) {
    if (d.clipIndex >= 0) {
      const ClipEvent& e = clip.Events()[d.clipIndex];
      // An event with its own function goes to that alone; the listeners hear only of events
      // without one.
      if (e.fn) {
        // Called through a copy, so the function outlives its own call even if the callback
        // changes the stored one.
        auto fn = e.fn;
        fn(*this);
        return;
      }
      for (size_t i = 0; i < listeners_.size(); ++i) {
        if (listeners_[i].second->disposed) continue;
        auto listener = listeners_[i].first;  // a listener may add listeners
        listener(e.name);
      }
      return;
    }
    auto fn = extraEvents_[d.extraIndex].fn;
    if (fn) fn();
  };
  auto due = [&](double t) { return (inclusive ? t >= from : t > from) && t <= to; };

  double length = clip.Length();
  if (!clip.Loops() || length <= 0) {
    for (size_t i = 0; i < count; ++i) {
      const Due d = eventAt(i);
      if (d.time > length || !due(d.time)) continue;
      fire(d);
      // The callback switched state, so the remaining events belong to one that no longer plays as
      // current.
      if (run.generation != generation) return;
    }
  } else {
    constexpr int MaxLoopsPerFrame = 1000;
    // Walks whole loops and places each event at k * length + time. With length 2, an event at 0.5
    // and a step from 1.9 to 4.6, k = 0 gives 0.5, too early; k = 1 and 2 give 2.5 and 4.5, and
    // both fire.
    auto first = static_cast<int64_t>(std::floor(from / length));
    for (int64_t k = first; k * length <= to && k < first + MaxLoopsPerFrame; ++k)
      for (size_t i = 0; i < count; ++i) {
        const Due d = eventAt(i);
        if (d.time > length) continue;
        if (!due(k * length + d.time)) continue;
        fire(d);
        if (run.generation != generation) return;
      }
  }
  // Removed only after the walk, because the loops above go through the listeners by index.
  std::erase_if(listeners_, [](const auto& l) { return l.second->disposed; });
}

// ---------------------------------------------------------------- poses

void Animator::Resolve(Playing& p, const AnimatorState& s) {
  p.channels.clear();
  // Set even without a clip, so a state is bound once per entry. A curve whose object was missing
  // then is tried again only when the state is entered anew.
  p.resolved = true;
  if (!s.clip) return;
  for (const ClipCurve& c : s.clip->Curves()) {
    int target = TargetFor(c.path);
    if (target < 0) continue;
    // Points at the curve inside the clip, so the clip must live as long as the channel.
    Channel ch{target, c.property, -1, &c.curve};
    // Rebind puts back only the properties marked here.
    targets_[target].driven |= 1u << static_cast<int>(c.property);
    if (c.property == AnimProperty::Float) ch.floatIndex = FloatIndex(target, c.channel);
    p.channels.push_back(ch);
  }
  std::stable_sort(p.channels.begin(), p.channels.end(),
                   [](const Channel& a, const Channel& b) { return a.Key() < b.Key(); });
}

int Animator::TargetFor(const std::string& path) {
  auto it = std::find_if(targets_.begin(), targets_.end(), [&](const Target& t) { return t.path == path; });
  // A known path is used again only while its object exists; otherwise the search below binds
  // whatever is at that path now.
  if (it != targets_.end() && it->object) return static_cast<int>(it - targets_.begin());
  SceneObject* o = path.empty() ? &Owner() : Owner().Find(path);
  if (!o) {
    WarnOnce("no object at " + path);
    return -1;
  }
  Target fresh;
  fresh.path = path;
  fresh.object = o;
  // Noted at the first binding, which comes before this animator's curves write to the object, so
  // these are the values the game had given it.
  fresh.restPosition = o->GetTransform().LocalPosition();
  fresh.restEuler = o->GetTransform().LocalEuler();
  fresh.restScale = o->GetTransform().LocalScale();
  fresh.restActive = o->ActiveSelf();
  if (it != targets_.end()) {
    *it = std::move(fresh);  // the object there was replaced: bind the new one
    return static_cast<int>(it - targets_.begin());
  }
  targets_.push_back(std::move(fresh));
  return static_cast<int>(targets_.size()) - 1;
}

int Animator::FloatIndex(int target, const std::string& channel) {
  Target& t = targets_[target];
  auto it = std::find(t.floatNames.begin(), t.floatNames.end(), channel);
  if (it != t.floatNames.end()) return static_cast<int>(it - t.floatNames.begin());
  AnimatedFloats* floats = t.floats.Get();
  if (!floats) {
    SceneObject* o = t.object.Get();
    // The component is added when the object lacks one, so a float curve always has somewhere to
    // write.
    floats = o->Get<AnimatedFloats>();
    if (!floats) floats = &o->Add<AnimatedFloats>();
    t.floats = floats;
  }
  t.floatNames.push_back(channel);
  // Unset records that the channel was absent, so going back to rest means removing it.
  t.floatRest.push_back(floats->Has(channel) ? floats->Get(channel) : Unset);
  return static_cast<int>(t.floatNames.size()) - 1;
}

// Active comes out as 1 or 0 to fit the float samples. A float channel may give NaN, which callers
// must handle.
float Animator::RestValue(const Channel& c) const {
  const Target& t = targets_[c.target];
  if (IsPosition(c.property)) return t.restPosition[Axis(c.property)];
  if (IsEuler(c.property)) return t.restEuler[Axis(c.property)];
  if (IsScale(c.property)) return t.restScale[Axis(c.property)];
  if (c.property == AnimProperty::Active) return t.restActive ? 1.0f : 0.0f;
  return t.floatRest[c.floatIndex];
}

void Animator::SampleInto(int layer, const Playing& p, std::vector<Sample>& out) const {
  // The samples point into p.channels and keep their sorted order, so p must not change while out
  // is in use.
  out.clear();
  const AnimatorState* s = StateOf(layer, p);
  if (!s || !s->clip) return;
  double length = s->clip->Length();
  double t = p.time;
  if (length <= 0)
    t = 0;
  else if (s->clip->Loops())
    t = t - std::floor(t / length) * length;
  else
    t = std::clamp(t, 0.0, length);
  for (const Channel& c : p.channels) out.push_back({c.Key(), &c, c.curve->Evaluate(static_cast<float>(t))});
}

void Animator::ResolveLayer(int layer) {
  LayerRun& run = layers_[layer];
  if (!run.current.resolved) Resolve(run.current, *StateOf(layer, run.current));
  if (run.fading && !run.leaving.resolved) Resolve(run.leaving, *StateOf(layer, run.leaving));
}

void Animator::ApplyLayer(int layer) {
  LayerRun& run = layers_[layer];
  ResolveLayer(layer);
  // Before sampling, so a property that the new state also drives is written over with its value
  // straight after.
  if (!run.orphans.empty()) {
    ResetToRest(run.orphans);
    run.orphans.clear();
  }
  SampleInto(layer, run.current, entering_);
  if (!run.fading) {
    Write(entering_);
    return;
  }
  SampleInto(layer, run.leaving, leaving_);
  // The weight of the entering state: 0.1 into a 0.4 second fade is 0.25, so the leaving state
  // still has 0.75.
  float w = run.fadeSeconds > 0 ? std::clamp(run.fade / run.fadeSeconds, 0.0f, 1.0f) : 1.0f;
  // Merge the two sorted lists; a side that lacks a channel counts as the rest pose.
  blended_.clear();
  auto blend = [&](const Sample* from, const Sample* to) {
    const Channel& c = *(to ? to : from)->channel;
    // Where only the leaving state drives a property, it fades towards rest: from 10 with rest 0
    // and weight 0.25 it is 7.5.
    float rest = RestValue(c);
    float a = from ? from->value : rest;
    float b = to ? to->value : rest;
    if (std::isnan(a)) a = b;  // a float channel that was unset: no blend
    if (std::isnan(b)) b = a;
    // An active flag cannot be half on, so it switches over at half weight.
    float v = c.property == AnimProperty::Active ? (w >= 0.5f ? b : a) : Lerp(a, b, w);
    blended_.push_back({c.Key(), &c, v});
  };
  size_t i = 0, j = 0;
  while (i < leaving_.size() || j < entering_.size()) {
    // The smaller key goes first and equal keys are blended as a pair, so the result is sorted as
    // well, as Write needs.
    if (j == entering_.size() || (i < leaving_.size() && leaving_[i].key < entering_[j].key)) {
      blend(&leaving_[i++], nullptr);
    } else if (i == leaving_.size() || entering_[j].key < leaving_[i].key) {
      blend(nullptr, &entering_[j++]);
    } else {
      blend(&leaving_[i++], &entering_[j++]);
    }
  }
  Write(blended_);
}

void Animator::ResetToRest(const std::vector<Channel>& channels) {
  std::vector<Sample> rest;
  for (const Channel& c : channels) {
    // The channel may be older than a clearing of the target list.
    if (c.target >= static_cast<int>(targets_.size())) continue;
    float v = RestValue(c);
    // No rest value to write: the channel is removed, and readers get their fallback again.
    if (std::isnan(v)) {
      if (AnimatedFloats* f = targets_[c.target].floats.Get())
        f->Clear(targets_[c.target].floatNames[c.floatIndex]);
      continue;
    }
    rest.push_back({c.Key(), &c, v});
  }
  // Orphans were collected from several states and are not in key order, while Write needs the
  // samples of one object side by side.
  std::stable_sort(rest.begin(), rest.end(), [](const Sample& a, const Sample& b) { return a.key < b.key; });
  Write(rest);
}

// Takes the samples one object at a time, so each transform setter is called at most once per
// object however many axes are driven.
void Animator::Write(const std::vector<Sample>& samples) {
  size_t i = 0;
  while (i < samples.size()) {
    int target = samples[i].channel->target;
    size_t end = i;
    while (end < samples.size() && samples[end].channel->target == target) ++end;
    Target& t = targets_[target];
    SceneObject* o = t.object.Get();
    // The object was destroyed: its whole group is skipped and the other objects still get their
    // pose.
    if (!o) {
      i = end;
      continue;
    }
    Transform& tr = o->GetTransform();
    // Position and scale start from the live values, so axes without a curve stay where the game
    // put them. Angles start from the rest pose, so angles without a curve return to it whenever
    // another one is written.
    glm::vec3 position = tr.LocalPosition(), euler = t.restEuler, scale = tr.LocalScale();
    bool moved = false, turned = false, scaled = false;
    int active = -1;
    for (; i < end; ++i) {
      const Sample& s = samples[i];
      AnimProperty p = s.channel->property;
      if (IsPosition(p)) {
        position[Axis(p)] = s.value;
        moved = true;
      } else if (IsEuler(p)) {
        euler[Axis(p)] = s.value;
        turned = true;
      } else if (IsScale(p)) {
        scale[Axis(p)] = s.value;
        scaled = true;
      } else if (p == AnimProperty::Active) {
        active = s.value > 0.5f ? 1 : 0;
      } else if (AnimatedFloats* f = t.floats.Get()) {
        f->Set(t.floatNames[s.channel->floatIndex], s.value);
      }
    }
    if (moved) tr.SetLocalPosition(position);
    if (turned) tr.SetLocalEuler(euler);
    if (scaled) tr.SetLocalScale(scale);
    // Last of all, so an object that is switched on already stands in its new pose.
    if (active >= 0) o->SetActive(active == 1);
  }
}

// ---------------------------------------------------------------- the service

void Animators::Enlist(Animator* animator) {
  // Order 0 means it was not added yet, as when it is enabled before its Awake; the search below
  // needs a real order.
  if (animator->wakeOrder_ == 0) Add(animator);
  auto at = std::lower_bound(live_.begin(), live_.end(), animator->wakeOrder_,
                             [](const Live& l, uint64_t order) { return l.order < order; });
  // Enlisting twice changes nothing.
  if (at != live_.end() && at->animator == animator) return;
  ptrdiff_t index = at - live_.begin();
  live_.insert(at, {animator->wakeOrder_, animator});
  // Keeps the running walk on the same animator: with the cursor at 3, an insert at 1 moves that
  // animator to 4. Outside a walk the cursor is -1 and no index reaches it.
  if (index <= cursor_) ++cursor_;
}

void Animators::Delist(Animator* animator) {
  auto at = std::lower_bound(live_.begin(), live_.end(), animator->wakeOrder_,
                             [](const Live& l, uint64_t order) { return l.order < order; });
  if (at == live_.end() || at->animator != animator) return;
  ptrdiff_t index = at - live_.begin();
  live_.erase(at);
  // When the animator at the cursor removes itself, the cursor steps back, so the loop's increment
  // lands on the one that moved into its place.
  if (index <= cursor_) --cursor_;
}

void Animators::Update() {
  float dt = Runtime::Current().Time().deltaTime;
  bool gone = false;
  for (cursor_ = 0; cursor_ < static_cast<ptrdiff_t>(live_.size()); ++cursor_) {
    Animator* a = live_[cursor_].animator;
    if (a->IsDestroying()) {
      // Only noted here; erasing during the walk would shift entries under the cursor.
      gone = true;
      continue;
    }
    if (!a->IsActiveAndEnabled()) continue;
    // A failure is logged and the walk goes on, so one animator's callback cannot stop the others.
    try {
      a->Advance(dt);
    } catch (const std::exception& e) {
      Log::Exception("animator", e.what());
    } catch (...) {
      Log::Exception("animator", "unknown failure");
    }
  }
  cursor_ = -1;
  if (gone) std::erase_if(live_, [](const Live& l) { return l.animator->IsDestroying(); });
}

void Animators::PoseDue() {
  // An event or an active flag set while posing may not add to the list mid-walk.
  std::vector<Ref<Animator>> due;
  // Animators queued from here on go into the emptied member list and wait for the next call.
  due.swap(due_);
  for (Ref<Animator>& r : due)
    if (Animator* a = r.Get()) {
      try {
        a->PoseIfDue();
      } catch (const std::exception& e) {
        Log::Exception("animator", e.what());
      }
    }
  // If something was queued meanwhile the member list is kept, as swapping would lose those
  // entries.
  if (due_.empty()) {
    due.clear();
    due_.swap(due);  // keeps the capacity
  }
}

}  // namespace engine
