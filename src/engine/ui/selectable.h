#pragma once
// The base of the widgets a player presses: it tracks hover, press and whether it can be
// used, and shows that on its target graphic.
//
// The look: the target graphic is tinted by the colour of the state. While pressed, the
// press target (the target graphic's rectangle unless set) sinks by pressOffset and scales by
// pressScale, drawn only, so layout and tweens of the same objects are untouched: a chunky
// button's face sinks onto its lip. When it cannot be used (interactable off, or a canvas
// group above says so), every graphic below it turns grey.
#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/event_system.h"

namespace engine {

class Graphic;
class RectTransform;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };
  struct Colors {
    glm::vec4 normal{1, 1, 1, 1};
    glm::vec4 highlighted{0.96f, 0.96f, 0.96f, 1};
    glm::vec4 pressed{0.86f, 0.86f, 0.86f, 1};
    glm::vec4 disabled{1, 1, 1, 1};  // on top of the grey
  };

  Selectable();

  Ref<Graphic> targetGraphic;
  Colors colors;
  bool greyWhenDisabled = true;
  Ref<RectTransform> pressTarget;  // null: the target graphic's rectangle
  glm::vec2 pressOffset{0};
  float pressScale = 1;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Interactable, enabled and active, and no canvas group above forbids it.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }
  State CurrentState() const;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

  void OnEnable() override;
  void OnDisable() override;
  // Follows canvas groups that change above it.
  void Update() override;

 protected:
  // Shows the current state; called whenever it may have changed.
  void Refresh();
  virtual void OnStateShown(State) {}

 private:
  void ApplyGrey(bool grey);
  bool interactable_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
  bool shown_ = false;
  State shownState_ = State::Normal;
  Ref<RectTransform> sunk_;  // what the press moved, to put it back
};

}  // namespace engine
