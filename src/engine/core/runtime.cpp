/*
 * Drives a game one frame at a time: Step advances the clocks, then walks the phases in a fixed
 * order, running hooks, scheduled work, routines and component callbacks in each. Starting,
 * scheduling and destroying put entries in lists that these passes drain, so callbacks may add or
 * cancel entries while a pass runs. A cancelled entry is marked through its shared HandleState and
 * swept out later. Callbacks run under a guard that logs a failure and lets the pass go on.
 * Destroyed objects and retired data are normally held until the Destroy phase, but LoadScene and
 * the destructor flush the destroy queue at once.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {
Runtime* g_current = nullptr;
}

// Puts off the release of an object until the frame's Destroy phase. With no runtime to hold it,
// the reference is simply dropped on return, which frees the object at once if it was the last
// one.
void RetireLater(std::shared_ptr<void> object) {
  if (!object) return;
  if (g_current) g_current->Retire(std::move(object));
}

Runtime::Runtime() {
  // The earlier runtime is remembered and put back by the destructor, so runtimes must end in the
  // reverse order of their creation. g_current is set before the scenes are built, so Current()
  // already answers during their construction.
  previous_ = g_current;
  g_current = this;
  active_ = std::make_unique<Scene>("Untitled");
  kept_ = std::make_unique<Scene>("DontDestroyOnLoad");
}

Runtime::~Runtime() {
  // Scenes first (components may still reach services), then services in reverse order.
  DestroyScene(*active_);
  DestroyScene(*kept_);
  RunDestroys();
  // Freeing a routine's frame or a retired object runs destructors that may schedule or
  // retire more: take each list before emptying it, until nothing is left.
  while (!routines_.empty()) {
    auto routines = std::move(routines_);
    routines_.clear();
    for (auto& r : routines) FreeRoutine(r);
  }
  FreeRetired();
  while (!work_.empty()) {
    auto work = std::move(work_);
    work_.clear();
  }
  // Dropping the work above also destroys whatever its callbacks captured, which may have retired
  // more objects.
  FreeRetired();
  // A service's destructor may ask for another service: never iterate the map while erasing.
  while (!serviceOrder_.empty()) {
    auto [type, slot] = serviceOrder_.back();
    serviceOrder_.pop_back();
    // The extracted node keeps the service alive until the end of this loop body. By then neither
    // the map nor the slot names it, so FindService returns null during its destructor, and a
    // service created there joins serviceOrder_ and is destroyed by a later turn.
    auto node = services_.extract(type);
    serviceSlots_[slot] = nullptr;
  }
  active_.reset();
  kept_.reset();
  // Restored last, so the destructors run above still reach this runtime through Current().
  g_current = previous_;
}

void Runtime::FreeRetired() {
  while (!retired_.empty()) {
    // Each batch is freed when it leaves scope, after retired_ is empty again, so a destructor
    // that retires something fills a fresh list for the next turn.
    auto retired = std::move(retired_);
    retired_.clear();
  }
}

Runtime& Runtime::Current() {
  if (!g_current) throw std::logic_error("no runtime is running");
  return *g_current;
}
Runtime* Runtime::CurrentOrNull() { return g_current; }

size_t Runtime::NextServiceSlot() {
  // The counter is shared by the whole process, so a type has the same slot in every runtime,
  // while each runtime fills its own serviceSlots_. That table can therefore be shorter than a
  // slot number.
  static std::atomic<size_t> next{0};
  return next++;
}

namespace {
// Guard without the std::function: the Update pass calls it for every updating component.
template <typename F>
void GuardCall(const char* where, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Exception(where, e.what());
  } catch (...) {
    Log::Exception(where, "unknown failure");
  }
}
}  // namespace

void Runtime::Guard(const char* where, const std::function<void()>& fn) { GuardCall(where, fn); }

// Work ends as soon as its owner is destroyed, not only once it is freed at the end of the
// frame: a Ref to it already tests false.
bool Runtime::OwnerDead(bool owned, const Ref<const Object>& owner) { return owned && !owner; }

// ---------------------------------------------------------------- the frame

void Runtime::Step(float realDeltaSeconds) {
  inFrame_ = true;
  // A 0.5 s hitch counts as 0.1 s and a negative delta as 0, on the real clock as well as the game
  // clock.
  float dt = std::clamp(realDeltaSeconds, 0.0f, FrameTime::MaxDeltaTime);
  time_.unscaledDeltaTime = dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.realTime += dt;
  ++time_.frameCount;

  phase_ = Phase::Input;
  RunHooks(Phase::Input);

  phase_ = Phase::FixedStep;
  fixedAccumulator_ += time_.deltaTime;
  // From an empty accumulator, a 0.05 s frame runs two steps and carries 0.01 s over; a 0.01 s
  // frame may run none. The small tolerance keeps rounding from delaying a step that is due. The
  // accumulator takes scaled time, so a time scale of 0 stops fixed steps.
  while (fixedAccumulator_ >= FrameTime::FixedDeltaTime - 1e-6) {
    fixedAccumulator_ -= FrameTime::FixedDeltaTime;
    RunHooks(Phase::FixedStep);
    RunWork(Work::FixedStep);
    RunRoutines(true, false);
  }

  phase_ = Phase::Start;
  // Starts come before updates, so a component started here gets its first Update in the same
  // frame.
  RunStarts();
  RunHooks(Phase::Start);

  phase_ = Phase::Update;
  RunWork(Work::EveryFrame);
  RunUpdates();
  RunHooks(Phase::Update);

  phase_ = Phase::Routines;
  // Routines run before timers and next-frame calls. A zero-delay timer set by a routine here
  // still fires this frame, while a NextFrame call made here waits for the next.
  RunRoutines(false, false);
  RunWork(Work::Timer);
  RunWork(Work::NextFrame);
  RunHooks(Phase::Routines);

  for (Phase p : {Phase::Tweens, Phase::Animation, Phase::Layout, Phase::Draw}) {
    phase_ = p;
    RunHooks(p);
  }

  phase_ = Phase::EndOfFrame;
  RunRoutines(false, true);
  RunWork(Work::EndOfFrame);
  RunHooks(Phase::EndOfFrame);

  phase_ = Phase::Destroy;
  RunDestroys();
  RunHooks(Phase::Destroy);
  FreeRetired();

  phase_ = Phase::Settings;
  RunHooks(Phase::Settings);
  inFrame_ = false;
}

Disposable Runtime::AddPhaseHook(Phase phase, std::function<void()> fn, int order) {
  auto handle = std::make_shared<HandleState>();
  // hookSeq_ grows with each registration and breaks ties between hooks of equal order.
  Hook h{order, hookSeq_++, std::move(fn), handle};
  int p = static_cast<int>(phase);
  // Added while its phase runs: joins after the pass, so no hook runs twice or is skipped.
  if (runningHooks_[p])
    pendingHooks_[p].push_back(std::move(h));
  else
    InsertHook(hooks_[p], std::move(h));
  return Disposable(handle);
}

void Runtime::InsertHook(std::vector<Hook>& list, Hook h) {
  // With hooks (order 0, seq 3) and (order 5, seq 1) in the list, a new (order 0, seq 4) lands
  // between them.
  auto pos = std::upper_bound(list.begin(), list.end(), h, [](const Hook& a, const Hook& b) {
    return a.order != b.order ? a.order < b.order : a.seq < b.seq;
  });
  list.insert(pos, std::move(h));
}

void Runtime::RunHooks(Phase phase) {
  int p = static_cast<int>(phase);
  auto& list = hooks_[p];
  runningHooks_[p] = true;
  for (size_t i = 0; i < list.size(); ++i) {
    // Disposing only sets a flag. The entry stays in place until the sweep after the loop, so
    // indices hold during the pass.
    if (list[i].handle->disposed) continue;
    auto fn = list[i].fn;  // the call may dispose its own hook
    Guard("phase hook", fn);
  }
  runningHooks_[p] = false;
  std::erase_if(list, [](const Hook& h) { return h.handle->disposed; });
  // Hooks parked during the pass first run the next time this phase does. For FixedStep that can
  // be later in the same frame.
  auto pending = std::move(pendingHooks_[p]);
  pendingHooks_[p].clear();
  for (auto& h : pending) InsertHook(list, std::move(h));
}

// ---------------------------------------------------------------- work

Disposable Runtime::AddWork(Work w) {
  w.handle = std::make_shared<HandleState>();
  w.frame = time_.frameCount;
  // Taken before the move below empties w.handle.
  Disposable d(w.handle);
  work_.push_back(std::move(w));
  return d;
}

// A Ref made from null tests false, just like one whose owner was destroyed. Callers therefore
// also store whether an owner was given, so that work without one is not taken for dead.
static Ref<const Object> TokenOf(const Object* owner) { return Ref<const Object>(owner); }

Disposable Runtime::Timer(float seconds, std::function<void()> fn, const Object* owner, bool realTime) {
  Work w{Work::Timer, std::move(fn), nullptr, TokenOf(owner), owner != nullptr};
  w.realTime = realTime;
  // Due is an absolute time on the chosen clock: 0.25 s asked for at 10.0 is due at 10.25.
  // Negative delays count as 0. Real-time timers ignore the time scale.
  w.due = (realTime ? time_.realTime : time_.time) + std::max(0.0f, seconds);
  return AddWork(std::move(w));
}
Disposable Runtime::NextFrame(std::function<void()> fn, const Object* owner) {
  return AddWork({Work::NextFrame, std::move(fn), nullptr, TokenOf(owner), owner != nullptr});
}
Disposable Runtime::EveryFrame(std::function<void()> fn, const Object* owner) {
  return AddWork({Work::EveryFrame, std::move(fn), nullptr, TokenOf(owner), owner != nullptr});
}
Disposable Runtime::EveryFixedStep(std::function<void()> fn, const Object* owner) {
  return AddWork({Work::FixedStep, std::move(fn), nullptr, TokenOf(owner), owner != nullptr});
}
Disposable Runtime::EndOfFrame(std::function<void()> fn, const Object* owner) {
  return AddWork({Work::EndOfFrame, std::move(fn), nullptr, TokenOf(owner), owner != nullptr});
}

void Runtime::RunWork(Work::Kind kind) {
  // Work added during the pass waits for the next one.
  size_t count = work_.size();
  for (size_t i = 0; i < count && i < work_.size(); ++i) {
    Work& w = work_[i];
    if (w.kind != kind || w.handle->disposed || w.handle->finished) continue;
    if (OwnerDead(w.owned, w.owner)) {
      w.handle->finished = true;
      continue;
    }
    bool once = kind != Work::EveryFrame && kind != Work::FixedStep;
    if (kind == Work::Timer && (w.realTime ? time_.realTime : time_.time) < w.due - 1e-9) continue;
    // A call scheduled during frame 7 carries frame 7, so it is passed over until frameCount is 8.
    if (kind == Work::NextFrame && w.frame >= time_.frameCount) continue;
    // Marked before the call, because w may dangle once the callback has added work.
    if (once) w.handle->finished = true;
    auto fn = w.fn;  // work_ may grow during the call
    Guard("scheduled call", fn);
  }
  std::erase_if(work_, [](const Work& w) { return w.handle->disposed || w.handle->finished; });
}

// Includes cancelled entries and those with a dead owner until the next RunWork pass sweeps them.
size_t Runtime::ScheduledCount() const { return work_.size(); }

// ---------------------------------------------------------------- routines

Disposable Runtime::StartRoutine(Routine routine, const Object* owner) {
  auto handle = std::make_shared<HandleState>();
  Routine::Handle frame = routine.Release();
  if (!frame) {
    handle->finished = true;
    return Disposable(handle);
  }
  auto& p = frame.promise();
  // The first step ran when the coroutine was called, so it may already have finished or failed.
  // The error is copied out before destroy because the promise lives inside the frame.
  if (p.done) {
    std::exception_ptr err = p.error;
    frame.destroy();
    handle->finished = true;
    if (err) LogRoutineFailure(err);
    return Disposable(handle);
  }
  // Its waits count from the next frame.
  routines_.push_back({frame, handle, TokenOf(owner), owner != nullptr, time_.frameCount});
  return Disposable(handle);
}

size_t Runtime::RoutineCount() const { return routines_.size(); }

void Runtime::FreeRoutine(RunningRoutine& r) {
  // Destroying the frame runs its locals' destructors, which may start routines and so move
  // r: touch nothing of r afterwards.
  if (r.handle) r.handle->finished = true;
  if (auto f = std::exchange(r.frame, nullptr)) f.destroy();
}

void Runtime::LogRoutineFailure(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log::Exception("routine", e.what());
  } catch (...) {
    Log::Exception("routine", "unknown failure");
  }
}

// Resumes a routine whose wait is over; returns false when it has ended.
bool Runtime::Resume(RunningRoutine& r) {
  auto frame = r.frame;
  try {
    frame.resume();
  } catch (...) {
    frame.promise().error = std::current_exception();
  }
  auto& p = frame.promise();
  if (p.error) {
    LogRoutineFailure(p.error);
    return false;
  }
  return !p.done;
}

void Runtime::RunRoutines(bool fixedStep, bool endOfFrame) {
  size_t count = routines_.size();
  for (size_t i = 0; i < count && i < routines_.size(); ++i) {
    RunningRoutine& r = routines_[i];
    if (!r.frame) continue;
    // Stopping a routine only marks it. Its frame and locals are freed here, in the next pass of
    // whichever kind comes first.
    if (r.handle->disposed || OwnerDead(r.owned, r.owner)) {
      FreeRoutine(r);
      continue;
    }
    auto& w = r.frame.promise().wait;
    bool ready = false;
    switch (w.kind) {
      case WaitKind::FixedStep:
        ready = fixedStep;
        break;
      case WaitKind::EndOfFrame:
        ready = endOfFrame;
        break;
      default:
        // Fixed-step and end-of-frame passes leave the other waits alone; otherwise a Seconds wait
        // would count down several times a frame. Those two kinds also skip the started-this-frame
        // test below, so WaitEndOfFrame can end in the frame the routine began.
        if (fixedStep || endOfFrame) break;
        if (r.startedFrame >= time_.frameCount) break;  // started this frame: next frame
        switch (w.kind) {
          case WaitKind::NextFrame:
            ready = true;
            break;
          case WaitKind::Seconds:
            // Counts down in the promise itself. A 0.25 s wait at 0.1 s a frame goes 0.15, 0.05,
            // -0.05 and ends on the third frame; the overshoot is not carried into the next wait.
            w.seconds -= time_.deltaTime;
            ready = w.seconds <= 0;
            break;
          case WaitKind::RealSeconds:
            w.seconds -= time_.unscaledDeltaTime;
            ready = w.seconds <= 0;
            break;
          case WaitKind::Until:
            // An empty predicate never satisfies Until, whereas While treats it as false and
            // resumes.
            ready = w.predicate && w.predicate();
            break;
          case WaitKind::While:
            ready = !w.predicate || !w.predicate();
            break;
          case WaitKind::Task:
            ready = !w.task || w.task->done;
            break;
          default:
            break;
        }
    }
    if (!ready) continue;
    // Frees what the finished wait held before the routine goes on; its next suspension stores a
    // new wait.
    w.predicate = nullptr;
    w.task.reset();
    // Resume may start routines (push_back): keep no reference across it.
    RunningRoutine copy = r;
    bool alive = Resume(copy);
    // Looked up again by index, since a push_back may have moved the array but leaves this
    // routine's position unchanged.
    RunningRoutine& again = routines_[i];
    if (!alive) FreeRoutine(again);
  }
  std::erase_if(routines_, [](const RunningRoutine& r) { return !r.frame; });
}

// ---------------------------------------------------------------- components

void Runtime::QueueStart(Component* c) { pendingStart_.emplace_back(c); }
void Runtime::RegisterUpdate(Component* c) { updaters_.emplace_back(c); }

void Runtime::RunStarts() {
  // Components queued by a Start callback go into the emptied list and wait for the next frame.
  auto pending = std::move(pendingStart_);
  pendingStart_.clear();
  for (auto& ref : pending) {
    Component* c = ref.Get();
    if (!c || c->started_) continue;
    // Not live: it is queued again when it goes live, so a piece that is never shown
    // costs nothing per frame.
    if (!c->IsActiveAndEnabled()) continue;
    // Set before the call, so a Start that throws is not retried and the component still gets
    // updates. It also makes a duplicate queue entry harmless.
    c->started_ = true;
    Guard("Start", [c] { c->Start(); });
  }
}

void Runtime::RunUpdates() {
  // The list is swept only when the pass met one that is gone: asking every entry again
  // would cost a cache miss each, every frame.
  bool gone = false;
  for (size_t i = 0; i < updaters_.size(); ++i) {
    Component* c = updaters_[i].Get();
    if (!c) {
      gone = true;
      continue;
    }
    if (!c->started_ || !c->IsActiveAndEnabled()) continue;
    GuardCall("Update", [c] { c->Update(); });
  }
  if (gone) std::erase_if(updaters_, [](const Ref<Component>& r) { return !r; });
}

// The token travels with the raw pointer so that RunDestroys can tell whether the object still
// exists before touching it.
void Runtime::QueueDestroy(SceneObject* o) { destroyObjects_.emplace_back(o, o->Token()); }
void Runtime::QueueDestroy(Component* c) { destroyComponents_.emplace_back(c, c->Token()); }

void Runtime::RunDestroys() {
  // Destruction may destroy more; loop until nothing is queued.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    auto comps = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& [c, token] : comps) {
      if (token.expired()) continue;
      SceneObject& owner = c->Owner();
      auto& list = owner.components_;
      auto it = std::find_if(list.begin(), list.end(), [c = c](auto& p) { return p.get() == c; });
      if (it == list.end()) continue;
      // Taken out of the owner's list before any callback runs, so a callback that changes that
      // list cannot invalidate the iterator. The component itself is freed at the end of this loop
      // body.
      std::unique_ptr<Component> dying = std::move(*it);
      list.erase(it);
      if (dying->live_) {
        dying->live_ = false;
        Guard("OnDisable", [&] { dying->OnDisable(); });
      }
      // OnDisable goes only to a component that was live, and OnDestroy only to one that was
      // awoken.
      if (dying->awoken_) Guard("OnDestroy", [&] { dying->OnDestroy(); });
    }
    auto objs = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& [o, token] : objs) {
      if (token.expired()) continue;
      std::unique_ptr<SceneObject> dying = o->DetachFromParent();
      dying.reset();  // the destructor runs OnDisable and OnDestroy down the tree
    }
  }
}

void Runtime::ForEachComponent(const std::function<void(Component&)>& fn) {
  // Works from a snapshot of Refs: components destroyed by an earlier callback are skipped and
  // ones added meanwhile are not visited. Inactive components are included.
  std::vector<Ref<Component>> all;
  std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
    for (auto& c : o.components_) all.emplace_back(c.get());
    for (auto& child : o.children_) walk(*child);
  };
  for (SceneObject* root : AllRoots()) walk(*root);
  for (auto& ref : all)
    if (Component* c = ref.Get()) fn(*c);
}

// ---------------------------------------------------------------- scenes

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) {
  sceneBuilders_[name] = std::move(builder);
}

void Runtime::DestroyScene(Scene& scene) {
  for (size_t i = 0; i < scene.roots_.size(); ++i) SceneObject::Destroy(scene.roots_[i].get());
}

void Runtime::LoadScene(const std::string& name) {
  auto it = sceneBuilders_.find(name);
  // Checked before anything is torn down, so an unknown name leaves the active scene as it was.
  if (it == sceneBuilders_.end()) throw std::runtime_error("no scene named " + name);
  DestroyScene(*active_);
  // Flushed at once, so the old objects have had their callbacks before the new scene is built. If
  // the builder then throws, the new, partly built scene stays active.
  RunDestroys();
  active_ = std::make_unique<Scene>(name);
  auto builder = it->second;
  builder(*active_);
  // A copy, so a listener may subscribe another, which first hears of the next load. The handles
  // are shared, so one disposed by an earlier listener is still skipped.
  auto listeners = sceneLoaded_;
  for (auto& [fn, handle] : listeners)
    if (!handle->disposed) Guard("scene loaded", [&, &call = fn] { call(*active_); });
}

Task<void> Runtime::LoadSceneAsync(const std::string& name) {
  if (!sceneBuilders_.count(name))
    return Task<void>::FromException(std::make_exception_ptr(std::runtime_error("no scene named " + name)));
  TaskSource<void> source;
  // Scheduled without an owner, so destroying the object that asked does not cancel the load. A
  // failure inside LoadScene goes to the task instead of the frame's guard.
  NextFrame([this, name, source]() mutable {
    try {
      LoadScene(name);
      source.SetResult();
    } catch (...) {
      source.SetException(std::current_exception());
    }
  });
  return source.GetTask();
}

Disposable Runtime::OnSceneLoaded(std::function<void(Scene&)> fn) {
  auto handle = std::make_shared<HandleState>();
  sceneLoaded_.emplace_back(std::move(fn), handle);
  return Disposable(handle);
}

std::vector<SceneObject*> Runtime::AllRoots() const {
  std::vector<SceneObject*> out;
  for (Scene* s : {active_.get(), kept_.get()}) {
    if (!s) continue;
    for (auto& r : s->roots_) out.push_back(r.get());
  }
  return out;
}

std::vector<Component*> Runtime::InSceneOrder(
    const std::vector<std::pair<Component*, std::weak_ptr<char>>>& components) const {
  // A key sorts like the walk: scene, root, child indices, then the component's index
  // below every child index, so that an object's components come before its children.
  std::vector<std::pair<std::vector<int>, Component*>> keyed;
  for (const auto& [c, token] : components) {
    // The token must be tested first: c may point to freed memory when it has expired.
    if (token.expired() || c->destroyed_ || !c->owner_ || !c->owner_->ActiveInHierarchy()) continue;
    const auto& own = c->owner_->components_;
    auto at = std::find_if(own.begin(), own.end(), [c = c](const auto& p) { return p.get() == c; });
    if (at == own.end()) continue;
    // Component 1 of child 2 under root 0 of the active scene gets the key {0, 0, 2, min+1}. A
    // component on that child's first child gets {0, 0, 2, 0, min}, which sorts after it because
    // min+1 is below 0.
    std::vector<int> key{std::numeric_limits<int>::min() + int(at - own.begin())};
    const SceneObject* o = c->owner_;
    for (; o->parent_; o = o->parent_) key.push_back(o->SiblingIndex());
    // Objects whose root belongs to neither loaded scene get -1 and are left out.
    int scene = o->scene_ && o->scene_ == active_.get() ? 0 : o->scene_ && o->scene_ == kept_.get() ? 1 : -1;
    if (scene < 0) continue;
    key.push_back(o->SiblingIndex());
    key.push_back(scene);
    std::reverse(key.begin(), key.end());
    keyed.emplace_back(std::move(key), c);
  }
  if (keyed.size() > 1)
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Component*> out;
  out.reserve(keyed.size());
  for (auto& k : keyed) out.push_back(k.second);
  return out;
}

// ---------------------------------------------------------------- app events

void Runtime::SendPause(bool paused) {
  // Set before the callbacks, so IsPaused() already gives the new state inside them. Step does not
  // read it: pausing here only notifies, and time runs on while Step is called.
  paused_ = paused;
  ForEachComponent(
      [paused](Component& c) { Guard("OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
}
void Runtime::SendFocus(bool focused) {
  ForEachComponent(
      [focused](Component& c) { Guard("OnApplicationFocus", [&] { c.OnApplicationFocus(focused); }); });
}
void Runtime::SendQuit() {
  // Each component has its own guard, so one that fails does not keep the rest from hearing of the
  // quit.
  ForEachComponent([](Component& c) { Guard("OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

}  // namespace engine
