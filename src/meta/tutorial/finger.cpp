/*
 * Shows, places and mirrors the pointing hand, starts its animation and tells where its fingertip
 * lies on screen. Both methods work on the wired object when there is one, and on the component's
 * owner otherwise.
 */
#include "meta/tutorial/finger.h"

#include "engine/core/runtime.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace dogpark {

void Finger::Set(bool showFinger, std::optional<glm::vec2> fingerPos, float scale, bool flip,
                 const std::string& animaStateName) {
  engine::SceneObject& object = thisObject ? *thisObject : Owner();
  engine::Transform& transform = object.GetTransform();
  object.SetActive(showFinger);
  if (showFinger) {
    // The state is played a frame later, when the object is already active. The hand may be gone
    // by then, so the callback tests the reference again.
    engine::Ref<Finger> self(this);
    engine::Runtime::Current().NextFrame(
        [self, state = animaStateName] {
          if (self && self->animator) self->animator->Play(state, 0, 0);
        },
        this);
    glm::vec2 at = fingerPos.value_or(glm::vec2(0));
    transform.SetLocalPosition({at.x, at.y, 0});
    transform.SetLocalScale(glm::vec3(scale));
  }
  transform.SetLocalEuler(flip ? glm::vec3(0, 180, 0) : glm::vec3(0));
}

std::optional<glm::vec2> Finger::TipOnScreen() const {
  const engine::SceneObject& object = thisObject ? *thisObject : Owner();
  if (!object.ActiveInHierarchy()) return std::nullopt;
  // Without a wired tip the middle of the hand's own rectangle is used.
  const engine::RectTransform* at = tip ? tip : thisTransform;
  if (!at) return std::nullopt;
  return at->ScreenRect().Center();
}

}  // namespace dogpark
