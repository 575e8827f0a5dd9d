/*
 * Resolves an address first among the assets registered from code, then among the files below the
 * root. Load checks that the address exists and leaves the work to LoadNow on the next frame,
 * turning whatever that throws into a failed task. LoadNow reads a file's bytes and hands them to
 * the loader registered for its extension, or wraps them as text when there is none.
 */
#include "engine/assets/asset_store.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace fs = std::filesystem;

SceneObject& Prefab::Instantiate(SceneObject* parent) const {
  SceneObject& root = SceneObject::Create(name, parent);
  root.SetActive(false);
  build(root);
  // With activeOnInstantiate false the caller gets an inactive object and decides when its
  // components wake.
  if (activeOnInstantiate) root.SetActive(true);
  return root;
}

void AssetStore::RegisterPrefab(const std::string& address, Prefab::Builder builder,
                                bool activeOnInstantiate) {
  auto p = std::make_shared<Prefab>();
  p->address = address;
  std::string file = fs::path(address).stem().string();
  p->name = file;
  p->build = std::move(builder);
  p->activeOnInstantiate = activeOnInstantiate;
  // Registering an address again replaces the entry; holders of the earlier asset keep it alive
  // through their own pointer.
  registered_[address] = p;
}

void AssetStore::RegisterAsset(const std::string& address, std::shared_ptr<Asset> asset) {
  // Writes into the caller's object, which must not be null.
  asset->address = address;
  registered_[address] = std::move(asset);
}

std::vector<std::string> AssetStore::List(const std::string& folder) const {
  std::vector<std::string> out;
  // Matches by plain prefix, which is why the folder needs its final slash: "Table" would also
  // match "Tables/a.json".
  for (auto& [address, asset] : registered_)
    if (address.rfind(folder, 0) == 0) out.push_back(address);
  std::error_code ec;
  fs::path dir = fs::path(root_) / folder;
  if (!root_.empty() && fs::is_directory(dir, ec)) {
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (!it->is_regular_file()) continue;
      // Forward slashes on every platform, so that a file's address compares equal to a registered
      // one.
      std::string rel = fs::relative(it->path(), root_, ec).generic_string();
      // A registered asset hides the file of the same address, which would otherwise be listed
      // twice.
      if (!registered_.count(rel)) out.push_back(rel);
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool AssetStore::Exists(const std::string& address) const {
  if (registered_.count(address)) return true;
  std::error_code ec;
  return !root_.empty() && fs::is_regular_file(fs::path(root_) / address, ec);
}

std::string AssetStore::ReadFile(const std::string& address) const {
  // Finds the two dots anywhere, so a name like "a..b.png" is refused as well.
  if (address.find("..") != std::string::npos)
    throw std::runtime_error(address + ": outside the asset folder");
  fs::path file = fs::path(root_) / address;
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(address + ": no such asset");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // An empty file passes and returns an empty string: inserting no characters marks only the
  // output stream as failed.
  if (in.bad()) throw std::runtime_error(address + ": could not be read");
  return bytes.str();
}

std::shared_ptr<Asset> AssetStore::LoadNow(const std::string& address) {
  // Every load of a registered address shares one object, while a file is read and decoded anew
  // each time.
  if (auto it = registered_.find(address); it != registered_.end()) return it->second;
  // Keeps the dot, so loaders must be registered as ".json", not "json".
  std::string ext = fs::path(address).extension().string();
  auto loader = loaders_.find(ext);
  // Stays outside the try block because its errors already start with the address.
  std::string bytes = ReadFile(address);
  std::shared_ptr<Asset> asset;
  try {
    if (loader == loaders_.end()) {
      auto text = std::make_shared<TextAsset>();
      text->text = std::move(bytes);
      asset = text;
    } else {
      asset = loader->second(address, std::move(bytes));
    }
  } catch (const std::exception& e) {
    throw std::runtime_error(address + ": " + e.what());
  }
  if (!asset) throw std::runtime_error(address + ": could not be decoded");
  asset->address = address;
  return asset;
}

Task<std::shared_ptr<Asset>> AssetStore::Load(const std::string& address) {
  // What is not there will not be there next frame either: failing now unwinds the awaiting
  // chain at once, rather than leaving it waiting on a frame that may never come.
  if (!Exists(address))
    return Task<std::shared_ptr<Asset>>::FromException(
        std::make_exception_ptr(std::runtime_error(address + ": no such asset")));
  TaskSource<std::shared_ptr<Asset>> source;
  // Copies the address, since the caller's string may be gone by the next frame; the store itself
  // must still exist then.
  Runtime::Current().NextFrame([this, address, source]() mutable {
    try {
      source.SetResult(LoadNow(address));
    } catch (...) {
      // Without this the awaiting code would never be resumed after a failed load.
      source.SetException(std::current_exception());
    }
  });
  return source.GetTask();
}

}  // namespace engine
