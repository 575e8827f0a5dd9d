#pragma once
// Fonts for text tests: the game's own list from the repository's assets, and a small
// list whose Latin font is monospaced, so that wrap widths can be written as character
// counts.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/graphics/text/font.h"

namespace testing_text {

// From the build, not from this file's name: a compiler cache may make that name relative.
inline std::string RepoAssets() { return DOGPARK_ASSET_DIR; }

// A Latin monospace face (0.602 em per character) falling back to a CJK face whose
// ideographs and full-width punctuation are 1 em wide.
inline const char* kMonoList = R"({"fonts": [
  {"name": "Mono", "files": ["/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"], "fallbacks": ["Han"]},
  {"name": "Han", "files": ["/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"]}
]})";
inline constexpr float kMonoAdvanceEm = 1233.0f / 2048.0f;

class Fonts {
 public:
  // The repository's list, or the given list's text.
  Fonts() {
    store_.SetRoot(RepoAssets());
    engine::InstallFonts(store_);
  }
  explicit Fonts(const std::string& listJson) { engine::InstallFonts(store_, listJson); }

  std::shared_ptr<engine::Font> Label(const std::string& name) {
    return engine::AssetStore::As<engine::Font>(store_.LoadNow("Font/" + name + ".ttf"));
  }
  std::shared_ptr<engine::Font> Field(const std::string& name) {
    return engine::AssetStore::As<engine::Font>(store_.LoadNow("TMFont/" + name + ".asset"));
  }
  engine::AssetStore& Store() { return store_; }

 private:
  engine::AssetStore store_;
};

}  // namespace testing_text
