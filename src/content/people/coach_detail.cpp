/*
 * Each update turns the main camera's zoom into a height in pixels and hands the renderers the
 * other mesh set only when that height crosses a threshold. Awake collects the renderers by path,
 * Use fills them in the same order, and the pixels-per-unit figure lives in one runtime service.
 */
#include "content/people/coach_detail.h"

#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"

namespace dogpark::content {
namespace {

// The drawn parts in the order of renderers_.
constexpr std::string_view kDrawn[] = {coach_path::Body, coach_path::Torso, coach_path::Head,
                                       coach_path::ArmL, coach_path::ArmR,  coach_path::LegL,
                                       coach_path::LegR};

std::array<std::shared_ptr<const engine::Mesh>, 7> InOrder(const CoachMeshes& m) {
  return {m.hips, m.torso, m.head, m.arm, m.arm, m.leg, m.leg};
}

// Pixels per world unit under the main camera, once a frame for every coach.
struct CoachScreenScale {
  int64_t frame = -1;
  float pixelsPerUnit = 0;

  float Get() {
    engine::Runtime& rt = engine::Runtime::Current();
    if (frame != rt.Time().frameCount) {
      frame = rt.Time().frameCount;
      engine::Camera* camera = engine::Camera::Main();
      // An orthographic view is twice orthographicSize high, so 1080 pixels at size 18 give 1080 /
      // 36 = 30 pixels per unit, or 90 for a coach.
      pixelsPerUnit = camera && camera->orthographicSize > 0
                          ? float(rt.Service<engine::Screen>().Height()) / (2 * camera->orthographicSize)
                          : 0;
    }
    return pixelsPerUnit;
  }
};

}  // namespace

CoachLevelOfDetail::CoachLevelOfDetail(CoachParts parts) : parts_(std::move(parts)) { WantUpdate(); }

void CoachLevelOfDetail::Awake() {
  // A part that isn't found leaves its slot empty, and Use passes over it.
  for (size_t i = 0; i < renderers_.size(); ++i)
    if (engine::SceneObject* o = Owner().Find(kDrawn[i])) renderers_[i] = o->Get<engine::MeshRenderer>();
}

void CoachLevelOfDetail::Use(bool far) {
  far_ = far;
  auto meshes = InOrder(far ? parts_.far : parts_.near);
  for (size_t i = 0; i < renderers_.size(); ++i)
    if (engine::MeshRenderer* r = renderers_[i].Get()) r->mesh = meshes[i];
}

float CoachLevelOfDetail::PixelHeight() const {
  return kCoachHeight * engine::Runtime::Current().Service<CoachScreenScale>().Get();
}

void CoachLevelOfDetail::Update() {
  const float pixels = PixelHeight();
  // Without a camera the height is 0, which would otherwise count as far.
  if (pixels <= 0) return;
  if (!far_ && pixels < kFarBelowPixels)
    Use(true);
  else if (far_ && pixels > kNearAbovePixels)
    Use(false);
}

}  // namespace dogpark::content
