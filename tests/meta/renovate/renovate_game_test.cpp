// The renovation in the whole game: in the middle of everything (dogs at every facility, the
// delivery car, the ferry unloading, the helicopter landing, both skips and a campaign
// running) it resets what it must and keeps the rest, then the park earns again; the terrain
// follows the count, also after a restart.
#include <gtest/gtest.h>

#include <sstream>

#include "data/state/player_data_system.h"
#include "data/tables/economy_tables.h"
#include "data/wallet/value_system.h"
#include "engine/core/log.h"
#include "foundation/assets/resource_station.h"
#include "foundation/game_system.h"
#include "meta/achievement/achievement_manager.h"
#include "meta/boost/marketing_ads_system.h"
#include "meta/boost/profit2x_system.h"
#include "meta/offers/bonus_dog_system.h"
#include "meta/offers/skip_systems.h"
#include "meta/offers/sponsor_system.h"
#include "meta/renovate/renovate_system.h"
#include "park/dog/dog_cloner.h"
#include "park/dog/dog_manager.h"
#include "park/food_truck/food_truck_manager.h"
#include "park/gate/gate_object.h"
#include "park/helicopter/helicopter_object.h"
#include "park/ship/ship_object.h"
#include "park/training/training_object.h"
#include "park/vip/vip_dog_manager.h"
#include "support/game_session.h"
#include "ui/station/ui_station.h"

namespace {

using dogpark::BigNumber;
using dogpark::eCoolDownStateNow;
using dogpark::GameSystem;
using dogpark::PlayerDataSystem;
using testing_support::GameSession;

// Everything open and raised, with what a renovation must keep: gems, a coach and permanent
// pay, a boost with gem-reward progress, a bought VIP dog, a claimed achievement.
std::string BusyPark(int renovations = 0) {
  // Both end times are fixed moments. They have to lie ahead of the session's clock for the boost
  // and the campaign to come up as Active, which the test asserts before it renovates.
  std::ostringstream s;
  s << R"({"FeatureTip":31,"Money":"900000000000000","Gem":777,"RenovateTimes":)" << renovations
    << R"(,"Profit2XValueState":{"Profit2XEndTime":"2030-01-01T14:00:00+00:00","WatchProfit2XAdsTimes":3},)"
    << R"("MarketingValueState":{"CountLevel":60,"NowMarketing":"M2",)"
    << R"("MarketingEndTime":"2030-01-01T13:00:00+00:00"},"GateValueStates":{)";
  // The comma goes before each entry except the first, so that the JSON has no trailing one.
  for (int g = 1; g <= 6; ++g)
    s << (g > 1 ? "," : "") << "\"G" << g << R"(":{"IsUnlock":true,"TimeLevel":4})";
  s << R"(},"TrainingValueStates":{)";
  const char* open[] = {"T1", "T2", "T3", "T4", "T5", "T6"};
  for (int i = 0; i < 6; ++i)
    s << (i ? "," : "") << "\"" << open[i]
      << R"(":{"IsUnlock":true,"RewardLevel":30,"SpaceLevel":6,"TimeLevel":3})";
  // The three goals cover three outcomes: A01 (2) is claimed and has to stay, A02 (1) is unclaimed
  // and has to fall back, and A50 (0) is achieved by the renovation itself.
  s << R"(},"TrainingForeverValueStates":{"T1":{"HaveCoach":true,"RewardLevel":2}},)"
    << R"("AchievementRecords":{"Gate_Build":5,"Obedience_Value":9},)"
    << R"("AchievementNowStates":{"A01":{"RewardState":2},"A02":{"RewardState":1},"A50":{"RewardState":0}},)"
    << R"("VipDogValueStates":{"V1":{"IsUnlock":true,"Level_STR":2}}})";
  return s.str();
}

// The active flags of the five scene objects that change with the renovation count. The
// expectations fill it by position, so the order of the fields matters.
struct Terrain {
  bool level1, level2, gate2, level3, gate3;
  bool operator==(const Terrain&) const = default;
};

// Reads the scene objects rather than the saved count, so it notices a count that changed without
// the park following. It needs a started session, since RenovateSystem is dereferenced unchecked.
Terrain Shown() {
  const dogpark::RenovateSystem& r = *GameSystem::Instance().RenovateSystem;
  return {r.ObjectTerrain_Level1->ActiveSelf(), r.ObjectTerrain_Level2->ActiveSelf(),
          r.ObjectGate_Level2->ActiveSelf(), r.ObjectTerrain_Level3->ActiveSelf(),
          r.ObjectGate_Level3->ActiveSelf()};
}

// Makes a failed comparison readable: the look after the first renovation prints as {01100}.
std::ostream& operator<<(std::ostream& o, const Terrain& t) {
  return o << "{" << t.level1 << t.level2 << t.gate2 << t.level3 << t.gate3 << "}";
}

// Dogs in training and dogs in the queue both count as being at the facility.
size_t DogsAt(const dogpark::TrainingObject& facility) {
  return facility.Train.size() + facility.LineUp.size();
}

TEST(RenovationInTheGame, InTheMiddleOfEverythingItResetsWhatItMustAndKeepsTheRest) {
  GameSession game(BusyPark());
  ASSERT_TRUE(game);
  GameSystem& root = GameSystem::Instance();
  ASSERT_NE(root.RenovateSystem, nullptr);
  dogpark::RenovateSystem& renovate = *root.RenovateSystem;
  PlayerDataSystem& save = PlayerDataSystem::Instance();
  dogpark::ValueSystem& wallet = dogpark::ValueSystem::Instance();
  // Errors logged while the session started are left out of account; the check near the end asks
  // only that none were added.
  const int errorsAtStart = engine::Log::ErrorCount();

  // Fill the park until every facility has dogs.
#ifdef DOGPARK_TESTS_SANITIZED
  const double fill = 60;
  const size_t enough = 3;
#else
  const double fill = 240;
  const size_t enough = 6;
#endif
  // Looks every 5 s and stops as soon as each facility has a dog, so the limit of 60 or 240 s is
  // used up only when one stays empty.
  for (double t = 0; t < fill; t += 5) {
    game.Wait(5);
    bool all = true;
    for (const auto& [id, facility] : GameSystem::TrainingObjects()) all = all && DogsAt(*facility) > 0;
    if (all) break;
  }
  // Counted again after the loop, because running into the limit is accepted as long as 3 (with
  // sanitizers) or 6 facilities are busy.
  size_t busy = 0;
  for (const auto& [id, facility] : GameSystem::TrainingObjects()) busy += DogsAt(*facility) > 0;
  EXPECT_GE(busy, enough) << "too few facilities had dogs when the renovation came";

  // The ferry unloading, the helicopter landing, both skips and a campaign running.
  dogpark::BonusDogSystem& bonus = GameSystem::BonusDogSystem();
  // The ad callback is called directly, without the DoAsk that would roll the number of dogs, so
  // it has to be rolled here first.
  bonus.SetCloneCount();
  bonus.AdsActCallBack();
  GameSystem::GateSkipSystem().AdsActCallBack();
  GameSystem::TrainingSkipSystem().AdsActCallBack();
  // The waits are tuned to catch short states: the ferry in Clone after 5.8 s and the helicopter
  // still in MoveIn 0.5 s later. If a timing changes, the asserts stop the test instead of letting
  // it renovate a quieter park.
  game.Wait(5.8);
  ASSERT_EQ(root.ShipObject->StateNow(), dogpark::eShipObjectState::Clone);
  root.HelicopterObject->SetState(dogpark::eHelicopterState::MoveIn);
  game.Wait(0.5);
  ASSERT_EQ(root.HelicopterObject->StateNow(), dogpark::eHelicopterState::MoveIn);
  ASSERT_EQ(GameSystem::GateSkipSystem().StateNow(), eCoolDownStateNow::Active);
  ASSERT_EQ(GameSystem::TrainingSkipSystem().StateNow(), eCoolDownStateNow::Active);
  ASSERT_EQ(GameSystem::MarketingAdsSystem().StateNow(), eCoolDownStateNow::Active);
  ASSERT_EQ(GameSystem::Profit2XSystem().StateNow(), eCoolDownStateNow::Active);
  ASSERT_FALSE(dogpark::DogManager::Instance().Dogs.empty());
  // Copies rather than references, or the comparisons after the reset would hold the new values
  // against themselves.
  const auto foreverBefore = save.GetTrainingForeverValueState("T1");
  const auto boostBefore = save.PlayerData().Profit2XValueState;
  const auto vipBefore = save.GetVipDogValueState("V1");
  const auto tipBefore = save.PlayerData().FeatureTip;
  // Counted apart from DogManager's Dogs, which the renovation empties while this list has to stay
  // as it is.
  const size_t vipDogs = root.VipDogManager->VipDogs.size();
  ASSERT_EQ(vipDogs, 1u);

  // This call only starts a timed sequence: the popup opens at once, the reset comes about 2 s in
  // and the end about 4 s in. The waits below (1.9, then 0.2, then 2.0 s) look just before the
  // reset, just after it and just after the end.
  renovate.DoRenovate("R1");
  EXPECT_TRUE(renovate.DoingRenovate());
  EXPECT_EQ(renovate.ID, "R1");
  EXPECT_TRUE(dogpark::UIStation::IsOpen(dogpark::eUI::RenovateDo));
  // A second request while it runs changes nothing.
  renovate.DoRenovate("R2");
  EXPECT_EQ(renovate.ID, "R1");
  game.Wait(1.9);
  // The first two seconds change nothing; the park still earns.
  EXPECT_EQ(save.GetRenovateTimes(), 0);
  EXPECT_TRUE(save.GetTrainingValueState("T3").IsUnlock);
  EXPECT_GT(wallet.Money(), BigNumber(0));

  game.Wait(0.2);
  EXPECT_TRUE(renovate.DoingRenovate());
  EXPECT_EQ(save.GetRenovateTimes(), 1);
  // Exactly zero can be expected only this soon after the reset; later the new park has begun to
  // earn.
  EXPECT_EQ(wallet.Money(), BigNumber(0));
  EXPECT_EQ(wallet.Gem(), 777);
  EXPECT_EQ((Shown()), (Terrain{false, true, true, false, false}));
  // Levels and locks: only the first facility and the first gate stand.
  const auto& trainings = save.PlayerData().TrainingValueStates;
  // The save keeps a state for locked facilities too, and their levels have to fall back to 1 like
  // that of the open one.
  for (size_t i = 0; i < trainings.size(); ++i) {
    const auto& [id, state] = trainings.at(i);
    SCOPED_TRACE(id);
    EXPECT_EQ(state.IsUnlock, id == "T1");
    EXPECT_EQ(state.RewardLevel, 1);
    EXPECT_EQ(state.SpaceLevel, 1);
    EXPECT_EQ(state.TimeLevel, 1);
  }
  for (const auto& [id, state] : save.PlayerData().GateValueStates) {
    SCOPED_TRACE(id);
    EXPECT_EQ(state.IsUnlock, id == "G1");
    EXPECT_EQ(state.TimeLevel, 1);
  }
  EXPECT_EQ(save.GetMarketingValueState().CountLevel, 1);
  EXPECT_EQ(save.GetMarketingValueState().NowMarketing, "");
  // The campaign goes back to Available at once, unlike the four offers below, which start over in
  // CoolDown.
  EXPECT_EQ(GameSystem::MarketingAdsSystem().StateNow(), eCoolDownStateNow::Available);
  // The saved states cover each facility, while this list holds only those that stand in the park.
  ASSERT_EQ(GameSystem::TrainingObjects().size(), 1u);
  EXPECT_EQ(GameSystem::TrainingObjects().at(0).first, "T1");
  // The park's moving parts start again.
  EXPECT_TRUE(dogpark::DogManager::Instance().Dogs.empty());
  EXPECT_EQ(root.DogCloner->StateNow(), dogpark::eDogClonerState::Idle);
  EXPECT_EQ(root.ShipObject->StateNow(), dogpark::eShipObjectState::Idle);
  // Checked apart from the state, since an idle ferry whose object stayed active would still be
  // seen in the park. The same goes for the helicopter.
  EXPECT_FALSE(root.ShipObject->TransformShip->Owner().ActiveSelf());
  EXPECT_EQ(root.HelicopterObject->StateNow(), dogpark::eHelicopterState::Idle);
  EXPECT_FALSE(root.HelicopterObject->ObjectHelicopter->ActiveSelf());
  for (dogpark::CoolDownSystem* offer : std::initializer_list<dogpark::CoolDownSystem*>{
           &GameSystem::GateSkipSystem(), &GameSystem::TrainingSkipSystem(), &GameSystem::BonusDogSystem(),
           &GameSystem::SponsorSystem()})
    EXPECT_EQ(offer->StateNow(), eCoolDownStateNow::CoolDown);
  // Records restart but the renovation's own; unclaimed ones fall back, claimed ones stay.
  dogpark::AchievementManager& achievements = dogpark::AchievementManager::Instance();
  (void)achievements;
  EXPECT_EQ(save.PlayerData().AchievementRecords["Gate_Build"], 0);
  // The renovation's own record has to outlast the clearing of the others, or A50 below could not
  // be achieved by it.
  EXPECT_EQ(save.PlayerData().AchievementRecords["Renovate_Build"], 1);
  EXPECT_EQ(achievements.AchievementState("A01"), dogpark::eAchievementState::Completed);
  // Its progress belonged to the old park, so the reward can no longer be claimed and the goal has
  // to be met again.
  EXPECT_EQ(achievements.AchievementState("A02"), dogpark::eAchievementState::Processing);
  // A50 is the first renovation goal of the shipped table.
  EXPECT_EQ(achievements.AchievementState("A50"), dogpark::eAchievementState::Achieved);
  // Kept: permanent upgrades, the boost, the VIP dog, the tutorial.
  EXPECT_EQ(save.GetTrainingForeverValueState("T1"), foreverBefore);
  EXPECT_EQ(save.PlayerData().Profit2XValueState, boostBefore);
  // Unlike the campaign, the doubled profit goes on running through the reset, with its saved end
  // time and ad count unchanged.
  EXPECT_EQ(GameSystem::Profit2XSystem().StateNow(), eCoolDownStateNow::Active);
  EXPECT_EQ(save.GetVipDogValueState("V1"), vipBefore);
  EXPECT_EQ(root.VipDogManager->VipDogs.size(), vipDogs);
  EXPECT_EQ(save.PlayerData().FeatureTip, tipBefore);

  game.Wait(2.0);
  EXPECT_FALSE(renovate.DoingRenovate());
  EXPECT_FALSE(renovate.RunRenovateCoroutine.IsRunning());
  EXPECT_FALSE(dogpark::UIStation::IsOpen(dogpark::eUI::RenovateDo));
  EXPECT_EQ(wallet.ShowMoney(), wallet.Money());

  // The park earns again: dogs come to the first facility and pay, at the new rate.
  game.Wait(60);
  EXPECT_FALSE(dogpark::DogManager::Instance().Dogs.empty());
  EXPECT_GT(wallet.Money(), BigNumber(0));

  EXPECT_EQ(engine::Log::ExceptionCount(), 0);
  EXPECT_EQ(engine::Log::ErrorCount(), errorsAtStart) << "nothing went wrong on the way";

  // The next start shows the garden town.
  game.Restart();
  ASSERT_TRUE(game);
  game.Wait(1);
  // Looked up again rather than read through save, which was bound before the restart.
  EXPECT_EQ(PlayerDataSystem::Instance().GetRenovateTimes(), 1);
  EXPECT_EQ((Shown()), (Terrain{false, true, true, false, false}));
}

TEST(RenovationInTheGame, TheTerrainFollowsTheCountAtStartUp) {
  struct Case {
    int renovations;
    Terrain shown;
  };
  // The looks end at the third, so 4 stands for any count beyond 2. The second gate stays in place
  // beside the third one there, which is why gate2 is true in both later looks.
  const Case cases[] = {{0, {true, false, false, false, false}},
                        {1, {false, true, true, false, false}},
                        {2, {false, false, true, true, true}},
                        {4, {false, false, true, true, true}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.renovations);
    // The terrain is chosen from the saved count at start-up, so each case needs a session of its
    // own.
    GameSession game(R"({"FeatureTip":31,"RenovateTimes":)" + std::to_string(c.renovations) + "}");
    ASSERT_TRUE(game);
    game.Wait(0.5);
    EXPECT_EQ(Shown(), c.shown);
  }
}

TEST(RenovationInTheGame, TheSecondAndLaterRenovationsMoveToTheSeasideAndStayThere) {
  // Starting from one renovation makes R2 the second and R3 the third.
  GameSession game(R"({"FeatureTip":31,"RenovateTimes":1,"Money":"1"})");
  ASSERT_TRUE(game);
  game.Wait(0.5);
  dogpark::RenovateSystem& renovate = *GameSystem::Instance().RenovateSystem;
  const Terrain seaside{false, false, true, true, true};
  for (const char* id : {"R2", "R3"}) {
    SCOPED_TRACE(id);
    renovate.DoRenovate(id);
    // Has to outlast the whole sequence of about 4 s: a request made while one is running is
    // ignored, so with a shorter wait R3 would be lost and the count would end at 2.
    game.Wait(4.1);
    EXPECT_FALSE(renovate.DoingRenovate());
    EXPECT_EQ(Shown(), seaside);
  }
  EXPECT_EQ(PlayerDataSystem::Instance().GetRenovateTimes(), 3);
}

}  // namespace
