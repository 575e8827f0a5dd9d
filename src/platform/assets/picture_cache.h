#pragma once
// Decoded pictures kept on disk between runs. Drawing the vector art is most of what the
// start-up waits for, and the art only changes with the game's files: each picture is kept
// as raw straight RGBA in a file named after a hash of its bytes, its requested size and
// the decoder's version, so a changed file or a new decoder simply misses. A missing,
// short or damaged cache file is decoded again; a folder that cannot be written only costs
// the saving.
#include <cstdint>
#include <string>

#include "engine/assets/asset_store.h"

namespace platform {

// The user's cache folder for decoded pictures ($XDG_CACHE_HOME, else ~/.cache); empty
// when neither is known.
std::string DefaultPictureCacheFolder();

// A decoder that answers from folder when it can, and otherwise asks decode and keeps the
// result there. version names the decoder, so that another rasteriser never reuses its files.
engine::AssetStore::ImageDecoder CachedDecoder(engine::AssetStore::ImageDecoder decode, std::string folder,
                                               std::string version);

// Every changed picture leaves its old file behind: keeps the most recently used pictures up
// to keepBytes (a hit counts as a use) and removes the rest, and temporaries that a writer
// left more than an hour ago. Files of other kinds are left alone.
void PrunePictureCache(const std::string& folder, uintmax_t keepBytes);

}  // namespace platform
