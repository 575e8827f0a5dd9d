#pragma once
// The rectangle of an interface element, placed inside its parent's rectangle.
//
// Anchors (0..1 of the parent's rectangle, per axis) pick a reference region of the parent;
// the pivot (0..1 of this rectangle) is the point that sits at anchoredPosition from the
// anchors' reference point. When anchorMin == anchorMax the size is sizeDelta; when they
// differ on an axis the rectangle stretches with the parent and sizeDelta is added to the
// stretched size. Units are canvas units (reference pixels when the canvas has a scaler).
//
// The object's Transform holds the position: setting anchoredPosition writes its local
// position, and moving the Transform (a tween of the local position, SetParent keeping the
// world position) moves the anchored position with it. When the parent's rectangle changes,
// children keep their anchored position: the next read or the layout pass shifts their local
// position. Local scale and rotation apply when drawing and hit testing.
#include <glm/glm.hpp>

#include "engine/ui/ui_component.h"

namespace engine {

class Canvas;

// An axis-aligned rectangle: position is the bottom left corner, y up.
struct UiRect {
  glm::vec2 position{0};
  glm::vec2 size{0};
  glm::vec2 Min() const { return position; }
  glm::vec2 Max() const { return position + size; }
  glm::vec2 Center() const { return position + size * 0.5f; }
  float Width() const { return size.x; }
  float Height() const { return size.y; }
  bool Contains(glm::vec2 p) const {
    return p.x >= position.x && p.y >= position.y && p.x <= position.x + size.x && p.y <= position.y + size.y;
  }
  bool operator==(const UiRect&) const = default;
};

enum class RectEdge { Left, Right, Bottom, Top };

class RectTransform : public UiComponent {
 public:
  unsigned Roles() const override { return kRect; }

  // ---- placement in the parent ----
  glm::vec2 AnchorMin() const { return anchorMin_; }
  glm::vec2 AnchorMax() const { return anchorMax_; }
  glm::vec2 Pivot() const { return pivot_; }
  glm::vec2 SizeDelta() const { return sizeDelta_; }
  glm::vec2 AnchoredPosition() const;
  // Changing anchors or pivot keeps the anchored position and sizeDelta.
  void SetAnchorMin(glm::vec2 a);
  void SetAnchorMax(glm::vec2 a);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 p);
  void SetSizeDelta(glm::vec2 s);
  void SetAnchoredPosition(glm::vec2 p);
  void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
  void SetAnchoredPositionY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

  // Edges relative to the anchors: offsetMin is the bottom left corner's offset from the
  // lower anchor, offsetMax the top right corner's from the upper anchor.
  glm::vec2 OffsetMin() const;
  glm::vec2 OffsetMax() const;
  void SetOffsetMin(glm::vec2 v);
  void SetOffsetMax(glm::vec2 v);

  // Sets the size on one axis (0 = x, 1 = y), keeping the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);
  // Anchors this rectangle to one edge of the parent, inset from it, with the given size.
  void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
  // Anchors 0..1 on both axes, no offsets: fills the parent.
  void Stretch();

  // ---- the computed rectangle ----
  // In local space: the pivot is at the origin.
  UiRect Rect() const;
  float Width() const { return Rect().size.x; }
  float Height() const { return Rect().size.y; }
  // Corners in world space: bottom left, top left, top right, bottom right.
  void GetWorldCorners(glm::vec3 out[4]) const;
  glm::vec3 WorldCenter() const;

  // ---- screen mapping (for hit tests, the play-test driver and effects) ----
  // Corners on screen in pixels from the bottom left, in the order of GetWorldCorners.
  // False when the rectangle is not under a canvas.
  bool GetScreenCorners(glm::vec2 out[4]) const;
  // The bounding box of the screen corners.
  UiRect ScreenRect() const;
  // The local point under a screen position (on the rectangle's plane). False when not
  // under a canvas or seen edge on.
  bool ScreenToLocal(glm::vec2 screen, glm::vec2& local) const;
  bool ContainsScreenPoint(glm::vec2 screen) const;
  // The canvas this rectangle draws in (the nearest), and the root canvas above it.
  Canvas* GetCanvas() const;
  Canvas* GetRootCanvas() const;

  // ---- press effect ----
  // Drawn and hit tested as if moved by visualOffset and scaled by visualScale about the
  // pivot, with everything below it; not part of layout, the Transform or world positions.
  // Buttons sink this way, so layout groups and tweens of the same object are untouched.
  glm::vec2 visualOffset{0};
  float visualScale = 1;

  // Brings the local position up to date with the parent's rectangle (see the top). Reads
  // and the layout pass call it; it is cheap when nothing changed.
  void Sync() const;
  // Rect() and Sync() for a parent rectangle already known (walks down a tree pass it).
  UiRect RectWithin(const UiRect& parentRect) const;
  void SyncWithin(const UiRect& parentRect) const;
  // The matrix from this object's local space to its parent's, as drawn (press effect
  // included).
  glm::mat4 DrawMatrix() const;

 private:
  struct Place {
    bool root = false;  // the root of a canvas, placed by the canvas
    UiRect parent;
  };
  Place Where() const;
  glm::vec2 AnchoredPositionIn(const Place& p) const;
  void SetAnchoredPositionIn(const Place& p, glm::vec2 ap);
  void SetAnchorsIn(const Place& p, glm::vec2 min, glm::vec2 max);
  UiRect ParentRect() const;
  glm::vec2 ComputeAnchorRef(const UiRect& parent) const;
  bool IsRootOfCanvas() const;
  void SetLocalXY(glm::vec2 xy) const;

  glm::vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f}, sizeDelta_{100, 100};
  // The anchors' reference point in the parent's space that the local position was last
  // measured from, and the parent it belongs to.
  mutable glm::vec2 anchorRef_{0};
  mutable const SceneObject* refParent_ = nullptr;
  mutable bool synced_ = false;
};

// The RectTransform of the object, added when missing.
RectTransform& EnsureRect(SceneObject& object);

// The matrix from an object's local space to its parent's: its Transform, and for a
// rectangle the press effect.
glm::mat4 UiLocalMatrix(const SceneObject& object);
// A Transform's local position, rotation and scale as a matrix.
glm::mat4 LocalTrsMatrix(const Transform& t);

}  // namespace engine
