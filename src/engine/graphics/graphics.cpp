/*
 * Builds a frame's draw list and hands it to the renderer. DrawFrame clears the list, fills in the
 * viewport, the light and the main camera, asks the registered renderers for items and then runs
 * the overlays, which therefore see the finished world items. Without a main camera there are no
 * world items, but the overlays still run. Renderers and particle systems are held as plain
 * pointers, so they must unregister before they are destroyed. The quad and the two textures are
 * made on first request and shared from then on.
 */
#include "engine/graphics/graphics.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/frustum.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/shadow_box.h"
#include "engine/graphics/sprite_atlas_loader.h"
#include "engine/graphics/world_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Held by shared pointer so that DrawFrame's copy of the list keeps an overlay alive while it
// runs. The handle is shared with the Disposable given to the caller, and its disposed flag is
// what DrawFrame checks.
struct Graphics::Overlay {
  std::function<void(DrawList&)> contribute;
  int order = 0;
  int64_t seq = 0;
  std::shared_ptr<HandleState> handle;
};

Graphics::Graphics() = default;
Graphics::~Graphics() = default;

Disposable Graphics::AddOverlay(std::function<void(DrawList&)> contribute, int order) {
  auto o = std::make_shared<Overlay>();
  o->contribute = std::move(contribute);
  o->order = order;
  o->seq = overlaySeq_++;
  o->handle = std::make_shared<HandleState>();
  // Keeps the list sorted on insertion: with orders 0, 0 and 10 present, a new 0 goes third, after
  // its equals and before the 10.
  auto at = std::upper_bound(overlays_.begin(), overlays_.end(), o, [](const auto& a, const auto& b) {
    return a->order != b->order ? a->order < b->order : a->seq < b->seq;
  });
  overlays_.insert(at, o);
  return Disposable(o->handle);
}

void Graphics::DrawFrame() {
  // With drawing off the frame ends here, so LastList and LastStats keep what the last drawn frame
  // left.
  if (!drawEnabled_) {
    // A list that nobody renders is drawing's own cost, not the step's.
    if (!renderer_) TakeReleasedGpuIds();
    return;
  }
  Runtime& rt = Runtime::Current();
  rt.Service<Animators>().PoseDue();
  list_.Clear();
  Screen& screen = rt.Service<Screen>();
  list_.viewport = {screen.Width(), screen.Height()};
  list_.light = light;
  list_.seconds = rt.Time().realTime;

  if (Camera* camera = Camera::Main()) {
    DrawView view;
    view.view = camera->View();
    view.projection = camera->Projection();
    view.viewProjection = view.projection * view.view;
    view.cameraPosition = camera->GetTransform().Position();
    view.cameraRotation = camera->GetTransform().Rotation();
    view.cameraForward = camera->GetTransform().Forward();
    view.orthographicSize = camera->orthographicSize;
    view.screenHeight = screen.Height();
    view.time = float(rt.Time().time);
    list_.view = view.view;
    list_.projection = view.projection;
    list_.cameraPosition = view.cameraPosition;
    list_.clearColor = camera->clearColor;

    bool shadows = light.shadows;
    ShadowBox box;
    if (shadows) {
      box = FitShadowBox(glm::inverse(view.viewProjection), light.direction, light.shadowMapSize);
      list_.light.shadowMatrix = box.matrix;
      list_.light.shadowCenter = box.center;
      list_.light.shadowExtent = box.extent;
    }
    // Without shadows the box keeps its defaults, and inShadow is not consulted, because the test
    // below checks shadows first.
    Frustum inView(view.viewProjection), inShadow(box.matrix);

    for (size_t i = 0; i < renderers_.size(); ++i) {
      WorldRenderer* r = renderers_[i];
      // The mask with 31 keeps the shift within the 32 bits, so layer 33 would test the same bit
      // as layer 1.
      if (!r->IsActiveAndEnabled() || !(camera->cullingMask & (1u << (r->Owner().Layer() & 31)))) continue;
      try {
        Bounds bounds;
        if (!r->WorldBounds(bounds)) continue;
        bool visible = inView.Intersects(bounds);
        bool shadowOnly = !visible && shadows && r->CastsShadow() && inShadow.Intersects(bounds);
        if (!visible && !shadowOnly) continue;
        // Marks where this renderer's items begin, so that the shadow-only trimming below leaves
        // earlier renderers' items alone.
        size_t first = list_.items.size();
        r->Collect(view, list_.items);
        if (shadowOnly) {
          // Out of view, only what can cast a shadow is worth keeping; the kept items are then
          // flagged so that OpaqueOrder can leave them out.
          auto keep = std::remove_if(list_.items.begin() + long(first), list_.items.end(),
                                     [](const DrawItem& d) { return !d.castShadow || d.transparent; });
          list_.items.erase(keep, list_.items.end());
          for (size_t k = first; k < list_.items.size(); ++k) list_.items[k].shadowOnly = true;
        }
      } catch (const std::exception& e) {
        Log::Exception("draw", e.what());
      }
    }
  }

  std::erase_if(overlays_, [](const auto& o) { return o->handle->disposed; });
  // A contributor may add an overlay while this runs, which could move the member vector's
  // storage. Walking a copy avoids that, and the newcomer starts next frame.
  auto overlays = overlays_;
  for (auto& o : overlays)
    if (!o->handle->disposed) Runtime::Guard("overlay", [&] { o->contribute(list_); });

  // The flag is read again because an overlay may have switched drawing off since the top of the
  // function.
  if (drawEnabled_ && renderer_) stats_ = renderer_->Render(list_);
  // With nobody to free them, released ids would only pile up.
  if (!renderer_) TakeReleasedGpuIds();
}

void Graphics::Animate(float deltaTime) {
  // A system may start or stop others from its notice: walk by index.
  for (size_t i = 0; i < particles_.size(); ++i) {
    ParticleSystem* p = particles_[i];
    Runtime::Guard("particles", [&] { p->Simulate(deltaTime); });
  }
}

void Graphics::SetSortingLayers(std::vector<std::string> names) {
  // Ids are places in this list, so "Default" goes in first and is skipped among the names: Back,
  // Default, Front gives Back 1 and Front 2.
  sortingLayers_ = {"Default"};
  for (auto& n : names)
    if (n != "Default") sortingLayers_.push_back(std::move(n));
}

int Graphics::SortingLayerId(const std::string& name) const {
  auto it = std::find(sortingLayers_.begin(), sortingLayers_.end(), name);
  return it == sortingLayers_.end() ? 0 : int(it - sortingLayers_.begin());
}

Random& Graphics::EffectsRandom() {
  if (!effectsSeeded_) {
    effectsSeeded_ = true;
    effectsRandom_.Seed(Runtime::Current().Rng().NextU64());
  }
  return effectsRandom_;
}

const std::shared_ptr<const Mesh>& Graphics::UnitQuad() {
  if (!unitQuad_) {
    auto m = std::make_shared<Mesh>();
    glm::vec3 n(0, 0, -1);
    m->vertices = {{{-0.5f, -0.5f, 0}, n, glm::u8vec4(255), {0, 1}},
                   {{0.5f, -0.5f, 0}, n, glm::u8vec4(255), {1, 1}},
                   {{0.5f, 0.5f, 0}, n, glm::u8vec4(255), {1, 0}},
                   {{-0.5f, 0.5f, 0}, n, glm::u8vec4(255), {0, 0}}};
    // Front faces are wound so that cross(b - a, c - a) points at the viewer (-z).
    m->indices = {0, 2, 1, 0, 3, 2};
    // Changed also computes the bounds, which start as a zero box and are read when items are
    // sorted by depth.
    m->Changed();
    unitQuad_ = m;
  }
  return unitQuad_;
}

const std::shared_ptr<const Texture>& Graphics::WhiteTexture() {
  if (!white_) {
    auto t = std::make_shared<Texture>();
    t->name = "White";
    t->width = t->height = 1;
    t->pixels = {255, 255, 255, 255};
    white_ = t;
  }
  return white_;
}

const std::shared_ptr<const Texture>& Graphics::SoftDotTexture() {
  if (!softDot_) {
    auto t = std::make_shared<Texture>();
    t->name = "SoftDot";
    const int size = 32;
    t->width = t->height = size;
    t->pixels.resize(size * size * 4);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        // Samples at pixel centres, mapped to -1..1, so the dot is symmetric: column 0 gives
        // -0.96875 and column 31 gives 0.96875.
        float dx = (float(x) + 0.5f) / size * 2 - 1, dy = (float(y) + 0.5f) / size * 2 - 1;
        float d = std::sqrt(dx * dx + dy * dy);
        // A solid middle with a soft rim reads as a dot, not a blur, at small sizes.
        float a = std::clamp((1.0f - d) / 0.22f, 0.0f, 1.0f);
        // Smooths both ends of the ramp. Alpha is full up to a distance of 0.78, half at 0.89 and
        // zero from 1 outwards.
        a = a * a * (3 - 2 * a);
        uint8_t v = uint8_t(std::lround(a * 255));
        for (int c = 0; c < 4; ++c) t->pixels[(y * size + x) * 4 + c] = v;  // premultiplied white
      }
    softDot_ = t;
  }
  return softDot_;
}

// A second registration is ignored; otherwise the renderer would be collected twice a frame.
void Graphics::Register(WorldRenderer* r) {
  if (std::find(renderers_.begin(), renderers_.end(), r) == renderers_.end()) renderers_.push_back(r);
}
void Graphics::Unregister(WorldRenderer* r) { std::erase(renderers_, r); }
void Graphics::Register(ParticleSystem* p) {
  if (std::find(particles_.begin(), particles_.end(), p) == particles_.end()) particles_.push_back(p);
}
void Graphics::Unregister(ParticleSystem* p) { std::erase(particles_, p); }

void WorldRenderer::OnEnable() { Runtime::Current().Service<Graphics>().Register(this); }
// An object may be disabled while the runtime is being torn down, so both lookups here accept that
// there is nothing left to unregister from.
void WorldRenderer::OnDisable() {
  if (Runtime* rt = Runtime::CurrentOrNull())
    if (Graphics* g = rt->FindService<Graphics>()) g->Unregister(this);
}

void InstallGraphics(Runtime& rt, AssetStore& store) {
  RegisterSpriteAtlasLoader(store);
  rt.AddPhaseHook(
      Phase::Animation, [&rt] { rt.Service<Graphics>().Animate(rt.Time().deltaTime); }, 10);
  rt.AddPhaseHook(Phase::Draw, [&rt] { rt.Service<Graphics>().DrawFrame(); });
}

}  // namespace engine
