/*
 * Turns a string into quads grouped by glyph page, then into draw items each frame. Collect calls
 * Layout, which compares a key of the current fields with the key of the last build and calls
 * Rebuild when they differ; placement, fade and outline are worked out afterwards from the live
 * fields. WorldBounds is const and reads the last layout as it stands, without bringing it up to
 * date.
 */
#include "engine/graphics/world_text.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/graphics/text/font_face.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kFieldUnitsPerEm = float(FontFace::kSdfPixelsPerEm) / (2.0f * float(FontFace::kSdfSpread));
constexpr float kMinSoftness = 0.004f, kMaxSoftness = 0.25f;
constexpr int kDefaultScreenHeight = 960;

// Alpha stays 255 because Collect carries the fade in the item's tint; a channel of 0.2 becomes
// 51.
glm::u8vec4 ToBytes(glm::vec3 rgb) {
  return glm::u8vec4(glm::u8vec3(glm::round(glm::clamp(rgb, 0.0f, 1.0f) * 255.0f)), 255);
}

}  // namespace

WorldText::Shape WorldText::CurrentShape() const {
  Shape s;
  s.text = text;
  s.font = font.get();
  s.rgb = glm::vec3(color);
  s.alignment = alignment;
  // The wrap is kept in ems, so a change of size alters the layout only when wrapping: 12 units at
  // size 4 wrap at 3 ems. A size of zero or less turns wrapping off instead of dividing by it.
  s.wrapEm = size > 0 ? wrapWidth / size : 0;
  s.lineSpacing = lineSpacing;
  s.richText = richText;
  return s;
}

void WorldText::Rebuild(const Shape& shape) {
  built_ = shape;
  // Set even for empty text or a missing font, so that state counts as built and is not rebuilt on
  // the next call.
  hasBuilt_ = true;
  ++rebuilds_;
  meshes_.clear();
  layout_ = {};
  if (!font || text.empty()) return;

  TextStyle style;
  style.font = font;
  style.size = 1;  // ems: the size is applied by the model matrix
  style.color = ToBytes(shape.rgb);
  style.align = shape.alignment;
  style.wrap = shape.wrapEm > 0;
  style.lineSpacing = shape.lineSpacing;
  style.richText = shape.richText;
  layout_ = LayoutText(text, style, {shape.wrapEm, 0}, /*sdf=*/true);

  for (const GlyphQuad& q : layout_.quads) {
    auto it =
        std::find_if(meshes_.begin(), meshes_.end(), [&](const PageMesh& m) { return m.page == q.page; });
    if (it == meshes_.end()) it = meshes_.insert(meshes_.end(), {q.page, std::make_shared<Mesh>()});
    Mesh& mesh = *it->mesh;
    const uint32_t base = uint32_t(mesh.vertices.size());
    const glm::vec3 normal{0, 0, -1};  // towards the camera, which looks along +z
    mesh.vertices.push_back({{q.p0.x, q.p0.y, 0}, normal, q.color, {q.uv0.x, q.uv0.y}});
    mesh.vertices.push_back({{q.p0.x, q.p1.y, 0}, normal, q.color, {q.uv0.x, q.uv1.y}});
    mesh.vertices.push_back({{q.p1.x, q.p1.y, 0}, normal, q.color, {q.uv1.x, q.uv1.y}});
    mesh.vertices.push_back({{q.p1.x, q.p0.y, 0}, normal, q.color, {q.uv1.x, q.uv0.y}});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  for (PageMesh& m : meshes_) m.mesh->Changed();
}

const TextLayout& WorldText::Layout() {
  Shape shape = CurrentShape();
  if (!hasBuilt_ || !(shape == built_)) Rebuild(shape);
  return layout_;
}

void WorldText::Collect(const DrawView& view, std::vector<DrawItem>& out) {
  Layout();
  if (meshes_.empty() || color.a <= 0 || size <= 0) return;

  const Transform& t = GetTransform();
  const glm::vec3 scale = glm::abs(t.LossyScale()) * size;
  glm::mat4 model;
  if (billboard)
    model = glm::translate(glm::mat4(1), t.Position()) * glm::mat4_cast(view.cameraRotation);
  else
    model = glm::translate(glm::mat4(1), t.Position()) * glm::mat4_cast(t.Rotation());
  model = glm::scale(model, scale);

  // An edge ramp about one screen pixel wide: field units per pixel at this size.
  const int screenHeight = view.screenHeight > 0 ? view.screenHeight : kDefaultScreenHeight;
  // With 960 pixels and a lens of 50 this is 9.6 pixels per unit, so text of size 4 at scale 1
  // gets 38.4 pixels per em.
  const float pixelsPerUnit = float(screenHeight) / (2.0f * std::max(view.orthographicSize, 1e-3f));
  const float emPixels = std::max(scale.y * pixelsPerUnit, 1e-3f);
  const float softness = std::clamp(0.5f * kFieldUnitsPerEm / emPixels, kMinSoftness, kMaxSoftness);
  // Leaves room for the ramp beside the outline. At the largest softness the limit is still 0.24,
  // so the clamp's bounds stay in order.
  const float outline = std::clamp(outlineWidth * kFieldUnitsPerEm, 0.0f, 0.5f - softness - 0.01f);

  for (const PageMesh& m : meshes_) {
    DrawItem item;
    item.mesh = m.mesh;
    item.model = model;
    item.tint = {1, 1, 1, color.a};
    item.texture = m.page;
    item.shader = WorldShader::SdfText;
    item.params = {softness, outline, 0, 0};
    item.secondColor = outlineColor;
    item.castShadow = false;
    item.transparent = true;
    item.sortingLayer = sortingLayer;
    item.sortingOrder = sortingOrder;
    out.push_back(std::move(item));
  }
}

bool WorldText::WorldBounds(Bounds& bounds) const {
  if (!font || text.empty() || size <= 0) return false;
  // The laid-out extent when known, else a generous guess from the length; a billboard may
  // turn any way, so the box is a cube around the text's anchor.
  const glm::vec2 extent = hasBuilt_ ? layout_.size : glm::vec2(float(text.size()), lineSpacing * 2);
  const glm::vec3 scale = glm::abs(GetTransform().LossyScale()) * size;
  // The whole diagonal, not half, plus one em of margin: an extent of 3 by 4 ems at size 2 and
  // scale 1 reaches (5 + 1) * 2 = 12 units.
  const float reach = (glm::length(extent) + 1.0f) * std::max({scale.x, scale.y, scale.z});
  const glm::vec3 c = GetTransform().Position();
  bounds.min = c - glm::vec3(reach);
  bounds.max = c + glm::vec3(reach);
  return true;
}

}  // namespace engine
