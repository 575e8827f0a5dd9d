#pragma once
// MusicSystem: the game's music and sound effects, through three audio sources on its own
// object: one for music, one for one-shot effects (which may overlap) and one for a looping
// effect. Clips come through the asset loader, normally from the preloaded cache. The
// player's mute choices are device settings, read when the component is made and written
// only by SetBGMMute and SetSoundMute. The object is kept across scene loads.
//
// Requests are fire-and-forget: each plays when its own clip is ready, a clip that loads
// empty is not played, and a failed load is logged and changes nothing else.
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/task.h"
#include "foundation/audio/sound_names.h"
#include "foundation/singleton.h"

namespace dogpark {

// Raised with the stored effect mute whenever it is set; the scene adds the listeners.
class MuteEvent {
 public:
  using Listener = std::function<void(bool)>;
  // Returns an id for RemoveListener.
  int AddListener(Listener listener);
  void RemoveListener(int id);
  void RemoveAllListeners() { listeners_.clear(); }
  void Invoke(bool muted);

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 1;
};

class MusicSystem : public SingletonMono<MusicSystem> {
 public:
  // Set in the scene, or added to this object when it is made.
  engine::Ref<engine::AudioSource> BGM, Sound, SoundLoop;
  float DefaultBGMVolume = 1;
  float DefaultSoundVolume = 1;    // the looping source goes back to this too
  BGMName NowBGM = BGMName::None;  // the track last requested
  dogpark::MuteEvent MuteEvent;
  // The clip each kind of request has loaded, while that request runs.
  std::shared_ptr<engine::AudioClip> AudioClipBGMTemp, AudioClipSoundTemp, AudioClipSoundWithAudioSourceTemp,
      AudioClipSoundLoopTemp;
  SoundName SoundLoopNow = SoundName::None;

  // A track already requested is only started again if it stopped; otherwise it is loaded
  // and started unless the music is muted. None does nothing.
  void PlayBGM(BGMName bgm, bool loop);
  // Once on the effect source; a muted source plays it silently. None does nothing.
  void PlaySound(SoundName sound);
  void PlaySound(SoundName sound, engine::AudioSource* audioSource);
  // Loops on the looping source unless that effect already loops. None does nothing.
  void PlaySoundLoop(SoundName sound);
  void StopSoundLoop();
  // Stores the music source's mute; unmuted and stopped, the music starts.
  void SetBGMMute(bool mute);
  // Both effect sources; stores the mute and raises MuteEvent with the stored value.
  void SetSoundMute(bool mute);
  // Effects at half their default volume while a popup is shown. Not counted: one false
  // restores the default.
  void SetVolumeDown(bool isDown);
  void SetVolumeZero(bool isZero);
  void SetSoundLoopVolumeZero(bool isZero);
  void WaitInitializing() {}

  void Awake() override;

 private:
  static engine::Task<void> PlayBGMAsync(engine::Ref<MusicSystem> self, BGMName bgm, bool loop);
  static engine::Task<void> PlaySoundAsync(engine::Ref<MusicSystem> self, SoundName sound,
                                           engine::Ref<engine::AudioSource> source, bool onGivenSource);
  static engine::Task<void> PlaySoundLoopAsync(engine::Ref<MusicSystem> self, SoundName sound);
  static engine::Task<std::shared_ptr<engine::AudioClip>> LoadSound(SoundName sound);
};

}  // namespace dogpark
