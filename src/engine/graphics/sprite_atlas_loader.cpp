#include "engine/graphics/sprite_atlas_loader.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/graphics/atlas_packer.h"

namespace engine {
namespace {

constexpr int kPadding = 2;

// Copies one premultiplied image into the atlas, repeating its edge one pixel outward.
void Blit(Texture& atlas, const Image& img, glm::ivec2 at) {
  auto src = [&](int x, int y) {
    x = std::clamp(x, 0, img.width - 1);
    y = std::clamp(y, 0, img.height - 1);
    return &img.rgba[(size_t(y) * img.width + x) * 4];
  };
  for (int y = -1; y <= img.height; ++y)
    for (int x = -1; x <= img.width; ++x) {
      int ax = at.x + x, ay = at.y + y;
      if (ax < 0 || ay < 0 || ax >= atlas.width || ay >= atlas.height) continue;
      const uint8_t* s = src(x, y);
      uint8_t* d = &atlas.pixels[(size_t(ay) * atlas.width + ax) * 4];
      int a = s[3];
      for (int c = 0; c < 3; ++c) d[c] = uint8_t((s[c] * a + 127) / 255);
      d[3] = uint8_t(a);
    }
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

// Drawing the vector art is most of the start-up's wait, and each picture stands alone:
// they are drawn on all cores at once.
template <typename Decode>
void DecodeAll(const Decode& decode, std::vector<DecodeJob>& jobs) {
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      DecodeJob& j = jobs[i];
      try {
        j.image = decode(j.bytes, j.extension, j.width, j.height);
      } catch (const std::exception& ex) {
        j.error = ex.what();
      }
      j.bytes = {};
    }
  };
  if (jobs.empty()) return;
  size_t helpers = std::min<size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency())) - 1;
  std::vector<std::thread> threads;
  for (size_t k = 0; k < helpers; ++k) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();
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
  for (size_t i = 0; i < entries.size(); ++i) Blit(*texture, entries[i].image, packed.positions[i]);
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
  store.RegisterLoader(".spriteatlas", [&store](const std::string& address, std::string bytes) {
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
    DecodeAll(decode, jobs);
    for (size_t i = 0; i < jobs.size(); ++i) {
      if (!jobs[i].error.empty())
        throw std::runtime_error("sprite " + entries[i].name + ": " + jobs[i].error);
      entries[i].image = std::move(jobs[i].image);
    }
    return BuildSpriteAtlas(fs::path(address).stem().string(), std::move(entries),
                            doc.value("pixelsPerUnit", 100.0f));
  });
}

}  // namespace engine
