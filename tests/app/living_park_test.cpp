// The living park left to itself, in the whole game as the play-test driver runs it: from a
// saved game past the tutorial the dogs come, pay, train and leave; a park with everything
// open runs for half an hour with no dog stuck, no line past its limit, every facility at
// work, a pool that stops growing and nothing thrown; and a seed gives the same park twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "data/state/training_income.h"
#include "data/wallet/value_observers.h"
#include "data/wallet/value_system.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "foundation/game_system.h"
#include "foundation/pool/pool_system.h"
#include "park/dog/dog.h"
#include "park/dog/dog_manager.h"
#include "park/food_truck/food_truck_object.h"
#include "park/gate/gate_object.h"
#include "park/station/station_object.h"
#include "park/training/training_object.h"
#include "playtest/session.h"

namespace {

using dogpark::BigNumber;
using dogpark::eDogState;

struct SavedGame {
  std::filesystem::path path;
  explicit SavedGame(const std::string& save) {
    static int made = 0;
    path = std::filesystem::temp_directory_path() /
           ("dogpark-park-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    for (const char* slot : {"GameSave1", "GameSave2"}) std::ofstream(path / slot) << save;
  }
  ~SavedGame() { std::filesystem::remove_all(path); }
};

std::unique_ptr<playtest::Session> Boot(const SavedGame& data, uint64_t seed = 1) {
  playtest::Options o;
  o.dataFolder = data.path.string();
  o.assetRoot = DOGPARK_ASSET_DIR;
  o.seed = seed;
  o.now = engine::DateTime::ParseIso("2030-01-01T12:00:00Z");
  std::string error;
  auto session = playtest::Session::Boot(o, error);
  EXPECT_TRUE(session) << error;
  return session;
}

constexpr int Second = playtest::Session::StepsPerSecond;

// Every credit to the wallet, as its observers hear it.
struct Credits : dogpark::IMoneyObserver {
  BigNumber last;
  std::vector<BigNumber> deltas;
  Credits() : last(dogpark::ValueSystem::Instance().Money()) {
    dogpark::ValueSystem::Instance().RegisterMoney(this);
  }
  ~Credits() override { dogpark::ValueSystem::Instance().UnRegisterMoney(this); }
  void OnMoneyChange(const BigNumber& money) override {
    deltas.push_back(money - last);
    last = money;
  }
};

// A crowded park: every gate open, the highest marketing level, the school at its widest:
// more dogs come than the gates serve, so the lines fill and dogs are turned away.
std::string CrowdedPark() {
  std::ostringstream s;
  s << R"({"FeatureTip":31,"MarketingValueState":{"CountLevel":60},"GateValueStates":{)";
  for (int g = 1; g <= 6; ++g)
    s << (g > 1 ? "," : "") << "\"G" << g << R"(":{"IsUnlock":true,"TimeLevel":1})";
  s << R"(},"TrainingValueStates":{"T1":{"IsUnlock":true,"RewardLevel":1,"SpaceLevel":8,"TimeLevel":1}}})";
  return s.str();
}

// Everything open: the crowd of CrowdedPark, and all six facilities at their widest, each
// in another reward look, with the food trucks that come with them.
std::string EverythingOpen() {
  struct Open {
    const char* id;
    int reward, space;
  };
  const Open open[] = {{"T1", 1, 8},  {"T2", 30, 8}, {"T3", 60, 6},
                       {"T4", 80, 7}, {"T5", 12, 6}, {"T6", 55, 6}};
  std::ostringstream s;
  s << R"({"FeatureTip":31,"MarketingValueState":{"CountLevel":60},"GateValueStates":{)";
  for (int g = 1; g <= 6; ++g)
    s << (g > 1 ? "," : "") << "\"G" << g << R"(":{"IsUnlock":true,"TimeLevel":1})";
  s << R"(},"TrainingValueStates":{)";
  for (const Open& o : open)
    s << (o.id[1] == '1' ? "" : ",") << "\"" << o.id << R"(":{"IsUnlock":true,"RewardLevel":)" << o.reward
      << R"(,"SpaceLevel":)" << o.space << R"(,"TimeLevel":1})";
  s << "}}";
  return s.str();
}

// What a run leaves behind, to compare two runs.
std::string Fingerprint() {
  std::ostringstream s;
  s << dogpark::ValueSystem::Instance().Money().ToString() << ";";
  for (const dogpark::Dog* dog : dogpark::DogManager::Instance().Dogs) {
    glm::vec3 p = dog->TransformRoot->Position();
    s << dog->ID << "@" << static_cast<int>(dog->StateNow) << "," << p.x << "," << p.z << ";";
  }
  return s.str();
}

}  // namespace

TEST(LivingPark, DogsComePayTrainAndRideAwayInFifteens) {
#ifdef DOGPARK_TESTS_SANITIZED
  GTEST_SKIP() << "eight minutes of play; the optimised suite runs it";
#endif
  SavedGame data(R"({"FeatureTip":31})");
  auto s = Boot(data);
  ASSERT_TRUE(s);
  Credits credits;
  std::set<eDogState> seen;
  int departures = 0;
  std::set<const dogpark::Dog*> live;
  for (int t = 0; t < 8 * 60 * Second; ++t) {
    s->Step();
    std::set<const dogpark::Dog*> now;
    for (const dogpark::Dog* dog : dogpark::DogManager::Instance().Dogs) {
      seen.insert(dog->StateNow);
      now.insert(dog);
    }
    for (const dogpark::Dog* dog : live) departures += !now.count(dog);
    live = std::move(now);
  }
  for (eDogState state : {eDogState::MoveToGateChoose, eDogState::WaitGateCD, eDogState::MoveToTraining,
                          eDogState::DoTraining, eDogState::MoveToStation, eDogState::WaitLeave})
    EXPECT_TRUE(seen.count(state)) << "no dog was seen in state " << static_cast<int>(state);
  EXPECT_GE(departures, 15) << "a full group rode away";
  EXPECT_EQ(departures % 15, 0) << "dogs leave only in whole groups";

  // One facility, no renovation, no boost: the fee is Floor(1 x 10 x 1) x 2 and the school's
  // pay at reward level 1 is its base x 2. Every credit is one of the two, and both came.
  engine::Task<dogpark::TrainingIncomeTables> load = dogpark::TrainingIncomeTables::Load();
  ASSERT_TRUE(load.IsDone());
  const BigNumber fee(20);
  const BigNumber pay = dogpark::TrainingPayBeforeDoubling(load.Result(), "T1", 1, 0, 0) * BigNumber(2);
  int fees = 0, pays = 0;
  for (size_t i = 0; i < credits.deltas.size(); ++i) {
    fees += credits.deltas[i] == fee;
    pays += credits.deltas[i] == pay;
    EXPECT_TRUE(credits.deltas[i] == fee || credits.deltas[i] == pay) << credits.deltas[i].ToString();
  }
  EXPECT_GT(fees, 10);
  EXPECT_GT(pays, 10);
  EXPECT_EQ(engine::Log::ExceptionCount(), 0);
}

TEST(LivingPark, AParkWithEverythingOpenRunsHalfAnHourWithoutAStuckDog) {
#ifdef DOGPARK_TESTS_SANITIZED
  constexpr int Minutes = 2;
#else
  constexpr int Minutes = 30;
#endif
  SavedGame data(EverythingOpen());
  auto s = Boot(data);
  ASSERT_TRUE(s);
  const int errorsAtStart = engine::Log::ErrorCount();
  dogpark::GameSystem& game = dogpark::GameSystem::Instance();
  auto& pool = dogpark::PoolSystem::Instance();
  std::map<const dogpark::Dog*, int> bornAt;
  int oldest = 0, mostDogs = 0, refused = 0;
  size_t madeAtTwoThirds = 0;
  std::set<std::string> busy;  // facilities and trucks seen at work
  // How long each dog has been in its present state, and the longest such spell by state.
  std::map<const dogpark::Dog*, std::pair<eDogState, int>> spell;
  std::map<eDogState, int> longestSpell;
  for (int t = 0; t < Minutes * 60 * Second; ++t) {
    s->Step();
    if (t % 30) continue;
    std::map<const dogpark::Dog*, int> alive;
    for (const dogpark::Dog* dog : dogpark::DogManager::Instance().Dogs) {
      auto it = bornAt.find(dog);
      alive[dog] = it == bornAt.end() ? t : it->second;
      oldest = std::max(oldest, t - alive[dog]);
      refused += dog->StateNow == eDogState::Leave;
      auto [state, since] = spell.count(dog) ? spell[dog] : std::pair{dog->StateNow, t};
      if (state != dog->StateNow) since = t;
      spell[dog] = {dog->StateNow, since};
      longestSpell[dog->StateNow] = std::max(longestSpell[dog->StateNow], t - since);
    }
    for (auto it = spell.begin(); it != spell.end();)
      it = alive.count(it->first) ? std::next(it) : spell.erase(it);
    bornAt = std::move(alive);
    mostDogs = std::max(mostDogs, static_cast<int>(bornAt.size()));
    for (const auto& [gate, line] : game.GateObject->GateLines)
      ASSERT_LE(line.size(), 6u) << gate << " at frame " << t;
    for (const auto& [id, facility] : dogpark::GameSystem::TrainingObjects()) {
      ASSERT_LE(facility->LineUp.size(), 6u) << id << " at frame " << t;
      ASSERT_LE(static_cast<int>(facility->Train.size()), facility->SpaceLevel()) << id << " at frame " << t;
      if (!facility->Train.empty()) busy.insert(id);
    }
    for (const auto& [id, truck] : dogpark::GameSystem::FoodTruckObject()) {
      ASSERT_LE(truck->LineUp.size(), 1u) << id << " at frame " << t;
      if (truck->UsingDog) busy.insert(id);
    }
    if (t == Minutes * 60 * Second * 2 / 3) madeAtTwoThirds = bornAt.size() + pool.IdleCount("Dog");
  }
  const size_t made = dogpark::DogManager::Instance().Dogs.size() + pool.IdleCount("Dog");
  std::cout << "most dogs " << mostDogs << ", oldest " << oldest / Second << " s, dogs made "
            << madeAtTwoThirds << " then " << made << "\n";
  EXPECT_GT(mostDogs, 60) << "the park was crowded";
  // Every facility and truck gets its dogs over a long run; the trucks of FT3 and FT4 come
  // only with renovations.
  if (Minutes >= 10) {
    for (const char* id : {"T1", "T2", "T3", "T4", "T5", "T6", "FT1", "FT2"})
      EXPECT_TRUE(busy.count(id)) << id << " never had a dog";
  }
  EXPECT_GT(refused, 0) << "full lines turned dogs away";
  // Stuck is a dog that stops changing state: the longest spell is a walk across the park
  // between two facilities. A whole visit to six facilities and a truck takes a while.
  for (const auto& [state, frames] : longestSpell)
    EXPECT_LT(frames, 2 * 60 * Second) << "a dog stayed in state " << static_cast<int>(state);
  EXPECT_LT(oldest, 10 * 60 * Second) << "no dog stays more than ten minutes";
  // The park fills for the first minutes; only a long run shows the pool levelling off.
  if (Minutes >= 10) {
    EXPECT_LE(made, madeAtTwoThirds + madeAtTwoThirds / 10) << "the pool of dogs stops growing";
  }
  EXPECT_EQ(engine::Log::ExceptionCount(), 0);
  EXPECT_EQ(engine::Log::ErrorCount(), errorsAtStart) << "nothing went wrong on the way";
}

TEST(LivingPark, TheSameSeedGivesTheSamePark) {
  std::string runs[2];
  for (std::string& run : runs) {
    SavedGame data(CrowdedPark());
    auto s = Boot(data, 7);
    ASSERT_TRUE(s);
#ifdef DOGPARK_TESTS_SANITIZED
    s->Step(30 * Second);
#else
    s->Step(3 * 60 * Second);
#endif
    run = Fingerprint();
  }
  EXPECT_EQ(runs[0], runs[1]);
  EXPECT_GT(runs[0].size(), 200u) << "dogs were in the park";
}
