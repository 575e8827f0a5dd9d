#pragma once
// Fonts and laid-out text, shared by interface labels (plain glyph bitmaps) and world text
// (distance fields). Glyphs are rasterised by FreeType on first use into R8 atlas pages
// and cached for the run.
//
// Fonts are assets by name: the list "Font/FontList.json" maps each font asset name to
// installed font files (first found wins) and names fallbacks for missing glyphs.
// InstallFonts registers every listed name as "Font/<name>.ttf" and "TMFont/<name>.asset".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/asset_store.h"
#include "engine/graphics/mesh.h"

namespace engine {

class FontFace;  // FreeType face and its glyph pages, defined in font.cpp

class Font : public Asset {
 public:
  std::string name;
  std::string file;                          // the installed font file
  std::vector<std::shared_ptr<Font>> fallbacks;
  std::shared_ptr<FontFace> face;            // opened on first use
};

// Reads the font list and registers its fonts; logs the names whose files are missing.
void InstallFonts(AssetStore& store);

enum class TextAlign {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

struct TextStyle {
  std::shared_ptr<Font> font;   // its fallbacks serve missing glyphs
  float size = 36;              // pixels per em
  glm::u8vec4 color{61, 52, 80, 255};
  TextAlign align = TextAlign::MiddleCenter;
  bool wrap = true;             // Latin wraps at spaces, CJK between any two characters
  bool shrinkToFit = false;     // lower the size (down to minSize) until the text fits the box
  float minSize = 10;
  float lineSpacing = 1.0f;
  bool richText = true;         // <color=#RRGGBB> and <color=#RRGGBBAA> ... </color>
};

struct GlyphQuad {
  glm::vec2 p0{0}, p1{0};  // box coordinates, origin at the box's bottom left, y up
  glm::vec2 uv0{0}, uv1{0};
  glm::u8vec4 color{255};
  std::shared_ptr<const Texture> page;
};

struct TextLayout {
  std::vector<GlyphQuad> quads;
  glm::vec2 size{0};      // the extent of the laid-out lines
  float fontSize = 0;     // the size used, after shrinking
  int lineCount = 0;
  bool overflows = false; // does not fit the box even at the smallest size
};

// Lays text out in a box of the given size. sdf selects distance-field pages.
TextLayout LayoutText(std::string_view utf8, const TextStyle& style, glm::vec2 box, bool sdf = false);

}  // namespace engine
