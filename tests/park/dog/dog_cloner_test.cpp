// The delivery car: the batch arithmetic of its visits, its drive in and out, the dogs it
// lets out, the tutorial's hold and the renovation's reset.
#include <gtest/gtest.h>

#include <vector>

#include "data/state/player_data_system.h"
#include "engine/graphics/animation.h"
#include "meta/tutorial/tutorial_system.h"
#include "park/dog/dog_cloner_states.h"
#include "park/dog/dog_fixture.h"

namespace dogpark {
namespace {

using test_support::DogPark;

struct BatchCase {
  float nowCount;
  std::vector<float> counts;  // each visit's count before it is split
  std::vector<int> dogs;
};

TEST(DogClonerBatch, AThirdOfTheArrivalsAVisitWithTheFractionCarriedOn) {
  const std::vector<BatchCase> cases = {
      {2, {0.6666667f, 1.3333334f, 1.0f, 0.6666667f, 1.3333334f, 1.0f}, {0, 1, 1, 0, 1, 1}},
      {20, {6.6666665f, 7.333333f, 6.9999995f, 7.666666f, 7.3333325f, 6.999999f}, {6, 7, 6, 7, 7, 6}},
      {9, {3, 3, 3, 3}, {3, 3, 3, 3}},
      {0, {0, 0}, {0, 0}},
  };
  for (const BatchCase& c : cases) {
    DogCloner cloner;
    for (size_t visit = 0; visit < c.dogs.size(); ++visit) {
      const int dogs = cloner.TakeBatch(c.nowCount);
      EXPECT_EQ(dogs, c.dogs[visit]) << c.nowCount << " visit " << visit;
      // The fraction is kept as computed: the whole count comes back exactly.
      EXPECT_EQ(static_cast<float>(dogs) + cloner.remaining, c.counts[visit])
          << c.nowCount << " visit " << visit;
    }
  }
}

struct CarPark : DogPark {
  static constexpr float Step = 0.05f;
  engine::Transform& car() { return *cloner->TransformCar; }

  explicit CarPark(bool deliveryGranted = true, float dogCount = 9) : DogPark({}, {}, 0, dogCount) {
    TutorialSystem::Instance().CanDogClone = deliveryGranted;
  }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / Step + 0.5f); ++i) rt.Step(Step);
  }
  // Seconds until the car is in that state, at most limit.
  float Until(eDogClonerState state, float limit) {
    float t = 0;
    while (cloner->StateNow() != state && t < limit) {
      rt.Step(Step);
      t += Step;
    }
    return t;
  }
};

TEST(DogClonerCar, DrivesInLetsOutItsBatchOneByOneAndDrivesOut) {
  CarPark park;
  engine::Task<void> init = park.cloner->Init();
  ASSERT_TRUE(init.IsDone());
  EXPECT_EQ(park.cloner->StateNow(), eDogClonerState::MoveIn);                  // no wait after Init
  EXPECT_EQ(park.cloner->CloneIDList, (std::vector<std::string>{"D1", "D2"}));  // D3 needs T2
  EXPECT_NEAR(park.car().Position().z, -380, 1e-3f);

  EXPECT_NEAR(park.Until(eDogClonerState::Clone, 10), 7, 0.06f);
  EXPECT_EQ(park.car().Position(), glm::vec3(144, 0, -1));
  EXPECT_EQ(park.cloner->AnimatorCar->speed, 0);

  // Nine a minute: three this visit, 0.75 s apart; the car leaves after the last one's wait.
  std::vector<float> spawnTimes;
  size_t live = 0;
  float t = 0;
  while (park.cloner->StateNow() == eDogClonerState::Clone && t < 5) {
    park.rt.Step(CarPark::Step);
    t += CarPark::Step;
    if (DogManager::Instance().Dogs.size() > live) spawnTimes.push_back(t);
    live = DogManager::Instance().Dogs.size();
  }
  ASSERT_EQ(spawnTimes.size(), 3u);
  EXPECT_NEAR(spawnTimes[1] - spawnTimes[0], 0.75f, 0.06f);
  EXPECT_NEAR(spawnTimes[2] - spawnTimes[1], 0.75f, 0.06f);
  EXPECT_NEAR(t - spawnTimes[2], 0.75f, 0.06f);
  EXPECT_EQ(park.cloner->StateNow(), eDogClonerState::MoveOut);
  EXPECT_EQ(park.cloner->AnimatorCar->speed, 1);

  EXPECT_NEAR(park.Until(eDogClonerState::Idle, 10), 7, 0.06f);
  EXPECT_EQ(park.car().Position(), glm::vec3(144, 0, -380));  // back at the far end at once
  EXPECT_NEAR(park.Until(eDogClonerState::MoveIn, 15), 10, 0.06f);
}

TEST(DogClonerCar, WithNobodyToBringItDrivesInAndStraightOut) {
  CarPark park;
  PlayerDataSystem::Instance().GetTrainingValueState("T1").IsUnlock = false;
  engine::Task<void> init = park.cloner->Init();
  EXPECT_TRUE(park.cloner->CloneIDList.empty());
  park.Until(eDogClonerState::Clone, 10);
  EXPECT_EQ(park.cloner->StateNow(), eDogClonerState::MoveOut);
  EXPECT_TRUE(DogManager::Instance().Dogs.empty());
}

TEST(DogClonerCar, TheTutorialHoldsTheCarUntilDeliveryIsGranted) {
  CarPark park(/*deliveryGranted=*/false);
  engine::Task<void> init = park.cloner->Init();
  EXPECT_EQ(park.cloner->StateNow(), eDogClonerState::Tutorial);
  park.Run(30);
  EXPECT_EQ(park.cloner->StateNow(), eDogClonerState::Tutorial);
  EXPECT_EQ(park.car().Position(), glm::vec3(144, 0, -380));

  // The scripted show drives it in all the same, and it comes back to the tutorial's hold.
  park.cloner->SetState(eDogClonerState::MoveIn, 4.5f);
  EXPECT_NEAR(park.Until(eDogClonerState::Clone, 10), 2.5f, 0.06f);
  EXPECT_EQ(park.car().Position(), glm::vec3(144, 0, -1));
  park.Until(eDogClonerState::Tutorial, 20);
  EXPECT_EQ(park.cloner->StateNow(), eDogClonerState::Tutorial);

  TutorialSystem::Instance().CanDogClone = true;
  park.Run(CarPark::Step);
  EXPECT_EQ(park.cloner->StateNow(), eDogClonerState::Idle);  // with the hold's wait
  EXPECT_NEAR(park.Until(eDogClonerState::MoveIn, 15), 10, 0.06f);
}

TEST(DogClonerCar, ARenovationWhileDrivingInSendsItBackToWait) {
  CarPark park;
  engine::Task<void> init = park.cloner->Init();
  park.Run(3);
  ASSERT_EQ(park.cloner->StateNow(), eDogClonerState::MoveIn);
  park.cloner->SetState(eDogClonerState::Idle, true);
  EXPECT_EQ(park.car().Position(), glm::vec3(144, 0, -380));
  park.Run(9.9f);
  EXPECT_EQ(park.car().Position(), glm::vec3(144, 0, -380));  // the drive's tween is gone
  EXPECT_EQ(park.cloner->StateNow(), eDogClonerState::Idle);
  park.Run(0.2f);
  EXPECT_EQ(park.cloner->StateNow(), eDogClonerState::MoveIn);
}

TEST(DogClonerCar, ARenovationDuringABatchStopsItAndFreesTheWheels) {
  CarPark park(true, 30);
  engine::Task<void> init = park.cloner->Init();
  park.Until(eDogClonerState::Clone, 10);
  park.Run(1);
  const size_t out = DogManager::Instance().Dogs.size();
  park.cloner->SetState(eDogClonerState::Idle, true);
  EXPECT_EQ(park.cloner->AnimatorCar->speed, 1);
  park.Run(3);
  EXPECT_LE(DogManager::Instance().Dogs.size(), out);
  EXPECT_GE(out, 1u);
  // A third of 30 is 10, so a batch left untouched would still be letting dogs out.
}

TEST(DogClonerCar, CloneIgnoresStatesThatNeedTheirArgument) {
  CarPark park;
  engine::Task<void> init = park.cloner->Init();
  park.cloner->SetState(eDogClonerState::Idle);  // the wait flag is missing
  park.cloner->SetState(eDogClonerState::Tutorial);
  park.cloner->SetState(eDogClonerState::Clone, true);
  EXPECT_EQ(park.cloner->StateNow(), eDogClonerState::MoveIn);
}

}  // namespace
}  // namespace dogpark
