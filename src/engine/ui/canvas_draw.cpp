// The overlay: canvases back to front, each tree in hierarchy order, as batched triangles.
#include <cmath>

#include "engine/graphics/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_walk.h"

namespace engine {

namespace {

glm::u8vec4 ToBytes(glm::vec4 c) {
  // Clamped first because a byte cannot hold more than 255; a channel of 0.2 becomes 51.
  c = glm::clamp(c, glm::vec4(0), glm::vec4(1));
  return glm::u8vec4(glm::round(c * 255.0f));
}

// Whole pixels, rounded outwards, so that a clip never cuts into what it should show.
glm::vec4 PixelClip(const UiRect& r) {
  float x0 = std::floor(r.Min().x), y0 = std::floor(r.Min().y);
  float x1 = std::ceil(r.Max().x), y1 = std::ceil(r.Max().y);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Gathers the output of one graphic after another into the shared DrawList. Begin must come before
// the other calls, since state_ starts null; the node state is borrowed, so it has to outlive the
// drawing of that graphic. Vertices are stored in screen space, which lets graphics from different
// nodes share a batch.
class OverlayBuilder final : public UiDrawContext {
 public:
  explicit OverlayBuilder(DrawList& list) : list_(list) {}

  void Begin(const UiNodeState& s) {
    state_ = &s;
    // Without this reset, a graphic that sets no texture would draw with its predecessor's.
    texture_.reset();
    shader_ = OverlayShader::Color;
    clip_ = s.clipped ? PixelClip(s.clip) : glm::vec4(0);
  }

  const UiRect& LocalRect() const override { return state_->rect; }

  void SetTexture(std::shared_ptr<const Texture> texture, OverlayShader shader) override {
    texture_ = std::move(texture);
    shader_ = shader;
  }

  uint32_t AddVertex(glm::vec2 local, glm::vec2 uv, glm::vec4 color) override {
    OverlayVertex v;
    v.position = glm::vec2(state_->toScreen * glm::vec4(local, 0, 1));
    v.uv = uv;
    // The node's alpha has to go in before the premultiply: colour (1, 1, 1, 0.5) under alpha 0.5
    // ends as 0.25 in all four channels.
    color.a *= state_->alpha;
    // Premultiplied, like the textures.
    v.color = ToBytes({color.r * color.a, color.g * color.a, color.b * color.a, color.a});
    list_.overlayVertices.push_back(v);
    // Counts from the start of the whole list, not of this graphic, so it can go straight into
    // AddTriangle.
    return uint32_t(list_.overlayVertices.size() - 1);
  }

  void AddTriangle(uint32_t a, uint32_t b, uint32_t c) override {
    // Only the last batch may be extended; joining an earlier one with the same texture would put
    // this triangle behind what was drawn in between.
    if (list_.overlayBatches.empty() || !SameBatch(list_.overlayBatches.back())) {
      OverlayBatch batch;
      batch.texture = texture_;
      batch.shader = shader_;
      batch.clip = state_->clipped;
      batch.clipRect = clip_;
      batch.firstIndex = uint32_t(list_.overlayIndices.size());
      list_.overlayBatches.push_back(batch);
    }
    list_.overlayIndices.insert(list_.overlayIndices.end(), {a, b, c});
    list_.overlayBatches.back().indexCount += 3;
  }

 private:
  bool SameBatch(const OverlayBatch& b) const {
    if (b.texture != texture_ || b.shader != shader_ || b.clip != state_->clipped) return false;
    return !b.clip || b.clipRect == clip_;
  }

  DrawList& list_;
  const UiNodeState* state_ = nullptr;
  std::shared_ptr<const Texture> texture_;
  OverlayShader shader_ = OverlayShader::Color;
  glm::vec4 clip_{0};
};

}  // namespace

void CanvasSystem::BuildOverlay(DrawList& list) const {
  OverlayBuilder builder(list);
  for (Canvas* canvas : DrawOrder()) {
    UiWalkCanvas(*canvas, [&](const SceneObject& o, const UiNodeState& s, const std::vector<UiMaskEntry>&) {
      if (s.alpha <= 0) return true;  // a child group may ignore this one
      // A child group can undo a zero alpha, but an empty clip is taken to hold for everything
      // below, so the walk gets false here.
      if (s.clipped && (s.clip.size.x <= 0 || s.clip.size.y <= 0)) return false;
      const Mask* mask = FindUi<Mask>(o, UiComponent::kMask);
      bool hideMaskGraphic = mask && mask->Enabled() && !mask->showMaskGraphic;
      bool first = true;
      for (auto& c : o.Components()) {
        auto* ui = c->AsUi();
        auto* g = ui && (ui->Roles() & UiComponent::kGraphic) ? static_cast<Graphic*>(ui) : nullptr;
        if (!g || g->IsDestroying()) continue;
        // The first graphic not being destroyed counts as the mask's own, even when it is
        // disabled: a second graphic on the object is then still drawn with showMaskGraphic off.
        bool isMaskGraphic = first;
        first = false;
        if (!g->Enabled() || (hideMaskGraphic && isMaskGraphic)) continue;
        if (g->DrawColor().a <= 0) continue;
        builder.Begin(s);
        g->Draw(builder);
      }
      return true;
    });
  }
}

// Entries follow draw order, so later ones lie in front. They hold raw pointers to graphics still
// owned by their objects, so the list must not be kept past their destruction.
std::vector<UiVisible> CanvasSystem::VisibleGraphics() const {
  std::vector<UiVisible> out;
  for (Canvas* canvas : DrawOrder()) {
    UiWalkCanvas(*canvas, [&](const SceneObject& o, const UiNodeState& s, const std::vector<UiMaskEntry>&) {
      for (auto& c : o.Components()) {
        auto* ui = c->AsUi();
        auto* g = ui && (ui->Roles() & UiComponent::kGraphic) ? static_cast<Graphic*>(ui) : nullptr;
        if (!g || g->IsDestroying() || !g->Enabled()) continue;
        float alpha = g->DrawColor().a * s.alpha;
        if (alpha <= 0) continue;
        UiRect r = g->Rect().ScreenRect();
        if (s.clipped) {
          glm::vec2 lo = glm::max(r.Min(), s.clip.Min()), hi = glm::min(r.Max(), s.clip.Max());
          // Touching edges are no overlap: a graphic spanning x 0 to 10 against a clip from 10 to
          // 20 gives lo = hi = 10 and is left out.
          if (hi.x <= lo.x || hi.y <= lo.y) continue;
          r = {lo, hi - lo};
        }
        out.push_back({g, r, alpha});
      }
      return true;
    });
  }
  return out;
}

}  // namespace engine
