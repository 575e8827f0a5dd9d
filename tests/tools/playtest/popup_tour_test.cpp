// Every popup a player can reach, reached as a player reaches it: through taps on what the
// screen shows, in one park from one saved game, each closed again with the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/driver_command.h"
#include "support/game_session.h"

namespace {

using testing_support::Command;
using Json = nlohmann::ordered_json;

bool Shows(const Json& state, const std::string& popup) {
  for (const Json& p : state["popups"])
    if (p == popup) return true;
  return false;
}

bool Tappable(const Json& state, const std::string& name) {
  for (const Json& t : state["tappable"]) {
    const std::string path = t["path"];
    if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0)
      return true;
  }
  return false;
}

}  // namespace

TEST(PopupTour, EveryPopupAPlayerCanReachOpensFromTheScreenAndCloses) {
  // Past the tutorial, rich enough for the first renovation, one VIP dog, one facility open,
  // and marketing that brings more dogs than the one slow gate lets in.
  testing_support::GameSession s(
      R"({"FeatureTip":31,"Money":"1000000000000000","Gem":999,"MarketingValueState":{"CountLevel":40},)"
      R"("TrainingValueStates":{"T1":{"IsUnlock":true,"RewardLevel":30,"SpaceLevel":4,"TimeLevel":3}},)"
      R"("VipDogValueStates":{"V1":{"IsUnlock":true}}})");
  ASSERT_TRUE(s);
  std::vector<std::string> seen;
  // Runs the taps, then expects the popups named to be showing, in the order of the list.
  auto open = [&](const std::vector<std::string>& taps, const std::vector<std::string>& popups) {
    for (const std::string& tap : taps) {
      Json answer = Command(*s, tap);
      ASSERT_TRUE(answer["ok"]) << tap << ": " << answer;
      Command(*s, "wait 1");
    }
    Json state = Command(*s, "state");
    for (const std::string& popup : popups) {
      EXPECT_TRUE(Shows(state, popup)) << popup << " after " << taps.back() << ": " << state["popups"];
      seen.push_back(popup);
    }
  };
  // Closes what is open, one back key at a time; a queued popup shows as the one before goes.
  auto closeAll = [&](const std::vector<std::string>& queued = {}) {
    for (int i = 0; i < 6; ++i) {
      Json state = Command(*s, "state");
      for (const std::string& popup : queued)
        if (Shows(state, popup) && std::find(seen.begin(), seen.end(), popup) == seen.end())
          seen.push_back(popup);
      if (state["popups"].empty()) return;
      Command(*s, "back");
      Command(*s, "wait 1");
    }
    ADD_FAILURE() << "popups stay open: " << Command(*s, "state")["popups"];
  };

  const struct {
    std::vector<std::string> taps;
    std::vector<std::string> popups;
  } direct[] = {
      {{"tap ButtonOption"}, {"PopupOption"}},
      {{"tap ButtonAchievements"}, {"PopupAchievements"}},
      {{"tap ButtonStatistics"}, {"PopupManage"}},
      {{"tap ButtonMarketing", "tap PopupManage/ButtonTab1"}, {"PopupManage"}},
      {{"tap ButtonRenovate"}, {"PopupRenovate"}},
      {{"tap ButtonX2"}, {"PopupADX2"}},
      {{"tap CanvasBottom/ButtonShop"}, {"PopupExchange"}},
      {{"tap CanvasTop/Shop"}, {"PopupExchange"}},
      {{"tap ButtonVipDog", "tap ButtonTraining"}, {"PopupVipDog", "PopupVipDogTraining"}},
      {{"tap G1"}, {"PopupGate"}},
      {{"tap T1"}, {"PopupTraining"}},
  };
  for (const auto& step : direct) {
    open(step.taps, step.popups);
    closeAll();
  }
  // Building the second facility brings its new dogs and then the request for a rating.
  open({"tap ButtonStatistics", "tap PopupManage/ButtonTab0", "tap ButtonUnlock"}, {"PopupManage"});
  closeAll({"PopupNewDog", "PopupRateUs"});

  // The offers come in their own time: the bar's three and the sponsor's helicopter. The
  // gate skip is offered while the gate is too slow for the dogs that marketing brings; the
  // ship while too few dogs come, as after the renovation.
  std::vector<std::string> taken;
  auto takeOffers = [&](const std::vector<std::string>& offers) {
    for (int i = 0; i < 120; ++i) {
      Json state = Command(*s, "state");
      for (const std::string& offer : offers) {
        if (std::find(taken.begin(), taken.end(), offer) != taken.end() || !Tappable(state, offer)) continue;
        open({"tap " + offer}, {offer == "ButtonSponsor" ? "PopupADSponsor" : "PopupADReward"});
        closeAll();
        taken.push_back(offer);
      }
      if (std::all_of(offers.begin(), offers.end(), [&](const std::string& o) {
            return std::find(taken.begin(), taken.end(), o) != taken.end();
          }))
        return;
      Command(*s, "wait 10");
    }
    ADD_FAILURE() << "offers tapped: " << testing::PrintToString(taken);
  };
  takeOffers({"ButtonGate", "ButtonSpeedUp", "ButtonSponsor"});

  // Earnings while away, doubled, and the renovation itself.
  Command(*s, "away 120");
  Command(*s, "wait 2");
  open({"wait 0"}, {"PopupOffline"});
  for (const char* tap : {"tap PopupOffline/Button2X", "wait 2", "tap PopupOffline/ButtonClose", "wait 1"})
    EXPECT_TRUE(Command(*s, tap)["ok"]) << tap;
  closeAll();
  open({"tap ButtonRenovate", "tap PopupRenovate/ButtonRenovate"}, {"PopupRenovateDo"});
  Command(*s, "wait 5");
  closeAll();
  takeOffers({"ButtonShip"});

  std::sort(seen.begin(), seen.end());
  seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
  const std::vector<std::string> every = {
      "PopupADReward",   "PopupADSponsor", "PopupADX2",   "PopupAchievements",
      "PopupExchange",   "PopupGate",      "PopupManage", "PopupNewDog",
      "PopupOffline",    "PopupOption",    "PopupRateUs", "PopupRenovate",
      "PopupRenovateDo", "PopupTraining",  "PopupVipDog", "PopupVipDogTraining",
  };
  EXPECT_EQ(seen, every);
  EXPECT_EQ(Command(*s, "state")["exceptions"], 0);
}
