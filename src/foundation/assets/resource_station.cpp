/*
 * Loads templates from the asset store, caches them under group and file name, and makes instances
 * of them. An instance request passes through LoadInstance, Instantiate and LoadAsset, and reaches
 * the store only when the cache has no usable template. The preload lists a group's folder, loads
 * all of it together and fills the same cache, so later requests find their templates there. All
 * caches are members of the singleton, which the static methods reach through Instance(). Shader
 * names are remembered there too, while the font reads go straight to the store.
 */
#include "foundation/assets/resource_station.h"

#include <algorithm>
#include <exception>
#include <set>

namespace dogpark {
namespace {

// The engine's shaders that the game asks for by name.
const std::set<std::string>& EngineShaders() {
  static const std::set<std::string> names = {"Custom/RadialFill"};
  return names;
}

}  // namespace

std::string ResourceStation::Key(eBundle bundle, const std::string& fileName) {
  return fmt::format("{0}_{1}", BundleName(bundle), fileName);
}

// Compares names one by one and throws std::invalid_argument when no folder entry matches.
std::string ResourceStation::BundleFullPath(eBundle bundle) {
  const std::string name = BundleName(bundle);
  for (auto& [member, folder] : BundleFolders())
    if (member == name) return folder;
  throw std::invalid_argument(fmt::format("no folder for asset group {0}", static_cast<int>(bundle)));
}

// Folders are dropped along with the extension: "Prefab/Game/Dog/A.prefab" gives "A". Files of the
// same name in different sub-folders of a group therefore share one key, and the first one listed
// takes it.
std::string ResourceStation::NameOf(const engine::Asset& asset) {
  return std::filesystem::path(asset.address).stem().string();
}

// Null can mean a missing key or an empty entry; HasTemplate tells the two apart.
std::shared_ptr<engine::Prefab> ResourceStation::TemplateAt(const std::string& key) const {
  auto it = templates.find(key);
  return it == templates.end() ? nullptr : it->second;
}

std::shared_ptr<engine::Asset> ResourceStation::AssetAt(const std::string& key) const {
  auto it = assets.find(key);
  return it == assets.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------- caches

std::shared_ptr<engine::Prefab> ResourceStation::GetPrefabFromPool(const std::string& key) {
  return Instance().TemplateAt(key);
}

void ResourceStation::AddToPrefabPool(const std::string& key, std::shared_ptr<engine::Prefab> prefab) {
  Instance().templates.emplace(key, std::move(prefab));  // an existing entry stays
}

void ResourceStation::AddAssetToPool(const std::string& key, std::shared_ptr<engine::Asset> asset) {
  Instance().assets.emplace(key, std::move(asset));  // an existing entry stays
}

// ---------------------------------------------------------------- templates

engine::Task<std::shared_ptr<engine::Prefab>> ResourceStation::Load(eBundle bundle, std::string templateName,
                                                                    std::string extension) {
  std::string address = BundleFullPath(bundle) + templateName + extension;
  engine::Task<std::shared_ptr<engine::Asset>> load = Store().Load(address);
  std::shared_ptr<engine::Asset> asset = co_await load;
  // An asset of another type becomes null here; it is cached and returned as such, and Instantiate
  // turns it into an error.
  auto prefab = std::dynamic_pointer_cast<engine::Prefab>(asset);
  // The name is read again after the await, so it is taken by value: a reference could dangle by
  // the time the load completes.
  AddToPrefabPool(Key(bundle, templateName), prefab);
  co_return prefab;
}

engine::Task<std::shared_ptr<engine::Prefab>> ResourceStation::LoadAsset(eBundle bundle,
                                                                         std::string templateName,
                                                                         std::string extension) {
  std::shared_ptr<engine::Prefab> cached = GetPrefabFromPool(Key(bundle, templateName));
  // An empty entry counts as a miss here, and the request goes on to the store.
  if (cached) co_return cached;
  engine::Task<std::shared_ptr<engine::Prefab>> load = Load(bundle, templateName, extension);
  std::shared_ptr<engine::Prefab> loaded = co_await load;
  co_return loaded;
}

// The hasParent flag is needed because an empty reference alone cannot tell "no parent was asked
// for" from "the parent was destroyed during the load". The first is allowed, the second throws.
engine::Task<engine::SceneObject*> ResourceStation::Instantiate(eBundle bundle, std::string templateName,
                                                                std::string extension,
                                                                engine::Ref<engine::SceneObject> parent,
                                                                bool hasParent) {
  engine::Task<std::shared_ptr<engine::Prefab>> load = LoadAsset(bundle, templateName, extension);
  std::shared_ptr<engine::Prefab> prefab = co_await load;
  if (!prefab)
    throw std::runtime_error(fmt::format("{0}: no template to instantiate", Key(bundle, templateName)));
  // The parent may have gone while the template was on its way.
  if (hasParent && !parent)
    throw std::runtime_error(fmt::format("{0}: the parent is gone", Key(bundle, templateName)));
  co_return &prefab->Instantiate(parent.Get());
}

engine::Task<engine::SceneObject*> ResourceStation::LoadInstance(eBundle bundle, std::string templateName,
                                                                 engine::SceneObject* parent) {
  // Held as a Ref rather than a raw pointer, so that the parent's destruction can be noticed after
  // the wait.
  engine::Ref<engine::SceneObject> parentRef = parent;
  return Instantiate(bundle, templateName, sFileExtension::Prefab, parentRef, parent != nullptr);
}

// ---------------------------------------------------------------- boot

std::vector<std::string> ResourceStation::GetResourceLocations(eBundle bundle) {
  return Store().List(BundleFullPath(bundle));
}

engine::Task<std::vector<std::shared_ptr<engine::Asset>>> ResourceStation::LoadLocations(
    std::vector<std::string> addresses) {
  // All loads start together; the results keep the listing's order.
  std::vector<engine::Task<std::shared_ptr<engine::Asset>>> loads;
  for (auto& address : addresses) loads.push_back(Store().Load(address));
  std::vector<std::shared_ptr<engine::Asset>> all;
  std::exception_ptr failure;
  for (auto& load : loads) {
    try {
      std::shared_ptr<engine::Asset> asset = co_await load;
      all.push_back(std::move(asset));
    } catch (...) {
      // Only the first failure in listing order is kept, and the loop goes on so that every
      // started load is awaited. If the second and fourth of five fail, the other three still
      // finish and the second's error is thrown.
      if (!failure) failure = std::current_exception();
    }
  }
  // Throwing here drops the assets that did load, so a preload with one failure caches nothing of
  // its group.
  if (failure) std::rethrow_exception(failure);
  co_return all;
}

void ResourceStation::CacheAllPrefab(eBundle bundle, const std::vector<std::shared_ptr<engine::Asset>>& all) {
  for (auto& asset : all) {
    // NameOf needs an asset to read the address from, so null results are passed over and get no
    // entry.
    if (!asset) continue;
    AddToPrefabPool(Key(bundle, NameOf(*asset)), std::dynamic_pointer_cast<engine::Prefab>(asset));
  }
}

engine::Task<void> ResourceStation::asyncPreLoadAllPrefab(eBundle bundle) {
  engine::Task<std::vector<std::shared_ptr<engine::Asset>>> load =
      LoadLocations(GetResourceLocations(bundle));
  std::vector<std::shared_ptr<engine::Asset>> all = co_await load;
  CacheAllPrefab(bundle, all);
}

bool ResourceStation::Check() {
  // Both caches must have at least one entry; the table count is only logged, as tables are built
  // on demand.
  if (!assets.empty() && !templates.empty()) return true;
  engine::Log::Error("assets.Count = {0}, prefabs.Count = {1},  @tables.Count = {2}", assets.size(),
                     templates.size(), tables.size());
  return false;
}

// ---------------------------------------------------------------- shaders and fonts

std::string ResourceStation::FindShader(const std::string& name) {
  ResourceStation& self = Instance();
  // An installed lookup replaces the built-in set rather than adding to it, and is asked once per
  // name.
  if (auto it = self.shaders.find(name); it != self.shaders.end()) return it->second;
  std::string found;
  if (self.shaderLookup)
    found = self.shaderLookup(name);
  else if (EngineShaders().count(name))
    found = name;
  // Misses are remembered as well. Names already asked for keep their answer even if
  // SetShaderLookup installs another lookup later, so install it before the first request.
  self.shaders.emplace(name, found);
  return found;
}

namespace {
// Loads within the call instead of through a task. With no task to carry a failure, a standard
// exception is logged and becomes null, which callers have to check for.
std::shared_ptr<engine::Asset> ReadNow(const std::string& address) {
  try {
    return engine::Runtime::Current().Service<engine::AssetStore>().LoadNow(address);
  } catch (const std::exception& e) {
    engine::Log::Error("{0}", e.what());
    return nullptr;
  }
}
}  // namespace

std::shared_ptr<engine::Asset> ResourceStation::LoadSdfFont(const std::string& font) {
  return ReadNow(BundleFullPath(eBundle::TMFont) + font + sFileExtension::Asset);
}

std::shared_ptr<engine::Asset> ResourceStation::LoadSdfSpriteAsset(const std::string& spriteAsset) {
  return ReadNow(BundleFullPath(eBundle::TMFont) + spriteAsset + sFileExtension::Asset);
}

}  // namespace dogpark
