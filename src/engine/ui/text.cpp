/*
 * Lays out a label's text, draws its glyph quads and reports its preferred size. Drawing, width
 * and height each ask LayoutIn for a different box or wrapping, so each has its own cache; a
 * shared one would be overwritten by every question in turn.
 */
#include "engine/ui/text.h"

namespace engine {

namespace {
constexpr float kUnbounded = 1e6f;
}

Text::Text() { color = glm::vec4(TextStyle{}.color) / 255.0f; }

const TextLayout& Text::LayoutIn(Cached& c, glm::vec2 box, bool wrapLines, bool shrink) {
  // Each input that shapes the layout is compared here. A new style field must be added to this
  // test, to Cached and to the initializer below in member order, or a stale layout is returned.
  if (c.valid && c.text == text && c.font == font.get() && c.fontSize == fontSize && c.minSize == minSize &&
      c.lineSpacing == lineSpacing && c.alignment == alignment && c.wrap == wrapLines && c.shrink == shrink &&
      c.rich == richText && c.box == box)
    return c.layout;
  c = Cached{true,      text,      font.get(), fontSize, minSize, lineSpacing,
             alignment, wrapLines, shrink,     richText, box,     {}};
  // Without a font or text the empty layout is cached as a valid answer.
  if (!font || text.empty()) return c.layout;
  TextStyle style;
  style.font = font;
  style.size = fontSize;
  style.color = glm::u8vec4(255);  // the graphic's colour tints it when drawn
  style.align = alignment;
  style.wrap = wrapLines;
  style.shrinkToFit = shrink;
  style.minSize = minSize;
  style.lineSpacing = lineSpacing;
  style.richText = richText;
  c.layout = LayoutText(text, style, box, false);
  return c.layout;
}

const TextLayout& Text::Layout() { return LayoutIn(draw_, Rect().Rect().size, wrap, shrinkToFit); }

void Text::Draw(UiDrawContext& ctx) {
  const TextLayout& layout = LayoutIn(draw_, ctx.LocalRect().size, wrap, shrinkToFit);
  // Quads are relative to the box's minimum corner. A tag's channel of 51 becomes 0.2 and is then
  // multiplied by the tint.
  glm::vec2 origin = ctx.LocalRect().Min();
  glm::vec4 tint = DrawColor();
  for (const GlyphQuad& q : layout.quads) {
    ctx.SetTexture(q.page, OverlayShader::Glyph);
    ctx.AddQuad(origin + q.p0, origin + q.p1, q.uv0, q.uv1, glm::vec4(q.color) / 255.0f * tint);
  }
}

void Text::CalculateLayoutInputHorizontal() {
  preferred_.x = LayoutIn(width_, {kUnbounded, kUnbounded}, false, false).size.x;
}

// Wraps at the rectangle's present width, so the width has to be settled before this runs.
// Shrinking is off, so the height is that of the full font size.
void Text::CalculateLayoutInputVertical() {
  preferred_.y = LayoutIn(height_, {Rect().Rect().size.x, kUnbounded}, wrap, false).size.y;
}

}  // namespace engine
