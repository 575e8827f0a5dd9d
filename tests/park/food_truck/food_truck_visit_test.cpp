// A food truck's side of a dog's visit: one served, one waiting, the rest passing by, and
// the order of the hand-over when a meal ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "park/dog/dog_fixture.h"
#include "park/food_truck/food_truck_object.h"

namespace dogpark {
namespace {

using test_support::DogPark;

struct TruckPark : DogPark {
  FoodTruckObject* truck = nullptr;

  TruckPark() {
    engine::SceneObject& object = engine::SceneObject::Create("FT1");
    truck = &object.Add<FoodTruckObject>();
    auto spot = [&](const char* name, glm::vec3 at) {
      engine::SceneObject& child = engine::SceneObject::Create(name, &object);
      child.GetTransform().SetLocalPosition(at);
      return &child.GetTransform();
    };
    truck->TransformUsePos = spot("UsePos", {4, 0, 0});
    truck->TransformEndPos = spot("EndPos", {4, 0, 3});
    truck->TransformWaitPos = spot("WaitPos", {6, 0, 0});
    engine::Task<void> init = truck->Init("FT1");
    EXPECT_TRUE(init.IsDone());
    GameSystem::FoodTruckObject().set("FT1", truck);
  }
  ~TruckPark() { GameSystem::FoodTruckObject().erase("FT1"); }

  // A dog that has just walked up to the truck's node with the truck next in its plan.
  Dog& Arrive(const std::string& id = "D1") {
    Dog& dog = Spawn(id);
    dog.TransformRoot->SetPosition({20, 0, 0});
    dog.CurrentNodeKey = "FT1";
    dog.Trainings = {"FT1"};
    dog.SetState(eDogState::CheckFoodTruck);
    return dog;
  }
};

TEST(FoodTruckVisit, OneIsServedOneWaitsAndAThirdPassesBy) {
  TruckPark park;
  EXPECT_EQ(park.truck->GetTransform().Position(), glm::vec3(20, 0, 0));
  Dog& first = park.Arrive("D1");
  EXPECT_EQ(DogPark::Now(first), eDogState::MoveToFoodTruckSpot);
  EXPECT_EQ(park.truck->UsingDog, &first);
  Dog& second = park.Arrive("D2");
  EXPECT_EQ(DogPark::Now(second), eDogState::WaitFoodTruckLine);
  Dog& third = park.Arrive("D3");
  EXPECT_EQ(DogPark::Now(third), eDogState::MoveToStation);  // skipped: the plan is empty now
  EXPECT_TRUE(third.Trainings.empty());
  EXPECT_TRUE(third.FinishTrainings.empty());

  park.Frames(8);  // 4 units to the serving spot, 6 to the first place of the line
  EXPECT_EQ(DogPark::Now(first), eDogState::DoFoodTruck);
  EXPECT_TRUE(Dog::SamePos(DogPark::Pos(first), {24, 0, 0}));
  EXPECT_EQ(first.AnimatePlayNow, "FoodTruck");
  EXPECT_TRUE(first.ObjectCD->ActiveSelf());
  EXPECT_NEAR(glm::dot(first.TransformDogRoot->Forward(), glm::vec3(0, 0, -1)), 1, 1e-5f);
  park.Frames(3);
  EXPECT_TRUE(Dog::SamePos(DogPark::Pos(second), {26, 0, 0}));
  EXPECT_EQ(second.AnimatePlayNow, "Idle");
}

TEST(FoodTruckVisit, AtTheEndOfAMealTheWaitingDogIsCalledInTheSameCall) {
  TruckPark park;
  Dog& first = park.Arrive("D1");
  Dog& second = park.Arrive("D2");
  for (int i = 0; i < 20 && DogPark::Now(first) != eDogState::DoFoodTruck; ++i) park.Frames(1);
  ASSERT_EQ(DogPark::Now(first), eDogState::DoFoodTruck);
  // A meal of 2 s; stop on the frame it ends.
  int frames = 0;
  while (DogPark::Now(first) == eDogState::DoFoodTruck && frames++ < 40) park.Frames(1);
  EXPECT_EQ(frames, 20);
  EXPECT_EQ(DogPark::Now(first), eDogState::MoveToFoodTruckEnd);
  EXPECT_EQ(first.FinishTrainings, std::vector<std::string>{"FT1"});
  EXPECT_EQ(first.AnimatePlayNow, "Run");
  EXPECT_FALSE(first.ObjectCD->ActiveSelf());
  EXPECT_EQ(DogPark::Now(second), eDogState::MoveToFoodTruckSpot);
  EXPECT_EQ(park.truck->UsingDog, &second);
  EXPECT_TRUE(park.truck->LineUp.empty());
  park.Frames(1);
  EXPECT_FALSE(park.truck->LineUpPos.IsRunning());  // the line found empty ends its walk

  // Out past the end point, back onto the truck's node, and on with the plan from there.
  float nearestEnd = 100;
  for (int i = 0; i < 20 && DogPark::Now(first) == eDogState::MoveToFoodTruckEnd; ++i) {
    park.Frames(1);
    nearestEnd = std::min(nearestEnd, glm::distance(DogPark::Pos(first), glm::vec3(24, 0, 3)));
  }
  EXPECT_LT(nearestEnd, 1e-5f);
  EXPECT_EQ(DogPark::Now(first), eDogState::MoveToStation);
  EXPECT_EQ(first.CurrentNodeKey, "FT1");
  EXPECT_TRUE(first.Trainings.empty());
  EXPECT_EQ(DogPark::Now(second), eDogState::DoFoodTruck);
}

TEST(FoodTruckVisit, ATruckThatIsGoneIsSkipped) {
  TruckPark park;
  GameSystem::FoodTruckObject().erase("FT1");
  Dog& dog = park.Arrive();
  EXPECT_EQ(DogPark::Now(dog), eDogState::MoveToStation);
  EXPECT_TRUE(dog.Trainings.empty());
}

TEST(FoodTruckVisit, ClearingStopsTheWalksAndEmptiesTheTruck) {
  TruckPark park;
  Dog& first = park.Arrive("D1");
  park.Arrive("D2");
  park.truck->ClearFoodTruck();
  const glm::vec3 stood = DogPark::Pos(first);
  park.Frames(3);
  EXPECT_EQ(DogPark::Pos(first), stood);
  EXPECT_EQ(park.truck->UsingDog, nullptr);
  EXPECT_TRUE(park.truck->LineUp.empty());
  EXPECT_FALSE(park.truck->IsUsingFull());
}

}  // namespace
}  // namespace dogpark
