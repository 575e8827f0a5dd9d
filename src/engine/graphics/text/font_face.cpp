/*
 * Opens one font file on first use and turns its characters into measures in ems and images in
 * atlas pages, rasterising an image only when it is first asked for. The public methods go through
 * Valid, which opens the face once, and then look in a cache keyed by glyph index. On a miss,
 * Render draws the glyph with FreeType, the result is framed as a label bitmap or converted to a
 * distance field, and Place stores it in the matching atlas. Glyphs that are empty or fail to
 * render are cached as well, with a null page. FreeType keeps one current size and one glyph slot
 * per face, so Render sets the size each time and copies the pixels out before returning.
 */
#include "engine/graphics/text/font_face.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include "engine/core/log.h"
#include "engine/graphics/text/distance_field.h"
#include "engine/graphics/text/glyph_atlas.h"
#include "engine/graphics/text/pair_kerning.h"

namespace engine {
namespace {

// One FreeType library for every face of the process; it goes with the last face.
std::shared_ptr<FT_LibraryRec_> SharedLibrary() {
  // Only a weak reference is kept here, so the library closes when the last face lets go of it and
  // a later call starts a new one.
  static std::weak_ptr<FT_LibraryRec_> shared;
  if (auto library = shared.lock()) return library;
  FT_Library raw = nullptr;
  if (FT_Init_FreeType(&raw) != 0) return nullptr;
  std::shared_ptr<FT_LibraryRec_> library(raw, [](FT_Library l) { FT_Done_FreeType(l); });
  shared = library;
  return library;
}

// Stands in for a glyph index when the box is wanted. It must not reach FreeType, so Render and
// Advance test for it first.
constexpr uint32_t kTofuGlyph = 0xFFFFFFFFu;
// Matches the box that TofuRaster draws: 0.05 em on the left, 0.5 em of box and 0.05 em on the
// right.
constexpr float kTofuAdvanceEm = 0.6f;
constexpr int kBitmapMargin = 1;  // empty pixels around a bitmap, so linear filtering fades to nothing

// A rasterised glyph: coverage and its top-left corner relative to the pen (y up).
struct Raster {
  CoverageBitmap coverage;
  int left = 0, top = 0;
};

// The box for missing characters: an outlined rectangle, drawn at pixelsPerEm.
Raster TofuRaster(int pixelsPerEm) {
  Raster r;
  // The minimums keep the box hollow at tiny sizes: 3 by 4 with a stroke of 1 leaves a 1 by 2
  // hole. At 48 pixels per em it is 24 by 34 with a stroke of 3.
  const int w = std::max(3, int(std::lround(0.5f * float(pixelsPerEm))));
  const int h = std::max(4, int(std::lround(0.7f * float(pixelsPerEm))));
  const int stroke = std::max(1, int(std::lround(0.07f * float(pixelsPerEm))));
  r.coverage.width = w;
  r.coverage.height = h;
  r.coverage.pixels.assign(size_t(w) * size_t(h), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (x < stroke || y < stroke || x >= w - stroke || y >= h - stroke)
        r.coverage.pixels[size_t(y) * size_t(w) + size_t(x)] = 255;
  r.left = std::lround(0.05f * float(pixelsPerEm));
  // With its top at its own height, the box stands on the baseline.
  r.top = h;
  return r;
}

}  // namespace

// What exists only once the file has been opened. FontFace holds it through a pointer that stays
// null until Valid succeeds.
struct FontFace::Impl {
  std::shared_ptr<FT_LibraryRec_> library;
  FT_Face face = nullptr;
  FaceMetrics metrics;
  float unitsPerEm = 1000;
  std::unordered_map<uint32_t, float> advances;      // by glyph index
  std::unordered_map<uint64_t, GlyphImage> bitmaps;  // by bucket and glyph index
  std::unordered_map<uint32_t, GlyphImage> fields;   // by glyph index
  std::unique_ptr<GlyphAtlas> bitmapAtlas, fieldAtlas;
  std::unique_ptr<PairKerning> pairs;  // from the positioning table, when it has kerning

  ~Impl() {
    // Runs before the members are destroyed, so the library is still alive when the face closes.
    if (face) FT_Done_Face(face);
  }

  // Gives 0, the font's missing-glyph entry, for a character the face lacks, so callers that want
  // a fallback ask HasGlyph first.
  uint32_t GlyphIndex(char32_t code) const {
    return code == kTofuCode ? kTofuGlyph : FT_Get_Char_Index(face, code);
  }

  // Rasterises glyph at pixelsPerEm; hinted for crisp labels, unhinted for fields whose
  // shape must scale.
  Raster Render(uint32_t glyph, int pixelsPerEm, bool hinted, float emboldenEm) {
    // The box needs no face data. On a FreeType failure below, the raster returned is empty, which
    // callers treat like a space.
    if (glyph == kTofuGlyph) return TofuRaster(pixelsPerEm);
    Raster r;
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelsPerEm)) != 0) return r;
    // Embedded bitmap strikes are ignored, so the image comes from the outline, which can be
    // thickened.
    FT_Int32 flags = FT_LOAD_NO_BITMAP | (hinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING);
    if (FT_Load_Glyph(face, glyph, flags) != 0) return r;
    FT_GlyphSlot slot = face->glyph;
    if (emboldenEm > 0 && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      // Outline coordinates are in 1/64 pixel: 0.03 em at 192 pixels per em is 0.03 * 192 * 64,
      // rounded to 369. This has to happen between loading and rendering, while the slot still
      // holds an outline. Advance does not include the added weight.
      FT_Pos strength = FT_Pos(std::lround(emboldenEm * float(pixelsPerEm) * 64.0f));
      FT_Outline_EmboldenXY(&slot->outline, strength, strength);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return r;
    const FT_Bitmap& b = slot->bitmap;
    r.left = slot->bitmap_left;
    r.top = slot->bitmap_top;
    r.coverage.width = int(b.width);
    r.coverage.height = int(b.rows);
    // The slot's buffer is overwritten by the next glyph load, so the rows are copied here,
    // without the padding that pitch may add.
    r.coverage.pixels.resize(size_t(b.width) * size_t(b.rows));
    for (unsigned y = 0; y < b.rows; ++y)
      std::copy_n(b.buffer + ptrdiff_t(y) * b.pitch, b.width, &r.coverage.pixels[size_t(y) * b.width]);
    return r;
  }
};

namespace {

// Stores tightly packed pixels in the atlas and describes the quad in ems, so that it scales to
// the text size: 12 pixels at 24 per em become 0.5. The v coordinates run from the page's top, so
// uv0, the bottom-left corner, takes the larger v.
GlyphImage Place(GlyphAtlas& atlas, const CoverageBitmap& image, glm::vec2 offsetEm, float pixelsPerEm) {
  GlyphImage g;
  if (image.width == 0 || image.height == 0) return g;
  AtlasSlot slot = atlas.Add(image.width, image.height, image.pixels.data());
  const float page = float(atlas.PageSize());
  g.page = slot.page;
  g.uv0 = {float(slot.origin.x) / page, float(slot.origin.y + slot.size.y) / page};
  g.uv1 = {float(slot.origin.x + slot.size.x) / page, float(slot.origin.y) / page};
  g.offset = offsetEm;
  g.size = glm::vec2(slot.size) / pixelsPerEm;
  return g;
}

}  // namespace

FontFace::FontFace(std::string file, int faceIndex, float emboldenEm)
    : file_(std::move(file)), faceIndex_(faceIndex), emboldenEm_(emboldenEm) {}

FontFace::~FontFace() = default;

// Everything is built in a local Impl and handed to impl_ only at the end, so other methods see
// either nothing or a fully opened face.
bool FontFace::Valid() {
  if (tried_) return impl_ != nullptr;
  // Set before the attempt, so a failure is logged once and the file is not opened again.
  tried_ = true;
  auto impl = std::make_unique<Impl>();
  impl->library = SharedLibrary();
  if (!impl->library) {
    Log::Error("Fonts: FreeType could not start");
    return false;
  }
  if (FT_New_Face(impl->library.get(), file_.c_str(), faceIndex_, &impl->face) != 0) {
    // Keeps ~Impl from closing a face that was never opened.
    impl->face = nullptr;
    Log::Error("Fonts: {0} (face {1}) could not be opened", file_, faceIndex_);
    return false;
  }
  // FT_Get_Char_Index looks codes up in the selected map, and the codes passed in here are
  // Unicode.
  FT_Select_Charmap(impl->face, FT_ENCODING_UNICODE);
  FT_Face f = impl->face;
  // A face without an em size falls back to 1000, which also avoids dividing by zero.
  impl->unitsPerEm = f->units_per_EM > 0 ? float(f->units_per_EM) : 1000.0f;
  // Faces without outlines keep the default FaceMetrics.
  if (FT_IS_SCALABLE(f)) {
    impl->metrics.ascender = float(f->ascender) / impl->unitsPerEm;
    impl->metrics.descender = -float(f->descender) / impl->unitsPerEm;
    // lineGap is still 0 at this point, so LineHeight() is ascender plus descender. With 1000
    // units, ascender 950, descender -250 and height 1250, the gap is 0.05.
    impl->metrics.lineGap = std::max(0.0f, float(f->height) / impl->unitsPerEm - impl->metrics.LineHeight());
  }
  FT_ULong length = 0;
  // The first call asks only for the table's length, and the second fills a buffer of that size.
  if (FT_Load_Sfnt_Table(f, TTAG_GPOS, 0, nullptr, &length) == 0 && length > 0) {
    std::vector<uint8_t> table(length);
    if (FT_Load_Sfnt_Table(f, TTAG_GPOS, 0, table.data(), &length) == 0) {
      auto pairs = std::make_unique<PairKerning>(std::move(table));
      // A table without kerning pairs is dropped, which lets Kerning fall back to FreeType's own
      // lookup.
      if (!pairs->Empty()) impl->pairs = std::move(pairs);
    }
  }
  // Without a slash find_last_of returns npos, and npos + 1 wraps to 0, so the whole string is the
  // name.
  const std::string name = file_.substr(file_.find_last_of('/') + 1);
  impl->bitmapAtlas = std::make_unique<GlyphAtlas>("Glyphs " + name);
  impl->fieldAtlas = std::make_unique<GlyphAtlas>("Glyph fields " + name);
  impl_ = std::move(impl);
  return true;
}

bool FontFace::HasGlyph(char32_t code) {
  return Valid() && (code == kTofuCode || FT_Get_Char_Index(impl_->face, code) != 0);
}

// The advance is read in font units, unhinted, so one cached value serves all sizes: 550 of 1000
// units is 0.55 em. A failed load is cached as 0.
float FontFace::Advance(char32_t code) {
  if (!Valid()) return 0;
  uint32_t glyph = impl_->GlyphIndex(code);
  if (glyph == kTofuGlyph) return kTofuAdvanceEm;
  auto it = impl_->advances.find(glyph);
  if (it != impl_->advances.end()) return it->second;
  float advance = 0;
  if (FT_Load_Glyph(impl_->face, glyph, FT_LOAD_NO_SCALE) == 0)
    advance = float(impl_->face->glyph->advance.x) / impl_->unitsPerEm;
  impl_->advances.emplace(glyph, advance);
  return advance;
}

bool FontFace::HasKerning() { return Valid() && (impl_->pairs || FT_HAS_KERNING(impl_->face)); }

float FontFace::Kerning(char32_t left, char32_t right) {
  // HasKerning calls Valid first, so impl_ can be used below. The box is not in the font and has
  // no pairs.
  if (!HasKerning() || left == kTofuCode || right == kTofuCode) return 0;
  const FT_UInt l = FT_Get_Char_Index(impl_->face, left), r = FT_Get_Char_Index(impl_->face, right);
  // The positioning table is the font's own current kerning; the old table is a fallback.
  if (impl_->pairs) return float(impl_->pairs->Adjust(uint16_t(l), uint16_t(r))) / impl_->unitsPerEm;
  FT_Vector k{0, 0};
  if (FT_Get_Kerning(impl_->face, l, r, FT_KERNING_UNSCALED, &k) != 0) return 0;
  return float(k.x) / impl_->unitsPerEm;
}

const FaceMetrics& FontFace::Metrics() {
  static const FaceMetrics fallback;
  return Valid() ? impl_->metrics : fallback;
}

int FontFace::BitmapBucket(float pixelSize) {
  // Exact up to 24 pixels, then steps of about a tenth: at most 10% of downscaling.
  int px = std::max(1, int(std::ceil(pixelSize - 0.01f)));
  // Rounds up to a multiple of step: 50 becomes 52 and 100 becomes 104. Sizes above 256 are capped
  // there and so get enlarged when drawn.
  auto roundUp = [](int v, int step) { return (v + step - 1) / step * step; };
  if (px <= 24) return px;
  if (px <= 48) return roundUp(px, 2);
  if (px <= 96) return roundUp(px, 4);
  if (px <= 192) return roundUp(px, 8);
  return std::min(roundUp(px, 16), 256);
}

const GlyphImage& FontFace::Bitmap(char32_t code, float pixelSize) {
  static const GlyphImage none;
  if (!Valid()) return none;
  const int bucket = BitmapBucket(pixelSize);
  const uint32_t glyph = impl_->GlyphIndex(code);
  // The bucket fills the upper half and the glyph index the lower 32 bits, all of which the box's
  // index uses.
  const uint64_t key = (uint64_t(bucket) << 32) | glyph;
  if (auto it = impl_->bitmaps.find(key); it != impl_->bitmaps.end()) return it->second;

  ++rasterCount_;
  Raster r = impl_->Render(glyph, bucket, /*hinted=*/true, emboldenEm_);
  GlyphImage image;
  if (r.coverage.width > 0 && r.coverage.height > 0) {
    // The empty frame moves the image's corner out by a pixel on each side, which the offset below
    // takes back.
    CoverageBitmap framed;
    framed.width = r.coverage.width + 2 * kBitmapMargin;
    framed.height = r.coverage.height + 2 * kBitmapMargin;
    framed.pixels.assign(size_t(framed.width) * size_t(framed.height), 0);
    for (int y = 0; y < r.coverage.height; ++y)
      std::copy_n(&r.coverage.pixels[size_t(y) * size_t(r.coverage.width)], r.coverage.width,
                  &framed.pixels[size_t(y + kBitmapMargin) * size_t(framed.width) + kBitmapMargin]);
    const float ppem = float(bucket);
    // The bottom edge is the top less the height. With left 2, top 14, height 18 and bucket 24,
    // the offset is 1/24 and -5/24 em.
    glm::vec2 offset{float(r.left - kBitmapMargin) / ppem,
                     float(r.top - r.coverage.height - kBitmapMargin) / ppem};
    image = Place(*impl_->bitmapAtlas, framed, offset, ppem);
  }
  // References into an unordered_map survive rehashing, so images returned earlier stay valid as
  // more are added.
  return impl_->bitmaps.emplace(key, std::move(image)).first->second;
}

// The key is the glyph alone, since one field serves all text sizes.
const GlyphImage& FontFace::DistanceField(char32_t code) {
  static const GlyphImage none;
  if (!Valid()) return none;
  const uint32_t glyph = impl_->GlyphIndex(code);
  if (auto it = impl_->fields.find(glyph); it != impl_->fields.end()) return it->second;

  ++rasterCount_;
  // 48 * 4 = 192 pixels per em for the outline, which MakeDistanceField averages down to 48.
  constexpr int fine = kSdfPixelsPerEm * kSdfOversample;
  Raster r = impl_->Render(glyph, fine, /*hinted=*/false, emboldenEm_);
  GlyphImage image;
  if (r.coverage.width > 0 && r.coverage.height > 0) {
    // The namespace is spelled out because inside this class the plain name means the method.
    engine::DistanceField field = MakeDistanceField(r.coverage, kSdfOversample, kSdfSpread);
    // The field's border in fine pixels: 6 * 4 = 24. A raster 133 high becomes 34 + 12 = 46 field
    // rows, or 184 fine rows, so with top 130 the bottom is at 130 + 24 - 184 = -30. That includes
    // the 3 rows added to fill the last block.
    const int pad = field.padding * kSdfOversample;
    CoverageBitmap pixels{field.width, field.height, std::move(field.pixels)};
    // In fine pixels: the field's left edge, and its bottom (its top less its height).
    glm::vec2 offset{float(r.left - pad) / float(fine),
                     float(r.top + pad - field.height * kSdfOversample) / float(fine)};
    image = Place(*impl_->fieldAtlas, pixels, offset, float(kSdfPixelsPerEm));
  }
  return impl_->fields.emplace(glyph, std::move(image)).first->second;
}

size_t FontFace::PageCount(bool distanceField) const {
  // Does not open the file, so the count is 0 until another call has done so.
  if (!impl_) return 0;
  return (distanceField ? impl_->fieldAtlas : impl_->bitmapAtlas)->PageCount();
}

}  // namespace engine
