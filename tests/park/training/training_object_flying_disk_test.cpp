// The flying-disk field with its own template: lanes reserved in order and freed before the
// next dog, the disk of the dog's size and band, the coaches of the band, the props at the
// dog's pace, the hand-back at the exit node, and the looks by capacity and reward.
#include "park/training/training_object_flying_disk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/dogs/dog_pose.h"
#include "content/park/training/flying_disk_field.h"
#include "data/state/player_data_system.h"
#include "data/tables/route_tables.h"
#include "data/tables/training_tables.h"
#include "data/wallet/value_system.h"
#include "engine/graphics/animation.h"
#include "meta/offers/skip_systems.h"
#include "park/training/training_fixture.h"

using namespace dogpark;
using dogpark::test_support::TrainingPark;
using dogpark::test_support::TrainingRow;

namespace {

// The shared row helper writes a maximum of 8 places, but the field has six lanes. The 13 is the
// length of the text searched for; if the helper's spelling changes, find fails and replace throws
// std::out_of_range.
std::string FieldRow() {
  std::string row = TrainingRow("T3", "Training_FlyingDisk", "None", "0");
  row.replace(row.find("\"SpaceMax\": 8"), 13, "\"SpaceMax\": 6");
  return row;
}

std::string FieldTable() {
  return "{" + TrainingRow("T1", "Plain", "T2", "0") + ", " + TrainingRow("T2", "Yard", "T3", "0") + ", " +
         FieldRow() + "}";
}

// Reward levels at the start of each band in the fixture's value table.
constexpr int kBandReward[5] = {1, 10, 25, 50, 75};
// Breeds of the fixture by size.
const char* BreedOf(eDogSize size) { return size == eDogSize::S ? "D2" : size == eDogSize::M ? "D1" : "D3"; }

struct FieldPark : TrainingPark {
  // Levels go into the save before InitPark, so the field is built with the capacity and reward
  // under test. T2 stays locked, which does not keep T3 from being built.
  explicit FieldPark(int places = 1, int reward = kBandReward[0]) : TrainingPark(FieldTable()) {
    Facility("Plain", "T1");
    Facility("Yard", "T2");
    PlayerDataSystem::Instance().UnlockTraining("T3");
    auto& state = PlayerDataSystem::Instance().GetTrainingValueState("T3");
    state.SpaceLevel = places;
    state.RewardLevel = reward;
    InitPark();
  }
  // Casting to a reference throws std::bad_cast if T3 was built from some other template, so a
  // wrong set-up cannot go unnoticed.
  TrainingObject_FlyingDisk& Field() { return dynamic_cast<TrainingObject_FlyingDisk&>(At("T3")); }
  const FlyDiskElement& Lane(int k) { return Field().FlyDiskElements.at(static_cast<size_t>(k)); }
  // Finds the lane by comparing the dog's reserved element with each lane in turn, and gives -1
  // for a dog that holds none. Lane() throws past the end of the list, so a shortened list serves
  // only for dogs whose lane is still in it.
  int LaneOf(Dog& dog) {
    const FlyDiskElement* held = Field().UsedElement.find(&dog);
    for (int k = 0; held && k < 6; ++k)
      if (Lane(k) == *held) return k;
    return -1;
  }
  // Gives the number of frames stepped, 0 if the dog is not in that state to begin with. At the
  // limit, 900 frames or 90 s, it stops without failing, so callers check the state themselves
  // where it matters.
  int FramesWhile(const Dog& dog, eDogState state, int limit = 900) {
    int n = 0;
    while (Now(dog) == state && n < limit) {
      rt.Step(Frame);
      ++n;
    }
    return n;
  }
  // Needs a free lane: a dog sent to the waiting line is not in MoveToTrainingSpot, so the wait
  // ends at once and the check fails.
  Dog& Trained(eDogSize size = eDogSize::M) {
    Dog& dog = Arrive("T3", BreedOf(size));
    FramesWhile(dog, eDogState::MoveToTrainingSpot);
    EXPECT_EQ(Now(dog), eDogState::DoTraining);
    return dog;
  }
  // Changes only the saved numbers. The field follows when the test calls CheckSpace,
  // CheckRewardLevel or CheckShowSpaceTip.
  void SetLevels(int places, int reward) {
    auto& state = PlayerDataSystem::Instance().GetTrainingValueState("T3");
    state.SpaceLevel = places;
    state.RewardLevel = reward;
  }
  // The lane's props that show, as "item/size".
  std::vector<std::string> PropsShown(int k) {
    // An item's index is its reward band and each item has one disk per size, so "3/M" is the
    // medium disk of the fourth band.
    std::vector<std::string> shown;
    const FlyDiskElement& lane = Lane(k);
    for (size_t i = 0; i < lane.Items.size(); ++i) {
      const FlyDiskElement_Item& item = lane.Items[i];
      if (item.AnimatorItemS->Owner().ActiveSelf()) shown.push_back(std::to_string(i) + "/S");
      if (item.AnimatorItemM->Owner().ActiveSelf()) shown.push_back(std::to_string(i) + "/M");
      if (item.AnimatorItemL->Owner().ActiveSelf()) shown.push_back(std::to_string(i) + "/L");
    }
    return shown;
  }
  // The coaches of a lane standing in view.
  std::vector<int> CoachesInView(int k) {
    // A coach counts as in view when its local position is exactly the origin. Position is the
    // measure because coaches out of view go on playing their clips.
    std::vector<int> shown;
    for (int b = 0; b < 5; ++b)
      if (Lane(k).AnimatorsCoach[static_cast<size_t>(b)]->Owner().GetTransform().LocalPosition() ==
          glm::vec3(0))
        shown.push_back(b);
    return shown;
  }
};

// Also used on Euler angles, where the tolerance is an angle and not a distance.
bool SamePlace(glm::vec3 a, glm::vec3 b, float within = 1e-3f) { return glm::distance(a, b) < within; }

engine::Animator& PropOf(const FlyDiskElement_Item& item, eDogSize size) {
  return size == eDogSize::S   ? *item.AnimatorItemS
         : size == eDogSize::M ? *item.AnimatorItemM
                               : *item.AnimatorItemL;
}

}  // namespace

TEST(FlyingDiskField, ADogRunsDownItsLaneCatchesWithTheCoachesAndLeavesByTheExitNode) {
  FieldPark run;
  TrainingObject_FlyingDisk& field = run.Field();
  ASSERT_EQ(field.FlyDiskElements.size(), 6u);
  // One frame passes before the disks are checked, and no dog has arrived yet.
  run.Frames(1);
  EXPECT_TRUE(run.PropsShown(0).empty()) << "every disk hidden from the start";
  // Read before the dog arrives, so that the differences below hold the pay of this visit alone.
  const BigNumber before = ValueSystem::Instance().Money();

  Dog& dog = run.Arrive("T3", "D1");
  EXPECT_EQ(TrainingPark::Now(dog), eDogState::MoveToTrainingSpot);
  // The lane is reserved on arrival, before the walk, so a dog arriving meanwhile cannot be given
  // the same one.
  EXPECT_EQ(run.LaneOf(dog), 0);
  EXPECT_TRUE(field.TrainingPosRoutines.contains(&dog));

  run.FramesWhile(dog, eDogState::MoveToTrainingSpot);
  ASSERT_EQ(TrainingPark::Now(dog), eDogState::DoTraining);
  EXPECT_FALSE(field.TrainingPosRoutines.contains(&dog));
  EXPECT_TRUE(
      SamePlace(dog.TransformDogRoot->Position(), run.Lane(0).StartPath.back()->GetTransform().Position()));
  EXPECT_TRUE(SamePlace(engine::Transform::ToEuler(dog.TransformDogRoot->Rotation()), glm::vec3(0), 1e-2f));
  EXPECT_EQ(dog.AnimatePlayNow, "Frisbee");
  EXPECT_EQ(run.PropsShown(0), std::vector<std::string>{"0/M"});
  EXPECT_TRUE(run.Lane(0).Items[0].AnimatorItemM->IsInState("M"));
  for (const auto& coach : run.Lane(0).AnimatorsCoach) EXPECT_TRUE(coach->IsInState("Frisbee"));
  ASSERT_TRUE(field.CoachRoutines.contains(&dog));
  // One routine for each of the five coaches, including the four out of view in this band.
  EXPECT_EQ(field.CoachRoutines.find(&dog)->size(), 5u);
  // The pay is already in when training starts. The last check of this test compares with this
  // amount, so a second payment at the end or on the way out would show.
  const BigNumber paid = ValueSystem::Instance().Money() - before;
  EXPECT_GT(paid, BigNumber(0));

  run.FramesWhile(dog, eDogState::DoTraining);
  ASSERT_EQ(TrainingPark::Now(dog), eDogState::MoveToTrainingEnter);
  EXPECT_EQ(run.LaneOf(dog), -1) << "the lane is free at once";
  EXPECT_FALSE(field.FlyDiskElementItemStrategys.contains(&dog));
  EXPECT_FALSE(field.CoachRoutines.contains(&dog));
  EXPECT_TRUE(field.TrainingEnterPosRoutines.contains(&dog));
  EXPECT_TRUE(run.PropsShown(0).empty()) << "the exit walk's first step hides the disk";
  for (const auto& coach : run.Lane(0).AnimatorsCoach) {
    EXPECT_TRUE(coach->IsInState("Idle"));
    EXPECT_EQ(coach->speed, 1.0f);
  }
  EXPECT_EQ(dog.CurrentNodeKey, "T3");

  const glm::vec3 exitNode = dog.PathNodeTable->Pos("T3E");
  bool reachedExit = false;
  // The node key changes only at the end of the exit walk. The limit of 400 frames, 40 s, ends the
  // loop for a dog that never gets there.
  for (int i = 0; i < 400 && dog.CurrentNodeKey == "T3"; ++i) {
    run.Frames(1);
    reachedExit = reachedExit || SamePlace(TrainingPark::Pos(dog), exitNode);
  }
  EXPECT_EQ(dog.CurrentNodeKey, "T3E");
  // A dog covers 0.6 units a frame and may already be past the node in the frame that changes the
  // key, so 0.7 allows for one step.
  EXPECT_TRUE(reachedExit || SamePlace(TrainingPark::Pos(dog), exitNode, 0.7f));
  EXPECT_FALSE(field.TrainingEnterPosRoutines.contains(&dog));
  EXPECT_NE(TrainingPark::Now(dog), eDogState::MoveToTrainingEnter) << "on with its plan";
  EXPECT_EQ((ValueSystem::Instance().Money() - before).ToString(), paid.ToString()) << "paid once";
}

TEST(FlyingDiskField, EachSizeAndBandShowsItsOwnDiskAndOnlyThatBandsCoach) {
  struct Case {
    eDogSize size;
    int reward;
    int item;
    const char* prop;
    std::vector<int> coaches;
  };
  // The bands start at 1, 10, 25, 50 and 75, so 74 and 75 lie on either side of the last border.
  // Reward 0 is below the first band: no coach comes into view, but the dog still gets the first
  // band's disk.
  const Case cases[] = {
      {eDogSize::S, 1, 0, "0/S", {0}},  {eDogSize::M, 10, 1, "1/M", {1}}, {eDogSize::L, 25, 2, "2/L", {2}},
      {eDogSize::M, 74, 3, "3/M", {3}}, {eDogSize::S, 75, 4, "4/S", {4}}, {eDogSize::L, 0, 0, "0/L", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("reward " + std::to_string(c.reward) + " prop " + c.prop);
    FieldPark run(1, c.reward);
    EXPECT_EQ(run.CoachesInView(0), c.coaches);
    // Only one lane is open here, yet the closed lane 5 must have its coaches set as well, so that
    // it looks right when an upgrade opens it.
    EXPECT_EQ(run.CoachesInView(0), run.CoachesInView(5)) << "every lane alike";
    Dog& dog = run.Trained(c.size);
    EXPECT_EQ(run.PropsShown(0), std::vector<std::string>{c.prop});
    const FlyDiskElement_Item& item = run.Lane(0).Items[static_cast<size_t>(c.item)];
    const engine::Animator& shown = PropOf(item, c.size);
    // The character after the slash, 'M' in "3/M", is also the name of the animation state that
    // the disk plays.
    EXPECT_TRUE(shown.IsInState(std::string(1, c.prop[2])));
    run.FramesWhile(dog, eDogState::DoTraining);
    EXPECT_TRUE(run.PropsShown(0).empty());
  }
}

TEST(FlyingDiskField, TheLineRunsAlongMinusZAndItsHeadTakesTheLaneJustFreed) {
  FieldPark run(1);
  Dog& first = run.Trained();
  Dog& second = run.Arrive("T3", "D2");
  Dog& third = run.Arrive("T3", "D3");
  Dog& fourth = run.Arrive("T3", "D1");
  EXPECT_EQ(TrainingPark::Now(second), eDogState::WaitTrainingLine);
  // Four seconds, for the waiting dogs to reach their places in the line.
  run.Frames(40);
  const glm::vec3 w = run.Field().WaitPos;
  EXPECT_TRUE(SamePlace(TrainingPark::Pos(second), {w.x, 0, w.z}));
  // The fourth dog is third in the line, two places behind the head: 6 units, so 3 units a place.
  EXPECT_TRUE(SamePlace(TrainingPark::Pos(fourth), {w.x, 0, w.z - 6}));
  run.FramesWhile(first, eDogState::DoTraining);
  EXPECT_EQ(run.LaneOf(second), 0) << "freed before the head of the line took a lane";
  EXPECT_EQ(TrainingPark::Now(second), eDogState::MoveToTrainingSpot);
  EXPECT_EQ(TrainingPark::Now(third), eDogState::WaitTrainingLine);
}

TEST(FlyingDiskField, SixPlacesTakeTheSixLanesInOrderAndAFreedHoleIsTakenFirst) {
  FieldPark run(6);
  std::vector<Dog*> dogs;
  for (int i = 0; i < 6; ++i) {
    dogs.push_back(&run.Arrive("T3", i % 2 ? "D2" : "D1"));
    // Checked at each arrival, while the dogs before it still hold their lanes, so the lowest free
    // lane is always the next number.
    EXPECT_EQ(run.LaneOf(*dogs.back()), i);
  }
  for (int k = 0; k < 6; ++k) EXPECT_TRUE(run.Lane(k).AnimatorsCoach[0]->Owner().Parent()->ActiveSelf());
  for (Dog* dog : dogs) run.FramesWhile(*dog, eDogState::MoveToTrainingSpot);
  // Lane 1's dog finishes early; the next dog given a place takes lane 1, not lane 6.
  TrainingObject_FlyingDisk& field = run.Field();
  // The two calls end dog 1's visit by hand while the other five keep lanes 0 and 2 to 5. That
  // leaves a hole in the middle, where a simple count of dogs would not find the free lane.
  field.AfterTraining(dogs[1]);
  field.MoveOutTrain(dogs[1]);
  Dog& next = run.Arrive("T3", "D3");
  EXPECT_EQ(run.LaneOf(next), 1);
}

TEST(FlyingDiskField, TheDiskAndTheCoachesKeepTheDogsPaceAndTheSkipBoostDoublesIt) {
  FieldPark run;
  Dog& dog = run.Trained();
  run.Frames(2);
  // The pace before the boost, kept as the base for the doubled values below.
  const float pace = dog.NowAnimateSpeed();
  const engine::Animator& disk = *run.Lane(0).Items[0].AnimatorItemM;
  EXPECT_FLOAT_EQ(disk.speed, pace);
  GameSystem::TrainingSkipSystem().Init();
  GameSystem::TrainingSkipSystem().SetState(eCoolDownStateNow::Active);
  // Without an active boost the doubled speeds below would mean nothing, so the test stops here.
  ASSERT_TRUE(GameSystem::TrainingSkipSystem().IsAct());
  run.Frames(2);
  EXPECT_FLOAT_EQ(dog.NowAnimateSpeed(), 2 * pace);
  EXPECT_FLOAT_EQ(disk.speed, 2 * pace);
  for (const auto& coach : run.Lane(0).AnimatorsCoach) EXPECT_FLOAT_EQ(coach->speed, 2 * pace);
  run.FramesWhile(dog, eDogState::DoTraining);
  // The coaches outlast the visit, so their speed must return to 1; otherwise a boosted pace would
  // carry over into their idle clip.
  for (const auto& coach : run.Lane(0).AnimatorsCoach) EXPECT_EQ(coach->speed, 1.0f);
}

TEST(FlyingDiskField, AtTheCatchTheDiskIsAtTheDogsMouth) {
  for (eDogSize size : {eDogSize::S, eDogSize::M, eDogSize::L}) {
    SCOPED_TRACE(static_cast<int>(size));
    FieldPark run(1, kBandReward[2]);
    Dog& dog = run.Trained(size);
    // Dog and disk held together at the moment of the catch.
    engine::Animator& disk = PropOf(run.Lane(0).Items[2], size);
    // Play takes a fraction of the clip, not seconds, so the moment of the catch is divided by the
    // clip's length for this size.
    const float at = content::FrisbeeCatchSeconds(size) / content::FrisbeeSeconds(size);
    dog.AnimatorDog->Play("Frisbee", 0, at);
    disk.Play(disk.CurrentStateName(), 0, at);
    dog.AnimatorDog->speed = disk.speed = 0;
    // A step of zero length applies the poses just set without moving time on, so dog and disk
    // stay at the same moment.
    run.rt.Step(0);
    const engine::Transform& head =
        dog.ObjectModel->Find("Body/Motion/Knee/Level/Hips/Torso/Head")->GetTransform();
    // The rig gives the mouth in the head's own space; it is turned into a world position to be
    // compared with the disk's.
    const glm::vec3 mouth = head.TransformPoint(content::MakeDogClassRig(size).mouth);
    const glm::vec3 held = disk.Owner().Find("Disk")->GetTransform().Position();
    EXPECT_LT(glm::distance(mouth, held), 0.8f) << "the disk's centre is a little ahead of the teeth";
    // Up in the air, over the dog's spot.
    EXPECT_GT(held.y, 1.5f);
  }
}

TEST(FlyingDiskField, ClearingMidWalkStopsTheWalkAndNoDogStartsTraining) {
  FieldPark run(2);
  Dog& dog = run.Arrive("T3", "D1");
  run.Frames(3);
  ASSERT_EQ(TrainingPark::Now(dog), eDogState::MoveToTrainingSpot);
  TrainingObject_FlyingDisk& field = run.Field();
  field.ClearTraining();
  EXPECT_TRUE(field.TrainingPosRoutines.empty());
  EXPECT_TRUE(field.UsedElement.empty());
  const glm::vec3 stopped = TrainingPark::Pos(dog);
  // Twelve seconds would be ample for the rest of the walk, so a dog that has not moved was really
  // stopped and not just delayed.
  run.Frames(120);
  EXPECT_NE(TrainingPark::Now(dog), eDogState::DoTraining);
  EXPECT_TRUE(SamePlace(TrainingPark::Pos(dog), stopped));
}

TEST(FlyingDiskField, AnUpgradeDuringAVisitStrandsNobody) {
  FieldPark run(1, kBandReward[0]);
  Dog& first = run.Trained();
  Dog& second = run.Arrive("T3", "D2");
  Dog& third = run.Arrive("T3", "D3");
  TrainingObject_FlyingDisk& field = run.Field();
  EXPECT_FALSE(run.Lane(1).AnimatorsCoach[0]->Owner().Parent()->ActiveSelf());
  run.SetLevels(2, kBandReward[1]);
  // Opening the second place must serve the line at once: the second dog has lane 1 before any
  // frame passes, and the third goes on waiting.
  field.CheckSpace();
  field.CheckRewardLevel();
  EXPECT_TRUE(run.Lane(1).AnimatorsCoach[0]->Owner().Parent()->ActiveSelf());
  EXPECT_EQ(run.LaneOf(second), 1);
  EXPECT_EQ(TrainingPark::Now(third), eDogState::WaitTrainingLine);
  EXPECT_EQ(run.CoachesInView(0), std::vector<int>{1});
  EXPECT_TRUE(run.Lane(0).AnimatorsCoach[1]->IsInState("Frisbee")) << "the coach brought in is in step";
  // The dogs are followed one after another, but all of them move in every frame. Each may take up
  // to 1200 frames, 120 s, to get away from T3.
  for (Dog* dog : {&first, &second, &third})
    for (int i = 0; i < 1200 && dog->CurrentNodeKey == "T3"; ++i) run.Frames(1);
  for (Dog* dog : {&first, &second, &third}) EXPECT_NE(dog->CurrentNodeKey, "T3") << "on with its plan";
  EXPECT_TRUE(field.UsedElement.empty());
  EXPECT_TRUE(field.Train.empty());
}

TEST(FlyingDiskField, LanesShowByCapacityAndTheHintStandsAtTheNextLane) {
  FieldPark run(1);
  TrainingObject_FlyingDisk& field = run.Field();
  auto lanesShown = [&] {
    int n = 0;
    for (int k = 0; k < 6; ++k) n += run.Lane(k).AnimatorsCoach[0]->Owner().Parent()->ActiveSelf() ? 1 : 0;
    return n;
  };
  for (int places : {0, 3, 6}) {
    run.SetLevels(places, kBandReward[4]);
    field.CheckSpace();
    EXPECT_EQ(lanesShown(), places);
  }
  // Lanes count from 0, so the number of places is also the index of the next lane to open: with 4
  // places the hint stands at lane 4, the fifth.
  for (int places : {1, 4}) {
    run.SetLevels(places, kBandReward[4]);
    field.CheckShowSpaceTip();
    EXPECT_TRUE(field.ObjectBuySpaceTip->ActiveSelf());
    const glm::vec3 tip = field.ObjectBuySpaceTip->GetTransform().LocalPosition();
    EXPECT_EQ(tip, glm::vec3(field.TrainingPos[static_cast<size_t>(places)]->LocalPosition().x, 0, 0));
    // It stands on the lane that the upgrade opens.
    EXPECT_NEAR(field.ObjectBuySpaceTip->GetTransform().Position().x,
                run.Lane(places).StartPath.back()->GetTransform().Position().x, 1e-3f);
  }
  // Remembered because with all six places open there is no next lane: the hint must be hidden and
  // left where it was, not moved.
  const glm::vec3 before = field.ObjectBuySpaceTip->GetTransform().LocalPosition();
  run.SetLevels(6, kBandReward[4]);
  field.CheckShowSpaceTip();
  EXPECT_FALSE(field.ObjectBuySpaceTip->ActiveSelf());
  EXPECT_EQ(field.ObjectBuySpaceTip->GetTransform().LocalPosition(), before);
}

TEST(FlyingDiskField, ALanesLockSignStandsUntilTheRewardLevelAllowsItsPlace) {
  FieldPark run(1);
  TrainingObject_FlyingDisk& field = run.Field();
  // The fixture's table has rows only for T1, so the field is given its own. Sign 0 belongs to
  // lane 1 and goes by the row "1_T3", and so on up to "5_T3".
  field.TrainingSpaceTable = std::make_shared<TrainingSpaceTable>(
      R"({"1_T3": {"NextCost": "8000", "NextRewardLevel": 1}, "2_T3": {"NextCost": "24000", "NextRewardLevel": 5},
          "3_T3": {"NextCost": "72000", "NextRewardLevel": 10}, "4_T3": {"NextCost": "220000", "NextRewardLevel": 18},
          "5_T3": {"NextCost": "650000", "NextRewardLevel": 28}})");
  auto signs = [&] {
    std::vector<bool> shown;
    for (engine::SceneObject* sign : field.Levels) shown.push_back(sign->ActiveSelf());
    return shown;
  };
  struct Case {
    int reward;
    std::vector<bool> shown;  // the signs of lanes 1..5
  };
  // A level just reached is enough: at 9 the signs asking for 1 and 5 are gone, and at 10 the
  // third goes too.
  const Case cases[] = {{1, {false, true, true, true, true}},
                        {9, {false, false, true, true, true}},
                        {10, {false, false, false, true, true}},
                        {28, {false, false, false, false, false}}};
  for (const Case& c : cases) {
    // The capacity stays at 1 throughout, so the signs are shown to follow the reward level and
    // not the number of open lanes.
    run.SetLevels(1, c.reward);
    field.CheckRewardLevel();
    EXPECT_EQ(signs(), c.shown) << "reward " << c.reward;
  }
}

TEST(FlyingDiskField, WithNoLaneFreeADogGivesItsPlaceUpAndGoesOn) {
  // Only a template with fewer lanes than places can get here.
  FieldPark run(2);
  TrainingObject_FlyingDisk& field = run.Field();
  // Cut after set-up, so the capacity is still 2: the second dog is granted a place and then finds
  // no lane to go with it.
  field.FlyDiskElements.resize(1);
  Dog& first = run.Arrive("T3", "D1");
  Dog& second = run.Arrive("T3", "D2");
  EXPECT_EQ(run.LaneOf(first), 0);
  EXPECT_FALSE(field.UsedElement.contains(&second));
  EXPECT_FALSE(field.TrainingPosRoutines.contains(&second));
  // The place must be given back as well; if the dog stayed in this list, it would take up
  // capacity without ever training.
  EXPECT_EQ(field.Train, std::vector<Dog*>{&first});
  EXPECT_EQ(TrainingPark::Now(second), eDogState::MoveToStation) << "on with its plan";
}
