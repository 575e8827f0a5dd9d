#pragma once
// The Runtime owns one run of the game: the scenes, the scheduler, the clocks, the seeded
// generator and every service (the game's singletons), destroyed in reverse order of
// creation. One frame, in order:
//   Input, FixedStep (50 a second), Start, Update (the per-frame stream, then component
//   Update), Routines (routines, timers, next-frame calls), Tweens, Animation, Layout
//   (layout and triggers), Draw, EndOfFrame, Destroy (deferred destruction), Settings.
// Systems of the engine and platform hook into phases; the game uses the scheduler.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/disposable.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/task.h"

namespace engine {

class Component;
class SceneObject;
class Scene;

enum class Phase {
  Input,
  FixedStep,
  Start,
  Update,
  Routines,
  Tweens,
  Animation,
  Layout,
  Draw,
  EndOfFrame,
  Destroy,
  Settings,
  Count
};

// Frame timing, in game seconds unless named real.
struct FrameTime {
  float deltaTime = 0;          // clamped, scaled by timeScale
  float unscaledDeltaTime = 0;  // clamped
  double time = 0;              // game seconds since the run started
  double realTime = 0;
  float timeScale = 1;
  int64_t frameCount = 0;
  static constexpr float FixedDeltaTime = 0.02f;
  static constexpr float MaxDeltaTime = 0.1f;  // a hitch never teleports anything
  int targetFrameRate = 60;
};

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The running runtime; there is one at a time.
  static Runtime& Current();
  static Runtime* CurrentOrNull();

  // ---- services: created on first access, destroyed in reverse order ----
  template <typename T>
  T& Service() {
    // Asked for many times a frame: a slot per type, not a search by type name.
    const size_t slot = ServiceSlot<T>();
    if (slot < serviceSlots_.size() && serviceSlots_[slot]) return *static_cast<T*>(serviceSlots_[slot]);
    auto it = services_.find(std::type_index(typeid(T)));
    if (it != services_.end()) return *static_cast<T*>(it->second.get());
    // Registered before construction finishes, so a constructor that reaches for
    // another service creates that one first and it is destroyed after this one.
    auto holder = std::unique_ptr<void, void (*)(void*)>(nullptr, [](void* p) { delete static_cast<T*>(p); });
    T* raw = new T();
    holder.reset(raw);
    services_.emplace(std::type_index(typeid(T)), std::move(holder));
    serviceOrder_.emplace_back(std::type_index(typeid(T)), slot);
    if (slot >= serviceSlots_.size()) serviceSlots_.resize(slot + 1, nullptr);
    serviceSlots_[slot] = raw;
    return *raw;
  }
  template <typename T>
  T* FindService() {
    const size_t slot = ServiceSlot<T>();
    return slot < serviceSlots_.size() ? static_cast<T*>(serviceSlots_[slot]) : nullptr;
  }
  // Per-run values keyed by type that are not services (for class-level state).

  // ---- time and chance ----
  const FrameTime& Time() const { return time_; }
  void SetTimeScale(float s) { time_.timeScale = s; }
  void SetTargetFrameRate(int fps) { time_.targetFrameRate = fps; }
  Clock& WallClock() { return clock_; }
  Random& Rng() { return random_; }

  // ---- the frame ----
  // Runs one whole frame of realDeltaSeconds.
  void Step(float realDeltaSeconds);
  // A hook runs every frame in its phase, in order of (order, registration).
  Disposable AddPhaseHook(Phase phase, std::function<void()> fn, int order = 0);
  bool InFrame() const { return inFrame_; }
  Phase CurrentPhase() const { return phase_; }

  // ---- scheduling: work bound to an owner ends when the owner is destroyed ----
  Disposable StartRoutine(Routine routine, const Object* owner = nullptr);
  Disposable Timer(float seconds, std::function<void()> fn, const Object* owner = nullptr,
                   bool realTime = false);
  Disposable NextFrame(std::function<void()> fn, const Object* owner = nullptr);
  // The per-frame stream: fn runs every frame in the Update phase, in subscription order.
  Disposable EveryFrame(std::function<void()> fn, const Object* owner = nullptr);
  Disposable EveryFixedStep(std::function<void()> fn, const Object* owner = nullptr);
  Disposable EndOfFrame(std::function<void()> fn, const Object* owner = nullptr);
  size_t RoutineCount() const;
  size_t ScheduledCount() const;

  // ---- scenes ----
  using SceneBuilder = std::function<void(Scene&)>;
  void RegisterScene(const std::string& name, SceneBuilder builder);
  // Builds the named scene on a later frame, destroys the old active scene's objects
  // (but not those kept across loads) and then tells the scene-loaded listeners.
  Task<void> LoadSceneAsync(const std::string& name);
  // Replaces the active scene at once.
  void LoadScene(const std::string& name);
  Scene& ActiveScene() { return *active_; }
  Scene& KeptScene() { return *kept_; }
  Disposable OnSceneLoaded(std::function<void(Scene&)> fn);
  // Every root of the active and the kept scene.
  std::vector<SceneObject*> AllRoots() const;
  template <typename T>
  std::vector<T*> FindAll(bool includeInactive = false) const;
  // Of the given components, those FindAll would find (live, in active objects of the
  // loaded scenes), in its order; for kinds that keep a list of themselves (Enlisted).
  std::vector<Component*> InSceneOrder(
      const std::vector<std::pair<Component*, std::weak_ptr<char>>>& components) const;
  template <typename T>
  T* FindFirst(bool includeInactive = false) const {
    auto all = FindAll<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

  // ---- app events, to every live component ----
  void SendPause(bool paused);
  void SendFocus(bool focused);
  // Tells every component the app quits (the scenes end with the runtime).
  void SendQuit();
  bool IsPaused() const { return paused_; }
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // ---- internal, for scene objects and state contexts ----
  void QueueStart(Component* c);
  void RegisterUpdate(Component* c);
  void QueueDestroy(SceneObject* o);
  void QueueDestroy(Component* c);
  void Retire(std::shared_ptr<void> object) { retired_.push_back(std::move(object)); }
  // Catches a failure at a frame boundary, logs and counts it.
  static void Guard(const char* where, const std::function<void()>& fn);

 private:
  struct Hook {
    int order;
    int64_t seq;
    std::function<void()> fn;
    std::shared_ptr<HandleState> handle;
  };
  struct Work {
    enum Kind { Timer, NextFrame, EveryFrame, FixedStep, EndOfFrame } kind;
    std::function<void()> fn;
    std::shared_ptr<HandleState> handle;
    Ref<const Object> owner;  // dead once destroyed, as a Ref sees it
    bool owned = false;
    double due = 0;  // game or real seconds, for timers
    bool realTime = false;
    int64_t frame = 0;  // the frame it was scheduled in
  };
  struct RunningRoutine {
    Routine::Handle frame;
    std::shared_ptr<HandleState> handle;
    Ref<const Object> owner;  // dead once destroyed, as a Ref sees it
    bool owned = false;
    int64_t startedFrame = 0;
  };

  void RunHooks(Phase phase);
  static void InsertHook(std::vector<Hook>& list, Hook h);
  void FreeRetired();
  static void LogRoutineFailure(std::exception_ptr error);
  void RunWork(Work::Kind kind);
  void RunRoutines(bool fixedStep, bool endOfFrame);
  bool Resume(RunningRoutine& r);
  void FreeRoutine(RunningRoutine& r);
  void RunStarts();
  void RunUpdates();
  void RunDestroys();
  void ForEachComponent(const std::function<void(Component&)>& fn);
  void DestroyScene(Scene& scene);
  Disposable AddWork(Work w);
  static bool OwnerDead(bool owned, const Ref<const Object>& owner);

  Runtime* previous_ = nullptr;
  FrameTime time_;
  Clock clock_;
  Random random_;
  double fixedAccumulator_ = 0;
  bool inFrame_ = false;
  Phase phase_ = Phase::Input;
  bool paused_ = false;
  bool quitRequested_ = false;
  int64_t hookSeq_ = 0;

  std::vector<Hook> hooks_[static_cast<int>(Phase::Count)];
  std::vector<Hook> pendingHooks_[static_cast<int>(Phase::Count)];
  bool runningHooks_[static_cast<int>(Phase::Count)] = {};
  std::vector<Work> work_;
  std::vector<RunningRoutine> routines_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<Component>> updaters_;
  std::vector<std::pair<SceneObject*, std::weak_ptr<char>>> destroyObjects_;
  std::vector<std::pair<Component*, std::weak_ptr<char>>> destroyComponents_;
  std::vector<std::shared_ptr<void>> retired_;

  std::map<std::string, SceneBuilder> sceneBuilders_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> kept_;
  std::vector<std::pair<std::function<void(Scene&)>, std::shared_ptr<HandleState>>> sceneLoaded_;

  template <typename T>
  static size_t ServiceSlot() {
    static const size_t slot = NextServiceSlot();
    return slot;
  }
  static size_t NextServiceSlot();

  std::map<std::type_index, std::unique_ptr<void, void (*)(void*)>> services_;
  std::vector<std::pair<std::type_index, size_t>> serviceOrder_;  // and their slots
  std::vector<void*> serviceSlots_;                               // by slot, null when none
};

}  // namespace engine

#include "engine/scene/scene_object.h"

namespace engine {
template <typename T>
std::vector<T*> Runtime::FindAll(bool includeInactive) const {
  std::vector<T*> out;
  for (SceneObject* root : AllRoots()) root->GetAllInChildren<T>(out, includeInactive);
  return out;
}
}  // namespace engine
