#pragma once
// Pictures: UiImage draws a sprite (or plain colour without one), RawImage a whole texture.
//
// UiImage types (named apart from the decoded Image of sprite.h):
//   Simple  the sprite stretched over the rectangle (preserveAspect fits it inside, placed
//           by the pivot)
//   Sliced  nine parts: the sprite's borders keep their size (times borderScale, shrunk
//           when the rectangle is too small for them), the middle stretches; panels and
//           buttons from one small rounded sprite
//   Filled  a part of the sprite, fillAmount 0..1: Horizontal from the left (or right),
//           Vertical from the bottom (or top), Radial360 clockwise from the top (or the
//           given origin; counterclockwise when asked); bars and timer rings. A sprite
//           with slice borders fills as a sliced panel of the filled part: bars keep
//           their rounded ends
#include <memory>

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {

class UiImage : public Graphic, public ILayoutElement {
 public:
  unsigned Roles() const override { return kGraphic | kLayoutElement; }
  ILayoutElement* AsLayoutElement() override { return this; }
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Default: left for horizontal, bottom for vertical, top for radial.
  enum class FillOrigin { Default, Left, Right, Bottom, Top };

  std::shared_ptr<const Sprite> sprite;
  Type type = Type::Simple;
  bool preserveAspect = false;
  bool fillCenter = true;
  float borderScale = 1;  // canvas units per border pixel of the sprite
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Default;
  bool fillClockwise = true;
  float fillAmount = 1;

  // Sizes the rectangle to the sprite's pixel size.
  void SetNativeSize();

  void Draw(UiDrawContext& ctx) override;
  float PreferredWidth() const override { return sprite ? sprite->size.x : -1; }
  float PreferredHeight() const override { return sprite ? sprite->size.y : -1; }

 private:
  void DrawSimple(UiDrawContext& ctx, UiRect r, glm::vec4 c);
  void DrawSliced(UiDrawContext& ctx, UiRect r, glm::vec4 c);
  void DrawFilled(UiDrawContext& ctx, UiRect r, glm::vec4 c);
  void DrawRadial(UiDrawContext& ctx, UiRect r, glm::vec4 c, float amount);
  UiRect AspectFitted(UiRect r) const;
  // The texture coordinate of a point given as a fraction of the sprite, from its bottom left.
  glm::vec2 UvAt(glm::vec2 fraction) const;
};

class RawImage : public Graphic {
 public:
  std::shared_ptr<const Texture> texture;  // null: plain colour
  glm::vec4 uvRect{0, 0, 1, 1};            // x, y, width, height; y from the top of the texture

  void Draw(UiDrawContext& ctx) override;
};

}  // namespace engine
