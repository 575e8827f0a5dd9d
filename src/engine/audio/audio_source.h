#pragma once
// An audio source on a scene object: a clip, volume, mute and loop, played through the
// device the platform installs (silent when there is none).
#include <memory>

#include "engine/assets/asset_store.h"
#include "engine/device/audio.h"
#include "engine/scene/component.h"

namespace engine {

// The clip as an asset of the store (".wav", ".mp3").
class AudioClipAsset : public Asset {
 public:
  std::shared_ptr<AudioClip> clip;
};

// Holds the device for the run; without one every source is silent.
class Audio {
 public:
  void SetDevice(IAudioDevice* device) { device_ = device; }
  IAudioDevice* Device() const { return device_; }

 private:
  IAudioDevice* device_ = nullptr;
};

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool isMusic = false;  // set before the first play: music and effects mix separately

  float Volume() const { return volume_; }
  void SetVolume(float v);
  bool Mute() const { return mute_; }
  void SetMute(bool m);

  void Play();
  void Stop();
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot);
  bool IsPlaying() const;

  void OnDestroy() override;

 private:
  int Channel();
  int channel_ = -1;
  float volume_ = 1;
  bool mute_ = false;
};

}  // namespace engine
