// The lifetime traps of C++ that the engine takes care of. Run these under the sanitizers:
// most of them fail there, as a use after free, rather than on an expectation.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/observer_list.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/core/state_context.h"
#include "engine/core/tween.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 16;

class Lifetime : public ::testing::Test {
 protected:
  Lifetime() { InstallEngine(rt); }
  void Run(float seconds) {
    for (long i = std::lround(seconds / kFrame); i > 0; --i) rt.Step(kFrame);
  }
  Runtime rt;
  std::vector<std::string> log;
};

struct Plain : Component {};

// Counts the live copies of itself: a double destruction drives it below zero.
struct Tracker {
  static int live;
  Tracker() { ++live; }
  Tracker(const Tracker&) { ++live; }
  Tracker(Tracker&&) noexcept { ++live; }
  Tracker& operator=(const Tracker&) = default;
  ~Tracker() { --live; }
};
int Tracker::live = 0;

// ---- states ----

struct IState {
  virtual ~IState() = default;
  virtual void Start() {}
  virtual void Update() {}
  virtual void End() {}
};
using Machine = StateContext<IState>;

struct Named : IState {
  Named(Machine& m, std::vector<std::string>& log, std::string name)
      : m(m), log(log), name(std::move(name)) {}
  void Start() override { log.push_back("start " + name); }
  void End() override { log.push_back("end " + name); }
  Machine& m;
  std::vector<std::string>& log;
  std::string name;  // on the heap: read after the switch
};

struct SwitchesInUpdate : Named {
  using Named::Named;
  void Update() override {
    m.SetState<Named>(m, log, "next");
    log.push_back(name + " carries on");
  }
};

struct SwitchesInStart : Named {
  using Named::Named;
  void Start() override {
    Named::Start();
    m.SetState<Named>(m, log, "second");
    log.push_back(name + " carries on");
  }
};

// A state with a machine of its own, as a dog's state may hold a sub-machine.
struct Nesting : Named {
  Nesting(Machine& m, std::vector<std::string>& log) : Named(m, log, "outer") {
    inner.SetState<Named>(inner, log, "inner");
  }
  Machine inner;
};

// ---- routines ----

Routine EndsItself(Disposable* self, int* steps, Tracker /*kept by the frame*/) {
  std::string local(48, 'r');
  ++*steps;
  co_await NextFrame();
  self->Dispose();
  ++*steps;
  local += "still here";  // the frame must outlive the Dispose
  co_await NextFrame();
  ++*steps;
}

Routine CountAfter(float seconds, int* done) {
  co_await WaitSeconds(seconds);
  ++*done;
}

Routine Forever(int* steps, Tracker /*kept by the frame*/) {
  for (;;) {
    ++*steps;
    co_await NextFrame();
  }
}

// ---- co_await ----

struct Row {
  int id;
  std::string name;
  Tracker tracker;
};

Task<int> Measure(Row row, Task<void> gate) {
  co_await gate;
  co_return row.id + static_cast<int>(row.name.size());
}

Task<int> MeasureWithNamedArguments(int id, Task<void> gate) {
  Row row{id, "Beagle", {}};  // never a braced temporary inside the co_await
  Task<int> measuring = Measure(row, gate);
  int n = co_await measuring;
  std::function<int(int)> twice = [n](int k) { return n * k; };  // a capture, in a named variable
  co_return twice(2);
}

Routine AwaitInARoutine(Task<void> gate, int* out) {
  Row row{3, "Pug", {}};
  Task<int> measuring = Measure(row, gate);
  *out = co_await measuring;
}

}  // namespace

// ---------------------------------------------------------------- states

TEST_F(Lifetime, AStateReplacedInsideItsOwnMethodLivesUntilTheCallHasUnwound) {
  Machine m;
  m.SetState<SwitchesInUpdate>(m, log, "first");
  std::weak_ptr<IState> first = m.StatePtr();
  m.Update();
  EXPECT_EQ(log, (std::vector<std::string>{"start first", "end first", "start next", "first carries on"}));
  EXPECT_FALSE(first.expired());  // kept until the end of the frame
  rt.Step(kFrame);
  EXPECT_TRUE(first.expired());

  log.clear();
  m.SetState<SwitchesInStart>(m, log, "starter");
  EXPECT_EQ(log, (std::vector<std::string>{"end next", "start starter", "end starter", "start second",
                                           "starter carries on"}));
  EXPECT_EQ(static_cast<Named*>(m.State())->name, "second");
}

TEST_F(Lifetime, RetiredStatesThatRetireMoreAreFreedSafely) {
  Machine m;
  m.SetState<Nesting>(m, log);
  std::weak_ptr<IState> inner = static_cast<Nesting*>(m.State())->inner.StatePtr();
  m.SetState<Named>(m, log, "plain");
  rt.Step(kFrame);  // frees the outer state, whose machine retires the inner one
  rt.Step(kFrame);
  EXPECT_TRUE(inner.expired());
}

// ---------------------------------------------------------------- routines, timers, tweens

TEST_F(Lifetime, ARoutineThatDisposesItselfFinishesItsStepAndIsFreed) {
  Tracker::live = 0;
  int steps = 0;
  Disposable self;
  self = rt.StartRoutine(EndsItself(&self, &steps, Tracker{}));
  EXPECT_EQ(steps, 1);
  Run(4 * kFrame);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(rt.RoutineCount(), 0u);
  EXPECT_EQ(Tracker::live, 0);  // its parameters went with its frame
}

TEST_F(Lifetime, CallbacksThatEndTheirOwnWork) {
  struct Case {
    const char* name;
    // Starts work whose callback ends that very work and then uses its own captures.
    std::function<void(Runtime&, std::vector<std::string>&, Disposable&, TweenHandle&)> start;
    int runs;
  } cases[] = {
      {"timer",
       [](Runtime& rt, auto& log, Disposable& h, TweenHandle&) {
         std::string tag(40, 't');
         h = rt.Timer(0.1f, [&h, &log, tag] {
           h.Dispose();
           log.push_back(tag.substr(0, 1));
         });
       },
       1},
      {"every frame",
       [](Runtime& rt, auto& log, Disposable& h, TweenHandle&) {
         std::string tag(40, 'e');
         h = rt.EveryFrame([&h, &log, tag] {
           h.Dispose();
           log.push_back(tag.substr(0, 1));
         });
       },
       1},
      {"phase hook",
       [](Runtime& rt, auto& log, Disposable& h, TweenHandle&) {
         std::string tag(40, 'h');
         h = rt.AddPhaseHook(Phase::Layout, [&h, &log, tag] {
           h.Dispose();
           log.push_back(tag.substr(0, 1));
         });
       },
       1},
      {"tween",
       [](Runtime&, auto& log, Disposable&, TweenHandle& t) {
         std::string tag(40, 'w');
         t = Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 1).OnUpdate([&t, &log, tag] {
           t.Kill();
           log.push_back(tag.substr(0, 1));
         });
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    Disposable handle;
    TweenHandle tween;
    c.start(rt, log, handle, tween);
    Run(0.5f);
    EXPECT_EQ(static_cast<int>(log.size()), c.runs);
  }
}

TEST_F(Lifetime, OverwritingOrDroppingAHandleCancelsNothingOnlyDisposeDoes) {
  struct Kind {
    const char* name;
    // Starts work that counts one when done; returns what ends it early.
    std::function<std::function<void()>(Runtime&, int&)> start;
  } kinds[] = {
      {"routine",
       [](Runtime& rt, int& done) {
         Disposable d = rt.StartRoutine(CountAfter(0.25f, &done));
         return std::function<void()>([d]() mutable { d.Dispose(); });
       }},
      {"timer",
       [](Runtime& rt, int& done) {
         Disposable d = rt.Timer(0.25f, [&done] { ++done; });
         return std::function<void()>([d]() mutable { d.Dispose(); });
       }},
      {"next frame",
       [](Runtime& rt, int& done) {
         Disposable d = rt.NextFrame([&done] { ++done; });
         return std::function<void()>([d]() mutable { d.Dispose(); });
       }},
      {"tween",
       [](Runtime&, int& done) {
         TweenHandle t =
             Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 0.25f).OnComplete([&done] { ++done; });
         return std::function<void()>([t]() mutable { t.Kill(); });
       }},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    int done = 0;
    // Two money animations share one handle field: both finish.
    std::function<void()> field = k.start(rt, done);
    field = k.start(rt, done);
    k.start(rt, done);  // dropped at once
    Run(0.5f);
    EXPECT_EQ(done, 3);
    done = 0;
    field = k.start(rt, done);
    field();
    Run(0.5f);
    EXPECT_EQ(done, 0);
  }
}

TEST_F(Lifetime, WorkBoundToAComponentEndsWhenItsOwnerDies) {
  struct Kind {
    const char* name;
    std::function<void(Runtime&, Plain&, int&)> start;
  } kinds[] = {
      {"routine", [](Runtime& rt, Plain& p, int& n) { rt.StartRoutine(Forever(&n, Tracker{}), &p); }},
      {"timer",
       [](Runtime& rt, Plain& p, int& n) {
         rt.Timer(
             0.25f, [&n] { ++n; }, &p);
       }},
      {"next frame", [](Runtime& rt, Plain& p, int& n) { rt.NextFrame([&n] { ++n; }, &p); }},
      {"every frame", [](Runtime& rt, Plain& p, int& n) { rt.EveryFrame([&n] { ++n; }, &p); }},
      {"fixed step", [](Runtime& rt, Plain& p, int& n) { rt.EveryFixedStep([&n] { ++n; }, &p); }},
      {"end of frame", [](Runtime& rt, Plain& p, int& n) { rt.EndOfFrame([&n] { ++n; }, &p); }},
      {"tween", [](Runtime&, Plain& p,
                   int& n) { Tween::To([] { return 0.0f; }, [&n](float) { ++n; }, 1.0f, 1).SetOwner(&p); }},
  };
  for (bool wholeObject : {false, true}) {
    for (const Kind& k : kinds) {
      SCOPED_TRACE(std::string(k.name) + (wholeObject ? " (object)" : " (component)"));
      Tracker::live = 0;
      SceneObject& o = SceneObject::Create("Owner");
      Plain& p = o.Add<Plain>();
      int n = 0;
      k.start(rt, p, n);
      if (wholeObject)
        SceneObject::Destroy(&o);
      else
        SceneObject::Destroy(&p);
      int before = n;
      Run(0.5f);
      EXPECT_EQ(n, before);
      EXPECT_EQ(rt.RoutineCount(), 0u);
      EXPECT_EQ(rt.ScheduledCount(), 0u);
      EXPECT_EQ(Tweens::Count(), 0u);
      EXPECT_EQ(Tracker::live, 0);
      if (!wholeObject) SceneObject::Destroy(&o);
      rt.Step(kFrame);
    }
  }
}

// ---------------------------------------------------------------- observers and refs

namespace {
struct Observer {
  std::string name;
  std::function<void(Observer&)> onNotify;
  int calls = 0;
};
}  // namespace

TEST_F(Lifetime, ObserverListsThatChangeDuringANotification) {
  ObserverList<Observer> list;
  Observer a{"a"}, b{"b"}, c{"c"}, d{"d"}, e{"e"};
  a.onNotify = [&](Observer&) { list.Add(&e); };             // called in this same pass
  b.onNotify = [&](Observer& self) { list.Remove(&self); };  // c moves into b's place
  for (Observer* o : {&a, &b, &c, &d}) list.Add(o);
  EXPECT_FALSE(list.Add(&a));  // listed once
  list.Notify([](Observer& o) {
    ++o.calls;
    if (o.onNotify) o.onNotify(o);
  });
  EXPECT_EQ(a.calls, 1);
  EXPECT_EQ(b.calls, 1);
  EXPECT_EQ(c.calls, 0);  // skipped in the pass in which b left
  EXPECT_EQ(d.calls, 1);
  EXPECT_EQ(e.calls, 1);

  // An observer removing one further on: that one is not called.
  a.onNotify = [&](Observer&) { list.Remove(&d); };
  list.Notify([](Observer& o) {
    ++o.calls;
    if (o.onNotify) o.onNotify(o);
  });
  EXPECT_EQ(c.calls, 1);
  EXPECT_EQ(d.calls, 1);
  EXPECT_EQ(list.Count(), 3u);
}

namespace {
// Registers while it lives, as the game's observers do: never left behind when destroyed.
struct Listener : Component {
  explicit Listener(ObserverList<Listener>& l) : list(l) {}
  void OnEnable() override { list.Add(this); }
  void OnDisable() override { list.Remove(this); }
  ObserverList<Listener>& list;
  int calls = 0;
};
}  // namespace

TEST_F(Lifetime, AComponentObserverLeavesItsListWhenItGoes) {
  ObserverList<Listener> list;
  SceneObject& o = SceneObject::Create("Listener");
  Listener& l = o.Add<Listener>(list);
  SceneObject& kept = SceneObject::Create("Kept");
  Listener& k = kept.Add<Listener>(list);
  SceneObject::Destroy(&o);
  rt.Step(kFrame);
  EXPECT_EQ(list.Count(), 1u);
  list.Notify([](Listener& x) { ++x.calls; });
  EXPECT_EQ(k.calls, 1);
  (void)l;
  SceneObject::Destroy(&kept);  // before the list goes
  rt.Step(kFrame);
  EXPECT_EQ(list.Count(), 0u);
}

TEST_F(Lifetime, RefTestsFalseOnceItsObjectIsDestroyed) {
  SceneObject& parent = SceneObject::Create("Parent");
  SceneObject& child = SceneObject::Create("Child", &parent);
  Plain& onChild = child.Add<Plain>();
  SceneObject& other = SceneObject::Create("Other");
  Plain& alone = other.Add<Plain>();
  Ref<SceneObject> rParent = &parent, rChild = &child, rOther = &other;
  Ref<Plain> rOnChild = &onChild, rAlone = &alone;
  Ref<Component> asBase = rAlone;

  SceneObject::Destroy(&parent);
  SceneObject::Destroy(&alone);
  // At once, though the objects live on to the end of the frame.
  EXPECT_FALSE(rParent);
  EXPECT_FALSE(rChild);
  EXPECT_FALSE(rOnChild);
  EXPECT_FALSE(rAlone);
  EXPECT_FALSE(asBase);
  EXPECT_TRUE(rOther);
  rt.Step(kFrame);
  EXPECT_FALSE(rParent);
  EXPECT_EQ(rChild.Get(), nullptr);
  EXPECT_EQ(rOther->Get<Plain>(), nullptr);
  EXPECT_TRUE(rOther == &other);
}

// ---------------------------------------------------------------- positions

TEST_F(Lifetime, AWorldPositionReadsBackExactlyUnderAParentAtTheOrigin) {
  SceneObject& park = SceneObject::Create("Park");
  SceneObject& dogs = SceneObject::Create("DogParent", &park);
  SceneObject& dog = SceneObject::Create("Dog", &dogs);
  SceneObject& loose = SceneObject::Create("Loose");
  Random& rng = rt.Rng();
  int misses = 0;
  for (int i = 0; i < 10000; ++i) {
    glm::vec3 p(rng.Range(-400.0f, 400.0f), rng.Range(-5.0f, 5.0f), rng.Range(-400.0f, 400.0f));
    dog.GetTransform().SetPosition(p);
    glm::vec3 back = dog.GetTransform().Position();
    // Handed over between parents, keeping its world position.
    loose.GetTransform().SetPosition(p);
    loose.SetParent(&dogs);
    glm::vec3 moved = loose.GetTransform().Position();
    loose.SetParent(nullptr);
    glm::vec3 d1 = back - p, d2 = moved - p;
    if (glm::dot(d1, d1) >= 1e-10f || glm::dot(d2, d2) >= 1e-10f) ++misses;
  }
  EXPECT_EQ(misses, 0);
}

// ---------------------------------------------------------------- co_await

TEST_F(Lifetime, CoAwaitTakesAggregatesAndCapturesThroughNamedVariables) {
  Tracker::live = 0;
  {
    TaskSource<void> gate, routineGate;
    Task<int> result = MeasureWithNamedArguments(7, gate.GetTask());
    EXPECT_FALSE(result.IsDone());
    int inRoutine = 0;
    rt.StartRoutine(AwaitInARoutine(routineGate.GetTask(), &inRoutine));
    gate.SetResult();
    routineGate.SetResult();
    ASSERT_TRUE(result.IsDone());
    EXPECT_EQ(result.Result(), 2 * (7 + 6));
    rt.Step(kFrame);
    EXPECT_EQ(inRoutine, 3 + 3);
  }
  EXPECT_EQ(Tracker::live, 0);  // every copy destroyed exactly once
}

namespace {
// Awaits a list of loads one by one, as the asset loaders do: the frame holds the very task
// it waits on.
Task<void> AwaitEach(std::vector<Task<void>> loads, std::shared_ptr<Tracker> /*alive*/) {
  for (auto& load : loads) co_await load;
}
Task<void> AwaitInner(Task<void> inner, std::shared_ptr<Tracker> /*alive*/) { co_await inner; }
}  // namespace

// Work that is dropped before it runs (the runtime ends first) frees every frame that waits
// on it, however they are chained.
TEST_F(Lifetime, WaitersOnWorkThatWillNeverRunAreFreed) {
  Tracker::live = 0;
  {
    Runtime inner;
    std::vector<Task<void>> loads;
    for (int i = 0; i < 3; ++i) {
      TaskSource<void> source;
      inner.NextFrame([source]() mutable { source.SetResult(); });
      loads.push_back(source.GetTask());
    }
    Task<void> each = AwaitEach(std::move(loads), std::make_shared<Tracker>());
    AwaitInner(std::move(each), std::make_shared<Tracker>());  // nobody keeps this one
    EXPECT_EQ(Tracker::live, 2);
  }
  EXPECT_EQ(Tracker::live, 0);

  // A source that is completed, or still held, frees nothing early.
  TaskSource<void> kept;
  Task<void> waiting = AwaitInner(kept.GetTask(), std::make_shared<Tracker>());
  EXPECT_EQ(Tracker::live, 1);
  kept.SetResult();
  EXPECT_TRUE(waiting.IsDone());
  EXPECT_EQ(Tracker::live, 0);
}
