// The tutorial in the whole game, played as a new player does: tapping through the
// dialogue and where the hand points (the play-test driver's `tutorial`).
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "data/state/player_data_system.h"
#include "data/wallet/value_system.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "meta/boost/marketing_ads_system.h"
#include "meta/offers/bonus_dog_system.h"
#include "meta/offers/skip_systems.h"
#include "meta/offers/sponsor_system.h"
#include "meta/tutorial/tutorial_actions.h"
#include "meta/tutorial/tutorial_system.h"
#include "park/camera/camera_drag.h"
#include "park/dog/dog_manager.h"
#include "playtest/tutorial_play.h"
#include "support/game_session.h"
#include "ui/station/ui_station.h"

using namespace dogpark;
using testing_support::GameSession;
using Json = nlohmann::ordered_json;

namespace {

constexpr const char* NewGame = "{}";
constexpr int ForcedTips = 15;

engine::EventSystem& Events(GameSession& game) { return game->Runtime().Service<engine::EventSystem>(); }

Json Play(GameSession& game, const std::string& stopAt = "") {
  Json out;
  bool ok = playtest::PlayTutorial(*game, out, stopAt);
  EXPECT_TRUE(ok) << out.dump();
  return out;
}

// Does the stand-in dialogue show no lines? Then the player has nothing to read.
bool ActsHaveLines() {
  std::ifstream file(std::string(DOGPARK_ASSET_DIR) + "/Table/TheaterTable.json");
  Json acts = Json::parse(file);
  for (auto& [id, act] : acts.items())
    if (act.value("DialogID", std::string()).empty()) return false;
  return true;
}

void ExpectForcedPartOver(GameSession& game) {
  TutorialSystem& tutorial = TutorialSystem::Instance();
  EXPECT_EQ(static_cast<int>(tutorial.FeatureTip()), ForcedTips);
  EXPECT_TRUE(tutorial.IsUnforce());
  EXPECT_FALSE(tutorial.IsTeaching());
  EXPECT_EQ(Events(game).worldEventMask, Common::LAYERMASK_ClickObject());
  CameraDrag* camera = GameSystem::Instance().CameraDrag;
  ASSERT_TRUE(camera);
  EXPECT_EQ(camera->PanStateNow(), ePanCameraStateNow::Idle);
  EXPECT_EQ(camera->ZoomStateNow(), eZoomCameraStateNow::Idle);
  for (CoolDownSystem* offer : std::initializer_list<CoolDownSystem*>{
           &GameSystem::BonusDogSystem(), &GameSystem::GateSkipSystem(), &GameSystem::SponsorSystem(),
           &GameSystem::TrainingSkipSystem()})
    EXPECT_NE(offer->StateNow(), eCoolDownStateNow::Tutorial);
  EXPECT_TRUE(UIStation::EnableCanvas() && !UIStation::HaveAnyPopupOpen());
}

}  // namespace

// Each language once, and between them every aspect class of the screen.
struct Player {
  const char* language;
  const char* size;
};

class TutorialPlayer : public testing::TestWithParam<Player> {};

INSTANTIATE_TEST_SUITE_P(LanguagesAndScreens, TutorialPlayer,
                         testing::Values(Player{"en", "540x960"}, Player{"zh-TW", "720x960"},
                                         Player{"zh-CN", "600x960"}, Player{"ja", "480x960"},
                                         Player{"en", "540x1170"}, Player{"ja", "540x1260"}),
                         [](const testing::TestParamInfo<Player>& info) {
                           std::string name = std::string(info.param.language) + "_" + info.param.size;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

TEST_P(TutorialPlayer, FinishesTheForcedPartAndLaterTheUnlockTip) {
  GameSession game(NewGame, GetParam().size, GetParam().language);
  ASSERT_TRUE(game);
  Json played = Play(game);
  const double minutes = played["seconds"].get<double>() / 60;
  EXPECT_LE(minutes, 4.0) << played.dump();
  // Without the lines of the dialogue only the park's own pace is left to measure.
  if (ActsHaveLines()) {
    EXPECT_GE(minutes, 2.0) << played.dump();
  }
  ExpectForcedPartOver(game);
  // The campaign that the tutorial has the player start was within the money it gave.
  EXPECT_TRUE(GameSystem::MarketingAdsSystem().IsAct());

  // Rich enough for the next facility: the unlock tip starts by itself and opens it.
  ValueSystem::Instance().AddMoney(BigNumber(TutorialSystem::EnoughMoneyAmount), false);
  game.Wait(1);
  ASSERT_TRUE(TutorialSystem::Instance().IsTeaching());
  Play(game);
  EXPECT_TRUE(TutorialSystem::Instance().HadTip(eFeatureTip::Unlock));
  EXPECT_TRUE(PlayerDataSystem::Instance().GetTrainingValueState("T2").IsUnlock);
  EXPECT_EQ(Events(game).worldEventMask, Common::LAYERMASK_ClickObject());
  // Closed by the player; the new facility's dogs may be announced next.
  EXPECT_FALSE(UIStation::IsOpen(eUI::Manage));
  // The camera no longer holds the badge (popups that follow may lock it a while).
  EXPECT_NE(GameSystem::Instance().CameraDrag->PanStateNow(), ePanCameraStateNow::Following);
}

// Whatever the player does at a step, playing on finishes the forced part.
TEST(TutorialPlay, NothingThePlayerDoesAtAStepStrandsThem) {
  struct Case {
    const char* step;
    const char* what;
    std::function<void(GameSession&)> act;
  };
  auto quit = [](GameSession& g) { g.Restart(); };
  auto away = [](GameSession& g) { g->Away(30); };
  auto back = [](GameSession& g) {
    const bool open = UIStation::HaveAnyPopupOpen();
    g->Back();
    g.Wait(1);
    // The popup that the step points into stays.
    EXPECT_EQ(UIStation::HaveAnyPopupOpen(), open);
  };
  auto elsewhere = [](GameSession& g) {
    for (glm::vec2 at : {glm::vec2(20, 20), glm::vec2(270, 480), glm::vec2(520, 900)}) {
      g->Down(0, at);
      g->Step();
      g->Up(0, at);
      g.Wait(0.5);
    }
  };
  // Holds the lifted reward upgrade until the money is gone.
  auto hold = [](GameSession& g) {
    engine::SceneObject* button = TutorialActions::Instance().TransformOld();
    ASSERT_TRUE(button);
    glm::vec2 at = button->Get<engine::RectTransform>()->ScreenRect().Center();
    g->Down(0, at);
    g.Wait(20);
    g->Up(0, at);
    g.Wait(1);
  };
  const Case cases[] = {
      {"T1_ToGate", "quit", quit},
      {"T1_Facility", "quit", quit},
      {"T2_Value", "quit", quit},
      {"T4_Collect", "quit", quit},
      {"T8_Use", "quit", quit},
      {"T8_Close", "quit", quit},
      {"T1_GateEnd", "away", away},
      {"T8_Toggle", "away", away},
      {"T2_Close", "back", back},
      {"T8_Close", "back", back},
      {"T2_Value", "back", back},
      {"T1_Facility", "tap elsewhere", elsewhere},
      {"T8_Button", "tap elsewhere", elsewhere},
      {"T2_Value", "hold", hold},
  };
#ifdef DOGPARK_TESTS_SANITIZED
  const size_t stride = 4;  // each case plays the whole forced part; the optimised suite tries all
#else
  const size_t stride = 1;
#endif
  for (size_t i = 0; i < std::size(cases); i += stride) {
    const Case& c = cases[i];
    SCOPED_TRACE(std::string(c.what) + " at " + c.step);
    GameSession game(NewGame);
    ASSERT_TRUE(game);
    Json first = Play(game, c.step);
    ASSERT_EQ(TutorialSystem::Instance().CurrStep().Step, c.step) << first.dump();
    // The step's action has started (its hand shows, its camera moves).
    game.Wait(1.5);
    c.act(game);
    Play(game);
    ExpectForcedPartOver(game);
  }
}

// Quitting or going away at any step of the forced part, and playing on, finishes it.
class EveryForcedStep : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(QuitAndAway, EveryForcedStep, testing::Values("quit", "away"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

TEST_P(EveryForcedStep, PlayingOnFinishesTheForcedPart) {
  std::vector<std::string> steps;
  {
    GameSession game(NewGame);
    ASSERT_TRUE(game);
    const Json played = Play(game);
    for (const auto& step : played["steps"]) steps.push_back(step.get<std::string>());
  }
  ASSERT_FALSE(steps.empty());
#ifdef DOGPARK_TESTS_SANITIZED
  const size_t stride = 9;  // a sample: every step is tried by the optimised suite
#else
  const size_t stride = 1;
#endif
  const bool quit = std::string(GetParam()) == "quit";
  for (size_t i = 0; i < steps.size(); i += stride) {
    SCOPED_TRACE(std::string(GetParam()) + " at " + steps[i]);
    GameSession game(NewGame);
    ASSERT_TRUE(game);
    Play(game, steps[i]);
    ASSERT_EQ(TutorialSystem::Instance().CurrStep().Step, steps[i]);
    game.Wait(1.5);
    if (quit)
      game.Restart();
    else
      game->Away(30);
    Play(game);
    ExpectForcedPartOver(game);
  }
}

// The two top-ups and resets of the first steps, and a camera told to follow a dog when
// there is none.
TEST(TutorialActions, TopUpsResetsAndAFollowWithoutADog) {
  GameSession game(R"({"FeatureTip":31,"Money":"0"})");
  ASSERT_TRUE(game);
  ValueSystem& wallet = ValueSystem::Instance();
  TutorialActions& actions = TutorialActions::Instance();
  auto step = [](const char* event) {
    TutorialData row;
    row.Event = event;
    return row;
  };
  struct Case {
    const char* event;
    int money;
    int after;
  };
  const Case cases[] = {
      {"ClickFirstTraining", 60, 100},
      {"ClickFirstTraining", 61, 61},
      {"ClickMarketing", 178, 200},
      {"ClickMarketing", 179, 179},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.event) + " with " + std::to_string(c.money));
    wallet.SetMoney(BigNumber(c.money));
    actions.StartAction(step(c.event));
    EXPECT_EQ(wallet.Money(), BigNumber(c.after));
  }

  // The first facility back to level 1, the running campaign ended.
  TrainingValueState raised = PlayerDataSystem::Instance().GetTrainingValueState("T1");
  raised.RewardLevel = 7;
  PlayerDataSystem::Instance().SetTrainingValueState("T1", raised);
  actions.StartAction(step("ClickFirstTraining"));
  EXPECT_EQ(PlayerDataSystem::Instance().GetTrainingValueState("T1").RewardLevel, 1);
  EXPECT_TRUE(PlayerDataSystem::Instance().GetTrainingValueState("T1").IsUnlock);
  engine::Task<void> run = GameSystem::MarketingAdsSystem().DoActive("M2");
  game.Wait(0.1);
  ASSERT_TRUE(GameSystem::MarketingAdsSystem().IsAct());
  actions.StartAction(step("ClickMarketing"));
  EXPECT_FALSE(GameSystem::MarketingAdsSystem().IsAct());
  EXPECT_EQ(PlayerDataSystem::Instance().GetMarketingValueState().CountLevel, 1);
  actions.HideFinger();

  ASSERT_TRUE(DogManager::Instance().Dogs.empty());
  CameraDrag& camera = *GameSystem::Instance().CameraDrag;
  const glm::vec3 before = camera.FollowPoint().Position();
  const ePanCameraStateNow state = camera.PanStateNow();
  actions.StartAction(step("CameraFollowGate"));
  game.Wait(1);
  EXPECT_EQ(camera.PanStateNow(), state);
  EXPECT_EQ(camera.FollowPoint().Position(), before);
}
