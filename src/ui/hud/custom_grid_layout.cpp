/*
 * Brings each slot's button in line with its place holder after a change. A routine lets the
 * layout settle, then a pass over all elements reads each holder's active flag and position and
 * starts the slide that is needed. A pass that meets a running slide is chained in afterSlide and
 * repeated when the tween completes, so the latest request is applied last.
 */
#include "ui/hud/custom_grid_layout.h"

#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace dogpark {

void GridElement::UpdatePos(bool hideLeft) {
  if (!RectTransformBase || !RectTransformObject) return;
  engine::Transform& button = RectTransformObject->GetTransform();
  // A slide never gives way: this pass waits for it and runs again after it.
  if (tweener.IsActive()) {
    std::function<void()> done = std::move(afterSlide);
    afterSlide = [this, hideLeft, done] {
      if (done) done();
      UpdatePos(hideLeft);
    };
    return;
  }
  engine::SceneObject& object = RectTransformObject->Owner();
  // With hideLeft and a width of 120, side is -120: a button whose home is x 40 enters from -80,
  // and one leaving from 40 ends at -80.
  const float side = (hideLeft ? -1.0f : 1.0f) * RectTransformObject->Width();
  if (RectTransformBase->Owner().ActiveSelf()) {
    const glm::vec3 home = RectTransformBase->GetTransform().LocalPosition();
    if (!object.ActiveSelf()) {
      button.SetLocalPosition(home + glm::vec3(side, 0, 0));
      object.SetActive(true);
    }
    Slide(engine::Tween::LocalMove(button, home, SlideSeconds), nullptr);
  } else if (object.ActiveSelf()) {
    const glm::vec3 away = button.LocalPosition() + glm::vec3(side, 0, 0);
    engine::Ref<engine::SceneObject> gone(&object);
    Slide(engine::Tween::LocalMove(button, away, SlideSeconds), [gone] {
      if (gone) gone->SetActive(false);
    });
  }
}

void GridElement::Slide(engine::TweenHandle tween, std::function<void()> atEnd) {
  tweener = tween;
  tweener.OnComplete([this, atEnd] {
    if (atEnd) atEnd();
    // The handle is cleared and afterSlide emptied before next runs, because next calls UpdatePos,
    // which tests the handle and may queue itself anew.
    tweener = engine::TweenHandle();
    std::function<void()> next = std::move(afterSlide);
    afterSlide = nullptr;
    if (next) next();
  });
}

void CustomGridLayout::UpdatePos() {
  engine::Runtime::Current().StartRoutine(Settle(engine::Ref<CustomGridLayout>(this)), this);
}

engine::Routine CustomGridLayout::Settle(engine::Ref<CustomGridLayout> self) {
  co_await engine::WaitSeconds(SettleSeconds);
  if (!self) co_return;
  for (GridElement& element : self->gridElements) element.UpdatePos(self->HideLeft);
}

}  // namespace dogpark
