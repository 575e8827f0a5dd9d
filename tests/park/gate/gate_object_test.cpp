/*
 * Builds a three-gate entrance and drives its GateObject through unlocking, queueing, entry fees,
 * the gate-skip boost and renovation. GateRun prepares the tables, the boost, the wallet and the
 * door and lock objects, but leaves Init to each test, so that a test can first write the saved
 * unlocks that Init reads. Results are then read from the queues, the locks and doors shown, the
 * animator states, the wallet and two recording observers. Saved data, wallet and boost are
 * reached through shared systems, so the table-driven tests build a fresh GateRun for each case.
 */
#include "park/gate/gate_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/park/effects/effect_templates.h"
#include "content/park/props/gate_model.h"
#include "data/wallet/value_system.h"
#include "engine/engine.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/scene_object.h"
#include "foundation/assets/resource_station.h"
#include "foundation/game_system.h"
#include "foundation/pool/pool_system.h"
#include "meta/meta_fixture.h"
#include "meta/offers/skip_systems.h"
#include "meta/tutorial/tutorial_system.h"
#include "park/dog/dog.h"
#include "park/effects/particle_with_text.h"

using namespace dogpark;
using engine::SceneObject;

namespace {

constexpr const char* kGateTable =
    R"({"G1": {"Index": 0, "UnlockCost": "0", "Base": "80", "Coefficient": "1.15"},
        "G2": {"Index": 1, "UnlockCost": "5000", "Base": "3000", "Coefficient": "1.15"},
        "G3": {"Index": 2, "UnlockCost": "400000", "Base": "200000", "Coefficient": "1.15"}})";
// One renovation doubles the income, a second triples it again.
constexpr const char* kRenovateTable =
    R"({"R1": {"Asset": "Re_1", "LocalName": "", "LocalInfo": "", "Times": 1, "CanUse": true, "Cost": "10", "Rate": 2},
        "R2": {"Asset": "Re_2", "LocalName": "", "LocalInfo": "", "Times": 2, "CanUse": true, "Cost": "20", "Rate": 3}})";

// Three gates with doors and locks as the scene has them, the gate-skip boost, the wallet,
// and dogs made on demand. Frames of 1/60 s.
struct GateRun : test_support::MetaRun {
  static constexpr float Step = 1.0f / 60;
  GateObject* gates = nullptr;
  std::vector<SceneObject*> doors;

  GateRun() {
    engine::InstallEngine(rt);
    Tables({{"GateTable", kGateTable}, {"RenovateTable", kRenovateTable}});
    TutorialSystem::Instance().TouchTip(eFeatureTip::Marketing);
    GameSystem::GateSkipSystem().Init();
    ValueSystem::Instance().Init();
    // An end time in the past means doubled profit is off, so fees start undoubled unless a test
    // moves the time forward.
    game.SetProfit2XEndTime(Now() - test_support::Hours(1));

    SceneObject& root = SceneObject::Create("GateObject");
    gates = &root.Add<GateObject>();
    auto door = content::GateDoorController();
    for (int i = 0; i < 3; ++i) {
      SceneObject& gate = SceneObject::Create("G" + std::to_string(i + 1), &root);
      content::BuildGateModel(gate, door);
      SceneObject* lock = gate.Find("Lock");
      // The two lists are offset: AnimatorsDoor has an entry for every gate, GateLocks starts at
      // G2. Index 1 is therefore G2's door but G3's lock.
      if (i > 0) gates->GateLocks.push_back(lock);
      doors.push_back(gate.Find("Door"));
      gates->AnimatorsDoor.push_back(doors.back()->Get<engine::Animator>());
      // Locked gates start with the door hidden. G1's stays shown, as that gate is open from the
      // beginning.
      if (i > 0) doors.back()->SetActive(false);
    }
    rt.Step(Step);  // the component starts and hears the boost's state
  }

  // As the boot does, so that fetching a template is done within the call.
  void Preload(eBundle bundle) {
    // Loading runs as a task, so frames are stepped until it is done, five at most. GetMoney can
    // then fetch its text effect and show it before it returns.
    engine::Task<void> load = ResourceStation::asyncPreLoadAllPrefab(bundle);
    for (int i = 0; i < 5 && !load.IsDone(); ++i) rt.Step(Step);
    ASSERT_TRUE(load.IsDone());
  }
  // A bare Dog component with no model or ring; a test that needs ObjectCD attaches one itself.
  Dog* NewDog() {
    SceneObject& o = SceneObject::Create("Dog");
    return &o.Add<Dog>();
  }
  void Fill(const std::string& id, int count) {
    // Goes through AddInLine, so the gate must be unlocked first: on a locked one nothing is
    // queued.
    for (int i = 0; i < count; ++i) gates->AddInLine(id, NewDog());
  }
  void Seconds(float s) {
    // The small margin absorbs the rounding of repeated float steps. Without it, a sum that lands
    // just under s would cost one frame too many.
    for (float t = 0; t < s - 1e-4f; t += Step) rt.Step(Step);
  }
  // By gate number: G1 is 1. G1 has no lock; G2's is the first.
  std::string DoorState(int gate) {
    return gates->AnimatorsDoor[static_cast<size_t>(gate - 1)]->CurrentStateName();
  }
  // Takes 2 or 3. With 1 the index would be -1, which turns into a huge number in the cast.
  bool LockShown(int gate) { return gates->GateLocks[static_cast<size_t>(gate - 2)]->ActiveSelf(); }
};

// Counts the calls, so that an observer registered twice can be told from one that is called once.
struct ValueRecorder : IGateValueObserver {
  int told = 0;
  void OnGateValueChange() override { ++told; }
};

// Keeps the gate id of every call in order, which shows both how often the observer was told and
// about which line.
struct LineRecorder : IGateLineObserver {
  std::vector<std::string> told;
  void OnGateLineChange(const std::string& gateID) override { told.push_back(gateID); }
};

TEST(GateObject, InitUnlocksTheFirstGateAndTheSavedOnesInTableOrder) {
  GateRun run;
  // Written before Init, which reads the save. Init has to correct this value, not just show the
  // gate as open.
  run.game.GetGateValueState("G1").IsUnlock = false;  // the first gate is unlocked whatever the save says
  run.game.GetGateValueState("G3").IsUnlock = true;
  run.gates->Init();
  EXPECT_EQ(run.gates->ListGateID, (std::vector<std::string>{"G1", "G2", "G3"}));
  EXPECT_TRUE(run.game.GetGateValueState("G1").IsUnlock);
  EXPECT_TRUE(run.gates->IsUnlockGate("G1"));
  EXPECT_FALSE(run.gates->IsUnlockGate("G2"));
  EXPECT_TRUE(run.gates->IsUnlockGate("G3"));
  EXPECT_TRUE(run.LockShown(2));
  EXPECT_FALSE(run.LockShown(3));
  EXPECT_TRUE(run.doors[0]->ActiveSelf());
  EXPECT_FALSE(run.doors[1]->ActiveSelf());
  EXPECT_TRUE(run.doors[2]->ActiveSelf());
}

// Ties go by the order of unlocking, not by the table: with G3 unlocked before G2 and both empty,
// G3 wins. A full line does not rule a gate out, so a lone G1 with six dogs is still the answer
// and the caller has to ask IsFull itself.
TEST(GateObject, ADogTakesTheShortestLineTheEarlierUnlockedOnATie) {
  struct Case {
    const char* what;
    std::vector<std::string> unlockOrder;
    std::vector<int> counts;  // in unlock order
    std::string expected;
  };
  const Case cases[] = {
      {"2, 1, 1", {"G1", "G2", "G3"}, {2, 1, 1}, "G2"},
      {"0, 0", {"G1", "G2"}, {0, 0}, "G1"},
      {"a later unlock loses the tie", {"G1", "G3", "G2"}, {1, 0, 0}, "G3"},
      {"only the first gate, full", {"G1"}, {6}, "G1"},
  };
  for (const Case& c : cases) {
    GateRun run;
    run.gates->Init();
    for (size_t i = 0; i < c.unlockOrder.size(); ++i) {
      // Init has already unlocked G1, so the first pass repeats that. The others join behind it in
      // the order listed.
      run.gates->UnlockGate(c.unlockOrder[i]);
      run.Fill(c.unlockOrder[i], c.counts[i]);
    }
    EXPECT_EQ(run.gates->MinCountGate(), c.expected) << c.what;
  }
}

TEST(GateObject, AQueueOfFiveAdmitsASixthAndAQueueOfSixIsFull) {
  GateRun run;
  run.gates->Init();
  struct Case {
    int count;
    bool haveObject, full;
  };
  // Five and six stand on either side of the limit: with five there is room for one more, with six
  // there is none.
  const Case cases[] = {{0, false, false}, {1, true, false}, {5, true, false}, {6, true, true}};
  for (const Case& c : cases) {
    // Each count needs its own park, or the dogs of earlier cases would still be in G1's line.
    GateRun fresh;
    fresh.gates->Init();
    fresh.Fill("G1", c.count);
    EXPECT_EQ(fresh.gates->GateLineCount("G1"), c.count);
    EXPECT_EQ(fresh.gates->IsLineHaveObject("G1"), c.haveObject) << c.count;
    EXPECT_EQ(fresh.gates->IsFull("G1"), c.full) << c.count;
  }
  // A locked gate, or no gate at all, has no queue: nothing is added and nobody is told.
  LineRecorder recorder;
  run.gates->RegisterGateLine(&recorder);
  // G2 exists but is locked, and T1 is no gate at all. Both must give the same answers: a count of
  // 0, not full, and index -1 for the dog.
  for (const char* id : {"G2", "T1"}) {
    Dog* dog = run.NewDog();
    run.gates->AddInLine(id, dog);
    run.gates->MoveOutLine(id);
    EXPECT_EQ(run.gates->GateLineCount(id), 0) << id;
    EXPECT_FALSE(run.gates->IsFull(id)) << id;
    EXPECT_EQ(run.gates->IndexInLine(id, dog), -1) << id;
  }
  EXPECT_TRUE(recorder.told.empty());
}

// Two arrivals and one departure make three notices. If the second registration counted, there
// would be six.
TEST(GateObject, TheLineMovesUpAndTellsItsObserversOnce) {
  GateRun run;
  run.gates->Init();
  LineRecorder recorder;
  run.gates->RegisterGateLine(&recorder);
  run.gates->RegisterGateLine(&recorder);
  Dog* first = run.NewDog();
  Dog* second = run.NewDog();
  run.gates->AddInLine("G1", first);
  run.gates->AddInLine("G1", second);
  EXPECT_EQ(run.gates->IndexInLine("G1", first), 0);
  EXPECT_EQ(run.gates->IndexInLine("G1", second), 1);
  // Takes out the dog at the front, so each dog behind it moves up by one index and the one that
  // left gets -1.
  run.gates->MoveOutLine("G1");
  EXPECT_EQ(run.gates->IndexInLine("G1", first), -1);
  EXPECT_EQ(run.gates->IndexInLine("G1", second), 0);
  EXPECT_EQ(recorder.told, (std::vector<std::string>{"G1", "G1", "G1"}));
  // One call is enough even after two registrations; the departure that follows must leave the
  // record at three.
  run.gates->UnRegisterGateLine(&recorder);
  run.gates->MoveOutLine("G1");
  EXPECT_EQ(recorder.told.size(), 3u);
}

// The cases fit 10 per facility times the rate, floored, then doubled once, and once more under
// the boost. One facility at 1.25 gives 12.5, floored to 12, so 24 and 48. Flooring at the end
// would give 25 and 50.
TEST(GateObject, TheFeeIsFlooredBeforeItsDoublings) {
  struct Case {
    int trainings;
    float rate;
    bool doubled;
    int fee;
  };
  const Case cases[] = {{3, 1.5f, false, 90},
                        {3, 1.5f, true, 180},
                        {1, 1.25f, false, 24},
                        {1, 1.25f, true, 48},
                        {0, 2.0f, true, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(GateObject::EntryFee(c.trainings, c.rate, c.doubled), BigNumber(c.fee))
        << c.trainings << " x " << c.rate << (c.doubled ? " doubled" : "");
}

TEST(GateObject, AddMoneyCreditsTheFeeOfTheSavedParkToTheWallet) {
  struct Case {
    const char* what;
    int trainings, renovations;
    bool doubled;
    int fee;
  };
  const Case cases[] = {
      {"one facility", 1, 0, false, 20},
      {"three facilities after a renovation", 3, 1, false, 120},
      {"the same with doubled profit", 3, 1, true, 240},
      {"two renovations multiply", 1, 2, false, 120},
  };
  // The rate is the product of the renovation rates reached: none gives 1, one gives 2, two give 2
  // x 3 = 6. One facility after two renovations pays 10 x 6 x 2 = 120, the same as three
  // facilities after one.
  for (const Case& c : cases) {
    GateRun run;
    run.gates->Init();
    for (int i = 0; i < c.trainings; ++i)
      run.game.PlayerData().TrainingValueStates["T" + std::to_string(i + 1)].IsUnlock = true;
    run.game.PlayerData().TrainingValueStates["T9"].IsUnlock = false;  // a locked one does not count
    run.game.PlayerData().RenovateTimes = c.renovations;
    // An end time one hour ahead switches doubled profit on, one hour back keeps it off.
    run.game.SetProfit2XEndTime(run.Now() + test_support::Hours(c.doubled ? 1 : -1));
    // The fee is checked as a difference, so the wallet's starting sum does not matter.
    const BigNumber before = ValueSystem::Instance().Money();
    EXPECT_EQ(run.gates->AddMoney(), BigNumber(c.fee)) << c.what;
    EXPECT_EQ(ValueSystem::Instance().Money() - before, BigNumber(c.fee)) << c.what;
  }
}

TEST(GateObject, GetMoneyShowsTheFeeRisingAtTheDogsRing) {
  GateRun run;
  // The templates have to be registered before the preload, which is what makes them ready for
  // GetMoney.
  content::RegisterEffectTemplates(run.rt);
  run.Preload(eBundle::Particle);
  run.gates->Init();
  run.game.PlayerData().TrainingValueStates["T1"].IsUnlock = true;
  Dog* dog = run.NewDog();
  dog->GetTransform().SetPosition({116, 0, -25});
  SceneObject& ring = SceneObject::Create("CD", &dog->Owner());
  ring.GetTransform().SetLocalPosition({0, 5.5f, 0});
  dog->ObjectCD = &ring;

  run.gates->GetMoney(*dog);
  auto texts = run.rt.FindAll<ParticleWithText>();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text->text, "20");
  // The text appears at the ring's world position, which is the dog's place plus the ring's local
  // offset: 0 + 5.5 in height, the rest unchanged.
  EXPECT_EQ(texts[0]->GetTransform().Position(), glm::vec3(116, 5.5f, -25));
  EXPECT_TRUE(PoolSystem::Instance().IsHandedOut(&texts[0]->Owner()));
  // Runs slightly past the rise. The effect then goes back to the pool switched off and is not
  // destroyed, so texts[0] can still be read below.
  run.Seconds(content::kCoinTextRiseSeconds + 0.2f);
  EXPECT_FALSE(texts[0]->Owner().ActiveSelf());
  EXPECT_EQ(PoolSystem::Instance().IdleCount("ParticleCoinText"), 1u);
}

// Door states of G1, G2 (unlocked) and G3 (locked until a step unlocks it).
TEST(GateObject, TheGateSkipHoldsTheShownDoorsOpenAndClosesThemAfter) {
  enum class Do { OpenG1, BoostActive, BoostCoolDown, UnlockG3, BoostAvailable };
  struct Case {
    const char* what;
    std::vector<Do> steps;
    std::string g1, g2, g3;
  };
  // The boost's start acts on the doors shown at that moment, and its end closes those standing in
  // OpenStill. That is why G3, unlocked in between, stays Shut through both, and why a door in
  // Open after a dog has passed is not touched by a cool-down.
  const Case cases[] = {
      {"a dog passes", {Do::OpenG1}, "Open", "Shut", "Shut"},
      {"the boost starts", {Do::BoostActive}, "OpenStill", "OpenStill", "Shut"},
      {"no door opens for a dog under the boost",
       {Do::BoostActive, Do::OpenG1},
       "OpenStill",
       "OpenStill",
       "Shut"},
      {"the boost ends", {Do::BoostActive, Do::BoostCoolDown}, "Close", "Close", "Shut"},
      {"other states leave the doors",
       {Do::BoostActive, Do::BoostAvailable},
       "OpenStill",
       "OpenStill",
       "Shut"},
      {"a door shown under the boost rests until the next change",
       {Do::BoostActive, Do::UnlockG3},
       "OpenStill",
       "OpenStill",
       "Shut"},
      {"and is not closed when the boost ends",
       {Do::BoostActive, Do::UnlockG3, Do::BoostCoolDown},
       "Close",
       "Close",
       "Shut"},
      {"a closed door is left alone at a cool-down", {Do::OpenG1, Do::BoostCoolDown}, "Open", "Shut", "Shut"},
  };
  for (const Case& c : cases) {
    GateRun run;
    run.gates->Init();
    // Done before the steps, so that two doors are shown when the boost starts and G3's is still
    // hidden.
    run.gates->UnlockGate("G2");
    GateSkipSystem& skip = GameSystem::GateSkipSystem();
    for (Do step : c.steps) switch (step) {
        case Do::OpenG1:
          run.gates->OpenDoor("G1");
          break;
        case Do::BoostActive:
          skip.SetState(eCoolDownStateNow::Active);
          break;
        case Do::BoostCoolDown:
          skip.SetState(eCoolDownStateNow::CoolDown);
          break;
        case Do::BoostAvailable:
          skip.SetState(eCoolDownStateNow::Available);
          break;
        case Do::UnlockG3:
          run.gates->UnlockGate("G3");
          break;
      }
    // No frame runs between the steps and these checks, so the names are the states just set.
    // Close, for instance, has had no time to play out.
    EXPECT_EQ(run.DoorState(1), c.g1) << c.what;
    EXPECT_EQ(run.DoorState(2), c.g2) << c.what;
    EXPECT_EQ(run.DoorState(3), c.g3) << c.what;
  }
}

TEST(GateObject, AnAcceptedGateSkipTellsTheDogsAtTheGatesAfterTheDoorsOpen) {
  GateRun run;
  run.gates->Init();
  GameSystem::Instance().GateObject = run.gates;
  // Reads the door from inside the notice, which is the one moment that shows the order. Looking
  // after the call could not tell whether the doors opened before or after the dogs were told.
  struct DoorWatcher : IGateValueObserver {
    GateRun* run = nullptr;
    std::string doorWhenTold;
    void OnGateValueChange() override { doorWhenTold = run->DoorState(1); }
  } watcher;
  watcher.run = &run;
  run.gates->RegisterGateValue(&watcher);
  ValueRecorder twice;
  run.gates->RegisterGateValue(&twice);
  run.gates->RegisterGateValue(&twice);
  GateSkipSystem& skip = GameSystem::GateSkipSystem();
  // Takes the boost through its offer, available, asked, then accepted, instead of setting Active
  // directly as the test above does.
  skip.SetState(eCoolDownStateNow::Available);
  skip.DoAsk();
  skip.DoActive();
  EXPECT_TRUE(skip.IsAct());
  EXPECT_EQ(watcher.doorWhenTold, "OpenStill");
  EXPECT_EQ(twice.told, 1);
  run.gates->UnRegisterGateValue(&twice);
  // A notice sent by hand after unregistering: the count must stay at 1.
  run.gates->NotifyGateValue();
  EXPECT_EQ(twice.told, 1);
}

// No call closes the door. It is still open after one second and shut by the end of the next, so
// its animation brings it back by itself.
TEST(GateObject, AnOpenedDoorSwingsShutAgain) {
  GateRun run;
  run.gates->Init();
  run.gates->OpenDoor("G1");
  run.Seconds(1.0f);
  EXPECT_EQ(run.DoorState(1), "Open");
  run.Seconds(1.0f);
  EXPECT_EQ(run.DoorState(1), "Shut");
}

TEST(GateObject, RenovationLocksAllButTheFirstGateAndEmptiesTheQueues) {
  GateRun run;
  run.game.GetGateValueState("G2").IsUnlock = true;
  run.game.GetGateValueState("G3").IsUnlock = true;
  run.gates->Init();
  run.Fill("G1", 2);
  run.Fill("G3", 4);
  // The save is put back to its defaults before the gates are cleared, so G2 and G3 no longer
  // count as unlocked when ClearGate runs. G1 stays open all the same, as it does in Init.
  run.game.SetAllGateValueDefault();
  run.gates->ClearGate();
  EXPECT_TRUE(run.gates->IsUnlockGate("G1"));
  EXPECT_FALSE(run.gates->IsUnlockGate("G2"));
  EXPECT_FALSE(run.gates->IsUnlockGate("G3"));
  // G1 is the gate to check here: it remains unlocked, so a count of 0 shows that its two dogs
  // were removed. A locked gate reports 0 in any case.
  EXPECT_EQ(run.gates->GateLineCount("G1"), 0);
  EXPECT_TRUE(run.LockShown(2));
  EXPECT_TRUE(run.LockShown(3));
  EXPECT_TRUE(run.doors[0]->ActiveSelf());
  EXPECT_FALSE(run.doors[1]->ActiveSelf());
  EXPECT_FALSE(run.doors[2]->ActiveSelf());
  // Unlocked again, a gate shows its door and hides its lock as before.
  run.gates->UnlockGate("G2");
  EXPECT_FALSE(run.LockShown(2));
  EXPECT_TRUE(run.doors[1]->ActiveSelf());
}

}  // namespace
