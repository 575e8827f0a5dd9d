#pragma once
// The base of the interface's own components. It tells the canvas walks what a component
// is with one virtual call and a switch, instead of a chain of casts for every component of every
// object each frame (which cost more than all the drawing).
#include "engine/scene/component.h"

namespace engine {

class ILayoutElement;
class ILayoutController;
class SceneObject;

class UiComponent : public Component {
 public:
  enum Role : unsigned {
    kRect = 1u << 0,
    kCanvas = 1u << 1,
    kGroup = 1u << 2,
    kRaycaster = 1u << 3,
    kGraphic = 1u << 4,
    kRectMask = 1u << 5,
    kMask = 1u << 6,
    kLayoutElement = 1u << 7,  // AsLayoutElement is not null
    kLayoutController = 1u << 8,
    kLayoutOverride = 1u << 9,  // the LayoutElement component itself
  };
  UiComponent* AsUi() final { return this; }
  virtual unsigned Roles() const = 0;
  virtual ILayoutElement* AsLayoutElement() { return nullptr; }
  virtual ILayoutController* AsLayoutController() { return nullptr; }
};

// The object's first live interface component with that role, as T, or null. The role must
// belong to T alone: kRect, kCanvas, kGroup, kRaycaster, kGraphic, kRectMask, kMask or
// kLayoutOverride (the layout roles are shared: use AsLayoutElement and AsLayoutController).
template <typename T>
T* FindUi(const SceneObject& object, unsigned role);

}  // namespace engine

#include "engine/scene/scene_object.h"

namespace engine {
template <typename T>
T* FindUi(const SceneObject& object, unsigned role) {
  for (auto& c : object.Components()) {
    if (c->IsDestroying()) continue;
    auto* ui = c->AsUi();
    if (ui && (ui->Roles() & role)) return static_cast<T*>(ui);
  }
  return nullptr;
}
}  // namespace engine
