#pragma once
// A button: a click (press and release on it, not taken away by a drag) while it can be
// used calls onClick's listeners.
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;
  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
