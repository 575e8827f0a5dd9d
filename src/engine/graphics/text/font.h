#pragma once
// Fonts and laid-out text, shared by interface labels (plain glyph bitmaps) and world text
// (distance fields). Glyphs are rasterised by FreeType on first use into R8 atlas pages
// and cached for the run. Label quads are drawn as coverage x vertex colour (the Glyph
// overlay shader), distance-field quads through the Sdf and SdfText shaders.
//
// Fonts are assets by name: the list "Font/FontList.json" maps each font asset name to
// installed font files (first found wins) and names fallbacks for missing glyphs.
// InstallFonts registers every listed name as "Font/<name>.ttf" (a label font) and its
// distance-field twin as "TMFont/<sdf name>.asset" (by default "<name> SDF").
//
// The list, in brief:
//   {"fonts": [{"name": "Quicksand-Bold",
//               "files": ["/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
//                         {"file": "/path/to/collection.ttc", "face": 2, "embolden": 0}],
//               "package": "fonts-quicksand",        // named when no file is installed
//               "embolden": 0.03,                     // em, for files without a bold cut
//               "sdf": "Quicksand-Bold SDF",
//               "fallbacks": ["WenQuanYi-MicroHei", "DejaVuSans-Bold"]}]}
// Relative file names are below the asset root.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/asset_store.h"
#include "engine/graphics/mesh.h"

namespace engine {

class FontFace;  // a FreeType face and its glyph pages: text/font_face.h

class Font : public Asset {
 public:
  std::string name;
  std::string file;                              // the installed font file; empty when none is
  std::vector<std::shared_ptr<Font>> fallbacks;  // asked in order for missing glyphs
  std::shared_ptr<FontFace> face;                // opened on first use; shared by fonts of one file
  bool distanceField = false;                    // a "TMFont" asset, meant for world text
};

// Reads "Font/FontList.json" and registers its fonts; call once the store's root is set. A font none of whose
// files is installed is still registered (its fallbacks serve its text) and logged as an error that names it,
// the files tried and the package to install.
void InstallFonts(AssetStore& store);
// The same from the list's text.
void InstallFonts(AssetStore& store, const std::string& listJson);

enum class TextAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct TextStyle {
  std::shared_ptr<Font> font;  // its fallbacks serve missing glyphs
  float size = 36;             // pixels per em; lay labels out at their size on screen to keep them sharp
  glm::u8vec4 color{61, 52, 80, 255};
  TextAlign align = TextAlign::MiddleCenter;
  bool wrap = true;          // Latin wraps at spaces, CJK between any two characters
  bool shrinkToFit = false;  // lower the size (down to minSize) until the text fits the box
  float minSize = 10;
  float lineSpacing = 1.0f;  // times the font's distance between baselines
  bool richText = true;      // <color=#RRGGBB> and <color=#RRGGBBAA> ... </color>
};

// One glyph to draw: p0 is the bottom-left corner and p1 the top-right, uv0 and uv1 the
// same corners in the page (v from the page's top, as pages are stored).
struct GlyphQuad {
  glm::vec2 p0{0}, p1{0};  // box coordinates, origin at the box's bottom left, y up
  glm::vec2 uv0{0}, uv1{0};
  glm::u8vec4 color{255};
  std::shared_ptr<const Texture> page;  // R8: coverage, or a distance field when laid out for one
};

struct TextLine {
  std::u32string text;  // its characters, colour tags removed, without the spaces it ends with
  glm::vec2 origin{0};  // where the pen starts on the baseline, box coordinates
  float width = 0;      // advance width, trailing spaces excluded
};

struct TextLayout {
  std::vector<GlyphQuad> quads;
  std::vector<TextLine> lines;  // fully transparent characters take room but get no quad
  glm::vec2 size{0};            // the extent of the laid-out lines: widest advance, lines' height
  float fontSize = 0;           // the size used, after shrinking
  int lineCount = 0;
  bool overflows = false;  // does not fit the box even at the smallest size
};

// Lays UTF-8 text out in a box of the given size (pixels, or any unit the size is in).
// Lines break at "\n" and, with wrap on, where the next word would pass the box's width;
// a width of 0 or less means one unbounded line per paragraph (world text around a point).
// Alignment places the lines' block in the box, so with a zero box MiddleCenter centres it
// on the origin. Characters no font of the chain has are drawn as a box. sdf selects
// distance-field pages.
TextLayout LayoutText(std::string_view utf8, const TextStyle& style, glm::vec2 box, bool sdf = false);

}  // namespace engine
