// Text layout: decode, strip colour tags, find each character's face along the fallback
// chain, break lines greedily, then place glyph images. Measures are in ems until the last
// step, so shrinking to fit re-runs only the line breaking, not the font lookups.
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "engine/graphics/text/font.h"
#include "engine/graphics/text/font_face.h"
#include "engine/graphics/text/line_break.h"
#include "engine/graphics/text/rich_text.h"
#include "engine/graphics/text/utf8_text.h"

namespace engine {
namespace {

constexpr float kTabSpaces = 4;
constexpr float kFitSlack = 1e-3f;  // room for rounding when comparing with the box
constexpr int kShrinkSteps = 12;    // halvings of the size range: finer than a hundredth of a pixel
// A line ends at its last phrase break when that leaves it at least this full; otherwise
// at its last break of any kind.
constexpr float kPhraseFill = 0.5f;

struct Shaped {
  char32_t code = 0;
  glm::u8vec4 color{255};
  FontFace* face = nullptr;  // null: takes no room and draws nothing
  float advance = 0;         // ems
  float kern = 0;            // ems, towards the previous character when both share a face
  bool breakBefore = false;  // a line may start here
  bool phraseBreak = false;  // ... and a word does not end here only by force
  bool space = false;        // hangs past the end of a line
  bool tofu = false;         // no font has it: the primary face draws a box
  char32_t Drawn() const { return tofu ? kTofuCode : code; }
};

struct Line {
  size_t begin = 0, end = 0;
  float width = 0;  // ems, without trailing spaces
};

using Paragraph = std::vector<Shaped>;

// The first face along the font and its fallbacks, depth first, that has the glyph.
FontFace* FaceFor(const Font& font, char32_t code, std::set<const Font*>& seen) {
  if (!seen.insert(&font).second) return nullptr;
  if (font.face && font.face->HasGlyph(code)) return font.face.get();
  for (auto& fallback : font.fallbacks)
    if (FontFace* face = FaceFor(*fallback, code, seen)) return face;
  return nullptr;
}

FontFace* FaceFor(const Font& font, char32_t code) {
  std::set<const Font*> seen;
  return FaceFor(font, code, seen);
}

bool IsZeroWidth(char32_t c) {
  return c < 0x20 || c == U'\u200B' || c == U'\u200C' || c == U'\u200D' || c == U'\u2060' || c == U'\uFEFF';
}

std::vector<Paragraph> Shape(const std::vector<StyledChar>& chars, const Font& font, FontFace& primary) {
  std::vector<Paragraph> paragraphs(1);
  for (const StyledChar& c : chars) {
    if (c.code == U'\n' || c.code == U'\u2028') {
      paragraphs.emplace_back();
      continue;
    }
    if (c.code == U'\r') continue;
    Shaped s;
    s.code = c.code;
    s.color = c.color;
    s.space = IsBreakingSpace(c.code);
    if (c.code == U'\t') {
      s.face = FaceFor(font, U' ');
      s.advance = s.face ? kTabSpaces * s.face->Advance(U' ') : 0;
    } else if (!IsZeroWidth(c.code)) {
      s.face = FaceFor(font, c.code);
      if (!s.face) {
        s.face = &primary;
        s.tofu = true;
      }
      s.advance = s.face->Advance(s.Drawn());
    }
    Paragraph& p = paragraphs.back();
    if (!p.empty()) {
      const Shaped& prev = p.back();
      const char32_t prevPrev = p.size() >= 2 ? p[p.size() - 2].code : 0;
      s.breakBefore = CanBreakBetween(prevPrev, prev.code, c.code);
      s.phraseBreak = s.breakBefore && IsPhraseBreak(prev.code, c.code);
      if (prev.face == s.face && s.face && !s.space && !prev.space && !s.tofu && !prev.tofu)
        s.kern = s.face->Kerning(prev.code, s.code);
    }
    p.push_back(s);
  }
  return paragraphs;
}

float WidthOf(const Paragraph& p, size_t begin, size_t end) {
  while (end > begin && p[end - 1].space) --end;
  float w = 0;
  for (size_t i = begin; i < end; ++i) w += (i > begin ? p[i].kern : 0) + p[i].advance;
  return w;
}

// Greedy breaking: each line takes as much as fits, ending at the last break point; a word
// wider than the line is cut between characters, which sets forced.
std::vector<Line> BreakLines(const Paragraph& p, float widthEm, bool phrases, bool& forced) {
  std::vector<Line> lines;
  size_t start = 0;
  do {
    float x = 0;
    size_t lastBreak = 0;  // 0: none yet on this line (a line never breaks before its first)
    size_t lastPhrase = 0;
    float phraseX = 0;
    size_t i = start;
    for (; i < p.size(); ++i) {
      if (i > start && p[i].breakBefore) lastBreak = i;
      if (phrases && i > start && p[i].phraseBreak) {
        lastPhrase = i;
        phraseX = x;
      }
      float step = (i > start ? p[i].kern : 0) + p[i].advance;
      if (i > start && !p[i].space && x + step > widthEm + kFitSlack) break;
      x += step;
    }
    size_t cut = i;
    if (i < p.size()) {
      if (lastPhrase > start && phraseX >= kPhraseFill * widthEm)
        cut = lastPhrase;
      else if (lastBreak > start)
        cut = lastBreak;
      else
        forced = true;
    }
    lines.push_back({start, cut, WidthOf(p, start, cut)});
    start = cut;
  } while (start < p.size());
  return lines;
}

struct Measure {
  std::vector<std::vector<Line>> lines;  // per paragraph
  float widthEm = 0;
  int lineCount = 0;
  bool forced = false;
};

Measure BreakAll(const std::vector<Paragraph>& paragraphs, float widthEm, bool phrases) {
  Measure m;
  for (const Paragraph& p : paragraphs) {
    m.lines.push_back(BreakLines(p, widthEm, phrases, m.forced));
    for (const Line& l : m.lines.back()) m.widthEm = std::max(m.widthEm, l.width);
    m.lineCount += int(m.lines.back().size());
  }
  return m;
}

struct Fit {
  bool width = true, height = true, words = true;
  bool All() const { return width && height && words; }
};

// A font made by hand with only its file gets its face here, as a listed one has it.
void OpenFaces(const Font& font, std::set<const Font*>& seen) {
  if (!seen.insert(&font).second) return;
  if (!font.face && !font.file.empty()) const_cast<Font&>(font).face = std::make_shared<FontFace>(font.file);
  for (auto& fallback : font.fallbacks) OpenFaces(*fallback, seen);
}

// The first face of the chain that opens: it sets the line metrics and draws the boxes.
FontFace* PrimaryFace(const Font& font, std::set<const Font*>& seen) {
  if (!seen.insert(&font).second) return nullptr;
  if (font.face && font.face->Valid()) return font.face.get();
  for (auto& fallback : font.fallbacks)
    if (FontFace* face = PrimaryFace(*fallback, seen)) return face;
  return nullptr;
}

}  // namespace

TextLayout LayoutText(std::string_view utf8, const TextStyle& style, glm::vec2 box, bool sdf) {
  TextLayout out;
  out.fontSize = style.size;
  if (!style.font || utf8.empty() || !(style.size > 0)) return out;
  std::set<const Font*> opened, seen;
  OpenFaces(*style.font, opened);
  FontFace* primary = PrimaryFace(*style.font, seen);
  if (!primary) return out;

  const std::vector<StyledChar> chars = ParseRichText(DecodeUtf8(utf8), style.color, style.richText);
  const std::vector<Paragraph> paragraphs = Shape(chars, *style.font, *primary);
  const FaceMetrics& metrics = primary->Metrics();
  const float lineAdvanceEm = metrics.LineHeight() * style.lineSpacing;
  const bool wraps = style.wrap && box.x > 0;

  bool phrases = true;
  auto layoutAt = [&](float size, Fit& fit) {
    const float widthEm = wraps ? box.x / size : std::numeric_limits<float>::infinity();
    Measure m = BreakAll(paragraphs, widthEm, phrases);
    const float heightEm = metrics.ascender + metrics.descender + float(m.lineCount - 1) * lineAdvanceEm;
    fit.width = box.x <= 0 || m.widthEm * size <= box.x + kFitSlack;
    fit.height = box.y <= 0 || heightEm * size <= box.y + kFitSlack;
    fit.words = !m.forced;
    return m;
  };

  Fit fit;
  Measure m;
  auto bestSize = [&] {
    float size = style.size;
    m = layoutAt(size, fit);
    if (style.shrinkToFit && !fit.All() && style.minSize < style.size) {
      // Fitting is monotonic in the size (greedy breaking never needs more lines for a
      // wider measure), so the largest size that fits is found by halving.
      Fit lowFit;
      layoutAt(style.minSize, lowFit);
      if (!lowFit.All()) {
        size = style.minSize;
      } else {
        float lo = style.minSize, hi = style.size;
        for (int step = 0; step < kShrinkSteps; ++step) {
          float mid = 0.5f * (lo + hi);
          Fit midFit;
          layoutAt(mid, midFit);
          (midFit.All() ? lo : hi) = mid;
        }
        size = lo;
      }
      m = layoutAt(size, fit);
    }
    return size;
  };
  float size = bestSize();
  // Ending lines between phrases is a nicety: a text that fits only by breaking inside
  // words breaks inside words.
  if (!fit.All()) {
    phrases = false;
    size = bestSize();
  }

  out.fontSize = size;
  out.lineCount = m.lineCount;
  out.overflows = !fit.width || !fit.height;
  const float heightEm = metrics.ascender + metrics.descender + float(m.lineCount - 1) * lineAdvanceEm;
  out.size = {m.widthEm * size, heightEm * size};

  const int row = int(style.align) / 3, column = int(style.align) % 3;
  const float blockTop = row == 0 ? box.y : row == 1 ? 0.5f * (box.y + out.size.y) : out.size.y;
  float baseline = blockTop - metrics.ascender * size;
  for (size_t pi = 0; pi < paragraphs.size(); ++pi) {
    const Paragraph& p = paragraphs[pi];
    for (const Line& line : m.lines[pi]) {
      const float w = line.width * size;
      float pen = column == 0 ? 0 : column == 1 ? 0.5f * (box.x - w) : box.x - w;
      TextLine& info = out.lines.emplace_back();
      info.origin = {pen, baseline};
      info.width = w;
      for (size_t i = line.begin; i < line.end; ++i) {
        const Shaped& s = p[i];
        info.text.push_back(s.code);
        if (i > line.begin) pen += s.kern * size;
        if (s.face && !s.space && s.color.a > 0) {
          const GlyphImage& g = s.face->Image(s.Drawn(), size, sdf);
          if (g.page) {
            GlyphQuad q;
            q.p0 = {pen + g.offset.x * size, baseline + g.offset.y * size};
            // Whole pixels keep label bitmaps sharp; fields scale and need no snapping.
            if (!sdf) q.p0 = glm::round(q.p0);
            q.p1 = q.p0 + g.size * size;
            q.uv0 = g.uv0;
            q.uv1 = g.uv1;
            q.color = s.color;
            q.page = g.page;
            out.quads.push_back(std::move(q));
          }
        }
        pen += s.advance * size;
      }
      while (!info.text.empty() && IsBreakingSpace(info.text.back())) info.text.pop_back();
      baseline -= lineAdvanceEm * size;
    }
  }
  return out;
}

}  // namespace engine
