#pragma once
// ResourceStation: the one gateway between the game and the asset store. Every template,
// sprite atlas, sound, font, data asset and design table comes through it.
//
//   cache key   group name, "_", file name without extension   ("Table_TrainingTable")
//   address     group folder, file name, extension             ("Prefab/Game/Dog.prefab")
//
// The boot preloads whole groups; later loads are then cache hits whose tasks are finished
// when the call returns, so templates are instantiated and tables built without waiting a
// frame. A miss loads the single asset by address (the store delivers on a later frame) and
// caches it. Caches live for the run and only grow: the first entry under a key wins, even
// an empty one, and is never replaced. Everything runs on the main thread.
//
// Failures travel in the tasks: an awaiting caller gets them, a task nobody awaits logs them.
#include <concepts>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/scene/scene_object.h"
#include "foundation/assets/bundle.h"
#include "foundation/singleton.h"

namespace dogpark {

// A design table: built from its JSON text, cached by its class name.
template <typename T>
concept DesignTable = requires(const std::string& text) {
  {std::string(T::ClassName)};
  T(text);
};

class ResourceStation : public Singleton<ResourceStation> {
 public:
  ResourceStation() = default;

  // ---- templates and instances ----
  // A new instance of the group's template under parent (the scene root when null), placed
  // by the template's own local position, rotation and scale.
  static engine::Task<engine::SceneObject*> LoadInstance(eBundle bundle, std::string templateName,
                                                         engine::SceneObject* parent);
  // A new instance at the world origin, unrotated; its component T (null when it has none).
  template <typename T>
  static engine::Task<T*> Load(eBundle bundle, std::string templateName, std::string extension,
                               engine::SceneObject* parent);
  // The same at world position (pos.x, pos.y, 0) with rotation rot.
  template <typename T>
  static engine::Task<T*> Load(eBundle bundle, std::string templateName, std::string extension,
                               engine::SceneObject* parent, glm::vec2 pos, glm::quat rot);
  // The template itself, from the cache or loaded and cached.
  static engine::Task<std::shared_ptr<engine::Prefab>> LoadAsset(eBundle bundle, std::string templateName,
                                                                 std::string extension);

  // ---- assets ----
  // From the asset cache, or loaded by address and cached. A key the cache lacks logs
  // "key = {0}  is NOT EXIST!!!" first; an entry of another type is passed over silently.
  template <typename T>
  static engine::Task<std::shared_ptr<T>> LoadAsset(eBundle bundle, std::string fileName,
                                                    std::string extension);
  // One asset per file name, in order, one load at a time.
  template <typename T>
  static engine::Task<std::vector<std::shared_ptr<T>>> LoadAssets(eBundle bundle,
                                                                  std::vector<std::string> fileNames,
                                                                  std::vector<std::string> extensions);
  // The design table of class T, built once from "Table/<ClassName>.json" by T's
  // constructor and cached by class name.
  template <DesignTable T>
  static engine::Task<std::shared_ptr<T>> LoadJson();
  // The engine's shader of that name, or "" when it has none; remembered either way.
  static std::string FindShader(const std::string& name);
  // Read at once from the font folder and not cached. Nothing in the game calls them.
  static std::shared_ptr<engine::Asset> LoadSdfFont(const std::string& font);
  static std::shared_ptr<engine::Asset> LoadSdfSpriteAsset(const std::string& spriteAsset);

  // ---- boot ----
  // Loads every listed address of the group's folder (sub-folders included) and caches the
  // templates; other files in a template folder are cached empty.
  static engine::Task<void> asyncPreLoadAllPrefab(eBundle bundle);
  // The same for assets of type T; files of other types are passed over.
  template <typename T>
  static engine::Task<void> asyncPreLoadAllAsset(eBundle bundle);
  // Whether the preload filled both the asset and the template cache; otherwise logs
  // "assets.Count = {0}, prefabs.Count = {1},  @tables.Count = {2}".
  bool Check();
  // Nothing: the first access already made the caches.
  void Initialize() {}

  // ---- inspection, for the loading screen and tests ----
  size_t AssetCount() const { return assets.size(); }
  size_t TableCount() const { return tables.size(); }
  // Whether the key has an entry, and the entry (null for an empty one).
  bool HasTemplate(const std::string& key) const { return templates.count(key) > 0; }
  std::shared_ptr<engine::Prefab> TemplateAt(const std::string& key) const;
  bool HasAsset(const std::string& key) const { return assets.count(key) > 0; }
  std::shared_ptr<engine::Asset> AssetAt(const std::string& key) const;

  // The engine's shader lookup behind FindShader (replaceable by tests).
  using ShaderLookup = std::function<std::string(const std::string& name)>;
  static void SetShaderLookup(ShaderLookup lookup) { Instance().shaderLookup = std::move(lookup); }

  static std::string Key(eBundle bundle, const std::string& fileName);
  static std::string BundleFullPath(eBundle bundle);

 private:
  struct TableEntry {
    std::type_index type = typeid(void);
    std::shared_ptr<void> table;
  };

  static engine::AssetStore& Store() { return engine::Runtime::Current().Service<engine::AssetStore>(); }
  // The file name an asset was loaded from, without folder and extension.
  static std::string NameOf(const engine::Asset& asset);
  static std::vector<std::string> GetResourceLocations(eBundle bundle);
  static engine::Task<std::vector<std::shared_ptr<engine::Asset>>> LoadLocations(
      std::vector<std::string> addresses);

  static std::shared_ptr<engine::Prefab> GetPrefabFromPool(const std::string& key);
  static engine::Task<std::shared_ptr<engine::Prefab>> Load(eBundle bundle, std::string templateName,
                                                            std::string extension);
  static void AddToPrefabPool(const std::string& key, std::shared_ptr<engine::Prefab> prefab);
  static void CacheAllPrefab(eBundle bundle, const std::vector<std::shared_ptr<engine::Asset>>& all);
  static engine::Task<engine::SceneObject*> Instantiate(eBundle bundle, std::string templateName,
                                                        std::string extension,
                                                        engine::Ref<engine::SceneObject> parent,
                                                        bool hasParent);

  template <typename T>
  static std::shared_ptr<T> GetAssetFromPool(const std::string& key);
  static void AddAssetToPool(const std::string& key, std::shared_ptr<engine::Asset> asset);
  // Adds every loaded asset of type T under its group's key, the first of a name winning.
  template <typename T>
  static void CacheAllAsset(eBundle bundle, const std::vector<std::shared_ptr<engine::Asset>>& all);
  template <typename T>
  static engine::Task<std::shared_ptr<T>> AssetBundleLoad(eBundle bundle, std::string fileName,
                                                          std::string extension);

  std::map<std::string, std::shared_ptr<engine::Prefab>> templates;
  std::map<std::string, std::shared_ptr<engine::Asset>> assets;
  std::map<std::string, TableEntry> tables;
  std::map<std::string, std::string> shaders;
  ShaderLookup shaderLookup;
};

// ---------------------------------------------------------------- templates

template <typename T>
engine::Task<T*> ResourceStation::Load(eBundle bundle, std::string templateName, std::string extension,
                                       engine::SceneObject* parent) {
  engine::Ref<engine::SceneObject> parentRef = parent;
  engine::Task<engine::SceneObject*> made =
      Instantiate(bundle, templateName, extension, parentRef, parent != nullptr);
  engine::SceneObject* instance = co_await made;
  instance->GetTransform().SetPosition(glm::vec3(0.0f));
  instance->GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
  co_return instance->template Get<T>();
}

template <typename T>
engine::Task<T*> ResourceStation::Load(eBundle bundle, std::string templateName, std::string extension,
                                       engine::SceneObject* parent, glm::vec2 pos, glm::quat rot) {
  engine::Ref<engine::SceneObject> parentRef = parent;
  engine::Task<engine::SceneObject*> made =
      Instantiate(bundle, templateName, extension, parentRef, parent != nullptr);
  engine::SceneObject* instance = co_await made;
  instance->GetTransform().SetPosition(glm::vec3(pos.x, pos.y, 0.0f));
  instance->GetTransform().SetRotation(rot);
  co_return instance->template Get<T>();
}

// ---------------------------------------------------------------- assets

template <typename T>
std::shared_ptr<T> ResourceStation::GetAssetFromPool(const std::string& key) {
  auto& cache = Instance().assets;
  auto it = cache.find(key);
  if (it == cache.end()) {
    engine::Log::Error("key = {0}  is NOT EXIST!!!", key);
    return nullptr;
  }
  return std::dynamic_pointer_cast<T>(it->second);
}

template <typename T>
engine::Task<std::shared_ptr<T>> ResourceStation::AssetBundleLoad(eBundle bundle, std::string fileName,
                                                                  std::string extension) {
  std::string address = BundleFullPath(bundle) + fileName + extension;
  engine::Task<std::shared_ptr<engine::Asset>> load = Store().Load(address);
  std::shared_ptr<engine::Asset> asset = co_await load;
  co_return std::dynamic_pointer_cast<T>(asset);
}

template <typename T>
engine::Task<std::shared_ptr<T>> ResourceStation::LoadAsset(eBundle bundle, std::string fileName,
                                                            std::string extension) {
  std::string key = Key(bundle, fileName);
  std::shared_ptr<T> cached = GetAssetFromPool<T>(key);
  if (cached) co_return cached;
  engine::Task<std::shared_ptr<T>> load = AssetBundleLoad<T>(bundle, fileName, extension);
  std::shared_ptr<T> loaded = co_await load;
  AddAssetToPool(key, loaded);
  co_return loaded;
}

template <typename T>
engine::Task<std::vector<std::shared_ptr<T>>> ResourceStation::LoadAssets(
    eBundle bundle, std::vector<std::string> fileNames, std::vector<std::string> extensions) {
  if (extensions.size() < fileNames.size())
    throw std::invalid_argument(
        fmt::format("LoadAssets: {0} file names but {1} extensions", fileNames.size(), extensions.size()));
  std::vector<std::shared_ptr<T>> all(fileNames.size());
  for (size_t i = 0; i < fileNames.size(); ++i) {
    std::string key = Key(bundle, fileNames[i]);
    std::shared_ptr<T> asset = GetAssetFromPool<T>(key);
    if (!asset) {
      engine::Task<std::shared_ptr<T>> load = LoadAsset<T>(bundle, fileNames[i], extensions[i]);
      asset = co_await load;
      AddAssetToPool(key, asset);
    }
    all[i] = asset;
  }
  co_return all;
}

template <DesignTable T>
engine::Task<std::shared_ptr<T>> ResourceStation::LoadJson() {
  const std::string name(T::ClassName);
  auto& tables = Instance().tables;
  if (auto it = tables.find(name); it != tables.end()) {
    if (it->second.type != typeid(T))
      throw std::logic_error(fmt::format("two table classes are named {0}", name));
    co_return std::static_pointer_cast<T>(it->second.table);
  }
  const std::string textKey = Key(eBundle::Table, name);
  std::string text;
  if (Instance().HasAsset(textKey)) {
    auto textAsset = std::dynamic_pointer_cast<engine::TextAsset>(Instance().AssetAt(textKey));
    if (!textAsset) throw std::runtime_error(fmt::format("{0}: the cached table text is empty", textKey));
    text = textAsset->text;
  } else {
    engine::Task<std::shared_ptr<engine::TextAsset>> load =
        AssetBundleLoad<engine::TextAsset>(eBundle::Table, name, sFileExtension::Json);
    std::shared_ptr<engine::TextAsset> loaded = co_await load;
    if (!loaded)
      throw std::runtime_error(fmt::format("{0}{1}.json: not a text", BundleFullPath(eBundle::Table), name));
    text = loaded->text;
  }
  auto table = std::make_shared<T>(text);
  // Another load of the same class may have finished meanwhile: its table stays cached and
  // this caller keeps its own.
  auto& again = Instance().tables;
  if (!again.count(name)) again.emplace(name, TableEntry{typeid(T), table});
  co_return table;
}

// ---------------------------------------------------------------- boot

template <typename T>
engine::Task<void> ResourceStation::asyncPreLoadAllAsset(eBundle bundle) {
  engine::Task<std::vector<std::shared_ptr<engine::Asset>>> load =
      LoadLocations(GetResourceLocations(bundle));
  std::vector<std::shared_ptr<engine::Asset>> all = co_await load;
  CacheAllAsset<T>(bundle, all);
}

template <typename T>
void ResourceStation::CacheAllAsset(eBundle bundle, const std::vector<std::shared_ptr<engine::Asset>>& all) {
  for (auto& asset : all) {
    auto typed = std::dynamic_pointer_cast<T>(asset);
    if (typed) AddAssetToPool(Key(bundle, NameOf(*typed)), typed);
  }
}

}  // namespace dogpark
