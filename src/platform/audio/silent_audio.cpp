/*
 * Stands in for a sound device by keeping time. Play notes when the clip would end, IsPlaying
 * compares that moment with the clock, and PauseAll moves the ends by the time spent paused.
 * Decode keeps a clip's name and length but no samples.
 */
#include "platform/audio/silent_audio.h"

#include "platform/audio/audio_factory.h"

#include <stdexcept>

namespace platform {
namespace {

class SilentClip : public engine::AudioClip {
 public:
  SilentClip(std::string name, float seconds) : name_(std::move(name)), seconds_(seconds) {}
  const std::string& Name() const override { return name_; }
  float LengthSeconds() const override { return seconds_; }

 private:
  std::string name_;
  float seconds_;
};

}  // namespace

std::shared_ptr<engine::AudioClip> SilentAudio::Decode(const std::string& name, const std::string& bytes) {
  // Refused as the mixer refuses it, so that a broken sound shows without a sound device too.
  if (!LooksLikeSound(bytes)) throw std::runtime_error("not a sound: neither WAV data nor MP3");
  return std::make_shared<SilentClip>(name, WavLengthSeconds(bytes));
}

int SilentAudio::CreateSource(bool) {
  sources_.emplace_back();
  // The id is the index in sources_, as with the mixer.
  return static_cast<int>(sources_.size()) - 1;
}

SilentAudio::Source* SilentAudio::At(int source) {
  return source >= 0 && source < static_cast<int>(sources_.size()) ? &sources_[source] : nullptr;
}

void SilentAudio::Play(int source, const std::shared_ptr<engine::AudioClip>& clip, bool loop) {
  Source* s = At(source);
  if (!s || !clip) return;
  s->playing = true;
  s->loop = loop;
  // The length is in float seconds and the clock counts whole ticks, so the conversion must be
  // explicit. Playing again overwrites the end, which restarts the clip.
  s->ends = Clock::now() +
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(clip->LengthSeconds()));
}

void SilentAudio::Stop(int source) {
  if (Source* s = At(source)) s->playing = false;
}

bool SilentAudio::IsPlaying(int source) const {
  if (source < 0 || source >= static_cast<int>(sources_.size())) return false;
  const Source& s = sources_[source];
  if (!s.playing) return false;
  // playing stays true after a single play runs out; the end time alone tells. During a pause
  // nothing runs out, because the ends are moved on resume.
  return s.loop || paused_ || Clock::now() < s.ends;
}

void SilentAudio::PauseAll(bool paused) {
  // A repeated pause would overwrite pausedAt_ and lose the time already spent away; a repeated
  // resume would add it twice.
  if (paused == paused_) return;
  paused_ = paused;
  if (paused) {
    pausedAt_ = Clock::now();
    return;
  }
  // Time in the background does not use up a clip.
  auto away = Clock::now() - pausedAt_;
  // A clip with 3 seconds left, paused for 60, gets an end 60 seconds later and still has 3 left.
  for (Source& s : sources_) s.ends += away;
}

}  // namespace platform
