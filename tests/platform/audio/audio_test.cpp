#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "platform/audio/audio_factory.h"
#include "platform/audio/mixer_audio.h"
#include "platform/audio/silent_audio.h"

namespace {

// A mono 16-bit WAV of a soft tone.
std::string Wav(float seconds, int rate = 22050) {
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  uint32_t samples = uint32_t(seconds * float(rate));
  std::string data;
  for (uint32_t i = 0; i < samples; ++i) data += u16(uint16_t(int16_t(3000 * std::sin(float(i) * 0.06f))));
  return "RIFF" + u32(36 + uint32_t(data.size())) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) +
         u32(uint32_t(rate)) + u32(uint32_t(rate) * 2) + u16(2) + u16(16) + "data" +
         u32(uint32_t(data.size())) + data;
}

// MPEG-1 layer III frames of silence at 128 kbit/s, 44.1 kHz, mono: a header and 413 zero
// bytes each (empty side information decodes to nothing heard).
std::string SilentMp3(int frames) {
  std::string out;
  for (int i = 0; i < frames; ++i) {
    out += std::string{char(0xFF), char(0xFB), char(0x90), char(0xC4)};
    out += std::string(413, '\0');
  }
  return out;
}

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_.empty())
      unsetenv(name_);
    else
      setenv(name_, old_.c_str(), 1);
  }

 private:
  const char* name_;
  std::string old_;
};

}  // namespace

TEST(Audio, WavLengthComesFromItsHeader) {
  EXPECT_NEAR(platform::WavLengthSeconds(Wav(0.5f)), 0.5f, 1e-3f);
  EXPECT_NEAR(platform::WavLengthSeconds(Wav(0.25f, 44100)), 0.25f, 1e-3f);
  EXPECT_EQ(platform::WavLengthSeconds("RIFF...."), 0);
  EXPECT_EQ(platform::WavLengthSeconds(SilentMp3(3)), 0);
}

TEST(Audio, TheMixerDecodesWavAndMp3AndPlaysSources) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  std::string error;
  auto audio = platform::MixerAudio::Open(error);
  ASSERT_TRUE(audio) << error;
  auto tone = audio->Decode("ButtonYes", Wav(0.5f));
  EXPECT_EQ(tone->Name(), "ButtonYes");
  EXPECT_NEAR(tone->LengthSeconds(), 0.5f, 0.01f);
  auto music = audio->Decode("BGM", SilentMp3(20));
  EXPECT_GT(music->LengthSeconds(), 0.3f);
  EXPECT_THROW(audio->Decode("Broken", "not a sound at all"), std::runtime_error);

  int bgm = audio->CreateSource(true);
  int sound = audio->CreateSource(false);
  audio->Play(bgm, music, true);
  EXPECT_TRUE(audio->IsPlaying(bgm));
  audio->SetMute(bgm, true);  // muted music goes on, unheard
  EXPECT_TRUE(audio->IsPlaying(bgm));
  for (int i = 0; i < 40; ++i) audio->PlayOneShot(sound, tone);  // more than the channels at first
  EXPECT_FALSE(audio->IsPlaying(sound)) << "one-shots do not occupy the source's own channel";
  audio->Stop(bgm);
  EXPECT_FALSE(audio->IsPlaying(bgm));
}

TEST(Audio, WithoutASoundDeviceTheGameRunsSilentAndSaysSoOnce) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  int lines = 0;
  int sink = engine::Log::AddSink([&](engine::LogLevel, const std::string& line) {
    if (line.find("audio") != std::string::npos) ++lines;
  });
  auto audio = platform::CreateAudioDevice(true);
  engine::Log::RemoveSink(sink);
  EXPECT_TRUE(audio->IsSilent());
  EXPECT_EQ(lines, 1);

  auto clip = audio->Decode("BGM", Wav(0.2f));
  EXPECT_NEAR(clip->LengthSeconds(), 0.2f, 1e-3f);
  int bgm = audio->CreateSource(true);
  audio->Play(bgm, clip, true);
  audio->SetVolume(bgm, 0.5f);
  audio->PauseAll(true);
  EXPECT_TRUE(audio->IsPlaying(bgm));
  audio->PauseAll(false);
  audio->Stop(bgm);
  EXPECT_FALSE(audio->IsPlaying(bgm));
  audio->Play(bgm, audio->Decode("Empty", Wav(0.0f)), false);
  EXPECT_FALSE(audio->IsPlaying(bgm)) << "a clip of no length is over at once";
  // What the mixer would refuse, silence refuses too, so that the file is named without sound.
  EXPECT_NO_THROW(audio->Decode("BGM", SilentMp3(2)));
  EXPECT_THROW(audio->Decode("Broken", "not a sound at all"), std::runtime_error);
  EXPECT_THROW(audio->Decode("Cut", Wav(0.5f).substr(0, 30)), std::runtime_error);
}
