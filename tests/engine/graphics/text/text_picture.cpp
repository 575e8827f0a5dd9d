/*
 * Draws laid-out text into a floating-point canvas on the CPU and writes the canvas as a PNG. Draw
 * visits the pixels under each glyph quad, samples the quad's page and passes colour and alpha to
 * Blend. FillRect, and FrameRect through it, end in Blend too, so clipping and the flip from y up
 * to rows stored from the top happen there for all drawing. SavePng reads the rows as stored,
 * rounds them to bytes and packs them into chunks with their checksums.
 */
#include "text_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/graphics/text/font_face.h"

namespace testing_text {
namespace {

// Needs e0 below e1, since equal edges divide by zero. Halfway between them t is 0.5 and the
// result is 0.25 * 2 = 0.5.
float Smoothstep(float e0, float e1, float x) {
  float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Reads one byte per texel. Texel centres lie at half steps, hence the 0.5 taken off: on a page 4
// wide, uv.x 0.5 gives x = 1.5, an even mix of texels 1 and 2. Neighbours past the border repeat
// the edge texel.
float Sample(const engine::Texture& page, glm::vec2 uv) {
  float x = uv.x * float(page.width) - 0.5f, y = uv.y * float(page.height) - 0.5f;
  int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  float fx = x - float(x0), fy = y - float(y0);
  auto at = [&](int px, int py) {
    px = std::clamp(px, 0, page.width - 1);
    py = std::clamp(py, 0, page.height - 1);
    return float(page.pixels[size_t(py) * size_t(page.width) + size_t(px)]) / 255.0f;
  };
  float top = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx;
  float bottom = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx;
  return top * (1 - fy) + bottom * fy;
}

glm::vec3 Rgb(glm::u8vec4 c) { return glm::vec3(c) / 255.0f; }

// PNG pieces: CRC-32 over chunk type and data, Adler-32 over the zlib payload.
uint32_t Crc(const std::vector<uint8_t>& bytes, size_t from) {
  // Filled on the first call and kept for later ones.
  static uint32_t table[256];
  static bool ready = false;
  if (!ready) {
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    ready = true;
  }
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = from; i < bytes.size(); ++i) c = table[(c ^ bytes[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Highest byte first, the order PNG and the Adler-32 trailer require.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
}

void Chunk(std::vector<uint8_t>& file, const char* type, const std::vector<uint8_t>& data) {
  Put32(file, uint32_t(data.size()));
  // Taken after the length is written, because a chunk's CRC covers its type and data but not its
  // length.
  size_t start = file.size();
  file.insert(file.end(), type, type + 4);
  file.insert(file.end(), data.begin(), data.end());
  Put32(file, Crc(file, start));
}

}  // namespace

// One canvas pixel covers kSdfPixelsPerEm / emPixels field pixels, and values 0 to 1 span twice
// kSdfSpread of them. Doubling emPixels halves the result.
float FieldUnitsPerPixel(float emPixels) {
  return float(engine::FontFace::kSdfPixelsPerEm) / emPixels / (2.0f * float(engine::FontFace::kSdfSpread));
}

Canvas::Canvas(int width, int height, glm::u8vec4 background)
    : width_(width),
      height_(height),
      pixels_(size_t(width) * size_t(height), glm::vec4(background) / 255.0f) {}

void Canvas::Blend(int x, int yUp, glm::vec3 rgb, float alpha) {
  // Pixels off the canvas are dropped, so callers may pass shapes that hang over its edge.
  if (x < 0 || yUp < 0 || x >= width_ || yUp >= height_ || alpha <= 0) return;
  // On a canvas 960 high, yUp 0 is the last stored row, 959.
  glm::vec4& p = pixels_[size_t(height_ - 1 - yUp) * size_t(width_) + size_t(x)];
  p = glm::vec4(glm::mix(glm::vec3(p), rgb, std::min(alpha, 1.0f)), 1);
}

// Corners are cut to whole pixels and p1 is exclusive, so nothing is drawn when p1 is not beyond
// p0.
void Canvas::FillRect(glm::vec2 p0, glm::vec2 p1, glm::u8vec4 color) {
  for (int y = int(p0.y); y < int(p1.y); ++y)
    for (int x = int(p0.x); x < int(p1.x); ++x) Blend(x, y, Rgb(color), float(color.a) / 255.0f);
}

void Canvas::FrameRect(glm::vec2 p0, glm::vec2 p1, glm::u8vec4 color) {
  FillRect(p0, {p1.x, p0.y + 1}, color);
  FillRect({p0.x, p1.y - 1}, p1, color);
  FillRect(p0, {p0.x + 1, p1.y}, color);
  FillRect({p1.x - 1, p0.y}, p1, color);
}

void Canvas::Draw(const engine::TextLayout& layout, glm::vec2 origin, const FieldLook* look) {
  for (const engine::GlyphQuad& q : layout.quads) {
    glm::vec2 a = origin + q.p0, b = origin + q.p1;
    // Floor and ceil take in each pixel the quad touches; the test on t then keeps those whose
    // centre is inside. A quad from x 2.6 to 5.4 visits 2 to 5 and draws 3 and 4.
    for (int y = int(std::floor(a.y)); y < int(std::ceil(b.y)); ++y)
      for (int x = int(std::floor(a.x)); x < int(std::ceil(b.x)); ++x) {
        glm::vec2 t = (glm::vec2(float(x), float(y)) + 0.5f - a) / (b - a);
        if (t.x < 0 || t.y < 0 || t.x > 1 || t.y > 1) continue;
        glm::vec2 uv = glm::mix(q.uv0, q.uv1, t);
        float value = Sample(*q.page, uv);
        float alpha = float(q.color.a) / 255.0f;
        if (!look) {
          Blend(x, y, Rgb(q.color), value * alpha);
          continue;
        }
        // The SdfText ramp: fill inside 0.5, outline from 0.5 - width to 0.5.
        float fill = Smoothstep(0.5f - look->softness, 0.5f + look->softness, value);
        // With width 0.1 and softness 0.05, a value of 0.45 gives fill 0 and outer 1: pure outline
        // colour. With no outline, outer equals fill and the shape ends at the glyph's own edge.
        float edge = 0.5f - look->outlineWidth;
        float outer =
            look->outlineWidth > 0 ? Smoothstep(edge - look->softness, edge + look->softness, value) : fill;
        glm::vec3 rgb = glm::mix(Rgb(look->outline), Rgb(q.color), fill);
        // The outline's alpha counts only where fill is below 1, while the quad's alpha fades fill
        // and outline together.
        float a2 = glm::mix(float(look->outline.a) / 255.0f, 1.0f, fill) * outer * alpha;
        Blend(x, y, rgb, a2);
      }
  }
}

// The point must lie on the canvas; unlike Blend, this does no range check.
glm::u8vec4 Canvas::At(int x, int yUp) const {
  return glm::u8vec4(glm::round(pixels_[size_t(height_ - 1 - yUp) * size_t(width_) + size_t(x)] * 255.0f));
}

bool Canvas::SavePng(const std::string& path) const {
  std::vector<uint8_t> raw;
  raw.reserve(size_t(height_) * (size_t(width_) * 4 + 1));
  for (int y = 0; y < height_; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < width_; ++x) {
      glm::u8vec4 c = glm::u8vec4(
          glm::round(glm::clamp(pixels_[size_t(y) * size_t(width_) + size_t(x)], 0.0f, 1.0f) * 255.0f));
      raw.insert(raw.end(), {c.r, c.g, c.b, c.a});
    }
  }
  // zlib with stored (uncompressed) deflate blocks.
  std::vector<uint8_t> z{0x78, 0x01};
  // A stored block's length has 16 bits, so longer data is split. The test for at == 0 lets empty
  // data still produce the final block that the stream needs.
  for (size_t at = 0; at < raw.size() || at == 0;) {
    size_t n = std::min<size_t>(65535, raw.size() - at);
    bool last = at + n == raw.size();
    z.push_back(last ? 1 : 0);
    // The length and its complement go low byte first, unlike the PNG fields: 300 is written as 2C
    // 01 D3 FE.
    z.insert(z.end(), {uint8_t(n), uint8_t(n >> 8), uint8_t(~n), uint8_t(~n >> 8)});
    z.insert(z.end(), raw.begin() + ptrdiff_t(at), raw.begin() + ptrdiff_t(at + n));
    at += n;
    if (last) break;
  }
  // The checksum covers the raw rows, not the block headers. Reducing at each byte keeps both sums
  // within 16 bits, so they can be packed into one word.
  uint32_t s1 = 1, s2 = 0;
  for (uint8_t b : raw) {
    s1 = (s1 + b) % 65521;
    s2 = (s2 + s1) % 65521;
  }
  Put32(z, (s2 << 16) | s1);

  std::vector<uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  Put32(header, uint32_t(width_));
  Put32(header, uint32_t(height_));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
  Chunk(file, "IHDR", header);
  Chunk(file, "IDAT", z);
  Chunk(file, "IEND", {});
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
  // fclose comes first so that the file is closed even after a short write, and a failure while
  // flushing also counts.
  return std::fclose(f) == 0 && ok;
}

}  // namespace testing_text
