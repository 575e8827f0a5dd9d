// The income per minute that the manager shows against what the park really earns: a park
// as autoplay built it half an hour into a new game, left alone once its places have filled.
#include <gtest/gtest.h>

#include "data/state/player_data_system.h"
#include "data/wallet/value_system.h"
#include "support/game_session.h"

namespace {

// Four facilities raised unevenly, three gates at their top speed and one new, marketing 46.
constexpr const char* HalfAnHourIn =
    R"({"FeatureTip":31,"Money":"0","MarketingValueState":{"CountLevel":46},"GateValueStates":{)"
    R"("G1":{"IsUnlock":true,"TimeLevel":20},"G2":{"IsUnlock":true,"TimeLevel":20},)"
    R"("G3":{"IsUnlock":true,"TimeLevel":20},"G4":{"IsUnlock":true,"TimeLevel":1}},)"
    R"("TrainingValueStates":{"T1":{"IsUnlock":true,"RewardLevel":100,"SpaceLevel":8,"TimeLevel":10},)"
    R"("T2":{"IsUnlock":true,"RewardLevel":87,"SpaceLevel":8,"TimeLevel":10},)"
    R"("T3":{"IsUnlock":true,"RewardLevel":83,"SpaceLevel":6,"TimeLevel":10},)"
    R"("T4":{"IsUnlock":true,"RewardLevel":64,"SpaceLevel":6,"TimeLevel":10}}})";

}  // namespace

TEST(ShownIncome, IsWithinAFactorOfThreeOfWhatTheParkEarns) {
#ifdef DOGPARK_TESTS_SANITIZED
  GTEST_SKIP() << "three minutes of a busy park are too slow under the sanitizers";
#endif
  testing_support::GameSession s(HalfAnHourIn);
  ASSERT_TRUE(s);
  dogpark::ValueSystem& wallet = dogpark::ValueSystem::Instance();
  s.Wait(60);  // the delivery car brings the first dogs and the places fill
  const double start = wallet.Money().ToDouble();
  const double minutes = 2;
  s.Wait(minutes * 60);
  const double earned = (wallet.Money().ToDouble() - start) / minutes;
  dogpark::PlayerDataSystem& save = dogpark::PlayerDataSystem::Instance();
  double shown = 0;
  for (const char* id : {"T1", "T2", "T3", "T4"})
    shown += dogpark::BigNumber::Parse(save.GetTrainingValueState(id).MoneyPer).ToDouble();
  EXPECT_GT(earned, shown / 3) << "earned " << earned << " a minute, shown " << shown;
  EXPECT_LT(earned, shown * 3) << "earned " << earned << " a minute, shown " << shown;
}
