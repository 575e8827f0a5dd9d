/*
 * Steps a small countdown system through its states and checks what two kinds of observer hear:
 * state changes and remaining seconds. The tests call SetState by hand, run simulated frames of
 * 0.1 s and compare the recorder's lists with the expected ones. A state asks the system for its
 * duration through CDSecondMath, so durations and the end time have to be set before the state is
 * entered. Part of the countdown already happens inside SetState, which is why many expected
 * values are one frame ahead of the frames run.
 */
#include "meta/cooldown/cool_down_system.h"

#include <gtest/gtest.h>

#include <memory>

#include "meta/cooldown/cd_states.h"
#include "meta/meta_fixture.h"

using namespace dogpark;
using test_support::MetaRun;
using test_support::Recorder;
using S = eCoolDownStateNow;
using States = std::vector<S>;

namespace {

// A system with every generic state: Available lasts availableSeconds, CoolDown
// coolDownSeconds (then Available), Active runs to a settable end time (then CoolDown).
class TestSystem : public CoolDownSystem {
 public:
  double availableSeconds = 30;
  double coolDownSeconds = 5;
  // A moment on the wall clock, not a duration. At or before Now(), Active finishes while it is
  // being entered.
  engine::DateTime end;

  engine::DateTime EffectTime() override { return end; }
  engine::DateTime EndTime() override { return Now(); }
  int AddActTime() override { return 0; }
  void AdsActCallBack() override { SetState(S::Active); }
  void SetState(S x) override;
};

struct Available : CDStateAvailable {
  using CDStateAvailable::CDStateAvailable;
  // The cast is unchecked, so this state may only be entered on a TestSystem; SetState below
  // ensures that by passing *this.
  double CDSecondMath() override { return static_cast<TestSystem*>(CoolDownSystem)->availableSeconds; }
};
struct CoolDown : CDStateCoolDown {
  using CDStateCoolDown::CDStateCoolDown;
  double CDSecondMath() override { return static_cast<TestSystem*>(CoolDownSystem)->coolDownSeconds; }
};

// Each call builds a new state object, even for the state that is already current. A value without
// a case leaves the current state as it was.
void TestSystem::SetState(S x) {
  switch (x) {
    case S::Available:
      CDStateContext().SetState<Available>(*this);
      break;
    case S::CoolDown:
      CDStateContext().SetState<CoolDown>(*this);
      break;
    case S::Active:
      CDStateContext().SetState<CDStateActive>(*this);
      break;
    case S::Tutorial:
      CDStateContext().SetState<CDStateTutorial>(*this);
      break;
    default:
      break;  // Asking is not supported
  }
}

// The MetaRun base is built first, so tables and clock exist before the system. Watch also clears
// the state report that registering brings, so states starts empty in each test.
struct Watched : MetaRun {
  TestSystem system;
  Recorder watch;
  Watched() { watch.Watch(system); }
};

}  // namespace

TEST(CoolDownSystem, RegisteringTellsTheCurrentStateOnceAndOnlyOnce) {
  MetaRun run;
  TestSystem system;
  system.SetState(S::Tutorial);
  Recorder late;
  system.RegisterCD(&late);
  system.RegisterCD(&late);
  EXPECT_EQ(late.states, States{S::Tutorial});
  EXPECT_EQ(late.types, std::vector<std::type_index>{typeid(TestSystem)});
  system.SetState(S::CoolDown);
  EXPECT_EQ(late.states, (States{S::Tutorial, S::CoolDown})) << "listed once, told once";

  // A remaining-time observer hears nothing until the next countdown step.
  system.SetState(S::Available);
  Recorder timer;
  system.RegisterActTime(&timer);
  EXPECT_TRUE(timer.seconds.empty());
  run.Frames(1);
  EXPECT_EQ(timer.seconds.size(), 1u);
  EXPECT_TRUE(timer.states.empty());
}

TEST(CoolDownSystem, AvailableCountsDownReportsEachFrameAndTurnsOneFrameLater) {
  Watched run;
  run.system.SetState(S::Available);
  // SetState takes the first step itself, with the frame time left by the step in MetaRun's
  // constructor: 30 s already reads 29.9 when it returns.
  ASSERT_EQ(run.watch.seconds.size(), 1u);
  EXPECT_DOUBLE_EQ(run.watch.seconds[0], 30.0 - MetaRun::Frame) << "the first step counts the frame at once";

  int frames = 0;
  // 30 s takes about 300 frames; the limit of 1000 only stops the loop if the state fails to turn.
  while (run.system.StateNow() == S::Available && frames < 1000) {
    size_t before = run.watch.seconds.size();
    run.Frames(1);
    ++frames;
    if (run.system.StateNow() == S::Available)
      EXPECT_EQ(run.watch.seconds.size(), before + 1);
    else
      EXPECT_EQ(run.watch.seconds.size(), before) << "the turning frame reports nothing";
  }
  const auto& s = run.watch.seconds;
  for (size_t i = 1; i < s.size(); ++i) ASSERT_LT(s[i], s[i - 1]);
  // The countdown reports the value that reaches or passes zero and changes state in the next
  // frame, so exactly the last report is not positive.
  EXPECT_LE(s.back(), 0.0);
  EXPECT_GT(s[s.size() - 2], 0.0);
  EXPECT_EQ(run.watch.states, (States{S::Available, S::CoolDown}));
  // One report came from SetState before any counted frame, and the turning frame adds none: n
  // frames go with 1 + (n - 1) reports.
  EXPECT_EQ(frames, static_cast<int>(s.size())) << "one frame after the last report";
}

TEST(CoolDownSystem, ReenteringTheSameStateRestartsItsCountdownSilently) {
  Watched run;
  run.system.SetState(S::Available);
  run.Frames(50);
  // 50 frames and the step inside SetState make 51 steps, so 30 - 5.1 = 24.9 s are left.
  EXPECT_NEAR(run.watch.seconds.back(), 30.0 - 51 * MetaRun::Frame, 1e-4);
  ICDState* first = run.system.CDStateContext().CDState();

  run.system.SetState(S::Available);
  EXPECT_NE(run.system.CDStateContext().CDState(), first) << "a fresh state object";
  EXPECT_DOUBLE_EQ(run.watch.seconds.back(), 30.0 - MetaRun::Frame);
  run.Frames(1);
  // Two steps of the new countdown give 29.8; an old one still running would report about 24.8 as
  // well.
  EXPECT_NEAR(run.watch.seconds.back(), 30.0 - 2 * MetaRun::Frame, 1e-6) << "one countdown, not two";
  EXPECT_EQ(run.watch.states, States{S::Available}) << "nobody told";
}

TEST(CoolDownSystem, ObserversHearTheNewStateWhileTheOldOneIsStillCurrent) {
  Watched run;
  run.system.SetState(S::Tutorial);
  // Recorder keeps only the arguments, so this observer looks into the context from within the
  // callback.
  struct Peek : ICoolDownObserver {
    TestSystem* system;
    std::vector<ICDState*> seen;
    void OnCD(S, std::type_index) override { seen.push_back(system->CDStateContext().CDState()); }
  } peek;
  peek.system = &run.system;
  run.system.RegisterCD(&peek);
  ICDState* tutorial = run.system.CDStateContext().CDState();
  run.system.SetState(S::CoolDown);
  // An observer has to take the new state from its argument, since the context still holds the old
  // object during the call.
  EXPECT_EQ(peek.seen.back(), tutorial);
  EXPECT_EQ(run.system.StateNow(), S::CoolDown);
}

TEST(CoolDownSystem, CountdownsEndingAtOnceTurnInsideTheirOwnStart) {
  // told is what the observer hears within the single SetState call; after is the state when it
  // returns and still two frames later.
  struct Case {
    const char* what;
    S start;
    double endInSeconds, availableSeconds, coolDownSeconds;
    States told;
    S after;
  };
  const Case cases[] = {
      {"Active past its end", S::Active, -5, 30, 5, {S::Active, S::CoolDown}, S::CoolDown},
      {"Active ending right now", S::Active, 0, 30, 5, {S::Active, S::CoolDown}, S::CoolDown},
      // A new system already reads CoolDown: entering it tells nobody.
      {"CoolDown of zero", S::CoolDown, 0, 30, 0, {S::Available}, S::Available},
      {"Available of zero", S::Available, 0, 0, 5, {S::Available, S::CoolDown}, S::CoolDown},
  };
  for (const Case& c : cases) {
    Watched run;
    run.system.end = run.Now() + engine::TimeSpan::FromSeconds(c.endInSeconds);
    run.system.availableSeconds = c.availableSeconds;
    run.system.coolDownSeconds = c.coolDownSeconds;
    // The follow-up transition is nested in this call. With Available at 0 s the system goes to
    // CoolDown before the call returns, and the outer transition must not put Available back.
    run.system.SetState(c.start);
    EXPECT_EQ(run.watch.states, c.told) << c.what;
    EXPECT_EQ(run.system.StateNow(), c.after) << c.what;
    // Gives a leftover countdown of the first state the chance to turn the system a second time.
    run.Frames(2);
    EXPECT_EQ(run.system.StateNow(), c.after) << c.what << ": nothing left behind";
  }
}

TEST(CoolDownSystem, InTheBackgroundFrameCountdownsStandStillAndActiveOnesCatchUpOnUpdateCD) {
  using test_support::Minutes;
  constexpr double F = MetaRun::Frame;
  Watched run;
  run.system.SetState(S::Available);
  run.Frames(10);
  const double left = run.watch.seconds.back();
  run.Background(Minutes(10));
  run.Frames(1);
  // Ten minutes passed without a frame, yet only the 0.1 s of the next frame is taken off.
  EXPECT_NEAR(run.watch.seconds.back(), left - F, 1e-6) << "resumes where it stood";

  TestSystem boost;
  Recorder watch;
  watch.Watch(boost);
  boost.end = run.Now() + test_support::Hours(2);
  boost.SetState(S::Active);
  run.Frames(3);
  run.Background(Minutes(10));
  run.Frames(1);
  // Five steps: one inside SetState, three frames, and one after the background, so 7199.5 s.
  EXPECT_NEAR(watch.seconds.back(), 7200 - 5 * F, 1e-3) << "frames alone miss the time away";
  boost.UpdateCD();
  run.Frames(1);
  // UpdateCD measures the time left on the clock again: 7200 - 600 - 0.4 s, and the next frame
  // takes off another 0.1 s, which gives 6599.5.
  EXPECT_NEAR(watch.seconds.back(), 6600 - 5 * F, 1e-3) << "one hour fifty on the clock";
}

TEST(CoolDownSystem, UnsupportedValuesAndEarlyUpdatesChangeNothing) {
  Watched run;
  run.system.UpdateCD();  // before the first transition
  EXPECT_EQ(run.system.CDStateContext().CDState(), nullptr);
  run.system.SetState(S::Tutorial);
  run.system.DoAsk();  // Asking is not supported here
  EXPECT_EQ(run.system.StateNow(), S::Tutorial);
  EXPECT_EQ(run.watch.states, States{S::Tutorial});
}

TEST(CoolDownSystem, ACountdownEndsWithItsSystem) {
  MetaRun run;
  // Held by pointer so that the system can die while the game goes on stepping frames.
  auto system = std::make_unique<TestSystem>();
  system->SetState(S::Available);
  run.Frames(2);
  system.reset();
  run.Frames(5);  // the sanitizer build catches a step into the freed system
  // The countdown has to be removed from the runtime, not merely stop reporting.
  EXPECT_EQ(run.rt.RoutineCount(), 0u);
}
