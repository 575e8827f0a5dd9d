// The talent stage with its own template: the walk to the start, the act on the one spot
// with a toy by size and band, the hand-back at the end point, and the looks by reward.
#include "park/training/training_object_talent.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "content/dogs/dog_templates.h"
#include "content/park/training/talent_stage.h"
#include "data/state/player_data_system.h"
#include "data/tables/training_tables.h"
#include "data/wallet/value_system.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "park/training/training_fixture.h"

using namespace dogpark;
using dogpark::test_support::TrainingPark;
using dogpark::test_support::TrainingRow;

namespace {

std::string StageTable() {
  return "{" + TrainingRow("T1", "Plain", "T5", "0") + ", " +
         TrainingRow("T5", "Training_Talent", "T3", "0") + ", " + TrainingRow("T3", "Pool", "None", "100") +
         "}";
}

// Reward levels at the start of each band in the fixture's value table.
constexpr int kBandReward[5] = {1, 10, 25, 50, 75};

// The place count and reward level are set before InitPark, so the stage starts with them. The
// time table is replaced after it, because Stage() looks up the facility in the finished park. The
// band argument indexes kBandReward and has to be 0 to 4.
struct StagePark : TrainingPark {
  explicit StagePark(int places = 1, int band = 0) : TrainingPark(StageTable()) {
    Facility("Plain", "T1");
    Facility("Pool", "T3");
    content::RegisterDogTemplates(rt.Service<engine::AssetStore>(), content::TalentCourses());
    PlayerDataSystem::Instance().UnlockTraining("T5");
    auto& state = PlayerDataSystem::Instance().GetTrainingValueState("T5");
    state.SpaceLevel = places;
    state.RewardLevel = kBandReward[band];
    InitPark();
    // The stage's real first training time, so that a visit runs the whole show.
    Stage().TrainingTimeTable = std::make_shared<TrainingTimeTable>(R"({"1_T5": {"Time": 18}})");
  }
  TrainingObject_Talent& Stage() { return dynamic_cast<TrainingObject_Talent&>(At("T5")); }
  // Returns the frames stepped, from 0 if the dog is not in this state to the limit if it stays in
  // it. Hitting the limit is not reported, so callers check the state that follows.
  int FramesWhile(const Dog& dog, eDogState state, int limit = 600) {
    int n = 0;
    while (Now(dog) == state && n < limit) {
      rt.Step(Frame);
      ++n;
    }
    return n;
  }
  // Takes a reward level and not a band, so that tests can also use levels between the band
  // starts, such as 30, or below the first, which is 0.
  void SetReward(int reward) {
    PlayerDataSystem::Instance().GetTrainingValueState("T5").RewardLevel = reward;
    Stage().CheckRewardLevel();
  }
  // Looks the dog up among the toys in use and returns null if it holds none. Tests that
  // dereference the result do so while the dog is performing.
  engine::Animator* ToyOf(Dog& dog) {
    const TalentElement* toy = Stage().UsedElement.find(&dog);
    return toy ? toy->AnimatorPuppytoy : nullptr;
  }
  static glm::vec3 BodyPos(const Dog& dog) {
    return dog.ObjectModel->Find("Body")->GetTransform().Position();
  }
};

bool SamePlace(glm::vec3 a, glm::vec3 b, float within = 1e-3f) { return glm::distance(a, b) < within; }

// Adds up the active flags as 0 or 1 over all the stage's toys, in use or not, so a toy left
// showing after its act is counted too.
int ShownToys(TrainingObject_Talent& stage) {
  int shown = 0;
  for (const TalentElement& toy : stage.TalentElements) shown += toy.AnimatorPuppytoy->Owner().ActiveSelf();
  return shown;
}

}  // namespace

// Follows one dog from arrival to hand-back. The toy is reserved on arrival, shown for the act and
// put away with it, and the node key changes one frame after the act ends.
TEST(TalentStage, ADogPerformsOnTheSpotWithItsToyAndIsHandedBackOneFrameAfterItsAct) {
  StagePark run;
  TrainingObject_Talent& stage = run.Stage();
  ASSERT_EQ(static_cast<int>(stage.TalentElements.size()), content::kTalentToys);
  EXPECT_EQ(ShownToys(stage), 0) << "the toys wait out of sight";
  Dog& dog = run.Arrive("T5");
  ASSERT_EQ(TrainingPark::Now(dog), eDogState::MoveToTrainingSpot);
  // The toy is already assigned while the dog walks to the start, before any act has begun.
  EXPECT_EQ(run.ToyOf(dog), stage.TalentElements[0].AnimatorPuppytoy) << "the first free toy";
  EXPECT_TRUE(stage.TrainingPosRoutines.contains(&dog));
  // Read before the act starts, so that the payment made by then shows up as a difference.
  const BigNumber before = ValueSystem::Instance().Money();

  run.FramesWhile(dog, eDogState::MoveToTrainingSpot);
  ASSERT_EQ(TrainingPark::Now(dog), eDogState::DoTraining);
  EXPECT_FALSE(stage.TrainingPosRoutines.contains(&dog));
  // The dog's root stays at the start point while its model stands on the training spot. The clip
  // then carries the body away from both.
  EXPECT_TRUE(SamePlace(TrainingPark::Pos(dog), stage.TransformStartPos->Position()));
  EXPECT_TRUE(SamePlace(dog.TransformDogRoot->Position(), stage.TrainingPos[0]->Position()));
  EXPECT_EQ(dog.AnimatePlayNow, "Talent1");
  EXPECT_EQ(dog.AnimatorDog->CurrentStateName(), "Talent1") << "a state of the dog's model";
  engine::Animator& toy = *run.ToyOf(dog);
  EXPECT_TRUE(toy.Owner().ActiveSelf());
  // The toy's state name is a size letter followed by the band plus one, so medium at band 0 gives
  // M1.
  EXPECT_EQ(toy.CurrentStateName(), "M1") << "a medium dog at band 0";
  EXPECT_EQ(ShownToys(stage), 1);
  const BigNumber paid = ValueSystem::Instance().Money() - before;
  EXPECT_GT(paid, BigNumber(0));

  // Some way into the act the body is up on the stage, far from the start, with its toy
  // beside it.
  run.Frames(40);
  // The body has to be measured here, since the dog's root does not leave the start point during
  // the act.
  EXPECT_GT(glm::distance(StagePark::BodyPos(dog), stage.TransformStartPos->Position()), 5.0f);
  EXPECT_GT(StagePark::BodyPos(dog).y, 0.5f) << "on the boards";
  const float apart = glm::distance(StagePark::BodyPos(dog), toy.Owner().GetTransform().Position());
  EXPECT_GT(apart, 0.5f);
  EXPECT_LT(apart, 3.5f);

  glm::vec3 lastBody{0};
  for (int i = 0; i < 600 && TrainingPark::Now(dog) == eDogState::DoTraining; ++i) {
    // Stored before each step. The frame that ends the act also puts the model back on the dog, so
    // the last pose of the show could not be read after the loop.
    lastBody = StagePark::BodyPos(dog);
    run.Frames(1);
  }
  ASSERT_EQ(TrainingPark::Now(dog), eDogState::MoveToTrainingEnter);
  EXPECT_TRUE(SamePlace(TrainingPark::Pos(dog), stage.TransformEndPos->Position()));
  // The stored pose is from one frame before the end of the act, which is why up to 1.0 of
  // distance is allowed.
  EXPECT_LT(glm::distance(lastBody, stage.TransformEndPos->Position()), 1.0f)
      << "the show ends where the dog is put";
  EXPECT_TRUE(SamePlace(dog.TransformDogRoot->LocalPosition(), glm::vec3(0)));
  EXPECT_FALSE(toy.Owner().ActiveSelf()) << "the toy goes away with the act";
  EXPECT_TRUE(stage.UsedElement.empty());
  EXPECT_TRUE(stage.TalentElementItemStrategys.empty());
  // The act is over but the dog still carries the stage's own id. The next frame changes it to T5E
  // and removes the routine entry; there is no exit path to walk as at the pool.
  EXPECT_EQ(dog.CurrentNodeKey, "T5");
  EXPECT_TRUE(stage.TrainingEnterPosRoutines.contains(&dog));
  run.Frames(1);
  EXPECT_EQ(dog.CurrentNodeKey, "T5E");
  EXPECT_FALSE(stage.TrainingEnterPosRoutines.contains(&dog));
  EXPECT_NE(TrainingPark::Now(dog), eDogState::MoveToTrainingEnter) << "on with its plan";
  // Compared with the first payment from the same starting balance, so a second one at the end of
  // the act or at the hand-back would show.
  EXPECT_EQ((ValueSystem::Instance().Money() - before).ToString(), paid.ToString()) << "paid once";
}

TEST(TalentStage, TheActAndTheToyFollowTheBandAndTheDogsSize) {
  // One row per band, with the sizes mixed. Row two is a small dog at band 1, which must perform
  // Talent2 with toy S2.
  struct Case {
    int band;
    const char* breed;  // D1 medium, D2 small, D3 large
    const char* act;
    const char* toy;
  };
  const Case cases[] = {{0, "D3", "Talent1", "L1"},
                        {1, "D2", "Talent2", "S2"},
                        {2, "D1", "Talent3", "M3"},
                        {3, "D3", "Talent4", "L4"},
                        {4, "D2", "Talent5", "S5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toy);
    // A new park for each case, so the band is in place from the start and no toy is left in use
    // by the case before.
    StagePark run(1, c.band);
    Dog& dog = run.Arrive("T5", c.breed);
    run.FramesWhile(dog, eDogState::MoveToTrainingSpot);
    ASSERT_EQ(TrainingPark::Now(dog), eDogState::DoTraining);
    EXPECT_EQ(dog.AnimatorDog->CurrentStateName(), c.act);
    EXPECT_EQ(run.ToyOf(dog)->CurrentStateName(), c.toy);
  }
}

TEST(TalentStage, TheToyKeepsToTheDogsPace) {
  StagePark run;
  // A coach halves the training: the dog's act, and its toy, run twice as fast.
  PlayerDataSystem::Instance().GetTrainingForeverValueState("T5").HaveCoach = true;
  Dog& dog = run.Arrive("T5");
  run.FramesWhile(dog, eDogState::MoveToTrainingSpot);
  // Lets both clips run on a little. Right at the start both times would be close to zero and
  // would agree even at different speeds.
  run.Frames(3);
  engine::Animator& toy = *run.ToyOf(dog);
  EXPECT_FLOAT_EQ(dog.NowAnimateSpeed(), 2.0f);
  EXPECT_FLOAT_EQ(toy.speed, dog.NowAnimateSpeed());
  // Speed alone does not show that the two started together, so their progress through the clips
  // is compared as well.
  EXPECT_NEAR(toy.NormalizedTime(), dog.AnimatorDog->NormalizedTime(), 0.02f);
}

TEST(TalentStage, AShowEndsAtTheEndPointAndItsToyStaysBesideTheDogThroughout) {
  // Each size and band, its clips played by hand on a performing dog and its toy.
  StagePark run;
  TrainingObject_Talent& stage = run.Stage();
  // The stage has one place, so the breeds perform one after another in the same park.
  for (const char* breed : {"D2", "D1", "D3"}) {
    SCOPED_TRACE(breed);
    Dog& dog = run.Arrive("T5", breed);
    run.FramesWhile(dog, eDogState::MoveToTrainingSpot);
    ASSERT_EQ(TrainingPark::Now(dog), eDogState::DoTraining);
    engine::Animator& toy = *run.ToyOf(dog);
    // Keeps the size letter of the toy's state: M1 gives M, and band 3 is then played as M4.
    const std::string size = toy.CurrentStateName().substr(0, 1);
    for (int band = 0; band < 5; ++band) {
      SCOPED_TRACE("band " + std::to_string(band));
      const std::string act = "Talent" + std::to_string(band + 1);
      for (float at : {0.0f, 0.3f, 0.6f, 0.999f}) {
        // Both animators are set to the same fraction at normal speed, then a zero-length step
        // runs the scene without moving game time on, so dog and toy are compared at the same
        // moment of the show.
        dog.AnimatorDog->speed = toy.speed = 1;
        dog.AnimatorDog->Play(act, 0, at);
        toy.Play(size + std::to_string(band + 1), 0, at);
        run.rt.Step(0);
        const float apart = glm::distance(StagePark::BodyPos(dog), toy.Owner().GetTransform().Position());
        EXPECT_GT(apart, 0.5f) << at;
        EXPECT_LT(apart, 3.5f) << at;
      }
      // Relies on the loop above having finished at 0.999: the body is still in the clip's last
      // pose, which must lie within 0.3 of the end point.
      EXPECT_TRUE(SamePlace(StagePark::BodyPos(dog), stage.TransformEndPos->Position(), 0.3f))
          << "no jump at the put-back";
    }
    // Lets the real act run out, then covers the hand-back that follows a frame later, so place
    // and toy are free for the next breed.
    run.FramesWhile(dog, eDogState::DoTraining);
    run.Frames(2);
  }
}

TEST(TalentStage, OneShowLastsTheFirstTrainingTimeOfTheTable) {
  std::ifstream in(std::string(DOGPARK_ASSET_DIR) + "/Table/TrainingTimeTable.json");
  ASSERT_TRUE(in.good());
  const nlohmann::json table = nlohmann::json::parse(in);
  // If this time changes, the 18 written in StagePark's constructor has to follow, or the other
  // tests run a show of a different length.
  EXPECT_FLOAT_EQ(table.at("1_T5").at("Time").get<float>(), content::kTalentShowSeconds);
}

TEST(TalentStage, TheDecorationsAddUpWithTheRewardAndOneLockMarksTheNextToEarn) {
  // The lock index points at the decoration after it: at reward 10 Levels 0 and 1 show and lock 1
  // stands for Levels 2. Reward 0 is the exception, with no decoration and still lock 0. From 75
  // on all five show and no lock is left.
  struct Case {
    int reward;
    int decorations;  // Levels 0..n-1 shown
    int lock;         // -1: none
  };
  const Case cases[] = {{0, 0, 0}, {1, 1, 0}, {10, 2, 1}, {30, 3, 2}, {50, 4, 3}, {75, 5, -1}, {100, 5, -1}};
  StagePark run;
  TrainingObject_Talent& stage = run.Stage();
  // There is one lock fewer than decorations. The size is asserted first because the loop below
  // indexes up to 3.
  ASSERT_EQ(stage.LevelLocks.size(), 4u);
  for (const Case& c : cases) {
    SCOPED_TRACE("reward " + std::to_string(c.reward));
    run.SetReward(c.reward);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(stage.Levels[k]->ActiveSelf(), k < c.decorations) << "Levels " << k;
    // A case with lock -1 matches no index, so all four locks must then be hidden.
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(stage.LevelLocks[k]->ActiveSelf(), k == c.lock) << "LevelLocks " << k;
  }
}

TEST(TalentStage, DogsShareTheSpotEachWithItsOwnToyAndAFullStageLinesUpAlongX) {
  StagePark run(content::kTalentSpots);
  TrainingObject_Talent& stage = run.Stage();
  std::vector<Dog*> dogs;
  // Two dogs more than there are places. The checks on dogs[6] and dogs[7] further down take these
  // two to be the ones in line, which holds while kTalentSpots is 6.
  for (int i = 0; i < content::kTalentSpots + 2; ++i) {
    dogs.push_back(&run.Arrive("T5", i % 2 ? "D2" : "D1"));
    run.Frames(4);
  }
  // Lets the last performer finish its walk and the two in line reach their places.
  run.Frames(20);
  for (int i = 0; i < content::kTalentSpots; ++i) {
    ASSERT_EQ(TrainingPark::Now(*dogs[i]), eDogState::DoTraining) << i;
    EXPECT_TRUE(SamePlace(dogs[i]->TransformDogRoot->Position(), stage.TrainingPos[0]->Position()));
    // Toys are handed out in list order, so the dog that arrived as number i holds element i.
    EXPECT_EQ(run.ToyOf(*dogs[i]), stage.TalentElements[i].AnimatorPuppytoy) << "toys in scene order";
  }
  EXPECT_EQ(ShownToys(stage), content::kTalentSpots);
  // Spread over the stage by when they began.
  EXPECT_GT(glm::distance(StagePark::BodyPos(*dogs[0]), StagePark::BodyPos(*dogs[3])), 2.0f);
  // The two left over wait in line, along +x from the stage's node, the head facing in.
  const glm::vec3 w = stage.WaitPos;
  EXPECT_TRUE(SamePlace(TrainingPark::Pos(*dogs[6]), w));
  // The second in line stands 3 along +x from the head, the same step that puts place 2 at 6.
  EXPECT_TRUE(SamePlace(TrainingPark::Pos(*dogs[7]), {w.x + 3, 0, w.z}));
  EXPECT_TRUE(SamePlace(stage.GetLinePos(2), {w.x + 6, 0, w.z}));
  const glm::vec3 facing = dogs[6]->TransformDogRoot->Rotation() * glm::vec3(0, 0, 1);
  EXPECT_NEAR(facing.x, -1.0f, 0.05f) << "the head of the line looks into the stage";

  // The first to finish frees its toy before the line's head takes a place.
  run.FramesWhile(*dogs[0], eDogState::DoTraining);
  EXPECT_EQ(TrainingPark::Now(*dogs[6]), eDogState::MoveToTrainingSpot);
  // The line's head gets element 0, the toy the first dog has just given up. If the place were
  // passed on before the toy was released, element 0 would still count as taken and this would
  // fail.
  EXPECT_EQ(run.ToyOf(*dogs[6]), stage.TalentElements[0].AnimatorPuppytoy);
}

TEST(TalentStage, ARenovationStopsEveryWalkAndPutsTheToysAway) {
  StagePark run(3);
  TrainingObject_Talent& stage = run.Stage();
  Dog& first = run.Arrive("T5");
  run.FramesWhile(first, eDogState::MoveToTrainingSpot);
  Dog& second = run.Arrive("T5", "D3");
  run.FramesWhile(second, eDogState::MoveToTrainingSpot);
  Dog& walking = run.Arrive("T5", "D2");
  // Three dogs hold places but two toys show: the one for the dog still walking in stays hidden
  // until its act.
  ASSERT_EQ(ShownToys(stage), 2);
  ASSERT_TRUE(stage.TrainingPosRoutines.contains(&walking));
  // The clear has to hide the toys of acts under way and drop their entries, besides stopping the
  // walks.
  stage.ClearTraining();
  EXPECT_EQ(ShownToys(stage), 0);
  EXPECT_TRUE(stage.TrainingPosRoutines.empty());
  EXPECT_TRUE(stage.TrainingEnterPosRoutines.empty());
  EXPECT_TRUE(stage.TalentElementItemStrategys.empty());
  EXPECT_TRUE(stage.UsedElement.empty());
  // A walk that survived the clear could still start an act during these frames.
  run.Frames(30);
  EXPECT_EQ(TrainingPark::Now(walking), eDogState::MoveToTrainingSpot) << "the walk in never ends in an act";
}

TEST(TalentStage, UpgradesInTheMiddleOfAVisitStrandNobody) {
  StagePark run(1);
  TrainingObject_Talent& stage = run.Stage();
  Dog& performer = run.Arrive("T5");
  run.FramesWhile(performer, eDogState::MoveToTrainingSpot);
  Dog& waiting = run.Arrive("T5", "D3");
  EXPECT_EQ(TrainingPark::Now(waiting), eDogState::WaitTrainingLine);
  run.SetReward(kBandReward[4]);
  PlayerDataSystem::Instance().GetTrainingValueState("T5").SpaceLevel = 2;
  // The waiting dog gets the new place within this call, with no frame stepped in between.
  stage.CheckSpace();
  EXPECT_EQ(TrainingPark::Now(waiting), eDogState::MoveToTrainingSpot) << "the new place takes it";
  // The toy's state is chosen when the act starts, so the performer stays at M1 after the reward
  // has risen, while the large dog that starts later gets L5.
  EXPECT_EQ(run.ToyOf(performer)->CurrentStateName(), "M1") << "an act under way keeps its toy";
  run.FramesWhile(waiting, eDogState::MoveToTrainingSpot);
  EXPECT_EQ(waiting.AnimatePlayNow, "Talent5") << "an act begun now is the new one";
  EXPECT_EQ(run.ToyOf(waiting)->CurrentStateName(), "L5");
  for (Dog* dog : {&performer, &waiting}) {
    // Bounds the wait at 600 frames per dog; the key check after the loop is what reports one that
    // got stuck.
    int guard = 0;
    while (dog->CurrentNodeKey != "T5E" && guard++ < 600) run.Frames(1);
    EXPECT_EQ(dog->CurrentNodeKey, "T5E");
  }
  EXPECT_TRUE(stage.Train.empty());
  EXPECT_TRUE(stage.UsedElement.empty());
  EXPECT_EQ(ShownToys(stage), 0);
}

TEST(TalentStage, ADogThatFindsNoToyFreeGoesOnWithItsPlan) {
  StagePark run(2);
  TrainingObject_Talent& stage = run.Stage();
  // Cut down before any dog arrives, leaving two places and one toy, so the second dog is short of
  // a toy and not of a place.
  stage.TalentElements.resize(1);
  Dog& first = run.Arrive("T5");
  Dog& second = run.Arrive("T5", "D2");
  EXPECT_EQ(TrainingPark::Now(first), eDogState::MoveToTrainingSpot);
  EXPECT_NE(TrainingPark::Now(second), eDogState::MoveToTrainingSpot);
  EXPECT_FALSE(stage.UsedElement.contains(&second));
  // The second dog must not keep a place it cannot use: it is not counted in Train and has neither
  // a toy nor a walk.
  EXPECT_EQ(stage.Train.size(), 1u);
  EXPECT_FALSE(stage.TrainingPosRoutines.contains(&second));
}
