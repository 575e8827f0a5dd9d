/*
 * Plays clips through SDL_mixer with two tables. sources_ holds each source's volume, mute and own
 * channel; channels_ matches the mixer's channels index for index and records which source and
 * clip each was last given. CreateSource claims channels from the front, and FreeChannel looks
 * behind them for one-shots. Play and PlayOneShot both end in Start, while volume, mute and Stop
 * find their channels through the recorded source.
 */
#include "platform/audio/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {
namespace {

constexpr int SampleRate = 44100;
constexpr int StartChannels = 16;
constexpr int MaxChannels = 64;  // a busy park rings many coins at once; more are dropped

// Owns the chunk and frees it with the last shared pointer to the clip, which is why Channel holds
// such a pointer.
class MixerClip : public engine::AudioClip {
 public:
  MixerClip(std::string name, Mix_Chunk* chunk, float seconds)
      : name_(std::move(name)), chunk_(chunk), seconds_(seconds) {}
  ~MixerClip() override { Mix_FreeChunk(chunk_); }
  const std::string& Name() const override { return name_; }
  float LengthSeconds() const override { return seconds_; }
  Mix_Chunk* Chunk() const { return chunk_; }

 private:
  std::string name_;
  Mix_Chunk* chunk_;
  float seconds_;
};

}  // namespace

// On failure, undoes the steps already taken, so the caller can go on with another device.
std::unique_ptr<MixerAudio> MixerAudio::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The constructor is private, so std::make_unique cannot call it.
  std::unique_ptr<MixerAudio> audio(new MixerAudio());
  // Sized by what the mixer granted, which may differ from the request.
  audio->channels_.resize(static_cast<size_t>(Mix_AllocateChannels(StartChannels)));
  return audio;
}

MixerAudio::~MixerAudio() {
  Mix_HaltChannel(-1);
  // Drops the clips while the mixer is still open, so chunks held by nothing else are freed before
  // Mix_CloseAudio.
  channels_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<engine::AudioClip> MixerAudio::Decode(const std::string& name, const std::string& bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 hands the stream to the mixer, which closes it on failure too.
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) throw std::runtime_error(std::string("not a sound: ") + Mix_GetError());
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // Loading converts the chunk to the output format, so its length follows from that format and
  // not from the file's. At 44100 Hz, stereo, 16 bits, a second takes 176400 bytes, and 352800
  // bytes last 2 seconds.
  Mix_QuerySpec(&frequency, &format, &channels);
  float bytesPerSecond = float(frequency) * float(channels) * float(SDL_AUDIO_BITSIZE(format) / 8);
  float seconds = bytesPerSecond > 0 ? float(chunk->alen) / bytesPerSecond : 0;
  return std::make_shared<MixerClip>(name, chunk, seconds);
}

int MixerAudio::CreateSource(bool) {
  // The first channels are kept for the sources' own plays; one-shots never take them.
  Source s;
  s.channel = reserved_++;
  // Keeps at least four channels beyond the reserved ones for one-shots. With 16 channels, the
  // thirteenth source makes 13 + 4 = 17, so the mixer is asked for 24.
  if (reserved_ + 4 > static_cast<int>(channels_.size()))
    channels_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(channels_.size()) + 8)));
  Mix_ReserveChannels(reserved_);
  sources_.push_back(s);
  // The id is the index in sources_. Sources are not removed, so ids stay valid for the device's
  // life.
  int id = static_cast<int>(sources_.size()) - 1;
  channels_[static_cast<size_t>(s.channel)].source = id;
  return id;
}

// Null for an unknown id, which turns the public calls into no-ops. The pointer holds until
// CreateSource next grows the vector.
MixerAudio::Source* MixerAudio::At(int source) {
  return source >= 0 && source < static_cast<int>(sources_.size()) ? &sources_[static_cast<size_t>(source)]
                                                                   : nullptr;
}

// Maps 0..1 to 0..MIX_MAX_VOLUME, so 0.5 becomes 64 of 128. Mute leaves the stored volume alone,
// so unmuting brings it back.
int MixerAudio::Volume(const Source& s) const {
  if (s.mute) return 0;
  return static_cast<int>(std::lround(std::clamp(s.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Expects a valid channel and source, which both callers check. A clip made by another kind of
// device fails the cast and is ignored.
void MixerAudio::Start(int channel, int source, const std::shared_ptr<engine::AudioClip>& clip, int loops) {
  auto* mixerClip = dynamic_cast<MixerClip*>(clip.get());
  if (!mixerClip) return;
  Channel& c = channels_[static_cast<size_t>(channel)];
  c.source = source;
  c.clip = clip;
  // The volume is set before the sound starts, so no sample is heard too loud.
  Mix_Volume(channel, Volume(sources_[static_cast<size_t>(source)]));
  Mix_PlayChannel(channel, mixerClip->Chunk(), loops);
}

void MixerAudio::Play(int source, const std::shared_ptr<engine::AudioClip>& clip, bool loop) {
  Source* s = At(source);
  if (!s || !clip) return;
  // The mixer counts repeats: -1 repeats without end, 0 plays once.
  Start(s->channel, source, clip, loop ? -1 : 0);
}

int MixerAudio::FreeChannel() {
  for (int c = reserved_; c < static_cast<int>(channels_.size()); ++c)
    if (!Mix_Playing(c)) return c;
  // At the limit a one-shot is dropped rather than cutting off a sound already playing.
  if (static_cast<int>(channels_.size()) >= MaxChannels) return -1;
  int first = static_cast<int>(channels_.size());
  channels_.resize(static_cast<size_t>(Mix_AllocateChannels(first + 8)));
  // The mixer may grant fewer channels than asked, so the new index is checked before use.
  return first < static_cast<int>(channels_.size()) ? first : -1;
}

void MixerAudio::PlayOneShot(int source, const std::shared_ptr<engine::AudioClip>& clip) {
  if (!At(source) || !clip) return;
  int channel = FreeChannel();
  if (channel >= 0) Start(channel, source, clip, 0);
}

void MixerAudio::Stop(int source) {
  // Searches all channels because the source's one-shots may sit on any of the shared ones.
  for (size_t c = 0; c < channels_.size(); ++c)
    if (channels_[c].source == source) Mix_HaltChannel(static_cast<int>(c));
}

void MixerAudio::ApplyVolume(int source) {
  int volume = Volume(sources_[static_cast<size_t>(source)]);
  for (size_t c = 0; c < channels_.size(); ++c)
    if (channels_[c].source == source) Mix_Volume(static_cast<int>(c), volume);
}

void MixerAudio::SetVolume(int source, float volume01) {
  if (Source* s = At(source)) {
    s->volume = volume01;
    ApplyVolume(source);
  }
}

void MixerAudio::SetMute(int source, bool mute) {
  if (Source* s = At(source)) {
    s->mute = mute;
    ApplyVolume(source);
  }
}

bool MixerAudio::IsPlaying(int source) const {
  if (source < 0 || source >= static_cast<int>(sources_.size())) return false;
  // Asks about the source's own channel, so one-shots do not count. A paused channel still counts
  // as playing.
  return Mix_Playing(sources_[static_cast<size_t>(source)].channel) != 0;
}

void MixerAudio::PauseAll(bool paused) {
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

}  // namespace platform
