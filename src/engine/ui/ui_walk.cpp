/*
 * Walks a canvas's object tree and hands each visible node its screen matrix, rectangle, group
 * state and clip. EnterNode derives a node's state from its parent's, and ApplyMask then narrows
 * the clip for what lies below. UiWalkCanvas goes down through WalkNode, while UiStateAt follows a
 * single chain from the outermost canvas to one object. The mask list acts as a stack that matches
 * the current path.
 */
#include "engine/ui/ui_walk.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace engine {

namespace {

// What one object's components say, gathered in one pass.
struct Parts {
  const RectTransform* rect = nullptr;
  const Canvas* canvas = nullptr;
  const RectMask2D* rectMask = nullptr;
  const Mask* mask = nullptr;
  bool graphic = false;  // an enabled graphic, which a Mask clips to
};

// False when the object and its subtree are hidden, or when skipSorting and it is a nested
// canvas that sorts on its own. Without screen, toScreen stays the parent's.
bool EnterNode(const SceneObject& o, const UiNodeState& parent, bool isRoot, bool skipSorting, bool screen,
               UiNodeState& out, Parts& parts) {
  if (!o.ActiveSelf()) return false;
  // Starts as a copy of the parent's state, so whatever no component here changes is inherited.
  out = parent;
  parts = Parts{};
  for (auto& c : o.Components()) {
    if (c->IsDestroying()) continue;
    auto* ui = c->AsUi();
    if (!ui) continue;
    unsigned roles = ui->Roles();
    if (roles & UiComponent::kRect) {
      parts.rect = static_cast<RectTransform*>(ui);
    } else if (roles & UiComponent::kCanvas) {
      auto* canvas = static_cast<Canvas*>(ui);
      // Checked here rather than by a search of its own: every node of every walk asks.
      if (skipSorting && !parts.canvas && canvas->overrideSorting && !canvas->IsRootCanvas()) return false;
      // A disabled canvas hides its whole subtree, whereas a disabled group below is merely
      // ignored.
      if (!ui->Enabled()) return false;
      parts.canvas = canvas;
    } else if (roles & UiComponent::kGroup) {
      auto* g = static_cast<CanvasGroup*>(ui);
      if (!g->Enabled()) continue;
      // Replaces the inherited values instead of combining them. Otherwise alphas multiply, 0.5
      // within 0.5 giving 0.25, and a flag stays true only if both are.
      if (g->ignoreParentGroups) {
        out.alpha = g->alpha;
        out.interactable = g->interactable;
        out.blocksRaycasts = g->blocksRaycasts;
      } else {
        out.alpha *= g->alpha;
        out.interactable = out.interactable && g->interactable;
        out.blocksRaycasts = out.blocksRaycasts && g->blocksRaycasts;
      }
    } else if (roles & UiComponent::kRaycaster) {
      // Holds for the subtree until another raycaster further down overrides it.
      out.raycastOn = ui->Enabled();
    } else if (roles & UiComponent::kRectMask) {
      if (ui->Enabled()) parts.rectMask = static_cast<RectMask2D*>(ui);
    } else if (roles & UiComponent::kMask) {
      if (ui->Enabled()) parts.mask = static_cast<Mask*>(ui);
    } else if (roles & UiComponent::kGraphic) {
      parts.graphic = parts.graphic || ui->Enabled();
    }
  }
  // A root canvas takes its matrix and rectangle from itself, not from the parent state.
  if (isRoot && parts.canvas) {
    out.toScreen = parts.canvas->RootToScreen();
    out.rect = parts.canvas->Rect().Rect();
  } else if (parts.rect) {
    // The parent's rectangle is known here: no walk back up the tree.
    parts.rect->SyncWithin(parent.rect);
    out.rect = parts.rect->RectWithin(parent.rect);
    if (screen) out.toScreen = parent.toScreen * parts.rect->DrawMatrix();
  } else {
    // An object without a rectangle gives its children an empty one to anchor in, but its
    // transform still carries through.
    out.rect = {};
    if (screen) out.toScreen = parent.toScreen * LocalTrsMatrix(o.GetTransform());
  }
  return true;
}

UiRect Intersect(const UiRect& a, const UiRect& b) {
  glm::vec2 lo = glm::max(a.Min(), b.Min());
  // Raising hi to at least lo gives rectangles that do not meet a size of zero, never a negative
  // one.
  glm::vec2 hi = glm::max(lo, glm::min(a.Max(), b.Max()));
  return {lo, hi - lo};
}

void ApplyMask(const Parts& parts, UiNodeState& s, std::vector<UiMaskEntry>& masks) {
  if (!parts.rect) return;
  UiRect local;
  // A rectangle mask takes precedence over a Mask. Padding shrinks it: x and y move the minimum
  // corner, and a width of 100 with x = 10 and z = 20 leaves 70, stopping at zero.
  if (const RectMask2D* m = parts.rectMask) {
    const UiRect& r = s.rect;
    local = {
        r.position + glm::vec2(m->padding.x, m->padding.y),
        glm::max(glm::vec2(0), r.size - glm::vec2(m->padding.x + m->padding.z, m->padding.y + m->padding.w))};
  } else if (parts.mask && parts.graphic) {
    local = s.rect;
  } else {
    return;
  }
  // The clip is the upright box around the four transformed corners, so under rotation it is
  // larger than the mask. The entry pushed below keeps the exact rectangle with its matrix.
  glm::vec2 lo(1e30f), hi(-1e30f);
  glm::vec2 corners[4] = {
      local.Min(), {local.Min().x, local.Max().y}, local.Max(), {local.Max().x, local.Min().y}};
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

void WalkNode(const SceneObject& o, const UiNodeState& parent, bool isStart, bool isRoot, bool screen,
              std::vector<UiMaskEntry>& masks, const UiVisit& visit) {
  UiNodeState s;
  Parts parts;
  // Only the start node may be a nested canvas with its own sorting; one met further down is left
  // out with its subtree.
  if (!EnterNode(o, parent, isRoot, !isStart, screen, s, parts)) return;
  // The visitor runs before the node's own mask is added, so a mask clips its children and not
  // itself. Returning false skips the children.
  if (!visit(o, s, masks)) return;
  size_t mark = masks.size();
  if (screen) ApplyMask(parts, s, masks);
  for (size_t i = 0; i < o.ChildCount(); ++i) WalkNode(*o.Child(i), s, false, false, screen, masks, visit);
  // Drops the masks added here, so that siblings do not inherit them.
  masks.resize(mark);
}

}  // namespace

bool UiStateAt(const SceneObject& object, UiNodeState& state, std::vector<UiMaskEntry>& masks) {
  std::vector<const SceneObject*> chain;
  const SceneObject* root = nullptr;
  for (const SceneObject* o = &object; o; o = o->Parent()) {
    chain.push_back(o);
    // Keeps overwriting root on the way up, which leaves the outermost canvas. Without one the
    // answer is false.
    if (FindUi<Canvas>(*o, UiComponent::kCanvas)) root = o;
  }
  if (!root) return false;
  // Objects above the root canvas add nothing to the state, but an inactive one hides it.
  for (const SceneObject* o = root->Parent(); o; o = o->Parent())
    if (!o->ActiveSelf()) return false;
  while (chain.back() != root) chain.pop_back();
  UiNodeState s;
  // The chain runs from the object to the root, so it is read backwards to go from parent to
  // child.
  for (size_t i = chain.size(); i-- > 0;) {
    UiNodeState next;
    Parts parts;
    if (!EnterNode(*chain[i], s, i + 1 == chain.size(), false, true, next, parts)) return false;
    s = next;
    // Index 0 is the object itself, whose own mask is not applied to it.
    if (i > 0) ApplyMask(parts, s, masks);
  }
  state = s;
  return true;
}

void UiWalkCanvas(const Canvas& canvas, const UiVisit& visit, bool screen) {
  const SceneObject& o = canvas.Owner();
  std::vector<UiMaskEntry> masks;
  if (canvas.IsRootCanvas()) {
    for (const SceneObject* p = o.Parent(); p; p = p->Parent())
      if (!p->ActiveSelf()) return;
    WalkNode(o, UiNodeState{}, true, true, screen, masks, visit);
    return;
  }
  // A nested canvas that sorts on its own starts from what holds above it.
  // UiStateAt leaves out the object's own mask; the parent's applies to this canvas.
  UiNodeState above;
  if (!o.Parent() || !UiStateAt(*o.Parent(), above, masks)) return;
  UiNodeState again;
  Parts parentParts;
  EnterNode(*o.Parent(), above, false, false, true, again, parentParts);
  ApplyMask(parentParts, above, masks);
  WalkNode(o, above, true, false, screen, masks, visit);
}

}  // namespace engine
