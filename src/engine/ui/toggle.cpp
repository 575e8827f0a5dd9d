/*
 * Switches a toggle on and off and keeps its group to one choice. Set is the way in for clicks and
 * code: it may refuse, then stores the state, shows it, has the group turn the others off through
 * TurnedOn, and notifies last. Listeners of the others therefore hear false before this toggle's
 * listeners hear true.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/ui/graphic.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
  // Leaving comes first, so setting the same group again moves the toggle to the end of the join
  // order.
  if (ToggleGroup* old = group_.Get()) old->Leave(this);
  group_ = group;
  if (group) {
    group->Join(this);
    if (isOn_) group->TurnedOn(this, true);
  }
}

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  ToggleGroup* group = group_.Get();
  // The last one on in a group that may not be all off stays on.
  if (!on && group && !group->allowSwitchOff && group->IsActiveAndEnabled()) {
    bool another = false;
    for (Toggle* t : group->ActiveToggles()) another = another || t != this;
    if (!another) return;
  }
  // Stored before any listener runs, so a listener that asks the group already finds this toggle
  // on.
  isOn_ = on;
  ShowGraphic();
  if (on && group) group->TurnedOn(this, notify);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowGraphic();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.Get()) g->Leave(this);
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& ref : toggles_)
    if (Toggle* t = ref.Get(); t && t->IsOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  bool allow = allowSwitchOff;
  // Lifted for the loop, as Set would otherwise refuse to turn off the last one that is on.
  allowSwitchOff = true;
  for (auto& ref : toggles_)
    if (Toggle* t = ref.Get()) t->Set(false, notify);
  allowSwitchOff = allow;
}

void ToggleGroup::Join(Toggle* t) {
  for (auto& ref : toggles_)
    if (ref.Get() == t) return;
  toggles_.emplace_back(t);
}

void ToggleGroup::Leave(Toggle* t) {
  // References to destroyed toggles are dropped along the way.
  std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.Get() == t; });
}

void ToggleGroup::TurnedOn(Toggle* on, bool notify) {
  // Another one may be on when the group is joined; turn the rest off.
  for (auto& ref : std::vector<Ref<Toggle>>(toggles_)) {
    Toggle* t = ref.Get();
    if (!t || t == on || !t->IsOn()) continue;
    // Written directly rather than through Set, which skips the rule that one must stay on; the
    // caller is already on.
    t->isOn_ = false;
    t->ShowGraphic();
    if (notify) t->onValueChanged.Invoke(false);
  }
}

}  // namespace engine
