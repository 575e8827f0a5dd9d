#pragma once
// Sound through SDL_mixer. Every clip is decoded whole into memory (the music too: it is a
// single short loop). Each source gets a channel of its own for Play; one-shots take any
// free channel and remember their source, so that volume, mute and Stop reach them while
// they sound. A muted source still plays, at volume zero.
#include <memory>
#include <string>
#include <vector>

#include "engine/device/audio.h"

namespace platform {

class MixerAudio : public engine::IAudioDevice {
 public:
  // Null, with the reason, when no sound device opens.
  static std::unique_ptr<MixerAudio> Open(std::string& error);
  ~MixerAudio() override;

  bool IsSilent() const override { return false; }
  std::shared_ptr<engine::AudioClip> Decode(const std::string& name, const std::string& bytes) override;
  int CreateSource(bool music) override;
  void Play(int source, const std::shared_ptr<engine::AudioClip>& clip, bool loop) override;
  void PlayOneShot(int source, const std::shared_ptr<engine::AudioClip>& clip) override;
  void Stop(int source) override;
  void SetVolume(int source, float volume01) override;
  void SetMute(int source, bool mute) override;
  bool IsPlaying(int source) const override;
  void PauseAll(bool paused) override;

 private:
  struct Source {
    int channel = -1;  // its own channel, for Play
    float volume = 1;
    bool mute = false;
  };
  struct Channel {
    int source = -1;
    std::shared_ptr<engine::AudioClip> clip;  // kept alive while it may sound
  };
  MixerAudio() = default;
  Source* At(int source);
  int Volume(const Source& s) const;
  void ApplyVolume(int source);
  int FreeChannel();
  void Start(int channel, int source, const std::shared_ptr<engine::AudioClip>& clip, int loops);

  std::vector<Source> sources_;
  std::vector<Channel> channels_;
  int reserved_ = 0;  // channels 0..reserved_-1 belong to sources
};

}  // namespace platform
