/*
 * Turns a sprite or texture into quads and triangles in local space. Draw binds the texture first,
 * because it applies to the geometry that follows, then picks a path by type; the filled path
 * hands over to the sliced or radial one where needed. Positions and texture coordinates both come
 * from fractions of the picture measured from its bottom left, which keeps a partly drawn sprite
 * aligned with the whole.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::vec2 UiImage::UvAt(glm::vec2 f) const {
  // Without a sprite the full 0..1 range is used. There, f = (0, 0) gives (0, 1), the bottom left
  // of the texture.
  glm::vec4 uv = sprite ? sprite->uv : glm::vec4(0, 0, 1, 1);
  // Sprite v runs from the top: the bottom of the sprite is v1.
  return {uv.x + (uv.z - uv.x) * f.x, uv.w + (uv.y - uv.w) * f.y};
}

void UiImage::SetNativeSize() {
  if (!sprite) return;
  RectTransform& r = Rect();
  r.SetSizeWithCurrentAnchors(0, sprite->size.x);
  r.SetSizeWithCurrentAnchors(1, sprite->size.y);
}

UiRect UiImage::AspectFitted(UiRect r) const {
  // Rejecting sizes of zero or less here keeps the ratios below free of division by zero.
  if (!preserveAspect || !sprite || sprite->size.x <= 0 || sprite->size.y <= 0 || r.size.y <= 0) return r;
  glm::vec2 pivot = Rect().Pivot();
  float spriteRatio = sprite->size.x / sprite->size.y, rectRatio = r.size.x / r.size.y;
  // A 200x100 sprite in a 100x100 rectangle has ratio 2 against 1, so the height becomes 50; with
  // a pivot of 0.5 the 50 units left over put it 25 up.
  if (spriteRatio > rectRatio) {
    float h = r.size.x / spriteRatio;
    r.position.y += (r.size.y - h) * pivot.y;
    r.size.y = h;
  } else {
    float w = r.size.y * spriteRatio;
    r.position.x += (r.size.x - w) * pivot.x;
    r.size.x = w;
  }
  return r;
}

void UiImage::Draw(UiDrawContext& ctx) {
  ctx.SetTexture(sprite ? sprite->texture : nullptr, OverlayShader::Color);
  UiRect r = ctx.LocalRect();
  glm::vec4 c = DrawColor();
  switch (type) {
    case Type::Simple:
      DrawSimple(ctx, AspectFitted(r), c);
      break;
    case Type::Sliced:
      // preserveAspect has no effect on this type, and a sprite without borders is simply
      // stretched.
      if (sprite && sprite->border != glm::vec4(0))
        DrawSliced(ctx, r, c);
      else
        DrawSimple(ctx, r, c);
      break;
    case Type::Filled:
      DrawFilled(ctx, AspectFitted(r), c);
      break;
  }
}

void UiImage::DrawSimple(UiDrawContext& ctx, UiRect r, glm::vec4 c) {
  ctx.AddQuad(r.Min(), r.Max(), UvAt({0, 0}), UvAt({1, 1}), c);
}

void UiImage::DrawSliced(UiDrawContext& ctx, UiRect r, glm::vec4 c) {
  glm::vec4 px = sprite->border;  // left, bottom, right, top in sprite pixels
  glm::vec4 b = px * borderScale;
  // Borders wider than the rectangle shrink together, so corners stay round, never cross.
  float sx = b.x + b.z > r.size.x && b.x + b.z > 0 ? r.size.x / (b.x + b.z) : 1;
  // Bottom and top borders of 30 each in a height of 40 are scaled by 40/60 to 20 each, which
  // leaves no middle row.
  float sy = b.y + b.w > r.size.y && b.y + b.w > 0 ? r.size.y / (b.y + b.w) : 1;
  b.x *= sx;
  b.z *= sx;
  b.y *= sy;
  b.w *= sy;
  float xs[4] = {r.Min().x, r.Min().x + b.x, r.Max().x - b.z, r.Max().x};
  float ys[4] = {r.Min().y, r.Min().y + b.y, r.Max().y - b.w, r.Max().y};
  // At least 1 per axis, since the border fractions below divide by it.
  glm::vec2 size = glm::max(sprite->size, glm::vec2(1));
  // The fractions use the unscaled border pixels, so borderScale and shrinking change the size on
  // screen but not which part of the sprite a border shows.
  float fx[4] = {0, px.x / size.x, 1 - px.z / size.x, 1};
  float fy[4] = {0, px.y / size.y, 1 - px.w / size.y, 1};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && !fillCenter) continue;
      if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
      ctx.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, UvAt({fx[x], fy[y]}), UvAt({fx[x + 1], fy[y + 1]}),
                  c);
    }
  }
}

void UiImage::DrawFilled(UiDrawContext& ctx, UiRect r, glm::vec4 c) {
  float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  if (fillMethod == FillMethod::Radial360) {
    DrawRadial(ctx, r, c, amount);
    return;
  }
  // The filled span as fractions of the rectangle: an amount of 0.25 from the right gives 0.75..1.
  // Origins that don't fit the method, Default included, fall to left or bottom.
  glm::vec2 f0(0), f1(1);
  if (fillMethod == FillMethod::Horizontal) {
    if (fillOrigin == FillOrigin::Right)
      f0.x = 1 - amount;
    else
      f1.x = amount;
  } else {
    if (fillOrigin == FillOrigin::Top)
      f0.y = 1 - amount;
    else
      f1.y = amount;
  }
  UiRect part{r.position + r.size * f0, r.size * (f1 - f0)};
  if (sprite && sprite->border != glm::vec4(0)) {
    // A sliced sprite keeps its rounded ends: the filled part is drawn as its own panel.
    DrawSliced(ctx, part, c);
    return;
  }
  ctx.AddQuad(part.Min(), part.Max(), UvAt(f0), UvAt(f1), c);
}

void UiImage::DrawRadial(UiDrawContext& ctx, UiRect r, glm::vec4 c, float amount) {
  // A fan from the centre over the rectangle's edge, in the rectangle's own 0..1 square so
  // that equal amounts cover equal angles of the picture. Corners lie 45 degrees either
  // side of each edge's middle.
  glm::vec2 start;
  switch (fillOrigin) {
    case FillOrigin::Left:
      start = {-1, 0};
      break;
    case FillOrigin::Right:
      start = {1, 0};
      break;
    case FillOrigin::Bottom:
      start = {0, -1};
      break;
    default:
      start = {0, 1};
      break;
  }
  // The start direction turned a quarter circle with y up: from the top (0, 1), clockwise gives
  // (1, 0).
  glm::vec2 side = fillClockwise ? glm::vec2(start.y, -start.x) : glm::vec2(-start.y, start.x);
  auto edgePoint = [&](float degrees) {
    float a = glm::radians(degrees);
    glm::vec2 d = start * std::cos(a) + side * std::sin(a);
    // Stretches the direction until its larger component is 0.5, which lands on the square's edge.
    // At 45 degrees from the top both become 0.5, the corner (1, 1).
    float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return glm::vec2(0.5f) + d * t;
  };
  auto vertex = [&](glm::vec2 f) { return ctx.AddVertex(r.position + r.size * f, UvAt(f), c); };
  float end = amount * 360.0f;
  uint32_t centre = vertex(glm::vec2(0.5f));
  uint32_t prev = vertex(edgePoint(0));
  for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
    // Corners before the end need their own vertex, or the fan would cut across them. An amount of
    // 0.5 ends at 180, so 45 and 135 are added and the last triangle closes the shape.
    if (corner >= end) break;
    uint32_t next = vertex(edgePoint(corner));
    ctx.AddTriangle(centre, prev, next);
    prev = next;
  }
  ctx.AddTriangle(centre, prev, vertex(edgePoint(end)));
}

void RawImage::Draw(UiDrawContext& ctx) {
  ctx.SetTexture(texture, OverlayShader::Color);
  const UiRect& r = ctx.LocalRect();
  glm::vec2 bottomLeft(uvRect.x, uvRect.y + uvRect.w), topRight(uvRect.x + uvRect.z, uvRect.y);
  ctx.AddQuad(r.Min(), r.Max(), bottomLeft, topRight, DrawColor());
}

}  // namespace engine
