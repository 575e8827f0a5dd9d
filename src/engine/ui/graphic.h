#pragma once
// Something an interface element draws: the base of Image, RawImage and Text.
//
// A graphic draws itself into its RectTransform's rectangle in local space; the canvas
// walk maps that to the screen, multiplies canvas-group alpha and clips. Colours are
// straight (not premultiplied) RGBA in 0..1. raycastTarget makes it take pointer hits,
// which also blocks them from what lies beneath.
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/graphics/draw_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_component.h"

namespace engine {

// 0xRRGGBB as a colour.
glm::vec4 ColorFromHex(uint32_t rgb, float alpha = 1);

// Where a graphic puts its geometry: the overlay being built, with the current object's
// screen mapping, alpha and clip already set.
class UiDrawContext {
 public:
  virtual ~UiDrawContext() = default;
  // The graphic's rectangle in its local space.
  virtual const UiRect& LocalRect() const = 0;
  // Texture and shader of the geometry that follows (null texture: plain colour).
  virtual void SetTexture(std::shared_ptr<const Texture> texture,
                          OverlayShader shader = OverlayShader::Color) = 0;
  // A vertex in local space; returns its index for AddTriangle.
  virtual uint32_t AddVertex(glm::vec2 local, glm::vec2 uv, glm::vec4 color) = 0;
  virtual void AddTriangle(uint32_t a, uint32_t b, uint32_t c) = 0;
  // A local axis-aligned quad; uv v runs from the top of the texture.
  void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvBottomLeft, glm::vec2 uvTopRight, glm::vec4 color);
};

class Graphic : public UiComponent {
 public:
  unsigned Roles() const override { return kGraphic; }
  glm::vec4 color{1};
  bool raycastTarget = true;

  // Set by the widget that drives this graphic: a button's tint, and its grey look when it
  // cannot be used. The drawn colour is color x tint, greyed.
  glm::vec4 Tint() const { return tint_; }
  void SetTint(glm::vec4 tint) { tint_ = tint; }
  bool Grey() const { return grey_; }
  void SetGrey(bool grey) { grey_ = grey; }
  glm::vec4 DrawColor() const;

  RectTransform& Rect() const;
  // Draws in its local space, into ctx.LocalRect(); called only when visible.
  virtual void Draw(UiDrawContext& ctx) = 0;
  // Whether a local point of its rectangle takes the hit; all of it unless a graphic says
  // otherwise.
  virtual bool HitTest(glm::vec2 local, const UiRect& rect) const;

  void Awake() override;

 private:
  glm::vec4 tint_{1};
  bool grey_ = false;
  mutable Ref<RectTransform> rect_;
};

}  // namespace engine
