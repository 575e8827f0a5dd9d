#pragma once
// One play-test run: the real platform without a window, the game on a fresh runtime, and
// a simulated clock at 60 steps a second. Input goes in as raw pointer input, exactly as the
// platform pushes the player's; the game's state is only ever read.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/game_app.h"
#include "engine/core/runtime.h"
#include "platform/platform.h"
#include "playtest/options.h"

namespace playtest {

struct QuitSignal : std::runtime_error {
  QuitSignal() : std::runtime_error("stopped by a quit signal") {}
};

class Session {
 public:
  static constexpr int StepsPerSecond = 60;
  // Game seconds the boot may take before it counts as failed.
  static constexpr double BootLimitSeconds = 120;

  // Boots until the game takes input. Null, with the reason, when it cannot.
  static std::unique_ptr<Session> Boot(const Options& options, std::string& error);
  ~Session();

  engine::Runtime& Runtime() { return *runtime_; }
  platform::Platform& Platform() { return *platform_; }
  // The run's --seed, for the driver's own choices.
  uint64_t Seed() const { return seed_; }
  int ScreenWidth() const;
  int ScreenHeight() const;

  // Runs whole frames of 1/60 s; with draw, each is also rendered. After SIGINT or SIGTERM
  // it throws QuitSignal, which ends the running command however long it was to take.
  void Step(int frames = 1, bool draw = false);
  static int FramesOf(double seconds);

  // Raw pointer input at engine pixels (origin bottom left); each takes effect in the next
  // frame's input phase.
  void Down(int pointer, glm::vec2 at);
  void Move(int pointer, glm::vec2 at);
  void Up(int pointer, glm::vec2 at);
  void Wheel(float steps, glm::vec2 at);
  void Back();
  // To the background for a while (negative: the clock goes back), and return.
  void Away(double minutes);
  // Renders one frame and writes it as a PNG; false with the reason.
  bool Shot(const std::string& file, std::string& error, int& width, int& height);

  // For measuring only: each dog that arrives brings times - 1 more of its kind with it,
  // made by the game's own factory, so that a park can hold more dogs than its tables let
  // in. 1 is the game as it is.
  void SetArrivalTimes(int times) { arrivalTimes_ = times; }
  // Every frame drawn, as the real program does, until turned off.
  void SetDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
  // The longest single frame since the last call, in seconds.
  double TakeLongestFrame();

  // Ends the run as a player's quit does, which saves. Idempotent.
  void Quit();

 private:
  Session() = default;
  void SyncClock();
  void MultiplyArrivals();
  // Draws the frame as it stands, without a step.
  void DrawOnce();

  std::string tempFolder_;
  std::unique_ptr<platform::Platform> platform_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::unique_ptr<app::GameApp> app_;
  engine::DateTime start_;
  uint64_t seed_ = 1;
  int64_t frames_ = 0;
  int64_t awayTicks_ = 0;
  bool quit_ = false;
  int arrivalTimes_ = 1;
  bool drawEveryFrame_ = false;
  std::vector<const void*> knownDogs_;
  int extrasOwed_ = 0;  // extras asked for that have not shown up yet
  double longestFrame_ = 0;
};

}  // namespace playtest
