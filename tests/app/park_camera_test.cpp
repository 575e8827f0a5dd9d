// The park camera in the whole game: the player's gestures, through the real pointer path,
// move and zoom the view and never take it past its bounds; the forced tutorial holds it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui.h"
#include "foundation/game_system.h"
#include "park/camera/camera_drag.h"
#include "playtest/commands.h"
#include "playtest/session.h"

namespace {

struct SavedGame {
  std::filesystem::path path;
  explicit SavedGame(const std::string& save) {
    path = std::filesystem::temp_directory_path() / ("dogpark-camera-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    for (const char* slot : {"GameSave1", "GameSave2"}) std::ofstream(path / slot) << save;
  }
  ~SavedGame() { std::filesystem::remove_all(path); }
};

std::unique_ptr<playtest::Session> Boot(const SavedGame& data) {
  playtest::Options o;
  o.dataFolder = data.path.string();
  o.assetRoot = DOGPARK_ASSET_DIR;
  o.now = engine::DateTime::ParseIso("2030-01-01T12:00:00Z");
  std::string error;
  auto session = playtest::Session::Boot(o, error);
  EXPECT_TRUE(session) << error;
  return session;
}

void Play(playtest::Session& s, const std::string& line) {
  auto answer = playtest::Execute(s, *playtest::ParseCommandLine(line));
  ASSERT_TRUE(answer.ok) << line << ": " << answer.json;
}

struct View {
  glm::vec3 at;
  float size;
};
View Now() {
  dogpark::CameraDrag& drag = *dogpark::GameSystem::Instance().CameraDrag;
  return {drag.FollowPoint().Position(), drag.LensSize()};
}

}  // namespace

TEST(ParkCamera, GesturesMoveTheViewWithinItsBounds) {
  SavedGame data(R"({"FeatureTip":31})");
  auto s = Boot(data);
  ASSERT_TRUE(s);
  const View start = Now();

  Play(*s, "drag 270,700 100,300");
  EXPECT_GT(glm::length(Now().at - start.at), 50.0f) << "a drag pans";
  Play(*s, "wheel 6");
  EXPECT_FLOAT_EQ(Now().size, start.size - 5) << "each notch after the first zooms by one";
  Play(*s, "pinch 0.25");
  EXPECT_FLOAT_EQ(Now().size, dogpark::CameraDrag::MaxSize);
  Play(*s, "pinch 4");
  EXPECT_FLOAT_EQ(Now().size, dogpark::CameraDrag::MinSize);

  // Far past every edge, in both diagonals: the follow point stops on the bounds.
  for (const char* drag :
       {"drag 530,10 10,950", "drag 10,950 530,10", "drag 10,10 530,950", "drag 530,950 10,10"}) {
    for (int i = 0; i < 12; ++i) Play(*s, drag);
    const View v = Now();
    EXPECT_GE(v.at.x, -90.0f) << drag;
    EXPECT_LE(v.at.x, 440.0f) << drag;
    EXPECT_GE(v.at.z, -70.0f) << drag;
    EXPECT_LE(v.at.z, 300.0f) << drag;
  }
}

// The tutorial moves the camera by itself; the player's drags, wheel and pinches add
// nothing to that: the view ends where it does for a player who only waits as long.
TEST(ParkCamera, TheForcedTutorialHoldsTheView) {
  View untouched;
  {
    SavedGame data(R"({"FeatureTip":0})");
    auto s = Boot(data);
    ASSERT_TRUE(s);
    const int64_t frames = 22 + 7 + 22;  // as long as the drag, the wheel and the pinch below
    s->Step(int(frames));
    untouched = Now();
  }
  SavedGame data(R"({"FeatureTip":0})");
  auto s = Boot(data);
  ASSERT_TRUE(s);
  Play(*s, "drag 270,700 100,300");
  Play(*s, "wheel 6");
  Play(*s, "pinch 2");
  EXPECT_EQ(Now().at, untouched.at);
  EXPECT_EQ(Now().size, untouched.size);
}

// A drag that begins on the interface belongs to the interface: sliding off a head-up
// button, or along a list, never pans the park; the next drag on the park does.
TEST(ParkCamera, ADragThatStartsOnTheInterfaceLeavesTheViewAlone) {
  SavedGame data(R"({"FeatureTip":31})");
  auto s = Boot(data);
  ASSERT_TRUE(s);
  engine::SceneObject& strip = engine::MakeCanvas("TestStrip", {1080, 1920}, 0.5f, 50);
  engine::UiImage& hit = engine::MakeImage("ImageStrip", strip, {1080, 400}, glm::vec4(1));
  hit.Rect().SetAnchors({0, 1}, {1, 1});
  hit.Rect().SetPivot({0.5f, 1});
  hit.Rect().SetSizeDelta({0, 400});
  s->Step();
  const View start = Now();
  Play(*s, "drag 270,50 100,700");
  EXPECT_EQ(Now().at, start.at);
  Play(*s, "drag 270,700 100,300");
  EXPECT_GT(glm::length(Now().at - start.at), 50.0f);
}
