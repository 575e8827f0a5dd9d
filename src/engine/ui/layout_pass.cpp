// The frame's layout: element sizes children first, then controllers parents first, x
// before y.
#include <unordered_set>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_walk.h"

namespace engine {

void CanvasSystem::LayoutPass() {
  struct Element {
    ILayoutElement* element;
    const SceneObject* object;
  };
  std::vector<Element> elements;
  std::vector<ILayoutController*> controllers;
  // Membership only; the order comes from the walk.
  std::unordered_set<const SceneObject*> measured;
  for (Canvas* canvas : DrawOrder()) {
    UiWalkCanvas(*canvas, [&](const SceneObject& o, const UiNodeState&, const std::vector<UiMaskEntry>&) {
      for (auto& c : o.Components()) {
        if (c->IsDestroying() || !c->Enabled()) continue;
        auto* ui = c->AsUi();
        if (!ui) continue;
        unsigned roles = ui->Roles();
        if (roles & UiComponent::kLayoutElement) elements.push_back({ui->AsLayoutElement(), &o});
        if (roles & UiComponent::kLayoutController) {
          controllers.push_back(ui->AsLayoutController());
          measured.insert(&o);
          // A group reads its children's sizes.
          if (roles & UiComponent::kLayoutElement)
            for (size_t i = 0; i < o.ChildCount(); ++i) measured.insert(o.Child(i));
        }
      }
      return true;
    });
  }
  if (controllers.empty()) return;
  // Only what a controller reads is measured: its own object and a group's children.
  std::erase_if(elements, [&](const Element& e) { return !measured.count(e.object); });
  for (size_t i = elements.size(); i-- > 0;) elements[i].element->CalculateLayoutInputHorizontal();
  for (ILayoutController* k : controllers) k->SetLayoutHorizontal();
  for (size_t i = elements.size(); i-- > 0;) elements[i].element->CalculateLayoutInputVertical();
  for (ILayoutController* k : controllers) k->SetLayoutVertical();
}

}  // namespace engine
