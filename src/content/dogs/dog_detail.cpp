#include "content/dogs/dog_detail.h"

#include "content/dogs/dog_rig.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"

namespace dogpark::content {
namespace {

// The drawn parts in the order of renderers_.
constexpr std::string_view kDrawn[] = {dog_path::Torso, dog_path::Head, dog_path::Eyes,  dog_path::EarL,
                                       dog_path::EarR,  dog_path::Tail, dog_path::LegFL, dog_path::LegFR,
                                       dog_path::LegBL, dog_path::LegBR};

std::array<std::shared_ptr<const engine::Mesh>, 10> InOrder(const DogMeshes& m) {
  return {m.torso, m.head, m.eyes, m.earL, m.earR, m.tail, m.legFront, m.legFront, m.legBack, m.legBack};
}

// Pixels per world unit under the main camera, worked out once a frame for every dog: the
// camera search walks the whole scene.
struct DogScreenScale {
  int64_t frame = -1;
  float pixelsPerUnit = 0;

  float Get() {
    engine::Runtime& rt = engine::Runtime::Current();
    if (frame != rt.Time().frameCount) {
      frame = rt.Time().frameCount;
      engine::Camera* camera = engine::Camera::Main();
      pixelsPerUnit = camera && camera->orthographicSize > 0
                          ? float(rt.Service<engine::Screen>().Height()) / (2 * camera->orthographicSize)
                          : 0;
    }
    return pixelsPerUnit;
  }
};

}  // namespace

DogLevelOfDetail::DogLevelOfDetail(std::shared_ptr<const DogParts> parts) : parts_(std::move(parts)) {
  const DogLook& look = parts_->look;
  length_ = look.scale * (look.bodyLength + 1.6f * look.headSize + look.muzzleLength);
  WantUpdate();
}

void DogLevelOfDetail::Awake() {
  for (size_t i = 0; i < renderers_.size(); ++i)
    if (engine::SceneObject* o = Owner().Find(kDrawn[i])) renderers_[i] = o->Get<engine::MeshRenderer>();
  Use(current_);
}

// The shadow is cast by the body and the head a level coarser than they are drawn: it is
// soft, and its edge is a texel or two of the sun's map.
void DogLevelOfDetail::Use(DogDetail detail) {
  if (detail == DogDetail::Faint) detail = DogDetail::Distant;  // only a shadow
  current_ = detail;
  const DogParts& p = *parts_;
  auto meshes = InOrder(detail == DogDetail::Near ? p.near : detail == DogDetail::Far ? p.far : p.distant);
  for (size_t i = 0; i < renderers_.size(); ++i)
    if (engine::MeshRenderer* r = renderers_[i].Get()) r->mesh = meshes[i];
  const bool near = detail == DogDetail::Near, far = detail == DogDetail::Far;
  if (engine::MeshRenderer* torso = renderers_[0].Get())
    torso->shadowMesh = near ? p.far.torso : far ? p.distant.torso : p.faintTorso;
  if (engine::MeshRenderer* head = renderers_[1].Get())
    head->shadowMesh = near ? p.far.head : far ? p.distant.head : p.faintHead;
}

float DogLevelOfDetail::PixelLength() const {
  return length_ * engine::Runtime::Current().Service<DogScreenScale>().Get();
}

void DogLevelOfDetail::Update() {
  float pixels = PixelLength();
  if (pixels <= 0) return;
  DogDetail next = current_;
  switch (current_) {
    case DogDetail::Near:
      if (pixels < kFarBelowPixels) next = pixels < kDistantBelowPixels ? DogDetail::Distant : DogDetail::Far;
      break;
    case DogDetail::Far:
      if (pixels > kNearAbovePixels)
        next = DogDetail::Near;
      else if (pixels < kDistantBelowPixels)
        next = DogDetail::Distant;
      break;
    case DogDetail::Distant:
    case DogDetail::Faint:  // never drawn: Use makes it distant
      if (pixels > kFarAbovePixels) next = pixels > kNearAbovePixels ? DogDetail::Near : DogDetail::Far;
      break;
  }
  if (next != current_) Use(next);
}

}  // namespace dogpark::content
