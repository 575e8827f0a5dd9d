/*
 * Drives a hold-to-repeat controller with hand-made pointer calls and fixed 10 ms frames, then
 * checks when it acted and how many sounds it made. The fixture's callback writes the runtime's
 * clock into a list at each accepted step, and its fake audio device counts one-shot plays. Tests
 * press, step the runtime, then compare the gaps between recorded times with the expected waits.
 * Pointer events go straight to the controller, so no canvas position or hit test takes part.
 */
#include "ui/widgets/auto_click.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "data/game_state_fixture.h"
#include "engine/device/devices.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "foundation/assets/asset_fixture.h"
#include "foundation/assets/resource_station.h"
#include "foundation/audio/music_system.h"

using namespace dogpark;

namespace {

class Clip : public engine::AudioClip {
 public:
  explicit Clip(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const override { return name_; }
  float LengthSeconds() const override { return 0.1f; }

 private:
  std::string name_;
};

// Counts the effects played.
class Speaker : public engine::IAudioDevice {
 public:
  // Raised by PlayOneShot alone; looping or music playback through Play leaves it unchanged.
  int played = 0;
  bool IsSilent() const override { return false; }
  std::shared_ptr<engine::AudioClip> Decode(const std::string& name, const std::string&) override {
    return std::make_shared<Clip>(name);
  }
  int CreateSource(bool) override { return sources++; }
  void Play(int, const std::shared_ptr<engine::AudioClip>&, bool) override {}
  void PlayOneShot(int, const std::shared_ptr<engine::AudioClip>&) override { ++played; }
  void Stop(int) override {}
  void SetVolume(int, float) override {}
  void SetMute(int, bool) override {}
  bool IsPlaying(int) const override { return false; }
  void PauseAll(bool) override {}
  int sources = 0;
};

// A button with a hold-to-repeat controller whose action notes the time of each step and
// refuses once `budget` steps were taken. Frames of 10 ms.
struct Hold : test_support::AssetFixture {
  static constexpr float Frame = 0.01f;
  Speaker speaker;
  test_support::MemorySettings settings;
  engine::Button* button = nullptr;
  std::unique_ptr<AutoClick> click;
  std::vector<double> acts;
  // Large enough that only a test which lowers it meets a refusal.
  int budget = 1000;

  Hold() {
    rt.Service<engine::Devices>().Set(nullptr, &settings, &speaker);
    auto asset = Asset<engine::AudioClipAsset>("Music/Sound/MoneyCost.wav");
    asset->clip = std::make_shared<Clip>("MoneyCost");
    Finish(ResourceStation::asyncPreLoadAllAsset<engine::AudioClipAsset>(eBundle::Sound));
    rt.RegisterScene("Game", [](engine::Scene&) {});
    rt.LoadScene("Game");
    MusicSystem::Instance();
    button = &engine::SceneObject::Create("Button").Add<engine::Button>();
    // A refused step sets `stop` and records nothing, so the list never grows past the budget.
    click = std::make_unique<AutoClick>(button, SoundName::MoneyCost, [this](bool& stop) {
      if (int(acts.size()) >= budget) {
        stop = true;
        return;
      }
      acts.push_back(rt.Time().time);
    });
    rt.Step(Frame);
  }
  // The controller goes first because its callback captures this fixture. The speaker is a member
  // and dies before the base that holds the runtime, so the device service must let go of it here.
  ~Hold() {
    click.reset();
    rt.Service<engine::Devices>().SetAudio(nullptr);
  }
  // Rounds to whole frames: 0.65 s becomes 65 steps.
  void Seconds(double s) {
    for (int i = 0, n = int(std::lround(s / Frame)); i < n; ++i) rt.Step(Frame);
  }
  // Step times relative to the press.
  std::vector<double> Since(double pressed) const {
    std::vector<double> out;
    for (double t : acts) out.push_back(t - pressed);
    return out;
  }
};

}  // namespace

// With the press at 0, steps are due at about 0.8, 1.2 and 1.4 s, so the 1.5 s run ends inside the
// every-frame stretch.
TEST(AutoClick, HoldActsAtPressThenAfterPointEightPointFourPointTwoThenEveryFrame) {
  Hold h;
  const double pressed = h.rt.Time().time;
  h.click->OnDown();
  h.Seconds(1.5);
  std::vector<double> at = h.Since(pressed);
  ASSERT_GE(at.size(), 4u);
  // The tight tolerance holds because the press acts inside OnDown, before another frame passes.
  EXPECT_NEAR(at[0], 0, 1e-9);
  // Each wait ends on the first frame at or after it: within a frame of the 0.8, 0.4, 0.2 s.
  const double waits[] = {0.8, 0.4, 0.2};
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(at[size_t(i + 1)] - at[size_t(i)], waits[i], 1.5 * Hold::Frame) << "wait " << i;
  // From 1.4 s on, one step a frame.
  const size_t before = h.acts.size();
  h.Seconds(0.1);
  EXPECT_EQ(h.acts.size() - before, 10u);
}

TEST(AutoClick, SoundAtPressFirstFourRepeatsThenEveryFifthAndNoneWhenRefused) {
  Hold h;
  h.budget = 1 + 12;  // the press and twelve repeats, then a refusal
  h.click->OnDown();
  // Repeat 2 falls at about 1.4 s and repeats 3 to 11 take the next nine frames, so the refusal
  // comes near 1.5 s, well within the run.
  h.Seconds(2);
  ASSERT_EQ(h.acts.size(), 13u);
  EXPECT_FALSE(h.click->IsRunning());
  // The press, repeats 0..3, then repeats 5 and 10.
  EXPECT_EQ(h.speaker.played, 1 + 4 + 2);
}

TEST(AutoClick, ReleaseEndsTheRepeatsAndATapActsOnce) {
  Hold h;
  h.click->OnDown();
  h.rt.Step(Hold::Frame);
  h.click->OnUp();
  // Runs past 0.8, 1.2 and 1.4 s, when a press still held would have repeated.
  h.Seconds(2);
  EXPECT_EQ(h.acts.size(), 1u);
  EXPECT_EQ(h.speaker.played, 1);
  EXPECT_FALSE(h.click->IsRunning());
}

TEST(AutoClick, LeavingPausesAndComingBackActsAtOnceThenHalvesFromPointFour) {
  Hold h;
  const double pressed = h.rt.Time().time;
  h.click->OnDown();
  h.Seconds(0.5);
  h.click->OnExit();
  h.Seconds(1.0);  // the 0.8 s step finds the pointer away
  EXPECT_EQ(h.acts.size(), 1u);
  h.click->OnEnter();
  const double back = h.rt.Time().time;
  // Covers the 0.4 and 0.2 s waits with five frames to spare for waits that end a frame late.
  h.Seconds(0.65);
  std::vector<double> at = h.Since(pressed);
  ASSERT_GE(at.size(), 4u);
  EXPECT_NEAR(at[1], back - pressed, 1.5 * Hold::Frame);
  EXPECT_NEAR(at[2] - at[1], 0.4, 1.5 * Hold::Frame);
  EXPECT_NEAR(at[3] - at[2], 0.2, 1.5 * Hold::Frame);
}

TEST(AutoClick, NewPressRestartsTheTimingAndForceStopEndsIt) {
  Hold h;
  h.click->OnDown();
  h.Seconds(0.3);
  h.click->OnUp();
  h.Seconds(0.2);  // the first routine still waits for its 0.8 s
  const double second = h.rt.Time().time;
  h.click->OnDown();
  h.Seconds(0.9);
  // The first press lies before `second`, so at[0] is negative, about -0.5.
  std::vector<double> at = h.Since(second);
  // A leftover first routine would add a step 0.3 s after the second press and make four; the
  // second's own next step is due only at 1.2 s.
  ASSERT_EQ(at.size(), 3u);  // one each press, and 0.8 s after the second
  EXPECT_NEAR(at[1], 0, 1e-9);
  EXPECT_NEAR(at[2], 0.8, 1.5 * Hold::Frame);

  // No OnUp comes first: the stop has to work while the button is still held.
  h.click->ForceAutoClickStop();
  EXPECT_FALSE(h.click->IsRunning());
  h.Seconds(1);
  EXPECT_EQ(h.acts.size(), 3u);
}
