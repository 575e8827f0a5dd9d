#pragma once
// The whole game in a test, as the play-test driver runs it: a saved game in a fresh data
// folder, booted on the simulated clock, with taps that go through the real pointer path.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "playtest/session.h"

namespace testing_support {

class GameSession {
 public:
  static constexpr int Second = playtest::Session::StepsPerSecond;

  explicit GameSession(const std::string& save = R"({"FeatureTip":31,"Money":"1000000","Gem":500})",
                       const char* size = nullptr, const char* language = nullptr, uint64_t seed = 1) {
    static int made = 0;
    folder_ = std::filesystem::temp_directory_path() /
              ("dogpark-ui-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    for (const char* slot : {"GameSave1", "GameSave2"}) std::ofstream(folder_ / slot) << save;
    options_.dataFolder = folder_.string();
    options_.assetRoot = DOGPARK_ASSET_DIR;
    options_.now = engine::DateTime::ParseIso("2030-01-01T12:00:00Z");
    if (language) options_.language = language;
    options_.seed = seed;
    if (size) {
      std::string s(size);
      options_.width = std::stoi(s.substr(0, s.find('x')));
      options_.height = std::stoi(s.substr(s.find('x') + 1));
    }
    Boot();
  }
  // Quits as a player does (which saves) and starts again on the same data folder, with
  // the clock `awayMinutes` past the quit (negative: set back).
  void Restart(double awayMinutes = 0) {
    if (session_) {
      options_.now = session_->Runtime().WallClock().Now() + engine::TimeSpan::FromMinutes(awayMinutes);
      session_->Quit();
    }
    session_.reset();
    Boot();
  }
  ~GameSession() {
    session_.reset();
    std::filesystem::remove_all(folder_);
  }

  playtest::Session& operator*() { return *session_; }
  playtest::Session* operator->() { return session_.get(); }
  explicit operator bool() const { return session_ != nullptr; }

  void Wait(double seconds) { session_->Step(playtest::Session::FramesOf(seconds)); }
  // A press and release at the middle of the rectangle, one frame apart.
  void Tap(const engine::SceneObject& target) {
    glm::vec2 at = target.Get<engine::RectTransform>()->ScreenRect().Center();
    session_->Down(0, at);
    session_->Step();
    session_->Up(0, at);
    session_->Step();
  }

 private:
  void Boot() {
    std::string error;
    session_ = playtest::Session::Boot(options_, error);
    EXPECT_TRUE(session_) << error;
  }
  std::filesystem::path folder_;
  playtest::Options options_;
  std::unique_ptr<playtest::Session> session_;
};

}  // namespace testing_support
