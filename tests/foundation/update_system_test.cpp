/*
 * Checks the order in which the update pump calls its participants, which ones it skips, and what
 * happens when the list changes in the middle of a pass. Each Probe appends its tag to a shared
 * trace, so a pass can be read as a string such as "ABCD". Tests run a pass directly through
 * Pass(), or let Runtime::Step run the pump as a frame would.
 */
#include "foundation/update_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/log_capture.h"

using namespace dogpark;
using engine::SceneObject;

namespace {

// A participant that writes its tag into a shared trace and runs an optional action.
class Probe : public engine::Component, public IUpdateMono {
 public:
  std::string tag;
  // Must be set before the first pass, as UpdateDo writes through it unchecked; Make does so.
  std::string* trace = nullptr;
  std::function<void()> onUpdate;
  void UpdateDo() override {
    *trace += tag;
    if (onUpdate) onUpdate();
  }
  bool IsEnable() override { return Enabled(); }
  bool IsActive() override { return Owner().ActiveSelf(); }
};

struct Park {
  // Declared before the pump reference, so the runtime exists when that member's initialiser asks
  // for the instance.
  engine::Runtime rt;
  std::string trace;
  std::vector<Probe*> probes;
  UpdateSystem& pump = UpdateSystem::Instance();

  // Leaves the probe out of the pump's list; the test adds it with AddToList. The order of the
  // Make calls sets the index in probes.
  Probe& Make(const std::string& tag, SceneObject* parent = nullptr) {
    Probe& p = SceneObject::Create(tag, parent).Add<Probe>();
    p.tag = tag;
    p.trace = &trace;
    probes.push_back(&p);
    return p;
  }
  // One pass, and the trace it left.
  std::string Pass() {
    trace.clear();
    pump.UpdateDo();
    return trace;
  }
};

}  // namespace

// The expected traces follow a live index. When B at index 1 removes itself, C slides into 1 and
// the pass goes on at 2 with D: "ABD", then "ACD". Removing A shifts C in the same way. An added E
// lies past D and is still reached in the same pass.
TEST(UpdateSystem, ChangesDuringAPassFollowTheIndex) {
  // Participants A B C D; B changes the list during its own UpdateDo.
  struct Case {
    const char* name;
    std::function<void(Park&)> duringB;
    const char* firstPass;
    const char* secondPass;
  } cases[] = {
      {"B removes itself", [](Park& p) { p.pump.RemoveFormList(p.probes[1]); }, "ABD", "ACD"},
      {"B removes an earlier one", [](Park& p) { p.pump.RemoveFormList(p.probes[0]); }, "ABD", "BCD"},
      {"B removes the next one", [](Park& p) { p.pump.RemoveFormList(p.probes[2]); }, "ABD", "ABD"},
      {"B removes a later one", [](Park& p) { p.pump.RemoveFormList(p.probes[3]); }, "ABC", "ABC"},
      {"B adds one", [](Park& p) { p.pump.AddToList(&p.Make("E")); }, "ABCDE", "ABCDE"},
      {"B adds a listed one", [](Park& p) { p.pump.AddToList(p.probes[0]); }, "ABCD", "ABCD"},
  };
  for (auto& c : cases) {
    Park park;
    for (const char* tag : {"A", "B", "C", "D"}) park.pump.AddToList(&park.Make(tag));
    bool once = false;
    park.probes[1]->onUpdate = [&] {
      // The change is made in the first pass only; otherwise "B adds one" would add a second E
      // during the second pass.
      if (!once) c.duringB(park);
      once = true;
    };
    EXPECT_EQ(park.Pass(), c.firstPass) << c.name;
    EXPECT_EQ(park.Pass(), c.secondPass) << c.name;
  }
}

TEST(UpdateSystem, AsksOwnActiveFlagThenEnabledAndKeepsSkippedOnes) {
  Park park;
  Probe& a = park.Make("A");
  Probe& hidden = park.Make("H");
  Probe& off = park.Make("O");
  SceneObject& inactiveParent = SceneObject::Create("Parent");
  inactiveParent.SetActive(false);
  Probe& child = park.Make("C", &inactiveParent);  // its own flag is what counts
  // A is passed twice but listed once, hence the count of 4.
  for (Probe* p : {&a, &hidden, &off, &child, &a}) park.pump.AddToList(p);
  hidden.Owner().SetActive(false);
  off.SetEnabled(false);

  EXPECT_EQ(park.pump.Count(), 4u);
  EXPECT_EQ(park.Pass(), "AC");
  hidden.Owner().SetActive(true);
  off.SetEnabled(true);
  EXPECT_EQ(park.Pass(), "AHOC");

  park.pump.RemoveFormList(&hidden);
  park.pump.RemoveFormList(&hidden);  // not listed any more: nothing happens
  EXPECT_EQ(park.Pass(), "AOC");
}

TEST(UpdateSystem, RunsEachFrameAcrossSceneLoadsAndSurvivesFaultyParticipants) {
  // Declared before the park, so it outlives the runtime and also catches lines logged while that
  // is torn down.
  test_support::LogCapture logs;
  Park park;
  park.rt.RegisterScene("Game", [](engine::Scene&) {});
  Probe& faulty = park.Make("F");
  Probe& doomed = park.Make("X");
  faulty.onUpdate = [] { throw std::runtime_error("broken dog"); };
  for (Probe* p : {&faulty, &doomed}) park.pump.AddToList(p);
  SceneObject::Destroy(&doomed.Owner());  // gone without leaving the pump

  park.rt.Step(0.016f);  // starts the pump, then its first pass
  EXPECT_EQ(park.trace, "F");
  EXPECT_EQ(logs.exceptions.size(), 1u);
  // Both entries are dropped: the one that threw, after its tag was written, and the destroyed
  // one, which was never called.
  EXPECT_EQ(park.pump.Count(), 0u);

  park.rt.LoadScene("Game");  // the pump keeps its object
  EXPECT_EQ(&UpdateSystem::Instance(), &park.pump);
  Probe& next = park.Make("N");
  park.pump.AddToList(&next);
  park.trace.clear();
  park.rt.Step(0.016f);
  park.rt.Step(0.016f);
  EXPECT_EQ(park.trace, "NN");
}
