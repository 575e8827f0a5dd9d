/*
 * Turns a pointer click into an onClick call, testing interactability when the click arrives.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine
