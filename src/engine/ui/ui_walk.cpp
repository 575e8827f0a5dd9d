#include "engine/ui/ui_walk.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace engine {

namespace {

// False when the object and its subtree are hidden.
bool EnterNode(const SceneObject& o, const UiNodeState& parent, bool isRoot, UiNodeState& out) {
  if (!o.ActiveSelf()) return false;
  out = parent;
  for (auto& c : o.Components()) {
    Component* comp = c.get();
    if (comp->IsDestroying()) continue;
    if (auto* canvas = dynamic_cast<Canvas*>(comp)) {
      if (!canvas->Enabled()) return false;
      if (isRoot) out.toScreen = canvas->RootToScreen();
    } else if (auto* g = dynamic_cast<CanvasGroup*>(comp)) {
      if (!g->Enabled()) continue;
      if (g->ignoreParentGroups) {
        out.alpha = g->alpha;
        out.interactable = g->interactable;
        out.blocksRaycasts = g->blocksRaycasts;
      } else {
        out.alpha *= g->alpha;
        out.interactable = out.interactable && g->interactable;
        out.blocksRaycasts = out.blocksRaycasts && g->blocksRaycasts;
      }
    } else if (auto* r = dynamic_cast<GraphicRaycaster*>(comp)) {
      out.raycastOn = r->Enabled();
    }
  }
  if (!isRoot) out.toScreen = parent.toScreen * UiLocalMatrix(o);
  return true;
}

UiRect Intersect(const UiRect& a, const UiRect& b) {
  glm::vec2 lo = glm::max(a.Min(), b.Min());
  glm::vec2 hi = glm::max(lo, glm::min(a.Max(), b.Max()));
  return {lo, hi - lo};
}

void ApplyMask(const SceneObject& o, UiNodeState& s, std::vector<UiMaskEntry>& masks) {
  const RectTransform* rect = o.Get<RectTransform>();
  if (!rect) return;
  UiRect local;
  bool has = false;
  if (auto* m = o.Get<RectMask2D>(); m && m->Enabled()) {
    UiRect r = rect->Rect();
    local = {r.position + glm::vec2(m->padding.x, m->padding.y),
             glm::max(glm::vec2(0), r.size - glm::vec2(m->padding.x + m->padding.z, m->padding.y + m->padding.w))};
    has = true;
  } else if (auto* mask = o.Get<Mask>(); mask && mask->Enabled()) {
    if (auto* g = o.Get<Graphic>(); g && g->Enabled()) {
      local = rect->Rect();
      has = true;
    }
  }
  if (!has) return;
  glm::vec2 lo(1e30f), hi(-1e30f);
  glm::vec2 corners[4] = {local.Min(), {local.Min().x, local.Max().y}, local.Max(), {local.Max().x, local.Min().y}};
  for (auto& c : corners) {
    glm::vec2 p = glm::vec2(s.toScreen * glm::vec4(c, 0, 1));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  UiRect screen{lo, hi - lo};
  s.clip = s.clipped ? Intersect(s.clip, screen) : screen;
  s.clipped = true;
  masks.push_back({local, s.toScreen});
}

bool SortsOnItsOwn(const SceneObject& o) {
  const Canvas* c = o.Get<Canvas>();
  return c && c->overrideSorting && !c->IsRootCanvas();
}

void WalkNode(const SceneObject& o, const UiNodeState& parent, bool isStart, bool isRoot,
              std::vector<UiMaskEntry>& masks, const UiVisit& visit) {
  if (!isStart && SortsOnItsOwn(o)) return;
  UiNodeState s;
  if (!EnterNode(o, parent, isRoot, s)) return;
  if (!visit(o, s, masks)) return;
  size_t mark = masks.size();
  ApplyMask(o, s, masks);
  for (size_t i = 0; i < o.ChildCount(); ++i) WalkNode(*o.Child(i), s, false, false, masks, visit);
  masks.resize(mark);
}

}  // namespace

bool UiStateAt(const SceneObject& object, UiNodeState& state, std::vector<UiMaskEntry>& masks) {
  std::vector<const SceneObject*> chain;
  const SceneObject* root = nullptr;
  for (const SceneObject* o = &object; o; o = o->Parent()) {
    chain.push_back(o);
    if (o->Get<Canvas>()) root = o;
  }
  if (!root) return false;
  for (const SceneObject* o = root->Parent(); o; o = o->Parent())
    if (!o->ActiveSelf()) return false;
  while (chain.back() != root) chain.pop_back();
  UiNodeState s;
  for (size_t i = chain.size(); i-- > 0;) {
    UiNodeState next;
    if (!EnterNode(*chain[i], s, i + 1 == chain.size(), next)) return false;
    s = next;
    if (i > 0) ApplyMask(*chain[i], s, masks);
  }
  state = s;
  return true;
}

void UiWalkCanvas(const Canvas& canvas, const UiVisit& visit) {
  const SceneObject& o = canvas.Owner();
  std::vector<UiMaskEntry> masks;
  if (canvas.IsRootCanvas()) {
    for (const SceneObject* p = o.Parent(); p; p = p->Parent())
      if (!p->ActiveSelf()) return;
    WalkNode(o, UiNodeState{}, true, true, masks, visit);
    return;
  }
  // A nested canvas that sorts on its own starts from what holds above it.
  UiNodeState above;
  if (!o.Parent() || !UiStateAt(*o.Parent(), above, masks)) return;
  ApplyMask(*o.Parent(), above, masks);
  WalkNode(o, above, true, false, masks, visit);
}

}  // namespace engine
