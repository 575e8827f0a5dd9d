#pragma once
// The asset store: everything the game loads, by address. An address is a path below the
// asset root, such as "Table/TrainingTable.json" or "Prefab/Game/Dog.prefab". Templates and
// other code-made assets are registered by content; the rest are files under assets/,
// decoded by loaders registered per extension. A load completes on a later frame and fails
// with the address in its error.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/task.h"

namespace engine {

class SceneObject;

class Asset {
 public:
  virtual ~Asset() = default;
  std::string address;
};

class TextAsset : public Asset {
 public:
  std::string text;
};

// A template: a builder function that fills a new root object. Instantiating it builds
// the object inactive, so that every component is wired before any of them wakes.
class Prefab : public Asset {
 public:
  using Builder = std::function<void(SceneObject& root)>;
  std::string name;  // the root's name: the file name without extension
  Builder build;
  bool activeOnInstantiate = true;
  // A new instance under parent (a root of the active scene when null).
  SceneObject& Instantiate(SceneObject* parent) const;
};

struct Image;

class AssetStore {
 public:
  // Decodes an image file (".svg" at the requested size, or ".png"); throws on failure.
  using ImageDecoder =
      std::function<Image(const std::string& bytes, const std::string& extension, int width, int height)>;
  void SetImageDecoder(ImageDecoder decoder) { imageDecoder_ = std::move(decoder); }
  const ImageDecoder& GetImageDecoder() const { return imageDecoder_; }
  // Reads a file below the root; throws with the address when it cannot.
  std::string ReadFile(const std::string& address) const;

  using Loader = std::function<std::shared_ptr<Asset>(const std::string& address, std::string bytes)>;

  // The folder that file addresses are relative to.
  void SetRoot(std::string folder) { root_ = std::move(folder); }
  const std::string& Root() const { return root_; }
  void RegisterLoader(const std::string& extension, Loader loader) {
    loaders_[extension] = std::move(loader);
  }
  void RegisterPrefab(const std::string& address, Prefab::Builder builder, bool activeOnInstantiate = true);
  void RegisterAsset(const std::string& address, std::shared_ptr<Asset> asset);

  // Every address under folder (which ends in "/"), sorted, sub-folders included.
  std::vector<std::string> List(const std::string& folder) const;
  bool Exists(const std::string& address) const;
  // Loads on a later frame. Fails with "<address>: <reason>", at once when nothing is there.
  Task<std::shared_ptr<Asset>> Load(const std::string& address);
  // Loads at once, for tools and tests; throws with the address on failure.
  std::shared_ptr<Asset> LoadNow(const std::string& address);

  template <typename T>
  static std::shared_ptr<T> As(const std::shared_ptr<Asset>& a) {
    return std::dynamic_pointer_cast<T>(a);
  }

 private:
  std::string root_;
  ImageDecoder imageDecoder_;
  std::map<std::string, Loader> loaders_;
  std::map<std::string, std::shared_ptr<Asset>> registered_;
};

}  // namespace engine
