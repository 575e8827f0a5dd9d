#pragma once
// The asset groups of the game and the folders of the asset store they live in.
//
// Folders nest: "Prefab/Game/" holds the Dog, Training, LockTraining, Coach and FlyingDisk
// folders, so preloading Game caches their templates a second time under its own key; the
// four sprite-atlas groups share one folder, so each caches every atlas under its own key.
#include <string>
#include <utility>
#include <vector>

namespace dogpark {

enum class eBundle {
  Game = 0,
  Dog = 1,
  Training = 2,
  LockTraining = 3,
  Coach = 4,
  FlyingDisk = 5,
  UI = 6,
  Page = 7,
  Element = 8,
  Particle = 9,
  VillainUI = 10,
  IconSpriteAtlas = 11,
  ActorSpriteAtlas = 12,
  TrainingIconSpriteAtlas = 13,
  DogIconSpriteAtlas = 14,
  Table = 15,
  ScriptableObject = 16,
  BGM = 17,
  Sound = 18,
  Font = 19,
  TMFont = 20,
  Tutorial = 21,
};

// The member's name ("Game", "IconSpriteAtlas"): the first half of every cache key.
const char* BundleName(eBundle bundle);

// The file extensions the game passes.
struct sFileExtension {
  static constexpr const char* Prefab = ".prefab";
  static constexpr const char* Json = ".json";
  static constexpr const char* PNG = ".png";
  static constexpr const char* JPG = ".jpg";
  static constexpr const char* SrpiteAtlas = ".spriteatlas";
  static constexpr const char* Audio_wav = ".wav";
  static constexpr const char* Audio_mp3 = ".mp3";
  static constexpr const char* Material = ".mat";
  static constexpr const char* Font = ".ttf";
  static constexpr const char* Asset = ".asset";
};

// Every address of the asset store is already relative to the asset folder, so the root
// that group folders hang from is empty.
inline constexpr const char* AssetRootPath = "";

// Group name -> full folder, in the game's fixed order.
const std::vector<std::pair<std::string, std::string>>& BundleFolders();

}  // namespace dogpark
