/*
 * Turns pointer events and enabled flags into one of four states and shows it as tint, grey and a
 * press effect. Handlers record pressed_ and hovered_, CurrentState ranks them, and Refresh
 * applies the look and remembers it in shownState_, which Update compares against.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

Selectable::Selectable() { WantUpdate(); }

void Selectable::SetInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  if (!on) pressed_ = false;
  Refresh();
}

bool Selectable::IsInteractable() const {
  if (!interactable_ || !IsActiveAndEnabled()) return false;
  for (const SceneObject* o = &Owner(); o; o = o->Parent()) {
    const CanvasGroup* g = FindUi<CanvasGroup>(*o, UiComponent::kGroup);
    // A disabled group has no say. An enabled one is asked before its ignoreParentGroups ends the
    // walk, so it can still block by itself.
    if (!g || !g->Enabled()) continue;
    if (!g->interactable) return false;
    if (g->ignoreParentGroups) break;
  }
  return true;
}

Selectable::State Selectable::CurrentState() const {
  if (!IsInteractable()) return State::Disabled;
  if (pressed_) return State::Pressed;
  if (hovered_) return State::Highlighted;
  return State::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  Refresh();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  Refresh();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  // Recorded even while not interactable, so the highlight appears as soon as the widget is usable
  // again.
  hovered_ = true;
  Refresh();
}

void Selectable::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  Refresh();
}

void Selectable::OnEnable() {
  // Forces Refresh to apply the grey again, whatever state was shown last.
  shown_ = false;
  Refresh();
}

void Selectable::OnDisable() {
  pressed_ = false;
  hovered_ = false;
  // Put the look back as it was drawn before this widget took over.
  if (RectTransform* r = sunk_.Get()) {
    r->visualOffset = glm::vec2(0);
    r->visualScale = 1;
  }
  sunk_.Reset();
  if (Graphic* g = targetGraphic.Get()) g->SetTint(glm::vec4(1));
  ApplyGrey(false);
  shown_ = false;
}

void Selectable::Update() {
  // Catches changes that raise no event here, such as a CanvasGroup above being switched off.
  if (!shown_ || CurrentState() != shownState_) Refresh();
}

void Selectable::ApplyGrey(bool grey) {
  std::vector<Graphic*> graphics;
  Owner().GetAllInChildren<Graphic>(graphics, true);
  for (Graphic* g : graphics) g->SetGrey(grey);
}

void Selectable::Refresh() {
  State s = CurrentState();
  bool disabled = s == State::Disabled;
  // Greying walks the whole subtree, so it runs only on the first showing or when entering or
  // leaving Disabled.
  if (!shown_ || (shownState_ == State::Disabled) != disabled) ApplyGrey(disabled && greyWhenDisabled);
  if (Graphic* g = targetGraphic.Get()) {
    switch (s) {
      case State::Normal:
        g->SetTint(colors.normal);
        break;
      case State::Highlighted:
        g->SetTint(colors.highlighted);
        break;
      case State::Pressed:
        g->SetTint(colors.pressed);
        break;
      case State::Disabled:
        g->SetTint(colors.disabled);
        break;
    }
  }
  RectTransform* target = pressTarget.Get();
  if (!target)
    if (Graphic* g = targetGraphic.Get()) target = &g->Rect();
  if (target) {
    bool down = s == State::Pressed;
    target->visualOffset = down ? pressOffset : glm::vec2(0);
    target->visualScale = down ? pressScale : 1;
    // Remembered so that OnDisable resets the rectangle last given the effect, even if pressTarget
    // has changed since.
    sunk_ = target;
  }
  shown_ = true;
  shownState_ = s;
  OnStateShown(s);
}

}  // namespace engine
