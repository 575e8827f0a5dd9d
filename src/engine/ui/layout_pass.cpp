// The frame's layout: element sizes children first, then controllers parents first, x
// before y.
#include <algorithm>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_walk.h"

namespace engine {

void CanvasSystem::LayoutPass() {
  // Taken, not borrowed: a pass started from inside a layout call gets lists of its own.
  std::vector<LayoutItem> elements = std::move(layoutElements_);
  std::vector<ILayoutController*> controllers = std::move(layoutControllers_);
  std::vector<const SceneObject*> measured = std::move(layoutMeasured_);  // sorted for look-up
  elements.clear();
  controllers.clear();
  measured.clear();
  for (Canvas* canvas : DrawOrder()) {
    UiWalkCanvas(
        *canvas,
        [&](const SceneObject& o, const UiNodeState&, const std::vector<UiMaskEntry>&) {
          for (auto& c : o.Components()) {
            if (c->IsDestroying() || !c->Enabled()) continue;
            auto* ui = c->AsUi();
            if (!ui) continue;
            unsigned roles = ui->Roles();
            if (roles & UiComponent::kLayoutElement) elements.push_back({ui->AsLayoutElement(), &o});
            if (roles & UiComponent::kLayoutController) {
              controllers.push_back(ui->AsLayoutController());
              measured.push_back(&o);
              // A group reads its children's sizes.
              if (roles & UiComponent::kLayoutElement)
                for (size_t i = 0; i < o.ChildCount(); ++i) measured.push_back(o.Child(i));
            }
          }
          return true;
        },
        false);
  }
  if (!controllers.empty()) {
    std::sort(measured.begin(), measured.end());
    // Only what a controller reads is measured: its own object and a group's children.
    std::erase_if(elements, [&](const LayoutItem& e) {
      return !std::binary_search(measured.begin(), measured.end(), e.object);
    });
    for (size_t i = elements.size(); i-- > 0;) elements[i].element->CalculateLayoutInputHorizontal();
    for (ILayoutController* k : controllers) k->SetLayoutHorizontal();
    for (size_t i = elements.size(); i-- > 0;) elements[i].element->CalculateLayoutInputVertical();
    for (ILayoutController* k : controllers) k->SetLayoutVertical();
  }
  layoutElements_ = std::move(elements);
  layoutControllers_ = std::move(controllers);
  layoutMeasured_ = std::move(measured);
}

}  // namespace engine
