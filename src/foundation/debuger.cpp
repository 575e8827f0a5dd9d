/*
 * Connects the cheat button to a money grant when the component starts, provided that cheating is
 * enabled and a button is set.
 */
#include "foundation/debuger.h"

#include <string>

#include "data/wallet/value_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_trigger.h"

namespace dogpark {

void Debuger::Start() {
  if (!canCheat || !AddMoneyCheatButton) return;
  // The listener can outlive this component, so it holds Refs and tests self before use.
  engine::Ref<Debuger> self(this);
  engine::Ref<engine::SceneObject> button(AddMoneyCheatButton);
  engine::EnsureEventTrigger(*AddMoneyCheatButton)
      .onPointerClick.AddListener([self, button](engine::PointerEventData&) {
        if (self) self->CheatAddMoney(button.Get());
      });
}

void Debuger::CheatAddMoney(engine::SceneObject*) {
  // Parsed from text because 64 digits do not fit a built-in integer.
  ValueSystem::Instance().AddMoney(BigNumber::Parse(std::string(64, '9')), true);
}

}  // namespace dogpark
