/*
 * Computes an element's rectangle and keeps its Transform in step with it. No size is stored: Rect
 * asks for the parent's rectangle, which asks its own parent, up to the canvas root, which is
 * sized from the screen. The position lives in the Transform, and anchorRef_ holds the reference
 * point it was last measured from, so the anchored position is the difference of the two. The
 * position setters look up the parent once through Where, sync, change their fields and write the
 * position back.
 */
#include "engine/ui/rect_transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"

namespace engine {

glm::mat4 LocalTrsMatrix(const Transform& t) {
  return glm::translate(glm::mat4(1), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation()) *
         glm::scale(glm::mat4(1), t.LocalScale());
}

RectTransform& EnsureRect(SceneObject& object) {
  if (RectTransform* rt = FindUi<RectTransform>(object, UiComponent::kRect)) return *rt;
  return object.Add<RectTransform>();
}

glm::mat4 UiLocalMatrix(const SceneObject& object) {
  if (const RectTransform* rt = FindUi<RectTransform>(object, UiComponent::kRect)) {
    // The matrix is built from the stored local position, which may still belong to an older
    // parent rectangle.
    rt->Sync();
    return rt->DrawMatrix();
  }
  return LocalTrsMatrix(object.GetTransform());
}

// The press effect is multiplied on the right, so it acts before the Transform's scale and
// rotation: an offset of 4 under a local scale of 2 moves the drawing by 8 in the parent.
glm::mat4 RectTransform::DrawMatrix() const {
  glm::mat4 m = LocalTrsMatrix(GetTransform());
  if (visualOffset != glm::vec2(0) || visualScale != 1) {
    // The origin is the pivot, so the press scale is about the pivot.
    m = m * glm::translate(glm::mat4(1), glm::vec3(visualOffset, 0)) *
        glm::scale(glm::mat4(1), glm::vec3(visualScale, visualScale, 1));
  }
  return m;
}

bool RectTransform::IsRootOfCanvas() const {
  if (!FindUi<Canvas>(Owner(), kCanvas)) return false;
  for (const SceneObject* o = Owner().Parent(); o; o = o->Parent())
    if (FindUi<Canvas>(*o, kCanvas)) return false;
  return true;
}

// Without a parent RectTransform the result is an empty rectangle at the origin, which leaves
// sizeDelta alone as the size.
UiRect RectTransform::ParentRect() const {
  const SceneObject* parent = Owner().Parent();
  const RectTransform* p = parent ? FindUi<RectTransform>(*parent, kRect) : nullptr;
  return p ? p->Rect() : UiRect{};
}

UiRect RectTransform::Rect() const {
  // A root ignores its anchors, pivot and sizeDelta: a 1920 x 1080 screen with scale factor 2
  // gives 960 x 540, with the corner at (-480, -270).
  if (IsRootOfCanvas()) {
    const Canvas* canvas = FindUi<Canvas>(Owner(), kCanvas);
    glm::vec2 size = CanvasSystem::ScreenSize() / canvas->ScaleFactor();
    return {-size * 0.5f, size};
  }
  return RectWithin(ParentRect());
}

UiRect RectTransform::RectWithin(const UiRect& parent) const {
  glm::vec2 size = parent.size * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_ * size, size};
}

// The pivot picks the point between the two anchors. On one axis, a parent starting at -200 with
// size 400, anchors 0.25 and 0.75 and pivot 0.5 give -200 + 400 * 0.5 = 0.
glm::vec2 RectTransform::ComputeAnchorRef(const UiRect& parent) const {
  return parent.position + parent.size * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::SetLocalXY(glm::vec2 xy) const {
  Transform& t = GetTransform();
  glm::vec3 p = t.LocalPosition();
  if (p.x != xy.x || p.y != xy.y) t.SetLocalPosition({xy.x, xy.y, p.z});
}

void RectTransform::Sync() const {
  if (IsRootOfCanvas()) return;  // placed by its canvas
  SyncWithin(ParentRect());
}

void RectTransform::SyncWithin(const UiRect& parentRect) const {
  const SceneObject* parent = Owner().Parent();
  glm::vec2 ref = ComputeAnchorRef(parentRect);
  // synced_ covers an object without a parent, whose null would otherwise match the initial
  // refParent_.
  if (!synced_ || parent != refParent_) {
    // New here: the position stays where the Transform has it.
    synced_ = true;
    refParent_ = parent;
    anchorRef_ = ref;
    return;
  }
  if (ref != anchorRef_) {
    // Shifting by the change in the reference keeps the anchored position: when the reference goes
    // from 0 to 50, a local x of 10 becomes 60.
    glm::vec3 p = GetTransform().LocalPosition();
    SetLocalXY(glm::vec2(p) + ref - anchorRef_);
    anchorRef_ = ref;
  }
}

// Each public call finds its place in the parent once: finding it walks up the tree.
RectTransform::Place RectTransform::Where() const {
  Place p;
  p.root = IsRootOfCanvas();
  if (!p.root) p.parent = ParentRect();
  return p;
}

glm::vec2 RectTransform::AnchoredPositionIn(const Place& p) const {
  if (p.root) return glm::vec2(0);
  SyncWithin(p.parent);
  return glm::vec2(GetTransform().LocalPosition()) - anchorRef_;
}

void RectTransform::SetAnchoredPositionIn(const Place& p, glm::vec2 ap) {
  if (p.root) return;
  SyncWithin(p.parent);
  SetLocalXY(anchorRef_ + ap);
}

void RectTransform::SetAnchorsIn(const Place& p, glm::vec2 min, glm::vec2 max) {
  // Read before the anchors change: the first sync under a parent measures from the anchors in
  // force, so a later read could give another position.
  glm::vec2 ap = AnchoredPositionIn(p);
  anchorMin_ = min;
  anchorMax_ = max;
  anchorRef_ = ComputeAnchorRef(p.parent);
  SetAnchoredPositionIn(p, ap);
}

glm::vec2 RectTransform::AnchoredPosition() const { return AnchoredPositionIn(Where()); }
void RectTransform::SetAnchoredPosition(glm::vec2 ap) { SetAnchoredPositionIn(Where(), ap); }
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) { SetAnchorsIn(Where(), min, max); }
void RectTransform::SetAnchorMin(glm::vec2 a) { SetAnchors(a, anchorMax_); }
void RectTransform::SetAnchorMax(glm::vec2 a) { SetAnchors(anchorMin_, a); }

void RectTransform::SetPivot(glm::vec2 pivot) {
  Place p = Where();
  glm::vec2 ap = AnchoredPositionIn(p);
  pivot_ = pivot;
  anchorRef_ = ComputeAnchorRef(p.parent);
  SetAnchoredPositionIn(p, ap);
}

void RectTransform::SetSizeDelta(glm::vec2 s) { sizeDelta_ = s; }

glm::vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
glm::vec2 RectTransform::OffsetMax() const {
  return AnchoredPosition() + sizeDelta_ * (glm::vec2(1) - pivot_);
}

void RectTransform::SetOffsetMin(glm::vec2 v) {
  Place p = Where();
  // The upper corner is held while the lower one moves. With position 0, sizeDelta 100 and pivot
  // 0.5 it is at 50; an offset of -70 then gives sizeDelta 120 and position -10, and -10 + 60 is
  // still 50.
  glm::vec2 max = AnchoredPositionIn(p) + sizeDelta_ * (glm::vec2(1) - pivot_);
  sizeDelta_ = max - v;
  SetAnchoredPositionIn(p, v + sizeDelta_ * pivot_);
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
  Place p = Where();
  glm::vec2 min = AnchoredPositionIn(p) - sizeDelta_ * pivot_;
  sizeDelta_ = v - min;
  SetAnchoredPositionIn(p, min + sizeDelta_ * pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  float parent = ParentRect().size[axis];
  // sizeDelta is what the anchors' stretch leaves over: a size of 300 in a parent of 400 with
  // anchors 0 and 1 stores -100.
  sizeDelta_[axis] = size - parent * (anchorMax_[axis] - anchorMin_[axis]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
  int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
  bool end = edge == RectEdge::Top || edge == RectEdge::Right;
  Place p = Where();
  glm::vec2 min = anchorMin_, max = anchorMax_;
  min[axis] = max[axis] = end ? 1.0f : 0.0f;
  SetAnchorsIn(p, min, max);
  sizeDelta_[axis] = size;
  glm::vec2 ap = AnchoredPositionIn(p);
  // The position is the pivot's, not the edge's: inset 10, size 100 and pivot 0.5 at the right
  // edge give -10 - 50 = -60, so the right side lies at -10.
  ap[axis] = end ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
  SetAnchoredPositionIn(p, ap);
}

void RectTransform::Stretch() {
  Place p = Where();
  SetAnchorsIn(p, {0, 0}, {1, 1});
  sizeDelta_ = glm::vec2(0);
  SetAnchoredPositionIn(p, glm::vec2(0));
}

void RectTransform::GetWorldCorners(glm::vec3 out[4]) const {
  Sync();
  UiRect r = Rect();
  glm::vec2 c[4] = {r.Min(), {r.Min().x, r.Max().y}, r.Max(), {r.Max().x, r.Min().y}};
  for (int i = 0; i < 4; ++i) out[i] = GetTransform().TransformPoint(glm::vec3(c[i], 0));
}

glm::vec3 RectTransform::WorldCenter() const {
  Sync();
  return GetTransform().TransformPoint(glm::vec3(Rect().Center(), 0));
}

bool RectTransform::GetScreenCorners(glm::vec2 out[4]) const {
  glm::mat4 m;
  if (!UiToScreenMatrix(Owner(), m)) return false;
  UiRect r = Rect();
  glm::vec2 c[4] = {r.Min(), {r.Min().x, r.Max().y}, r.Max(), {r.Max().x, r.Min().y}};
  for (int i = 0; i < 4; ++i) out[i] = glm::vec2(m * glm::vec4(c[i], 0, 1));
  return true;
}

UiRect RectTransform::ScreenRect() const {
  glm::vec2 c[4];
  if (!GetScreenCorners(c)) return {};
  glm::vec2 lo = c[0], hi = c[0];
  for (auto& p : c) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo, hi - lo};
}

bool RectTransform::ScreenToLocal(glm::vec2 screen, glm::vec2& local) const {
  glm::mat4 m;
  if (!UiToScreenMatrix(Owner(), m)) return false;
  return UiScreenToPlane(m, screen, local);
}

// The test runs in local space, so a rotated rectangle is hit by its exact shape, not by its
// bounding box as in ScreenRect.
bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
  glm::vec2 local;
  return ScreenToLocal(screen, local) && Rect().Contains(local);
}

Canvas* RectTransform::GetCanvas() const { return Owner().GetInParent<Canvas>(); }

Canvas* RectTransform::GetRootCanvas() const {
  Canvas* found = nullptr;
  // The walk starts at this object and goes on past each canvas found, so the topmost one wins;
  // null when there is none.
  for (const SceneObject* o = &Owner(); o; o = o->Parent())
    if (Canvas* c = FindUi<Canvas>(*o, kCanvas)) found = c;
  return found;
}

}  // namespace engine
