/*
 * Runs the whole game on a simulated clock, one fixed frame at a time. Boot builds the platform,
 * the runtime and the app in that order and steps until the game is up or asks something; the
 * destructor takes them down in reverse. Step alone moves the frame count on, and the clock is
 * worked out from that count plus the absences, not from the machine's speed. The input calls do
 * not step, so the caller has to do so before the game can act on them.
 */
#include "playtest/session.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/graphics/graphics.h"
#include "park/dog/dog.h"
#include "park/dog/dog_cloner.h"
#include "park/dog/dog_manager.h"
#include "platform/assets/asset_setup.h"
#include "platform/window/quit_signals.h"

namespace playtest {
namespace fs = std::filesystem;

namespace {

std::string MakeTempFolder(std::string& error) {
  std::string pattern = (fs::temp_directory_path() / "dogpark-playtest-XXXXXX").string();
  // mkdtemp writes the final name over the X's in pattern, which is why pattern is returned. An
  // empty result means failure, with the reason in error.
  if (!mkdtemp(pattern.data())) {
    error = "cannot create a temporary data folder";
    return {};
  }
  return pattern;
}

}  // namespace

std::unique_ptr<Session> Session::Boot(const Options& o, std::string& error) {
  std::unique_ptr<Session> s(new Session());
  platform::Options po;
  po.width = o.width;
  po.height = o.height;
  po.offscreen = true;
  po.sound = false;  // the same on every machine, and nothing to hear
  po.language = o.language;
  po.assetRoot = o.assetRoot;
  po.dataFolder = o.dataFolder;
  po.files = o.files;
  if (po.dataFolder.empty()) {
    s->tempFolder_ = MakeTempFolder(error);
    if (s->tempFolder_.empty()) return nullptr;
    po.dataFolder = s->tempFolder_;
  }
  s->platform_ = platform::Platform::Create(po, error);
  // Returning early destroys the half-built session, and its destructor removes the temporary
  // folder.
  if (!s->platform_) return nullptr;

  s->runtime_ = std::make_unique<engine::Runtime>();
  engine::Runtime& rt = *s->runtime_;
  // Seeded before the app starts, so that chance during the boot follows the seed too.
  rt.Rng().Seed(o.seed);
  s->seed_ = o.seed;
  s->start_ = o.now ? *o.now : rt.WallClock().Now();
  s->SyncClock();
  s->platform_->Attach(rt);
  rt.Service<engine::Graphics>().SetDrawEnabled(false);
  s->app_ = std::make_unique<app::GameApp>(rt, app::TheGame());
  s->app_->Start();

  for (int i = 0; i < FramesOf(BootLimitSeconds); ++i) {
    // A loading screen that asks the player something is as far as the boot goes alone.
    if (s->app_->Booted() || !s->app_->BootQuestion().empty()) {
      // The player's program has drawn the park by the time the loading screen goes: so
      // here, lest the driver's first-time work (uploads, compiled shaders) be timed as
      // part of the first command.
      s->DrawOnce();
      return s;
    }
    if (std::string why = s->app_->BootFailure(); !why.empty()) {
      error = "the game did not boot: " + why;
      return nullptr;
    }
    s->Step();
  }
  error = "the game did not boot within " + std::to_string(int(BootLimitSeconds)) + " seconds of game time";
  return nullptr;
}

Session::~Session() {
  Quit();
  // The app was built on the runtime and the runtime is attached to the platform, so each goes
  // before what it stands on.
  app_.reset();
  runtime_.reset();
  platform_.reset();
  if (!tempFolder_.empty()) {
    std::error_code ec;
    // With an error_code a failed removal does not throw, which in a destructor would end the
    // program.
    fs::remove_all(tempFolder_, ec);
  }
}

int Session::ScreenWidth() const { return runtime_->Service<engine::Screen>().Width(); }
int Session::ScreenHeight() const { return runtime_->Service<engine::Screen>().Height(); }

int Session::FramesOf(double seconds) {
  return seconds <= 0 ? 0 : int(std::lround(seconds * StepsPerSecond));
}

// The multiplication comes before the division, so less than one tick is lost whatever the frame
// count.
void Session::SyncClock() {
  // Counted in whole frames from the start, so that no rounding builds up over a long run.
  int64_t ticks = frames_ * engine::TimeSpan::TicksPerSecond / StepsPerSecond + awayTicks_;
  runtime_->WallClock().SetSimulated(start_ + engine::TimeSpan{ticks});
}

void Session::Step(int frames, bool draw) {
  auto& graphics = runtime_->Service<engine::Graphics>();
  draw = draw || drawEveryFrame_;
  graphics.SetDrawEnabled(draw);
  for (int i = 0; i < frames; ++i) {
    // Checked before each frame, so that even a long wait ends soon after a signal.
    if (platform::QuitSignalled()) {
      graphics.SetDrawEnabled(false);
      throw QuitSignal();
    }
    ++frames_;
    // Set before the step, so that the game reads this frame's time and not the last one's.
    SyncClock();
    auto t0 = std::chrono::steady_clock::now();
    runtime_->Step(1.0f / StepsPerSecond);
    // Waiting inside the timed stretch makes the GPU's work count towards the longest frame.
    if (draw) platform_->WaitForGpu();
    longestFrame_ =
        std::max(longestFrame_, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    if (arrivalTimes_ > 1) MultiplyArrivals();
  }
  graphics.SetDrawEnabled(false);
}

void Session::DrawOnce() {
  auto& graphics = runtime_->Service<engine::Graphics>();
  graphics.SetDrawEnabled(true);
  // Draws the scene as it stands: neither the frame count nor the clock moves.
  graphics.DrawFrame();
  platform_->WaitForGpu();
  graphics.SetDrawEnabled(false);
}

double Session::TakeLongestFrame() {
  double longest = longestFrame_;
  longestFrame_ = 0;
  return longest;
}

// With arrivalTimes_ at 3, a new dog makes 2 extras owed. Those that Clone adds at once are taken
// off by the last loop; one that turns up a frame later is taken off by the first, so extras are
// not multiplied in their turn.
void Session::MultiplyArrivals() {
  const std::vector<dogpark::Dog*>& dogs = dogpark::DogManager::Instance().Dogs;
  // Kept sorted: with ten times the arrivals, searching the list once a dog outweighed the step.
  auto known = [this](const void* dog) {
    return std::binary_search(knownDogs_.begin(), knownDogs_.end(), dog, std::less<>());
  };
  std::vector<const void*> fresh;
  std::vector<std::string> arrived;
  for (dogpark::Dog* dog : dogs) {
    if (known(dog)) continue;
    fresh.push_back(dog);
    if (extrasOwed_ > 0)
      --extrasOwed_;  // an extra that took a frame to come
    else
      arrived.push_back(dog->ID);
  }
  // Goes through copied IDs and not dogs, because Clone may add to that list while the loop runs.
  for (const std::string& id : arrived)
    for (int k = 1; k < arrivalTimes_; ++k) {
      ++extrasOwed_;
      engine::Task<dogpark::Dog*> extra = dogpark::DogCloner::Clone(id, false);
    }
  for (dogpark::Dog* dog : dogs)  // extras that came at once
    if (!known(dog) && std::find(fresh.begin(), fresh.end(), dog) == fresh.end() && extrasOwed_ > 0)
      --extrasOwed_;
  // A dog that left makes the sizes differ, so its address is dropped from knownDogs_ and a later
  // dog placed there counts as new.
  if (fresh.empty() && dogs.size() == knownDogs_.size()) return;  // the same dogs
  knownDogs_.assign(dogs.begin(), dogs.end());
  std::sort(knownDogs_.begin(), knownDogs_.end(), std::less<>());
}

void Session::Down(int pointer, glm::vec2 at) {
  runtime_->Service<engine::Input>().Push({pointer, engine::PointerAction::Down, at});
}
void Session::Move(int pointer, glm::vec2 at) {
  runtime_->Service<engine::Input>().Push({pointer, engine::PointerAction::Move, at});
}
void Session::Up(int pointer, glm::vec2 at) {
  runtime_->Service<engine::Input>().Push({pointer, engine::PointerAction::Up, at});
}
void Session::Wheel(float steps, glm::vec2 at) {
  Move(0, at);  // the wheel goes to what is under the mouse
  runtime_->Service<engine::Input>().PushWheel(steps);
}
void Session::Back() { runtime_->Service<engine::Input>().PushKey(engine::Key::Back); }

// The clock jumps between going to the background and coming back, so the gap is there when the
// game returns. Negative minutes set it back. The jump is kept in awayTicks_, or the next frame's
// SyncClock would undo it.
void Session::Away(double minutes) {
  platform_->SetBackground(true);
  awayTicks_ += static_cast<int64_t>(std::llround(minutes * 60.0 * engine::TimeSpan::TicksPerSecond));
  SyncClock();
  platform_->SetBackground(false);
}

bool Session::Shot(const std::string& file, std::string& error, int& width, int& height) {
  Step(1, true);
  std::vector<uint8_t> rgba;
  if (!platform_->Renderer().ReadPixels(width, height, rgba)) {
    error = "the frame could not be read back";
    return false;
  }
  if (!platform::SavePng(file, width, height, rgba)) {
    error = "cannot write " + file;
    return false;
  }
  return true;
}

void Session::Quit() {
  // Both main and the destructor call this, and a failed boot may have no platform, so Shutdown is
  // called at most once.
  if (quit_ || !platform_) return;
  quit_ = true;
  platform_->Shutdown();
}

}  // namespace playtest
