#pragma once
// The tutorial's pointing hand, a child of the dialogue overlay. Its template carries the
// hand's picture, an animator with the state "Click" (a tap) and "Tip", an empty object
// at the fingertip: the place the hand points at.
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {
class Animator;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace dogpark {

class Finger : public engine::Component {
 public:
  engine::RectTransform* thisTransform = nullptr;
  engine::SceneObject* thisObject = nullptr;
  engine::Animator* animator = nullptr;
  // Where the fingertip is drawn; the template places it.
  engine::RectTransform* tip = nullptr;

  // Shows or hides the hand. When shown it stands at fingerPos in its parent's space
  // ((0, 0) when none is given) at the given scale, and plays animaStateName from the next
  // physics step. Mirrored about its vertical axis when flip, shown or not.
  void Set(bool showFinger, std::optional<glm::vec2> fingerPos, float scale, bool flip,
           const std::string& animaStateName);

  // The fingertip in screen pixels (origin bottom left); none while the hand is hidden.
  std::optional<glm::vec2> TipOnScreen() const;
};

}  // namespace dogpark
