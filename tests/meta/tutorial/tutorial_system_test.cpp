#include "meta/tutorial/tutorial_system.h"

#include <gtest/gtest.h>

#include "data/wallet/value_system.h"
#include "meta/meta_fixture.h"
#include "meta/tutorial/tutorial_steps.h"

using namespace dogpark;
using test_support::MetaRun;
using Texts = std::vector<std::string>;

namespace {

// Tip 1: an act, then collecting a food truck. Tip 2 (after 1): a training, then a reward
// upgrade that needs 10000 money. Tip 8 (after 1 and 2): done as soon as it runs. Then a
// group whose id is no number.
const char* kScript = R"({
  "T1_A": {"ID": "00000001", "Event": "Theater", "TouchCondition": "Act_1", "Reward": "DogClone", "NextStep": "T1_B"},
  "T1_B": {"ID": "00000001", "Event": "ClickBox", "TouchCondition": "ClickBox", "Reward": "ShowCanvasTop",
           "TouchTip": "1"},
  "T2_A": {"ID": "00000002", "HadTip": "1", "TouchCondition": "DoTraining", "Reward": "GateCoolDown",
           "NextStep": "T2_B"},
  "T2_B": {"ID": "00000002", "PreCondition": "EnoughMoney", "TouchCondition": "ClickValue10",
           "Reward": "TrainingCoolDown", "TouchTip": "2"},
  "T8_A": {"ID": "00000008", "HadTip": "3", "Event": "ClickMarketing", "TouchCondition": "ClickMarketing",
           "TouchParameter2": "Auto", "Reward": "ShowCanvasMain", "TouchTip": "8"},
  "Bad": {"ID": "abc", "TouchCondition": "Never"}
})";

// Writes each call down as text in one list, so a test checks the order across the canvases and
// the mask, and an empty list proves that nothing was touched.
struct Host : ITutorialHost {
  Texts calls;
  void ShowCanvasMain(bool show) override { calls.push_back(show ? "main on" : "main off"); }
  void ShowCanvasTop(bool show) override { calls.push_back(show ? "top on" : "top off"); }
  void SetEventMask(unsigned mask) override { calls.push_back("mask " + std::to_string(mask)); }
};

// Starting an action here only notes the step. No step completes through it, so a test decides
// when to send the awaited name with DoneStep.
struct Actions : ITutorialActions {
  Texts started, cleanUps;
  int fingerHidden = 0;
  void StartAction(const TutorialData& step) override { started.push_back(step.Step); }
  void CleanUp(const std::string& name) override { cleanUps.push_back(name); }
  void HideFinger() override { ++fingerHidden; }
};

// A run that begins with the given tips already done. Initialize itself logs the flags and may
// call the host, so both records are emptied last and a test sees only what it causes.
struct TutorialRun : MetaRun {
  Host host;
  Actions actions;
  TutorialSystem& tutorial = TutorialSystem::Instance();
  explicit TutorialRun(int flags) {
    Tables({{"TutorialTable", kScript}});
    ValueSystem::Instance().Init();
    tutorial.SetHost(&host);
    tutorial.SetActions(&actions);
    tutorial.Initialize(static_cast<eFeatureTip>(flags));
    host.calls.clear();
    logs.errors.clear();
  }
  // "-" is no step of the script, so a run that has ended cannot be mistaken for one still
  // standing on its last step.
  std::string Current() const { return tutorial.IsTeaching() ? tutorial.CurrStep().Step : "-"; }
};

}  // namespace

// Uses a plain MetaRun, because TutorialRun would clear the very calls and log line that are
// checked here. Flags 15 are 1 + 2 + 4 + 8, which includes Marketing, so the host is left alone.
TEST(TutorialSystem, InitializeNarrowsTheGameUntilMarketingIsDone) {
  struct Case {
    int flags;
    const char* logged;
    Texts host;
    bool unforce;
  };
  const Case cases[] = {
      {0, "FeatureTip = None", {"main off", "top off", "mask 512"}, false},
      {15, "FeatureTip = FirstTraining, UpgradeTraining, ClickBox, Marketing", {}, true},
  };
  for (const Case& c : cases) {
    MetaRun run;
    run.Tables({{"TutorialTable", kScript}});
    Host host;
    TutorialSystem& tutorial = TutorialSystem::Instance();
    tutorial.SetHost(&host);
    tutorial.Initialize(static_cast<eFeatureTip>(c.flags));
    EXPECT_EQ(run.logs.errors, Texts{c.logged}) << c.flags;
    EXPECT_EQ(host.calls, c.host) << c.flags;
    EXPECT_EQ(tutorial.IsUnforce(), c.unforce) << c.flags;
    EXPECT_FALSE(tutorial.CanDogClone || tutorial.CanGateCoolDown || tutorial.CanTrainingCoolDown) << c.flags;
    EXPECT_FALSE(tutorial.IsTeaching());
  }
}

TEST(TutorialSystem, TipsAreDoneWhenEveryBitIs) {
  struct Case {
    int flags, tip;
    bool done;
  };
  // A tip may be a set of bits, and all of them must be there: 24 is 16 + 8, so neither 8 nor 16
  // alone is enough. Asking for 0 asks for no bit and is true even with no tip done.
  const Case cases[] = {{0, 0, true},   {8, 24, false}, {16, 24, false},
                        {24, 24, true}, {31, 8, true},  {7, 8, false}};
  for (const Case& c : cases) {
    MetaRun run;
    run.Tables({{"TutorialTable", kScript}});
    TutorialSystem& tutorial = TutorialSystem::Instance();
    tutorial.Initialize(static_cast<eFeatureTip>(c.flags));
    EXPECT_EQ(tutorial.HadTip(c.tip), c.done) << c.flags << " has " << c.tip;
  }
}

TEST(TutorialSystem, TouchTipRecordsANewTipOnce) {
  TutorialRun run(1);
  run.tutorial.TouchTip(eFeatureTip::Unlock);  // the unlock row, with no step running
  // The log names the set after the new tip has joined it, not the set before.
  EXPECT_EQ(run.logs.errors, Texts{"TouchTip(Unlock) : FirstTraining, Unlock"});
  EXPECT_EQ(run.game.GetFeatureTip(), eFeatureTip::FirstTraining | eFeatureTip::Unlock);
  run.tutorial.TouchTip(eFeatureTip::Unlock);
  run.tutorial.TouchTip(0);
  EXPECT_EQ(run.logs.errors.size(), 1u) << "a tip already done logs nothing";
}

TEST(TutorialSystem, PermissionsAndCanvasesFollowTheDoneTips) {
  struct Case {
    int flags;
    bool dogs, gates, trainings;
    Texts host;
  };
  // Rewards go by the tip in a row's ID, not by its TouchTip: flag 1 allows dogs through T1_A,
  // which records nothing itself. Flags 11 are 1 + 2 + 8, and the canvases come on in the order of
  // the rows.
  const Case cases[] = {
      {0, false, false, false, {}},
      {1, true, false, false, {"top on"}},
      {2, false, true, true, {}},
      {3, true, true, true, {"top on"}},
      {11, true, true, true, {"top on", "main on"}},
  };
  for (const Case& c : cases) {
    TutorialRun run(c.flags);
    run.tutorial.CheckTipReward();
    EXPECT_EQ(run.tutorial.CanDogClone, c.dogs) << c.flags;
    EXPECT_EQ(run.tutorial.CanGateCoolDown, c.gates) << c.flags;
    EXPECT_EQ(run.tutorial.CanTrainingCoolDown, c.trainings) << c.flags;
    EXPECT_EQ(run.host.calls, c.host) << c.flags;
    // The row whose id is no number is reported and passed over; the rewards of the other rows are
    // still given.
    EXPECT_EQ(run.logs.errors, Texts{"tip id : abc Try Parse error !!!"}) << c.flags;
  }
}

TEST(TutorialSystem, ATipRunsStepByStepAsItsNamesArrive) {
  TutorialRun run(0);
  run.tutorial.DoneStep("Act_1");  // nothing has started: ignored
  EXPECT_TRUE(run.actions.cleanUps.empty());

  run.tutorial.ActiveTipTask();
  EXPECT_EQ(run.Current(), "T1_A");
  EXPECT_TRUE(run.actions.started.empty()) << "the step runs at the end of the next frame";
  run.Frames(1);
  EXPECT_EQ(run.actions.started, Texts{"T1_A"});

  run.tutorial.DoneStep(TutorialStep::ClickBox);  // not what the step waits for
  EXPECT_FALSE(run.tutorial.CanDogClone);
  run.tutorial.DoneStep("Act_1");
  run.tutorial.DoneStep("Act_1");  // now compared with the next step's name
  EXPECT_TRUE(run.tutorial.CanDogClone);
  EXPECT_EQ(run.actions.cleanUps, Texts{"Act_1"});
  // One hide for three names sent since the step started: a name that the current step does not
  // wait for reaches neither the clean-up nor the finger.
  EXPECT_EQ(run.actions.fingerHidden, 1);
  EXPECT_EQ(run.Current(), "T1_B");
  run.Frames(1);
  EXPECT_EQ(run.actions.started, (Texts{"T1_A", "T1_B"}));

  run.tutorial.DoneStep(TutorialStep::ClickBox);
  EXPECT_EQ(run.host.calls, Texts{"top on"});
  EXPECT_EQ(run.game.GetFeatureTip(), eFeatureTip::FirstTraining);
  EXPECT_FALSE(run.tutorial.IsTeaching()) << "the tip has ended";

  // The last step's name still matches while no other step is current: its clean-up and
  // reward run again, and nothing else happens.
  run.tutorial.DoneStep(TutorialStep::ClickBox);
  EXPECT_EQ(run.actions.cleanUps, (Texts{"Act_1", "ClickBox", "ClickBox"}));
  EXPECT_EQ(run.host.calls, (Texts{"top on", "top on"}));
  run.Frames(2);
  EXPECT_EQ(run.actions.started.size(), 2u);
}

// The precondition belongs to T2_B, so it is tested on the way into that step and not when the tip
// starts. With 9999, one short of the 10000 needed, T2_A still runs and completes.
TEST(TutorialSystem, AFailedPreconditionEndsTheRunUnrecordedAndTheTipStartsAgain) {
  TutorialRun run(1);
  ValueSystem::Instance().SetMoney(9999);
  run.tutorial.ActiveTipTask();
  ASSERT_EQ(run.Current(), "T2_A");
  run.tutorial.DoneStep(TutorialStep::DoTraining);
  EXPECT_TRUE(run.tutorial.CanGateCoolDown) << "the completed step's reward stands";
  EXPECT_FALSE(run.tutorial.IsTeaching());
  EXPECT_FALSE(run.tutorial.HadTip(2));
  run.Frames(2);
  EXPECT_EQ(run.actions.started, Texts{"T2_A"}) << "the next step never ran";

  ValueSystem::Instance().SetMoney(10000);
  run.tutorial.ActiveTipTask();
  EXPECT_EQ(run.Current(), "T2_A") << "from its first step";
  run.tutorial.ActiveTipTask();  // while a step is current it starts nothing
  run.tutorial.DoneStep(TutorialStep::DoTraining);
  EXPECT_EQ(run.Current(), "T2_B");
}

TEST(TutorialSystem, AStepMarkedToCompleteByItselfNeverStartsItsAction) {
  // Flags 3 are tips 1 and 2, exactly what T8_A asks for in HadTip, so it is the tip that starts.
  TutorialRun run(3);
  run.tutorial.ActiveTipTask();
  ASSERT_EQ(run.Current(), "T8_A");
  // "Auto" completes the step in the frame where its action would have started, with no DoneStep
  // from the test.
  run.Frames(1);
  EXPECT_TRUE(run.actions.started.empty());
  EXPECT_EQ(run.host.calls, Texts{"main on"});
  // The done tips are now 3 + 8 = 11. Tip 4 is still missing, so it is Marketing that ends the
  // forced part, not the full 15.
  EXPECT_TRUE(run.tutorial.IsUnforce());
  EXPECT_FALSE(run.tutorial.IsTeaching());
  run.tutorial.ActiveTipTask();
  EXPECT_FALSE(run.tutorial.IsTeaching()) << "every tip of the script is done";
}

TEST(TutorialSystem, TipSetsReadByName) {
  struct Case {
    int flags;
    const char* name;
  };
  // 40 is 32 + 8. No name exists for 32, so the whole value is printed as a number instead of
  // naming only the Marketing part.
  const Case cases[] = {{0, "None"}, {8, "Marketing"}, {3, "FirstTraining, UpgradeTraining"}, {40, "40"}};
  for (const Case& c : cases) EXPECT_EQ(FeatureTipName(static_cast<eFeatureTip>(c.flags)), c.name);

  struct Parse {
    const char* text;
    bool ok;
    int value;
  };
  // Text is read as decimal despite leading zeros, and the spaces around it and a single sign are
  // accepted. The whole text must be a number: "8a" fails instead of giving 8.
  const Parse parses[] = {{"00000008", true, 8}, {" 16 ", true, 16}, {"+4", true, 4},  {"-1", true, -1},
                          {"8a", false, 0},      {"", false, 0},     {"+-4", false, 0}};
  test_support::LogCapture quiet;
  for (const Parse& p : parses) {
    int value = 0;
    EXPECT_EQ(TutorialSystem::ConverToIntValue(p.text, value), p.ok) << p.text;
    // The value is compared only after a successful parse; what a failed one leaves in it is not
    // part of the check.
    if (p.ok) {
      EXPECT_EQ(value, p.value) << p.text;
    }
  }
}
