/*
 * Steps a Runtime by hand, one call per frame, and checks what queued work did by the entries or
 * counts it left behind. Work goes in before or during a step as callbacks, timers, coroutines or
 * a small logging component, and the log's order then shows which part of the frame ran it. The
 * logs and counters are locals taken by reference, so a step that may still write to them has to
 * run while they are in scope.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/engine.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

struct Logged : Component {
  explicit Logged(Lines& log) : log(log) { WantUpdate(); }
  void Start() override { log.push_back("start"); }
  void Update() override { log.push_back("update"); }
  void OnDestroy() override { log.push_back("destroy"); }
  Lines& log;
};

// The name is taken by value because a coroutine keeps its parameters in its frame: a reference to
// a temporary string would dangle once the routine had waited.
Routine Logging(Lines* log, std::string name, RoutineWait wait) {
  co_await wait;
  log->push_back(name);
}

Routine Steps(int* steps) {
  ++*steps;
  co_await NextFrame();
  ++*steps;
}

}  // namespace

TEST(Runtime, RoutineFirstStepRunsInsideStart) {
  Runtime rt;
  int steps = 0;
  rt.StartRoutine(Steps(&steps));
  EXPECT_EQ(steps, 1);
  rt.Step(0.016f);
  EXPECT_EQ(steps, 2);
}

TEST(Runtime, OneFrameRunsEverythingInItsOrder) {
  Runtime rt;
  InstallEngine(rt);
  Lines log;
  SceneObject& o = SceneObject::Create("Logged");
  o.Add<Logged>(log);
  rt.EveryFixedStep([&] { log.push_back("fixed step"); });
  // The returned Disposable is dropped here, yet the callback still runs: letting go of it does
  // not cancel the work.
  rt.EveryFrame([&] { log.push_back("every frame"); });
  rt.StartRoutine(Logging(&log, "routine", NextFrame()));
  rt.Timer(0, [&] {
    log.push_back("timer");
    SceneObject::Destroy(&o);  // deferred to the end of the frame
  });
  rt.NextFrame([&] { log.push_back("next frame"); });
  Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 1).OnStart([&] { log.push_back("tween"); });
  rt.AddPhaseHook(
      Phase::Animation, [&] { log.push_back("animation"); }, 10);
  rt.AddPhaseHook(Phase::Layout, [&] { log.push_back("layout"); });
  rt.AddPhaseHook(Phase::Draw, [&] { log.push_back("draw"); });
  rt.StartRoutine(Logging(&log, "end-of-frame routine", WaitEndOfFrame()));
  rt.EndOfFrame([&] { log.push_back("end of frame"); });
  rt.AddPhaseHook(Phase::Settings, [&] { log.push_back("settings"); });

  rt.Step(FrameTime::FixedDeltaTime);  // exactly one fixed step
  // The timer asked for the destruction halfway through the frame, yet "destroy" follows the
  // end-of-frame work.
  EXPECT_EQ(log, (Lines{"fixed step", "start", "every frame", "update", "routine", "timer", "next frame",
                        "tween", "animation", "layout", "draw", "end-of-frame routine", "end of frame",
                        "destroy", "settings"}));
}

TEST(Runtime, NextFrameWorkAndRoutinesWaitForTheNextFrame) {
  Runtime rt;
  Lines log;
  // Scheduled during frame 1: they run in frame 2, not in frame 1's later phases.
  Disposable once = rt.EveryFrame([&] {
    // The frame count is read when the callback runs, so the 2 expected below is the frame it ran
    // in. The end-of-frame routine builds its text when scheduled, so its 1 is the frame that
    // asked for it.
    rt.NextFrame([&] { log.push_back("next frame " + std::to_string(rt.Time().frameCount)); });
    rt.StartRoutine(Logging(&log, "routine", NextFrame()));
    rt.StartRoutine(Logging(&log, "end of frame " + std::to_string(rt.Time().frameCount), WaitEndOfFrame()));
  });
  rt.Step(0.016f);
  once.Dispose();
  EXPECT_EQ(log, (Lines{"end of frame 1"}));
  rt.Step(0.016f);
  EXPECT_EQ(log, (Lines{"end of frame 1", "routine", "next frame 2"}));
}

TEST(Runtime, TimersInGameAndRealTime) {
  Runtime rt;
  int game = 0, real = 0;
  rt.Timer(0.5f, [&] { ++game; });
  rt.Timer(
      0.5f, [&] { ++real; }, nullptr, true);
  // Seven frames make 0.4375 s; the eighth reaches 0.5 s exactly, as 1/16 has no rounding in
  // binary.
  for (int i = 0; i < 7; ++i) rt.Step(1.0f / 16);
  EXPECT_EQ(game + real, 0);
  rt.Step(1.0f / 16);  // 0.5 s have passed
  EXPECT_EQ(game, 1);
  EXPECT_EQ(real, 1);

  // The game clock stands still at time scale 0; real time runs on.
  rt.SetTimeScale(0);
  rt.Timer(0.25f, [&] { ++game; });
  rt.Timer(
      0.25f, [&] { ++real; }, nullptr, true);
  // Half a second of real time is twice the timer's 0.25 s, so a total of 2 also shows that it
  // fires once only.
  for (int i = 0; i < 8; ++i) rt.Step(1.0f / 16);
  EXPECT_EQ(game, 1);
  EXPECT_EQ(real, 2);
}

TEST(Runtime, FixedStepsRunFiftyTimesASecondOfGameTime) {
  // Expected steps are game seconds times 50: half speed turns 1 s into 0.5 s, hence 25. The
  // one-second frame gives 5 steps, so it counts as only 0.1 s.
  struct Case {
    const char* name;
    float frameSeconds;
    int frames;
    float timeScale;
    int expected;
  } cases[] = {
      {"60 fps", 1.0f / 60, 60, 1, 50},      {"30 fps", 1.0f / 30, 30, 1, 50},
      {"144 fps", 1.0f / 144, 144, 1, 50},   {"half speed", 1.0f / 60, 60, 0.5f, 25},
      {"a hitch is clamped", 1.0f, 1, 1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Runtime rt;
    int steps = 0;
    rt.EveryFixedStep([&] { ++steps; });
    rt.SetTimeScale(c.timeScale);
    for (int i = 0; i < c.frames; ++i) rt.Step(c.frameSeconds);
    // Frame times such as 1/60 are rounded, so their sum may fall just short of the last step.
    EXPECT_NEAR(steps, c.expected, 1);
  }
}

TEST(Runtime, DestructionIsDeferredButRefsTestFalseAtOnce) {
  Runtime rt;
  Lines log;
  SceneObject& o = SceneObject::Create("Doomed");
  o.Add<Logged>(log);
  Ref<SceneObject> ref = &o;
  bool seenInEndOfFrame = false;
  rt.EveryFrame([&] {
    if (ref) SceneObject::Destroy(ref.Get());
  });
  rt.EndOfFrame([&] { seenInEndOfFrame = rt.ActiveScene().Find("Doomed") != nullptr; });
  rt.Step(0.016f);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(seenInEndOfFrame);  // still there until the destroy phase
  EXPECT_EQ(rt.ActiveScene().Find("Doomed"), nullptr);
  EXPECT_EQ(log.back(), "destroy");
}

TEST(Runtime, APhaseHookAddedDuringItsPhaseJoinsFromTheNextFrame) {
  Runtime rt;
  Lines log;
  Disposable adder = rt.AddPhaseHook(Phase::Layout, [&] {
    log.push_back("adder");
    // True on the first call alone, as the entry was pushed just above; otherwise each frame would
    // add another hook.
    if (log.size() == 1)
      rt.AddPhaseHook(
          Phase::Layout, [&] { log.push_back("early"); }, -10);
  });
  rt.Step(0.016f);
  EXPECT_EQ(log, (Lines{"adder"}));  // neither run twice nor the new one mid-pass
  rt.Step(0.016f);
  EXPECT_EQ(log, (Lines{"adder", "early", "adder"}));
}

TEST(Runtime, AFailureEndsOnlyThatWork) {
  Runtime rt;
  Log::SetQuiet(true);
  int failures = Log::ExceptionCount();
  int ticks = 0;
  rt.Timer(0, [] { throw std::runtime_error("broken timer"); });
  rt.EveryFrame([&] { ++ticks; });
  rt.Step(0.016f);
  rt.Step(0.016f);
  Log::SetQuiet(false);
  EXPECT_EQ(Log::ExceptionCount(), failures + 1);
  // Every-frame work runs before timers, so the second tick is the one that shows the frames going
  // on after the throw.
  EXPECT_EQ(ticks, 2);
}

TEST(Runtime, AComponentNotLiveAtItsFirstFrameStartsWhenItFirstGoesLive) {
  Runtime rt;
  InstallEngine(rt);
  struct Case {
    const char* how;
    void (*hide)(SceneObject&, Component&);
    void (*show)(SceneObject&, Component&);
  } cases[] = {
      {"disabled", [](SceneObject&, Component& c) { c.SetEnabled(false); },
       [](SceneObject&, Component& c) { c.SetEnabled(true); }},
      {"inactive", [](SceneObject& o, Component&) { o.SetActive(false); },
       [](SceneObject& o, Component&) { o.SetActive(true); }},
  };
  for (const Case& c : cases) {
    Lines log;
    SceneObject& o = SceneObject::Create(c.how);
    Component& logged = o.Add<Logged>(log);
    c.hide(o, logged);
    for (int i = 0; i < 3; ++i) rt.Step(0.016f);
    EXPECT_TRUE(log.empty()) << c.how;
    c.show(o, logged);
    rt.Step(0.016f);
    // Stops the test here if nothing was logged, since front() on an empty vector is undefined.
    ASSERT_FALSE(log.empty()) << c.how;
    EXPECT_EQ(log.front(), "start") << c.how;
    rt.Step(0.016f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "start"), 1) << c.how;
    SceneObject::Destroy(&o);
    // Lets the deferred destruction happen while this pass's log still exists, as OnDestroy writes
    // to it.
    rt.Step(0.016f);
  }
}
