/*
 * Locates the asset folder, turns picture bytes into straight RGBA and back through SDL, and gives
 * the asset store its decoders. SetUpAssetStore wraps DecodeImage in the disk cache, so
 * DecodeImage runs when the cache has no answer. Sounds skip that cache and go to the audio device
 * through one loader shared by both extensions.
 */
#include "platform/assets/asset_setup.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include <fmt/format.h>
#include <stdexcept>

#include "engine/core/log.h"
#include "platform/assets/picture_cache.h"

namespace platform {
namespace fs = std::filesystem;

std::string FindAssetRoot(std::vector<std::string>* tried) {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  fs::path exeDir = fs::path(base).lexically_normal();
  SDL_free(base);
  // A path like "/game/build/" has no filename, and its parent is "/game/build". Without this step
  // the second candidate below would repeat the first instead of reaching "/game/assets".
  if (!exeDir.has_filename()) exeDir = exeDir.parent_path();  // SDL's path ends with a slash
  for (const fs::path& candidate : {exeDir / "assets", exeDir.parent_path() / "assets"}) {
    if (tried) tried->push_back(candidate.string());
    // The error_code form makes a missing or unreadable candidate count as "no" instead of
    // throwing.
    std::error_code ec;
    if (fs::is_directory(candidate, ec)) return candidate.string();
  }
  return {};
}

engine::Image DecodeImage(const std::string& bytes, const std::string& extension, int width, int height) {
  // The stream reads straight from bytes without copying them, and the image loaders leave it
  // open, so both branches below close it here.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) throw std::runtime_error(SDL_GetError());
  SDL_Surface* loaded = nullptr;
  if (extension == ".svg")
    loaded = IMG_LoadSizedSVG_RW(rw, width, height);
  else if (extension == ".png")
    loaded = IMG_LoadPNG_RW(rw);
  else {
    SDL_RWclose(rw);
    throw std::runtime_error("pictures must be .svg or .png, not " + extension);
  }
  SDL_RWclose(rw);
  if (!loaded) throw std::runtime_error(std::string("not a picture: ") + IMG_GetError());
  // ABGR8888 is R, G, B, A in memory order on every byte order SDL runs on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) throw std::runtime_error(SDL_GetError());
  engine::Image image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // SDL may pad rows, so the source advances by pitch while the target advances by width * 4,
    // which packs the rows tightly.
    auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    std::copy(row, row + rgba->w * 4, image.rgba.begin() + static_cast<ptrdiff_t>(y) * rgba->w * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

bool SavePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  // A buffer longer than width * height * 4 is accepted and its tail ignored; a shorter one would
  // let SDL read past the end.
  if (width <= 0 || height <= 0 ||
      rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    engine::Log::Error("png {0}: no picture to write", path);
    return false;
  }
  // The surface borrows the caller's pixels: saving just reads them, and SDL_FreeSurface leaves
  // them alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height,
                                                            32, width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) {
    engine::Log::Error("png {0}: {1}", path, SDL_GetError());
    return false;
  }
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) engine::Log::Error("png {0}: {1}", path, IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

void SetUpAssetStore(engine::AssetStore& store, const std::string& root, engine::IAudioDevice& audio) {
  store.SetRoot(root);
  const SDL_version* image = IMG_Linked_Version();
  // A whole set of the game's pictures is about 23 MB: room for it and a changed one.
  PrunePictureCache(DefaultPictureCacheFolder(), uintmax_t(64) << 20);
  // The version is that of the library loaded at run time, so replacing SDL_image changes the
  // cache keys without a rebuild.
  store.SetImageDecoder(
      CachedDecoder(DecodeImage, DefaultPictureCacheFolder(),
                    fmt::format("SDL_image {0}.{1}.{2}", image->major, image->minor, image->patch)));
  auto loadSound = [&audio](const std::string& address, std::string bytes) -> std::shared_ptr<engine::Asset> {
    auto asset = std::make_shared<engine::AudioClipAsset>();
    // The clip is named by the file's stem: "sounds/bark.wav" becomes "bark".
    asset->clip = audio.Decode(fs::path(address).stem().string(), bytes);
    return asset;
  };
  store.RegisterLoader(".wav", loadSound);
  store.RegisterLoader(".mp3", loadSound);
}

}  // namespace platform
