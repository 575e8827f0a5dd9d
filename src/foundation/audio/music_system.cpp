/*
 * Turns play, mute and volume requests into calls on three audio sources, and keeps the listeners
 * for effect mute changes. Awake must run first: it fills missing sources and records the default
 * volumes that the volume methods work from. A play request waits for its clip in a coroutine,
 * then checks that its targets still exist before using them. Mute and volume are separate, and
 * only mute is stored.
 */
#include "foundation/audio/music_system.h"

#include <algorithm>

#include "data/settings/player_prefs_system.h"
#include "foundation/assets/resource_station.h"

namespace dogpark {

// ---------------------------------------------------------------- MuteEvent

int MuteEvent::AddListener(Listener listener) {
  // Ids only count up and are not reused, so a stale id cannot remove a later listener.
  listeners_.emplace_back(nextId_, std::move(listener));
  return nextId_++;
}

void MuteEvent::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void MuteEvent::Invoke(bool muted) {
  // The copy also fixes who is called: a listener removed during the round still hears this one,
  // and one added during it waits for the next.
  auto listeners = listeners_;  // a listener may remove itself
  for (auto& [id, listener] : listeners)
    if (listener) listener(muted);
}

// ---------------------------------------------------------------- life

void MusicSystem::Awake() {
  Owner().DontDestroyOnLoad();
  // Only empty references are filled, so sources set in the scene are kept; the lines below use
  // all three without a test.
  for (auto* source : {&BGM, &Sound, &SoundLoop})
    if (!*source) *source = &Owner().Add<engine::AudioSource>();
  BGM->isMusic = true;
  DefaultBGMVolume = BGM->Volume();
  DefaultSoundVolume = Sound->Volume();
  BGM->SetMute(PlayerPrefsSystem::IsMuteBGM());
  Sound->SetMute(PlayerPrefsSystem::IsMuteSound());
  SoundLoop->SetMute(PlayerPrefsSystem::IsMuteSound());
}

// ---------------------------------------------------------------- music

void MusicSystem::PlayBGM(BGMName bgm, bool loop) {
  if (bgm == BGMName::None) return;
  PlayBGMAsync(this, bgm, loop);
}

engine::Task<void> MusicSystem::PlayBGMAsync(engine::Ref<MusicSystem> self, BGMName bgm, bool loop) {
  // A repeat of the current track neither reloads it nor applies loop.
  if (bgm == self->NowBGM) {
    if (self->BGM && !self->BGM->IsPlaying()) self->BGM->Play();
    co_return;
  }
  // Set before the wait, so a second request for the same track during the load takes the branch
  // above and does not load again.
  self->NowBGM = bgm;
  if (self->BGM) self->BGM->loop = loop;
  engine::Task<std::shared_ptr<engine::AudioClipAsset>> load =
      ResourceStation::LoadAsset<engine::AudioClipAsset>(eBundle::BGM, BGMFileName(bgm),
                                                         sFileExtension::Audio_mp3);
  std::shared_ptr<engine::AudioClipAsset> asset = co_await load;
  if (!self || !self->BGM) co_return;
  self->AudioClipBGMTemp = asset ? asset->clip : nullptr;
  engine::AudioSource& music = *self->BGM;
  if (self->AudioClipBGMTemp && music.clip != self->AudioClipBGMTemp) {
    music.clip = self->AudioClipBGMTemp;
    // A muted source gets the clip but stays stopped; SetBGMMute(false) starts it.
    if (!music.Mute()) music.Play();
  }
  self->AudioClipBGMTemp = nullptr;
}

void MusicSystem::SetBGMMute(bool mute) {
  if (!BGM) return;
  BGM->SetMute(mute);
  PlayerPrefsSystem::IsMuteBGM(BGM->Mute());
  if (!BGM->Mute() && !BGM->IsPlaying()) BGM->Play();
}

// ---------------------------------------------------------------- effects

engine::Task<std::shared_ptr<engine::AudioClip>> MusicSystem::LoadSound(SoundName sound) {
  engine::Task<std::shared_ptr<engine::AudioClipAsset>> load =
      ResourceStation::LoadAsset<engine::AudioClipAsset>(eBundle::Sound, SoundFileName(sound),
                                                         sFileExtension::Audio_wav);
  std::shared_ptr<engine::AudioClipAsset> asset = co_await load;
  co_return asset ? asset->clip : nullptr;
}

void MusicSystem::PlaySound(SoundName sound) {
  if (sound == SoundName::None) return;
  PlaySoundAsync(this, sound, nullptr, false);
}

void MusicSystem::PlaySound(SoundName sound, engine::AudioSource* audioSource) {
  if (sound == SoundName::None) return;
  PlaySoundAsync(this, sound, audioSource, true);
}

engine::Task<void> MusicSystem::PlaySoundAsync(engine::Ref<MusicSystem> self, SoundName sound,
                                               engine::Ref<engine::AudioSource> source, bool onGivenSource) {
  engine::Task<std::shared_ptr<engine::AudioClip>> load = LoadSound(sound);
  std::shared_ptr<engine::AudioClip> clip = co_await load;
  if (!self) co_return;
  auto& temp = onGivenSource ? self->AudioClipSoundWithAudioSourceTemp : self->AudioClipSoundTemp;
  temp = clip;
  // A given source that vanished during the load leaves target null and the effect unheard. The
  // flag tells this case from a request that named no source.
  engine::AudioSource* target = onGivenSource ? source.Get() : self->Sound.Get();
  if (clip && target) target->PlayOneShot(clip);
  temp = nullptr;
}

void MusicSystem::PlaySoundLoop(SoundName sound) {
  if (sound == SoundName::None || sound == SoundLoopNow) return;
  PlaySoundLoopAsync(this, sound);
}

engine::Task<void> MusicSystem::PlaySoundLoopAsync(engine::Ref<MusicSystem> self, SoundName sound) {
  engine::Task<std::shared_ptr<engine::AudioClip>> load = LoadSound(sound);
  std::shared_ptr<engine::AudioClip> clip = co_await load;
  if (!self || !self->SoundLoop) co_return;
  self->AudioClipSoundLoopTemp = clip;
  if (clip) {
    engine::AudioSource& looping = *self->SoundLoop;
    looping.loop = true;
    looping.clip = clip;
    looping.Play();
    // Recorded only once the loop has started, so after an empty clip the same effect can be
    // requested again.
    self->SoundLoopNow = sound;
  }
  self->AudioClipSoundLoopTemp = nullptr;
}

void MusicSystem::StopSoundLoop() {
  SoundLoopNow = SoundName::None;
  if (SoundLoop) SoundLoop->Stop();
}

void MusicSystem::SetSoundMute(bool mute) {
  for (auto* source : {&Sound, &SoundLoop})
    if (*source) (*source)->SetMute(mute);
  // Stored before the event, which reads its value back from the preferences.
  PlayerPrefsSystem::IsMuteSound(Sound ? Sound->Mute() : mute);
  MuteEvent.Invoke(PlayerPrefsSystem::IsMuteSound());
}

// ---------------------------------------------------------------- volumes

void MusicSystem::SetVolumeDown(bool isDown) {
  // Worked from the default, not the current volume, so repeated calls do not compound: 0.8 gives
  // 0.4 each time. False also ends a SetVolumeZero on both effect sources.
  float volume = isDown ? DefaultSoundVolume * 0.5f : DefaultSoundVolume;
  for (auto* source : {&Sound, &SoundLoop})
    if (*source) (*source)->SetVolume(volume);
}

void MusicSystem::SetVolumeZero(bool isZero) {
  if (BGM) BGM->SetVolume(isZero ? 0.0f : DefaultBGMVolume);
  for (auto* source : {&Sound, &SoundLoop})
    if (*source) (*source)->SetVolume(isZero ? 0.0f : DefaultSoundVolume);
}

void MusicSystem::SetSoundLoopVolumeZero(bool isZero) {
  if (SoundLoop) SoundLoop->SetVolume(isZero ? 0.0f : DefaultSoundVolume);
}

}  // namespace dogpark
