/*
 * Combines what the elements on one object report into a single size per axis. Components that are
 * disabled or being destroyed are passed over, and the rest compete by priority. Nothing is
 * cached, so a result reflects the values the elements hold at the time of the call.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace engine::LayoutUtility {

namespace {
template <typename Get>
float Property(const SceneObject& o, Get get, float fallback) {
  float value = fallback;
  int best = -1 << 30;
  bool found = false;
  for (auto& c : o.Components()) {
    if (c->IsDestroying() || !c->Enabled()) continue;
    auto* ui = c->AsUi();
    ILayoutElement* e = ui && (ui->Roles() & UiComponent::kLayoutElement) ? ui->AsLayoutElement() : nullptr;
    if (!e) continue;
    float v = get(*e);
    // Skipped before priorities are compared, so a high-priority element that leaves one size at
    // -1 does not hide a lower one's value for it.
    if (v < 0) continue;
    int prio = e->LayoutPriority();
    if (!found || prio > best) {
      value = v;
      best = prio;
      found = true;
    } else if (prio == best) {
      // Equal priorities take the larger value, making the result independent of component order.
      value = std::max(value, v);
    }
  }
  return value;
}
}  // namespace

float MinSize(const SceneObject& o, int axis) {
  return axis == 0 ? Property(
                         o, [](const ILayoutElement& e) { return e.MinWidth(); }, 0)
                   : Property(
                         o, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float PreferredSize(const SceneObject& o, int axis) {
  float pref = axis == 0 ? Property(
                               o, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                         : Property(
                               o, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0);
  // Min and preferred may come from different elements: a min of 80 against a preferred of 50
  // gives 80.
  return std::max(MinSize(o, axis), pref);
}

float FlexibleSize(const SceneObject& o, int axis) {
  return axis == 0 ? Property(
                         o, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0)
                   : Property(
                         o, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

bool Ignores(const SceneObject& o) {
  if (!o.ActiveSelf()) return true;
  const LayoutElement* le = FindUi<LayoutElement>(o, UiComponent::kLayoutOverride);
  return le && le->Enabled() && le->ignoreLayout;
}

}  // namespace engine::LayoutUtility
