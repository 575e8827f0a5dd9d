#pragma once
// One font file opened with FreeType, and the glyph images made from it on first use:
//   - coverage bitmaps for interface labels, rasterised at the requested size rounded up to
//     a bucket (so a label tweened through many sizes does not fill the cache), and
//   - distance fields for world text, one per glyph at a fixed resolution, since each costs
//     about a millisecond to make.
// All measures are in ems, so layout is linear in the font size: a bitmap drawn from a
// bucket a little larger than asked is scaled to the exact size.
#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/graphics/mesh.h"

namespace engine {

// The code of the box drawn for characters that no font has.
inline constexpr char32_t kTofuCode = 0xFFFFFFFFu;

// Vertical metrics in ems.
struct FaceMetrics {
  float ascender = 0.8f;   // baseline to the top of a line
  float descender = 0.2f;  // baseline to the bottom of a line, positive
  float lineGap = 0;       // extra room between lines
  float LineHeight() const { return ascender + descender + lineGap; }
};

struct GlyphImage {
  std::shared_ptr<const Texture> page;  // null when there is nothing to draw (a space)
  glm::vec2 uv0{0}, uv1{0};             // bottom-left and top-right corners, v from the page's top
  glm::vec2 offset{0};                  // the image's bottom left from the pen on the baseline, in ems
  glm::vec2 size{0};                    // in ems
};

class FontFace {
 public:
  // emboldenEm thickens outlines by that fraction of an em (for fonts without a bold cut).
  explicit FontFace(std::string file, int faceIndex = 0, float emboldenEm = 0);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const std::string& File() const { return file_; }
  int FaceIndex() const { return faceIndex_; }
  // Opens the file on first use; false (logged once) when FreeType cannot read it.
  bool Valid();

  bool HasGlyph(char32_t code);
  float Advance(char32_t code);                  // ems; kTofuCode gives the box's advance
  float Kerning(char32_t left, char32_t right);  // ems; 0 when the font has no kerning pairs
  bool HasKerning();
  const FaceMetrics& Metrics();

  // The glyph's coverage bitmap for text of pixelSize pixels per em.
  const GlyphImage& Bitmap(char32_t code, float pixelSize);
  // The glyph's distance field.
  const GlyphImage& DistanceField(char32_t code);
  const GlyphImage& Image(char32_t code, float pixelSize, bool distanceField) {
    return distanceField ? DistanceField(code) : Bitmap(code, pixelSize);
  }

  // The size a bitmap of pixelSize is rasterised at.
  static int BitmapBucket(float pixelSize);
  // Distance fields: pixels per em, how far (in field pixels) the field reaches each side
  // of the edge, and how much finer the outline is rasterised before conversion.
  static constexpr int kSdfPixelsPerEm = 48;
  static constexpr int kSdfSpread = 6;
  static constexpr int kSdfOversample = 4;

  // For tests and statistics: images rasterised so far, and pages in use.
  int RasterCount() const { return rasterCount_; }
  size_t PageCount(bool distanceField) const;

 private:
  struct Impl;
  std::string file_;
  int faceIndex_;
  float emboldenEm_;
  bool tried_ = false;
  int rasterCount_ = 0;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
