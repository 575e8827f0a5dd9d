#pragma once
// The audio device when no sound can be heard: clips decode to their names and lengths,
// sources keep their state, a looping clip "plays" until stopped and a single play for the
// clip's length, so that the game behaves the same with and without speakers.
#include <chrono>
#include <vector>

#include "engine/device/audio.h"

namespace platform {

class SilentAudio : public engine::IAudioDevice {
 public:
  bool IsSilent() const override { return true; }
  std::shared_ptr<engine::AudioClip> Decode(const std::string& name, const std::string& bytes) override;
  int CreateSource(bool music) override;
  void Play(int source, const std::shared_ptr<engine::AudioClip>& clip, bool loop) override;
  void PlayOneShot(int, const std::shared_ptr<engine::AudioClip>&) override {}
  void Stop(int source) override;
  void SetVolume(int, float) override {}
  void SetMute(int, bool) override {}
  bool IsPlaying(int source) const override;
  void PauseAll(bool paused) override;

 private:
  using Clock = std::chrono::steady_clock;
  struct Source {
    bool playing = false;
    bool loop = false;
    Clock::time_point ends{};
  };
  Source* At(int source);
  std::vector<Source> sources_;
  Clock::time_point pausedAt_{};
  bool paused_ = false;
};

}  // namespace platform
