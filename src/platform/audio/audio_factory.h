#pragma once
// Opens the sound device through SDL_mixer, or, when there is none (or sound is not
// wanted), a silent device that accepts every call and says once in the log why nothing
// is heard. Never fails.
#include <memory>

#include "engine/device/audio.h"

namespace platform {

std::unique_ptr<engine::IAudioDevice> CreateAudioDevice(bool wantSound);

// Seconds of sound in a WAV file's bytes, or 0 when they are not a WAV file.
float WavLengthSeconds(const std::string& bytes);
// Whether the bytes start as a sound the mixer reads: a WAV file with its data, or MP3 (a
// tag or a frame header). The silent device refuses the rest, as the mixer would.
bool LooksLikeSound(const std::string& bytes);

}  // namespace platform
