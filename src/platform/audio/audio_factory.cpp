/*
 * Picks the audio device, falling back to the silent one, and inspects sound bytes without
 * decoding them. SilentAudio uses the two byte readers in place of a real decoder: LooksLikeSound
 * to refuse bad data and WavLengthSeconds to time its clips.
 */
#include "platform/audio/audio_factory.h"

#include <cstdint>
#include <cstring>

#include "engine/core/log.h"
#include "platform/audio/mixer_audio.h"
#include "platform/audio/silent_audio.h"

namespace platform {

std::unique_ptr<engine::IAudioDevice> CreateAudioDevice(bool wantSound) {
  if (!wantSound) return std::make_unique<SilentAudio>();
  std::string error;
  if (auto mixer = MixerAudio::Open(error)) return mixer;
  engine::Log::Info("audio: no sound device ({0}); the game runs silent", error);
  return std::make_unique<SilentAudio>();
}

float WavLengthSeconds(const std::string& bytes) {
  // Reads four bytes as little-endian, highest first: 44 AC 00 00 gives 44100. The caller must
  // have checked that they exist.
  auto u32 = [&](size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
      v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return v;
  };
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return 0;
  uint32_t byteRate = 0;
  // Walks the chunks: "fmt " gives the byte rate, "data" the size of the sound.
  for (size_t at = 12; at + 8 <= bytes.size();) {
    uint32_t size = u32(at + 4);
    // The byte rate lies 8 bytes into the chunk's body, after its 8-byte header, hence offset 16
    // and an end at 20.
    if (bytes.compare(at, 4, "fmt ") == 0 && at + 20 <= bytes.size()) byteRate = u32(at + 16);
    if (bytes.compare(at, 4, "data") == 0) return byteRate ? float(size) / float(byteRate) : 0;
    at += 8 + size + (size & 1);
  }
  return 0;
}

bool LooksLikeSound(const std::string& bytes) {
  if (bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0) {
    for (size_t at = 12; at + 8 <= bytes.size();) {
      if (bytes.compare(at, 4, "data") == 0) return true;
      uint32_t size = 0;
      for (int i = 3; i >= 0; --i) size = (size << 8) | static_cast<unsigned char>(bytes[at + 4 + size_t(i)]);
      // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
      at += 8 + size_t(size) + (size & 1);
    }
    return false;
  }
  if (bytes.compare(0, 3, "ID3") == 0) return true;
  // An MP3 frame starts with eleven set bits: FF FB passes, since FB & E0 is E0.
  return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
         (static_cast<unsigned char>(bytes[1]) & 0xE0) == 0xE0;
}

}  // namespace platform
