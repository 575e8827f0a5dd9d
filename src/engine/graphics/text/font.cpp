// Plain-bitmap text layout: FreeType glyphs in R8 pages, word wrap, alignment, shrink to
// fit and colour tags.
#include "engine/graphics/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include <utf8.h>

#include "engine/core/log.h"

namespace engine {

namespace {
// Glyph pages are square, and LayoutText divides pixel positions by this same size to get texture
// coordinates, so the two must change together.
constexpr int kPageSize = 512;

// A cached glyph in pixels at one size: at is its top-left corner in the page. A glyph without
// pixels, such as a space, keeps a null page but still has its advance.
struct Glyph {
  glm::ivec2 size{0}, bearing{0}, at{0};
  float advance = 0;
  std::shared_ptr<Texture> page;
};
}  // namespace

// Get and Metrics use face_ without a check, so callers must see Ok() return true first, which
// FaceOf does for them.
class FontFace {
 public:
  explicit FontFace(const std::string& file) {
    if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType did not start");
    // A file that cannot be opened leaves a FontFace whose Ok() is false instead of throwing, so
    // the font stays marked as tried.
    if (FT_New_Face(library_, file.c_str(), 0, &face_) != 0) face_ = nullptr;
  }
  ~FontFace() {
    // The face must go before the library, because FT_Done_FreeType also destroys the faces that
    // still belong to it.
    if (face_) FT_Done_Face(face_);
    FT_Done_FreeType(library_);
  }
  bool Ok() const { return face_ != nullptr; }
  bool Has(char32_t c) const { return face_ && FT_Get_Char_Index(face_, c) != 0; }

  void Metrics(int px, float& ascender, float& descender) {
    SetSize(px);
    // FreeType gives these in 1/64 pixel: 1152 becomes 18. The descender is negative below the
    // baseline, which is why LayoutText subtracts it to get a line's height.
    ascender = float(face_->size->metrics.ascender) / 64.0f;
    descender = float(face_->size->metrics.descender) / 64.0f;
  }

  // Rasterises a glyph once per size and character. A character that fails to load is cached too,
  // as an empty glyph with zero advance, so it is not tried again.
  const Glyph& Get(char32_t c, int px) {
    auto key = std::make_pair(px, c);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    SetSize(px);
    Glyph g;
    if (FT_Load_Char(face_, c, FT_LOAD_RENDER) == 0) {
      FT_GlyphSlot s = face_->glyph;
      g.size = {int(s->bitmap.width), int(s->bitmap.rows)};
      g.bearing = {s->bitmap_left, s->bitmap_top};
      g.advance = float(s->advance.x) / 64.0f;
      if (g.size.x > 0 && g.size.y > 0) Place(g, s->bitmap);
    }
    return glyphs_.emplace(key, g).first->second;
  }

 private:
  // Skips the FreeType call when the size is already current; size_ starts at 0, so the first real
  // size gets set.
  void SetSize(int px) {
    if (px != size_) FT_Set_Pixel_Sizes(face_, 0, FT_UInt(px));
    size_ = px;
  }
  // Shelf packing into the current page; a new page when it is full.
  void Place(Glyph& g, const FT_Bitmap& bmp) {
    // Opens a new shelf below the tallest glyph of the current one, with a pixel between
    // neighbours. At penX_ 500 a glyph 11 wide still fits (512), while one 12 wide (513) moves
    // down.
    if (!page_ || penX_ + g.size.x + 1 > kPageSize) {
      penX_ = 1;
      penY_ += shelf_ + 1;
      shelf_ = 0;
    }
    // This test comes after the shelf step because that step may have pushed penY_ past the
    // bottom. The full page lives on through the glyphs that point to it.
    if (!page_ || penY_ + g.size.y + 1 > kPageSize) {
      page_ = std::make_shared<Texture>();
      page_->name = "glyphs";
      page_->width = page_->height = kPageSize;
      page_->format = TextureFormat::R8;
      page_->pixels.assign(size_t(kPageSize) * kPageSize, 0);
      penX_ = penY_ = 1;
      shelf_ = 0;
    }
    // Rows are copied one at a time because FreeType's row pitch can differ from the glyph's
    // width.
    for (int y = 0; y < g.size.y; ++y)
      for (int x = 0; x < g.size.x; ++x)
        page_->pixels[size_t(penY_ + y) * kPageSize + size_t(penX_ + x)] = bmp.buffer[y * bmp.pitch + x];
    page_->Changed();
    g.at = {penX_, penY_};
    g.page = page_;
    penX_ += g.size.x + 1;
    shelf_ = std::max(shelf_, g.size.y);
  }

  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  int size_ = 0;
  // Layout keeps pointers to these glyphs while it adds more; a std::map does not move its
  // elements on insertion, and an unstable container would break that.
  std::map<std::pair<int, char32_t>, Glyph> glyphs_;
  std::shared_ptr<Texture> page_;
  int penX_ = 1, penY_ = 1, shelf_ = 0;
};

namespace {

// Opens the font's file on first use and returns null if that failed. The failed face stays in
// f.face, so the file is not opened again on later calls.
FontFace* FaceOf(Font& f) {
  if (!f.face) f.face = std::make_shared<FontFace>(f.file);
  return f.face->Ok() ? f.face.get() : nullptr;
}

struct Char {
  char32_t code;
  glm::u8vec4 color;
};

// Reads RRGGBB or RRGGBBAA in either letter case, with alpha 255 when it is left out. out is
// written only on success.
bool ParseHex(std::string_view hex, glm::u8vec4& out) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  unsigned v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < hex.size() / 2; ++i) {
    unsigned byte = 0;
    for (size_t k = 0; k < 2; ++k) {
      char ch = hex[i * 2 + k];
      // 99 marks a character that is no hex digit. Otherwise two digits make a byte: "3D" gives 3
      // * 16 + 13 = 61.
      unsigned d = ch >= '0' && ch <= '9' ? unsigned(ch - '0')
                   : ch >= 'a' && ch <= 'f' ? unsigned(ch - 'a' + 10)
                   : ch >= 'A' && ch <= 'F' ? unsigned(ch - 'A' + 10)
                                            : 99;
      if (d > 15) return false;
      byte = byte * 16 + d;
    }
    v[i] = byte;
  }
  out = glm::u8vec4(v[0], v[1], v[2], v[3]);
  return true;
}

std::vector<Char> Decode(std::string_view utf8, const TextStyle& style) {
  std::string clean;
  // After this the text is valid UTF-8, so utf8::next below does not throw on broken input.
  utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(clean));
  std::vector<Char> out;
  // A stack of colours for nested tags. The style's own colour sits at the bottom and is not
  // popped, so back() always exists.
  std::vector<glm::u8vec4> colors{style.color};
  size_t i = 0;
  while (i < clean.size()) {
    if (style.richText && clean[i] == '<') {
      std::string_view rest(clean.data() + i, clean.size() - i);
      if (rest.rfind("<color=#", 0) == 0) {
        size_t close = rest.find('>');
        glm::u8vec4 c;
        // For "<color=#FF0000>" close is 14, the hex part is the 6 characters from 8, and i moves
        // on by 15. A malformed tag falls through and is laid out as ordinary text.
        if (close != std::string_view::npos && ParseHex(rest.substr(8, close - 8), c)) {
          colors.push_back(c);
          i += close + 1;
          continue;
        }
      } else if (rest.rfind("</color>", 0) == 0 && colors.size() > 1) {
        colors.pop_back();
        i += 8;
        continue;
      }
    }
    auto it = clean.begin() + std::ptrdiff_t(i);
    char32_t code = utf8::next(it, clean.end());
    i = size_t(it - clean.begin());
    out.push_back({code, colors.back()});
  }
  return out;
}

struct Placed {
  const Glyph* glyph;
  char32_t code;
  glm::u8vec4 color;
};
using Line = std::vector<Placed>;

bool IsCjk(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF); }

// Trailing spaces take no room.
float Width(const Line& l) {
  size_t n = l.size();
  while (n > 0 && l[n - 1].code == ' ') --n;
  float w = 0;
  for (size_t i = 0; i < n; ++i) w += l[i].glyph->advance;
  return w;
}

// Fills lines greedily, measuring with the advances at px, so the result holds for that size only.
// There is at least one line even for empty text, and blank lines between newlines are kept.
std::vector<Line> Wrap(const std::vector<Char>& chars, const TextStyle& style, int px, float maxWidth) {
  Font& primary = *style.font;
  auto glyphFor = [&](char32_t c) -> const Glyph* {
    FontFace* face = FaceOf(primary);
    if (face && face->Has(c)) return &face->Get(c, px);
    for (auto& fb : primary.fallbacks)
      if (FontFace* f = FaceOf(*fb); f && f->Has(c)) return &f->Get(c, px);
    // No font in the chain has the character: Get then loads glyph index 0 of the primary face,
    // the font's own missing-glyph shape.
    return face ? &face->Get(c, px) : nullptr;
  };
  std::vector<Line> lines(1);
  size_t breakAt = 0;  // where the current line may end (0: nowhere yet)
  for (const Char& ch : chars) {
    if (ch.code == '\n') {
      lines.emplace_back();
      breakAt = 0;
      continue;
    }
    const Glyph* g = glyphFor(ch.code);
    if (!g) continue;
    Line& line = lines.back();
    // A space does not trigger a break, since Width ignores trailing spaces. An empty line takes
    // its first character however wide it is, so each line makes progress.
    if (style.wrap && !line.empty() && ch.code != ' ' && Width(line) + g->advance > maxWidth) {
      // At the last space or CJK character; a word longer than the line breaks here.
      size_t cut = IsCjk(ch.code) || breakAt == 0 ? line.size() : breakAt;
      // The unfinished word moves to the new line. With advances of 10 and a width of 50, adding e
      // to "ab cd" cuts at 3, leaving "ab" and starting "cd", to which e is then added.
      Line next(line.begin() + std::ptrdiff_t(cut), line.end());
      line.resize(cut);
      while (!line.empty() && line.back().code == ' ') line.pop_back();
      while (!next.empty() && next.front().code == ' ') next.erase(next.begin());
      lines.push_back(std::move(next));
      // The cut was at the last break point, so what moved down contains none.
      breakAt = 0;
    }
    Line& cur = lines.back();
    if (ch.code == ' ' && cur.empty() && lines.size() > 1 && style.wrap) continue;
    cur.push_back({g, ch.code, ch.color});
    if (ch.code == ' ' || IsCjk(ch.code)) breakAt = cur.size();
  }
  return lines;
}

}  // namespace

TextLayout LayoutText(std::string_view utf8, const TextStyle& style, glm::vec2 box, bool) {
  TextLayout out;
  if (!style.font || !FaceOf(*style.font)) return out;
  std::vector<Char> chars = Decode(utf8, style);
  float size = style.size;
  std::vector<Line> lines;
  float ascender = 0, descender = 0, lineHeight = 0;
  // Wrapping is redone for each size tried, because line breaks change with the glyph advances.
  // Size falls by 1 but not below minSize, where the loop ends whether or not the text fits.
  for (;;) {
    int px = std::max(1, int(std::lround(size)));
    lines = Wrap(chars, style, px, box.x);
    FaceOf(*style.font)->Metrics(px, ascender, descender);
    lineHeight = (ascender - descender) * style.lineSpacing;
    float height = lineHeight * float(lines.size());
    float width = 0;
    for (auto& l : lines) width = std::max(width, Width(l));
    // Half a pixel of slack keeps rounding from shrinking text that just fits.
    bool fits = height <= box.y + 0.5f && width <= box.x + 0.5f;
    if (fits || !style.shrinkToFit || size <= style.minSize) {
      out.overflows = !fits;
      out.size = {width, height};
      out.fontSize = float(px);
      break;
    }
    size = std::max(style.minSize, size - 1);
  }
  out.lineCount = int(lines.size());
  // TextAlign runs row by row, three to a row: MiddleRight is 5, giving column 2 and row 1.
  int col = int(style.align) % 3, row = int(style.align) / 3;
  // The top edge of the block with y up. For a box 100 high and text 40 high it is 100, 70 or 40
  // for upper, middle and lower.
  float blockTop = row == 0 ? box.y : row == 1 ? (box.y + out.size.y) * 0.5f : out.size.y;
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& l = lines[li];
    float w = Width(l);
    float x0 = col == 0 ? 0 : col == 1 ? (box.x - w) * 0.5f : box.x - w;
    // Baseline and line start are rounded to whole pixels so glyph bitmaps line up with the pixel
    // grid.
    float baseline = std::round(blockTop - lineHeight * float(li) - ascender);
    float pen = std::round(x0);
    for (const Placed& p : l) {
      const Glyph& g = *p.glyph;
      float at = pen;
      // The pen moves before the page check, so spaces take their room although they make no quad.
      pen += g.advance;
      if (!g.page) continue;
      GlyphQuad q;
      // bearing.y is the glyph's top above the baseline: with 14 and a height of 18, the quad
      // starts 4 pixels below it.
      q.p0 = {std::round(at) + float(g.bearing.x), baseline + float(g.bearing.y - g.size.y)};
      q.p1 = q.p0 + glm::vec2(g.size);
      float W = float(kPageSize);
      q.uv0 = {float(g.at.x) / W, float(g.at.y + g.size.y) / W};
      q.uv1 = {float(g.at.x + g.size.x) / W, float(g.at.y) / W};
      q.color = p.color;
      q.page = g.page;
      out.quads.push_back(q);
    }
  }
  return out;
}

}  // namespace engine
