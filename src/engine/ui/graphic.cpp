/*
 * Shared colour, quad and rectangle helpers for drawable elements. The drawn colour is worked out
 * afresh from colour, tint and grey state on each call, so setters need no refresh step.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/scene_object.h"

namespace engine {

glm::vec4 ColorFromHex(uint32_t rgb, float alpha) {
  return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f, float(rgb & 0xff) / 255.0f,
          alpha};
}

void UiDrawContext::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvBottomLeft, glm::vec2 uvTopRight,
                            glm::vec4 color) {
  uint32_t a = AddVertex(min, uvBottomLeft, color);
  uint32_t b = AddVertex({min.x, max.y}, {uvBottomLeft.x, uvTopRight.y}, color);
  uint32_t c = AddVertex(max, uvTopRight, color);
  uint32_t d = AddVertex({max.x, min.y}, {uvTopRight.x, uvBottomLeft.y}, color);
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

glm::vec4 Graphic::DrawColor() const {
  glm::vec4 c = color * tint_;
  if (grey_) {
    // Luminance, lifted a little so that a dark colour still reads as a disabled control.
    float l = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
    l = 0.2f + l * 0.75f;
    c = {l, l, l, c.a};
  }
  return c;
}

// The rectangle is looked up through EnsureRect once and then cached; the cache is mutable because
// this is const. When the cached reference yields null, the lookup runs again and refills it.
RectTransform& Graphic::Rect() const {
  if (RectTransform* r = rect_.Get()) return *r;
  RectTransform& r = EnsureRect(Owner());
  rect_ = &r;
  return r;
}

bool Graphic::HitTest(glm::vec2 local, const UiRect& rect) const { return rect.Contains(local); }

void Graphic::Awake() { Rect(); }

}  // namespace engine
