/*
 * Builds the fonts named in a JSON list and registers them with the asset store. The overload
 * without text reads the list and hands it to the other, which works in three passes: create the
 * fonts and choose their files, link the fallbacks, then register a plain and a distance-field
 * font for each entry. The order matters: a fallback may name a font further down the list, and
 * the distance-field font is a copy that must take the finished links with it. If the list cannot
 * be read or parsed, the error is logged and nothing is registered.
 */
#include <filesystem>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/graphics/text/font.h"
#include "engine/graphics/text/font_face.h"

namespace engine {
namespace {

using json = nlohmann::ordered_json;

constexpr const char* kListAddress = "Font/FontList.json";

struct Candidate {
  std::string file;
  int face = 0;
  float embolden = 0;
};

struct Entry {
  std::string name, sdfName, package;
  std::vector<Candidate> candidates;
  std::vector<std::string> fallbacks;
};

// Throws on bad JSON, a value of the wrong type or a missing "fonts", "name" or "file", so the
// caller gets the whole list or none of it.
std::vector<Entry> ReadList(const std::string& text) {
  json list = json::parse(text);
  std::vector<Entry> entries;
  for (const json& f : list.at("fonts")) {
    Entry e;
    e.name = f.at("name").get<std::string>();
    e.sdfName = f.value("sdf", e.name + " SDF");
    e.package = f.value("package", "");
    // The default for the font's files: an entry written as an object can override it, a plain
    // string cannot.
    const float embolden = f.value("embolden", 0.0f);
    for (const json& c : f.value("files", json::array())) {
      if (c.is_string())
        e.candidates.push_back({c.get<std::string>(), 0, embolden});
      else
        e.candidates.push_back(
            {c.at("file").get<std::string>(), c.value("face", 0), c.value("embolden", embolden)});
    }
    for (const json& name : f.value("fallbacks", json::array()))
      e.fallbacks.push_back(name.get<std::string>());
    entries.push_back(std::move(e));
  }
  return entries;
}

// Would following fallbacks from start come back to target?
bool Reaches(const Font& start, const Font* target, std::set<const Font*>& seen) {
  if (&start == target) return true;
  // A font met before has been searched already, so fallbacks shared by several fonts are walked
  // once.
  if (!seen.insert(&start).second) return false;
  for (auto& f : start.fallbacks)
    if (Reaches(*f, target, seen)) return true;
  return false;
}

}  // namespace

void InstallFonts(AssetStore& store) {
  std::string text;
  try {
    text = store.ReadFile(kListAddress);
  } catch (const std::exception& e) {
    Log::Error("Fonts: {0}; no font is registered", e.what());
    return;
  }
  InstallFonts(store, text);
}

void InstallFonts(AssetStore& store, const std::string& listJson) {
  std::vector<Entry> entries;
  try {
    entries = ReadList(listJson);
  } catch (const std::exception& e) {
    Log::Error("Fonts: {0} cannot be read: {1}", kListAddress, e.what());
    return;
  }

  // Fonts of one file and face share their glyph cache.
  std::map<std::string, std::shared_ptr<FontFace>> faces;
  std::map<std::string, std::shared_ptr<Font>> fonts;
  std::vector<std::shared_ptr<Font>> order;
  for (const Entry& e : entries) {
    auto font = std::make_shared<Font>();
    font->name = e.name;
    std::string tried;
    for (const Candidate& c : e.candidates) {
      std::filesystem::path path(c.file);
      if (path.is_relative()) path = std::filesystem::path(store.Root()) / path;
      std::error_code ec;
      // The first candidate that exists wins. Passing ec makes a path that cannot be queried count
      // as absent instead of throwing.
      if (std::filesystem::is_regular_file(path, ec)) {
        font->file = path.string();
        // The key holds embolden too, so a file used at two weights gets two faces.
        std::string key = fmt::format("{0}#{1}#{2}", font->file, c.face, c.embolden);
        auto& face = faces[key];
        if (!face) face = std::make_shared<FontFace>(font->file, c.face, c.embolden);
        font->face = face;
        break;
      }
      tried += (tried.empty() ? "" : ", ") + path.string();
    }
    // The font stays in the list without a face, so its fallbacks can still supply glyphs.
    if (font->file.empty()) {
      Log::Error("Fonts: no file of the font \"{0}\" is installed (tried {1}){2}", e.name,
                 tried.empty() ? std::string("no files") : tried,
                 e.package.empty() ? std::string() : "; install the package " + e.package);
    }
    fonts[e.name] = font;
    order.push_back(font);
  }

  for (size_t i = 0; i < entries.size(); ++i) {
    Font& font = *order[i];
    for (const std::string& name : entries[i].fallbacks) {
      auto it = fonts.find(name);
      if (it == fonts.end()) {
        Log::Warning("Fonts: \"{0}\" names the fallback \"{1}\", which the list does not have", font.name,
                     name);
        continue;
      }
      std::set<const Font*> seen;
      // Only links made so far count, so list order decides which link of a loop is dropped: if A
      // and B name each other and A comes first, A gets B and B goes without A. A font that names
      // itself is skipped too.
      if (Reaches(*it->second, &font, seen)) {
        Log::Warning("Fonts: \"{0}\" skips the fallback \"{1}\", which falls back to it", font.name, name);
        continue;
      }
      font.fallbacks.push_back(it->second);
    }
  }

  for (size_t i = 0; i < entries.size(); ++i) {
    const std::shared_ptr<Font>& label = order[i];
    // The copy shares the label's face, and its fallbacks are the plain fonts, not their twins.
    auto twin = std::make_shared<Font>(*label);
    twin->name = entries[i].sdfName;
    twin->distanceField = true;
    store.RegisterAsset("Font/" + label->name + ".ttf", label);
    store.RegisterAsset("TMFont/" + twin->name + ".asset", twin);
  }
}

}  // namespace engine
