#include "engine/graphics/sprite_atlas_loader.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/graphics/atlas_packer.h"

namespace engine {
namespace {

constexpr int kPadding = 2;

// Copies one image into the atlas, premultiplied, repeating its edge one pixel outward.
// Row by row: the atlas of every sprite is filled at each start.
void Blit(Texture& atlas, const Image& img, glm::ivec2 at) {
  const int x0 = std::max(at.x - 1, 0), x1 = std::min(at.x + img.width + 1, atlas.width);
  if (x0 >= x1) return;
  auto row = [&](int y) { return &atlas.pixels[(size_t(y) * atlas.width) * 4]; };
  for (int y = 0; y < img.height; ++y) {
    const int ay = at.y + y;
    if (ay < 0 || ay >= atlas.height) continue;
    const uint8_t* s = &img.rgba[size_t(y) * img.width * 4];
    uint8_t* d = row(ay);
    for (int x = std::max(x0, at.x); x < std::min(x1, at.x + img.width); ++x) {
      const uint8_t* p = s + size_t(x - at.x) * 4;
      const unsigned a = p[3];
      const uint8_t px[4] = {uint8_t((p[0] * a + 127) / 255), uint8_t((p[1] * a + 127) / 255),
                             uint8_t((p[2] * a + 127) / 255), uint8_t(a)};
      std::memcpy(d + size_t(x) * 4, px, 4);  // one store, not four
    }
    if (x0 < at.x) std::memcpy(d + size_t(x0) * 4, d + size_t(at.x) * 4, 4);
    if (x1 > at.x + img.width) std::memcpy(d + size_t(x1 - 1) * 4, d + size_t(x1 - 2) * 4, 4);
  }
  const size_t span = size_t(x1 - x0) * 4;
  auto repeat = [&](int from, int to) {
    if (to < 0 || to >= atlas.height || from < 0 || from >= atlas.height) return;
    std::memcpy(row(to) + size_t(x0) * 4, row(from) + size_t(x0) * 4, span);
  };
  repeat(at.y, at.y - 1);
  repeat(at.y + img.height - 1, at.y + img.height);
}

glm::vec4 ReadVec4(const nlohmann::json& j, const char* key, glm::vec4 fallback) {
  if (!j.contains(key)) return fallback;
  const auto& v = j.at(key);
  return {v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>(), v.at(3).get<float>()};
}

struct DecodeJob {
  std::string bytes, extension;
  int width = 0, height = 0;
  Image image;
  std::string error;
};

// Runs work(i) for every i below count on all cores; each i stands alone.
template <typename Work>
void ForEachOnAllCores(size_t count, const Work& work) {
  if (count == 0) return;
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i = next++; i < count; i = next++) work(i);
  };
  size_t helpers = std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())) - 1;
  std::vector<std::thread> threads;
  for (size_t k = 0; k < helpers; ++k) threads.emplace_back(worker);
  worker();
  for (std::thread& t : threads) t.join();
}

// Drawing the vector art is most of the start-up's wait, and each picture stands alone:
// they are drawn on all cores at once.
template <typename Decode>
void DecodeAll(const Decode& decode, std::vector<DecodeJob>& jobs) {
  ForEachOnAllCores(jobs.size(), [&](size_t i) {
    DecodeJob& j = jobs[i];
    try {
      j.image = decode(j.bytes, j.extension, j.width, j.height);
    } catch (const std::exception& ex) {
      j.error = ex.what();
    }
    j.bytes = {};
  });
}

}  // namespace

std::shared_ptr<SpriteAtlas> BuildSpriteAtlas(const std::string& name, std::vector<AtlasEntry> entries,
                                              float pixelsPerUnit) {
  std::vector<glm::ivec2> sizes;
  for (auto& e : entries) {
    if (e.image.width <= 0 || e.image.height <= 0 ||
        e.image.rgba.size() != size_t(e.image.width) * e.image.height * 4)
      throw std::runtime_error("sprite " + e.name + " has no pixels");
    sizes.push_back({e.image.width, e.image.height});
  }
  PackedAtlas packed = PackShelves(sizes, kPadding);

  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->name = name;
  auto texture = std::make_shared<Texture>();
  texture->name = name;
  texture->width = packed.size.x;
  texture->height = packed.size.y;
  texture->pixels.assign(size_t(texture->width) * texture->height * 4, 0);
  // Sprites never share a pixel, edges and gaps included, so they are copied side by side.
  ForEachOnAllCores(entries.size(), [&](size_t i) { Blit(*texture, entries[i].image, packed.positions[i]); });
  texture->releasePixelsOnUpload = true;
  atlas->texture = texture;

  glm::vec2 full(texture->width, texture->height);
  for (size_t i = 0; i < entries.size(); ++i) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = entries[i].name;
    sprite->texture = texture;
    glm::vec2 p0(packed.positions[i]), size(sizes[i]);
    sprite->uv = glm::vec4(p0 / full, (p0 + size) / full);
    sprite->size = size;
    sprite->border = entries[i].border;
    sprite->pivot = entries[i].pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    if (!atlas->sprites.emplace(sprite->name, sprite).second)
      throw std::runtime_error("two sprites are named " + sprite->name);
  }
  return atlas;
}

void RegisterSpriteAtlasLoader(AssetStore& store) {
  // An atlas asked for again, while the first is still held, is that same atlas: groups
  // that share a folder would otherwise draw and hold each of its atlases once a group.
  // Keyed by the address and every byte it is made from, so a changed picture is drawn anew.
  using Held = std::map<std::string, std::pair<uint64_t, std::weak_ptr<SpriteAtlas>>>;
  auto held = std::make_shared<Held>();
  store.RegisterLoader(
      ".spriteatlas",
      [&store, held](const std::string& address, std::string bytes) -> std::shared_ptr<Asset> {
        namespace fs = std::filesystem;
        const auto& decode = store.GetImageDecoder();
        if (!decode) throw std::runtime_error("no image decoder to draw its sprites");
        nlohmann::json doc = nlohmann::json::parse(bytes);
        fs::path folder = fs::path(address).parent_path();
        // A "folder" entry stands for every ".svg" in that folder, sorted, each at the entry's
        // size: art is added by dropping a file in, without touching the list.
        nlohmann::json sprites = nlohmann::json::array();
        for (const auto& s : doc.at("sprites")) {
          if (!s.contains("folder")) {
            sprites.push_back(s);
            continue;
          }
          std::string sub = (folder / s.at("folder").get<std::string>()).lexically_normal().generic_string();
          if (sub.back() != '/') sub += '/';
          for (const std::string& file : store.List(sub)) {
            if (fs::path(file).extension() != ".svg") continue;
            nlohmann::json one = s;
            one.erase("folder");
            one["source"] = fs::path(file).lexically_relative(folder).generic_string();
            sprites.push_back(std::move(one));
          }
        }
        std::vector<AtlasEntry> entries;
        std::vector<DecodeJob> jobs;
        for (const auto& s : sprites) {
          std::string source = s.at("source").get<std::string>();
          std::string file = (folder / source).lexically_normal().generic_string();
          AtlasEntry e;
          e.name = s.value("name", fs::path(source).stem().string());
          DecodeJob job;
          job.width = s.at("size").at(0).get<int>();
          job.height = s.at("size").at(1).get<int>();
          job.extension = fs::path(source).extension().string();
          try {
            job.bytes = store.ReadFile(file);
          } catch (const std::exception& ex) {
            throw std::runtime_error("sprite " + e.name + ": " + ex.what());
          }
          jobs.push_back(std::move(job));
          e.border = ReadVec4(s, "border", glm::vec4(0));
          glm::vec4 pivot = s.contains("pivot")
                                ? glm::vec4(s["pivot"][0].get<float>(), s["pivot"][1].get<float>(), 0, 0)
                                : glm::vec4(0.5f, 0.5f, 0, 0);
          e.pivot = glm::vec2(pivot);
          entries.push_back(std::move(e));
        }
        uint64_t made = 14695981039346656037ull;
        auto mix = [&made](const std::string& part) {
          for (unsigned char c : part) made = (made ^ c) * 1099511628211ull;
          made = (made ^ part.size()) * 1099511628211ull;
        };
        mix(bytes);
        for (const DecodeJob& job : jobs)
          mix(job.bytes + ' ' + std::to_string(job.width) + 'x' + std::to_string(job.height));
        if (auto it = held->find(address); it != held->end() && it->second.first == made)
          if (std::shared_ptr<SpriteAtlas> same = it->second.second.lock()) return same;
        DecodeAll(decode, jobs);
        for (size_t i = 0; i < jobs.size(); ++i) {
          if (!jobs[i].error.empty())
            throw std::runtime_error("sprite " + entries[i].name + ": " + jobs[i].error);
          entries[i].image = std::move(jobs[i].image);
        }
        std::shared_ptr<SpriteAtlas> atlas = BuildSpriteAtlas(
            fs::path(address).stem().string(), std::move(entries), doc.value("pixelsPerUnit", 100.0f));
        (*held)[address] = {made, atlas};
        return atlas;
      });
}

}  // namespace engine
