// The ferry and the helicopter in the whole game: found by the game root, put away at the
// start, and the ferry's dogs walking into the park from the pier.
#include <gtest/gtest.h>

#include "foundation/game_system.h"
#include "meta/offers/bonus_dog_system.h"
#include "park/dog/dog.h"
#include "park/dog/dog_manager.h"
#include "park/helicopter/helicopter_object.h"
#include "park/ship/ship_object.h"
#include "support/game_session.h"

namespace {

using dogpark::GameSystem;
using testing_support::GameSession;

TEST(ArrivalsGame, TheStartPutsBothAwayAndTakingTheBonusDogsSendsTheFerry) {
  GameSession game;
  ASSERT_TRUE(game);
  game.Wait(1);
  dogpark::ShipObject* ship = GameSystem::Instance().ShipObject;
  dogpark::HelicopterObject* heli = GameSystem::Instance().HelicopterObject;
  ASSERT_NE(ship, nullptr);
  ASSERT_NE(heli, nullptr);
  EXPECT_EQ(ship->StateNow(), dogpark::eShipObjectState::Idle);
  EXPECT_EQ(heli->StateNow(), dogpark::eHelicopterState::Idle);
  EXPECT_FALSE(ship->TransformShip->Owner().ActiveSelf());
  EXPECT_FALSE(heli->ObjectHelicopter->ActiveSelf());

  dogpark::BonusDogSystem& bonus = GameSystem::BonusDogSystem();
  bonus.SetCloneCount();
  const int count = bonus.CloneCount();
  ASSERT_GT(count, 0);
  bonus.AdsActCallBack();
  EXPECT_EQ(ship->StateNow(), dogpark::eShipObjectState::MoveIn);
  EXPECT_EQ(ship->CloneCount, count);
  game.Wait(5.6);
  ASSERT_EQ(ship->StateNow(), dogpark::eShipObjectState::Clone);
  // Its dogs come ashore at the pier and walk the route into the park.
  dogpark::Dog* first = dogpark::DogManager::Instance().Dogs.back();
  EXPECT_EQ(first->CurrentNodeKey, "Start2");
  const glm::vec3 ashore = first->TransformRoot->Position();
  game.Wait(0.75 * count + 1.1);
  EXPECT_EQ(ship->StateNow(), dogpark::eShipObjectState::MoveOut);
  EXPECT_GT(glm::distance(first->TransformRoot->Position(), ashore), 5.0f);
  game.Wait(5.1);
  EXPECT_EQ(ship->StateNow(), dogpark::eShipObjectState::Idle);
  EXPECT_FALSE(ship->TransformShip->Owner().ActiveSelf());
}

}  // namespace
