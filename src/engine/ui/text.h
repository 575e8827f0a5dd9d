#pragma once
// A label: text laid out in its rectangle with plain glyph bitmaps. Wraps, aligns, shrinks
// to fit (down to minSize) and reads <color=#RRGGBB> tags, all by LayoutText. The graphic's
// colour tints the whole text; colour tags tint parts of it. As a layout element its
// preferred width is the text on one line, its preferred height the wrapped text at the
// rectangle's width.
#include <memory>
#include <string>

#include "engine/graphics/text/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
 public:
  unsigned Roles() const override { return kGraphic | kLayoutElement; }
  ILayoutElement* AsLayoutElement() override { return this; }
  Text();

  std::string text;
  std::shared_ptr<Font> font;
  float fontSize = 36;
  TextAlign alignment = TextAlign::MiddleCenter;
  bool wrap = true;
  bool shrinkToFit = false;
  float minSize = 10;
  float lineSpacing = 1;
  bool richText = true;

  // The layout in the current rectangle (cached until the text, style or size change).
  const TextLayout& Layout();

  void Draw(UiDrawContext& ctx) override;
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  float MinWidth() const override { return 0; }
  float PreferredWidth() const override { return preferred_.x; }
  float MinHeight() const override { return 0; }
  float PreferredHeight() const override { return preferred_.y; }

 private:
  struct Cached {
    bool valid = false;
    std::string text;
    const Font* font = nullptr;
    float fontSize = 0, minSize = 0, lineSpacing = 0;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = false, shrink = false, rich = false;
    glm::vec2 box{0};
    TextLayout layout;
  };
  const TextLayout& LayoutIn(Cached& cache, glm::vec2 box, bool wrapLines, bool shrink);
  Cached draw_, width_, height_;
  glm::vec2 preferred_{0};
};

}  // namespace engine
