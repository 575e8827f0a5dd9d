#pragma once
// Audio as the game sees it: clips loaded by the asset store, and sources that play them.
// With no audio device everything here is silent and still succeeds.
#include <memory>
#include <string>

#include "engine/assets/asset_store.h"

namespace engine {

class AudioClip {
 public:
  virtual ~AudioClip() = default;
  virtual const std::string& Name() const = 0;
  virtual float LengthSeconds() const = 0;
};

// What the asset store holds for a ".wav" or ".mp3" address.
class AudioClipAsset : public Asset {
 public:
  std::shared_ptr<AudioClip> clip;
};

class IAudioDevice {
 public:
  virtual ~IAudioDevice() = default;
  virtual bool IsSilent() const = 0;  // no device: nothing is heard
  // Decodes a .wav or .mp3 file's bytes; throws when they are not a sound.
  virtual std::shared_ptr<AudioClip> Decode(const std::string& name, const std::string& bytes) = 0;
  // A channel that plays one clip at a time (music) or overlapping effects.
  virtual int CreateSource(bool music) = 0;
  virtual void Play(int source, const std::shared_ptr<AudioClip>& clip, bool loop) = 0;
  virtual void PlayOneShot(int source, const std::shared_ptr<AudioClip>& clip) = 0;
  virtual void Stop(int source) = 0;
  virtual void SetVolume(int source, float volume01) = 0;
  virtual void SetMute(int source, bool mute) = 0;
  virtual bool IsPlaying(int source) const = 0;
  // Everything stops where it is while the app is in the background.
  virtual void PauseAll(bool paused) = 0;
};

}  // namespace engine
