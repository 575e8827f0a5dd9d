// A minimal graphics service: the camera's clear colour and matrices and the overlays, with
// no world items yet. The full draw list builder takes this file's place.
#include "engine/graphics/graphics.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct Graphics::Overlay {
  std::function<void(DrawList&)> contribute;
  int order = 0;
  std::shared_ptr<HandleState> handle;
};

Disposable Graphics::AddOverlay(std::function<void(DrawList&)> contribute, int order) {
  auto o = std::make_shared<Overlay>();
  o->contribute = std::move(contribute);
  o->order = order;
  o->handle = std::make_shared<HandleState>();
  auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                             [](int v, const std::shared_ptr<Overlay>& x) { return v < x->order; });
  overlays_.insert(at, o);
  return Disposable(o->handle);
}

void Graphics::DrawFrame() {
  list_.Clear();
  Screen& screen = Runtime::Current().Service<Screen>();
  list_.viewport = {screen.Width(), screen.Height()};
  list_.light = light;
  if (Camera* camera = Camera::Main()) {
    list_.clearColor = camera->clearColor;
    list_.view = camera->View();
    list_.projection = camera->Projection();
    list_.cameraPosition = camera->GetTransform().Position();
  }
  std::erase_if(overlays_, [](const std::shared_ptr<Overlay>& o) { return o->handle->disposed; });
  auto overlays = overlays_;  // a contributor may add or remove others
  for (auto& o : overlays)
    if (!o->handle->disposed) o->contribute(list_);
  stats_ = {};
  if (drawEnabled_ && renderer_) stats_ = renderer_->Render(list_);
}

}  // namespace engine
