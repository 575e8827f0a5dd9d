#pragma once
// An audio source on a scene object: a clip, volume, mute and loop, played through the
// device the platform installs (silent when there is none).
#include <memory>

#include "engine/device/audio.h"
#include "engine/scene/component.h"

namespace engine {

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
