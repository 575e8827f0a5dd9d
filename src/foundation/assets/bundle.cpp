/*
 * Translates asset groups into names, and names into folders. The two tables are joined by the
 * name text alone: ResourceStation takes a group's name from BundleName and searches BundleFolders
 * for it, so a new group needs a matching entry in both.
 */
#include "foundation/assets/bundle.h"

#include <string>

namespace dogpark {

// The switch has no default, which lets a compiler warn when a new enumerator has no case.
const char* BundleName(eBundle bundle) {
  switch (bundle) {
    case eBundle::Game:
      return "Game";
    case eBundle::Dog:
      return "Dog";
    case eBundle::Training:
      return "Training";
    case eBundle::LockTraining:
      return "LockTraining";
    case eBundle::Coach:
      return "Coach";
    case eBundle::FlyingDisk:
      return "FlyingDisk";
    case eBundle::UI:
      return "UI";
    case eBundle::Page:
      return "Page";
    case eBundle::Element:
      return "Element";
    case eBundle::Particle:
      return "Particle";
    case eBundle::VillainUI:
      return "VillainUI";
    case eBundle::IconSpriteAtlas:
      return "IconSpriteAtlas";
    case eBundle::ActorSpriteAtlas:
      return "ActorSpriteAtlas";
    case eBundle::TrainingIconSpriteAtlas:
      return "TrainingIconSpriteAtlas";
    case eBundle::DogIconSpriteAtlas:
      return "DogIconSpriteAtlas";
    case eBundle::Table:
      return "Table";
    case eBundle::ScriptableObject:
      return "ScriptableObject";
    case eBundle::BGM:
      return "BGM";
    case eBundle::Sound:
      return "Sound";
    case eBundle::Font:
      return "Font";
    case eBundle::TMFont:
      return "TMFont";
    case eBundle::Tutorial:
      return "Tutorial";
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  return "";
}

const std::vector<std::pair<std::string, std::string>>& BundleFolders() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid.
  static const std::vector<std::pair<std::string, std::string>> folders = [] {
    const std::string root = AssetRootPath;
    // The order differs from the enum's: LockTraining stands at index 2, while eBundle::Training
    // has the value 2. Search by name and never index with the enum value.
    std::vector<std::pair<std::string, std::string>> f = {
        {"Game", "Prefab/Game/"},
        {"Dog", "Prefab/Game/Dog/"},
        {"LockTraining", "Prefab/Game/LockTraining/"},
        {"Training", "Prefab/Game/Training/"},
        {"Coach", "Prefab/Game/Coach/"},
        {"FlyingDisk", "Prefab/Game/FlyingDisk/"},
        {"UI", "Prefab/UI/"},
        {"Page", "Prefab/Page/"},
        {"Element", "Prefab/Element/"},
        {"Particle", "Prefab/Particle/"},
        {"VillainUI", "Prefab/VillainUI/"},
        {"IconSpriteAtlas", "SpriteAtlas/"},
        {"ActorSpriteAtlas", "SpriteAtlas/"},
        {"TrainingIconSpriteAtlas", "SpriteAtlas/"},
        {"DogIconSpriteAtlas", "SpriteAtlas/"},
        {"Table", "Table/"},
        {"ScriptableObject", "ScriptableObject/"},
        {"BGM", "Music/BGM/"},
        {"Sound", "Music/Sound/"},
        {"Font", "Font/"},
        {"TMFont", "TMFont/"},
        {"Tutorial", "Prefab/Tutorial/"},
    };
    // Only the folders get the root in front; the names stay as they are, because lookups compare
    // them with BundleName.
    for (auto& [name, folder] : f) folder = root + folder;
    return f;
  }();
  return folders;
}

}  // namespace dogpark
