/*
 * Runs a widget's listener through Runtime::Guard under the label "ui listener".
 */
#include "engine/ui/ui_event.h"

#include "engine/core/runtime.h"

namespace engine {

void GuardListener(const std::function<void()>& call) { Runtime::Guard("ui listener", call); }

}  // namespace engine
