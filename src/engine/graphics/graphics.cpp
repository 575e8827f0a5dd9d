// The graphics service, overlay part: world items join when the world renderers do.
#include "engine/graphics/graphics.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/screen.h"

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
  auto pos = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                              [](int value, const std::shared_ptr<Overlay>& x) { return value < x->order; });
  overlays_.insert(pos, o);
  return Disposable(o->handle);
}

void Graphics::DrawFrame() {
  list_.Clear();
  if (Runtime* rt = Runtime::CurrentOrNull()) {
    Screen& s = rt->Service<Screen>();
    list_.viewport = {s.Width(), s.Height()};
  }
  list_.light = light;
  std::erase_if(overlays_, [](const std::shared_ptr<Overlay>& o) { return o->handle->disposed; });
  auto now = overlays_;
  for (auto& o : now)
    if (!o->handle->disposed) Runtime::Guard("overlay", [&] { o->contribute(list_); });
  if (drawEnabled_ && renderer_) stats_ = renderer_->Render(list_);
}

}  // namespace engine
