// `focus` in the whole game: it drags the park through the real pointer path until a
// facility far off screen is in view, where a tap reaches it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "playtest/commands.h"
#include "support/driver_command.h"
#include "support/game_session.h"

namespace {

using testing_support::Command;

}  // namespace

TEST(PlaytestFocus, DragsTheParkUntilAFarFacilityCanBeTapped) {
  testing_support::GameSession s(
      R"({"FeatureTip":31,"TrainingValueStates":{"T6":{"IsUnlock":true,"SpaceLevel":1,"RewardLevel":1}}})");
  ASSERT_TRUE(s);
  s.Wait(1);
  nlohmann::json before = Command(*s, "tap T6");
  ASSERT_FALSE(before["ok"]);
  EXPECT_NE(before["error"].get<std::string>().find("off screen"), std::string::npos) << before;

  nlohmann::json focus = Command(*s, "focus T6");
  ASSERT_TRUE(focus["ok"]) << focus;
  EXPECT_GE(focus["drags"].get<int>(), 1);
  nlohmann::json tap = Command(*s, "tap T6");
  EXPECT_TRUE(tap["ok"]) << tap;
  s.Wait(1);
  nlohmann::json state = Command(*s, "state");
  EXPECT_NE(state["popups"].dump().find("PopupTraining"), std::string::npos) << state["popups"];
}
