#pragma once
// Ties the asset store to the platform: where the files are, and the decoders that need
// SDL (pictures through SDL_image, sounds through the audio device).
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/device/audio.h"
#include "engine/graphics/sprite.h"

namespace platform {

// The "assets" folder of the game, found from the executable's own folder (not the working
// directory): beside it, or one level up (build/dogpark finds ./assets of the project).
// Empty when neither exists; `tried` lists the folders looked at.
std::string FindAssetRoot(std::vector<std::string>* tried = nullptr);

// Decodes ".svg" (at the requested size: width and height, or one of them with the other 0
// to keep the picture's proportions, or both 0 for its own size) and ".png" (its own
// size) into straight RGBA. Throws with the reason when the bytes are no such picture.
engine::Image DecodeImage(const std::string& bytes, const std::string& extension, int width, int height);

// Writes rows-from-the-top RGBA as a PNG file. False, with SDL's reason logged, on failure.
bool SavePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

// Sets the root, the image decoder (keeping what it draws in the user's cache folder) and loaders that turn
// ".wav" and ".mp3" files into AudioClipAsset through the audio device (which must outlive the store's use of
// them).
void SetUpAssetStore(engine::AssetStore& store, const std::string& root, engine::IAudioDevice& audio);

}  // namespace platform
