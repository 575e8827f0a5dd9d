/*
 * Turns the frame's pointers into moves of the camera's follow point and changes of its lens size.
 * The Idle states watch for the start of a gesture and request Panning or Zooming; those apply the
 * steps and request Idle once the gesture stops. Requests go through CameraDrag and replace the
 * state object in the middle of its own handler, so a handler does nothing more after making one.
 * LastPostion and PanFingerID live in CameraDrag because they must outlast the state objects: a
 * touch pan resumed through Idle needs both.
 */
#include "park/camera/camera_states.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "park/camera/camera_drag.h"

namespace dogpark {

// ---- pan ----

void IPanCameraState::CheckTouch() {
  if (CameraDrag.Pointers.touchSupported) {
    HandleTouch();
  } else {
    HandleMouse();
  }
}

void PanCameraStateNone::StateEnd() {
  const CameraPointers& p = CameraDrag.Pointers;
  // Idle did not see this finger land, so without the record its first move could pan from where
  // an earlier touch left off. The mouse needs no record, as a press sets LastPostion.
  if (!p.touchSupported || p.TouchCount() != 1) return;
  CameraDrag.LastPostion = p.GetTouch(0).position;
  CameraDrag.PanFingerID = p.GetTouch(0).fingerId;
}

void PanCameraStateIdle::HandleTouch() {
  const CameraPointers& p = CameraDrag.Pointers;
  if (p.TouchCount() != 1) return;
  const CameraTouch& touch = p.GetTouch(0);
  // Touching down only records the finger; the pan waits for a move, so a tap leaves the view
  // still.
  if (touch.phase == TouchPhase::Began) {
    CameraDrag.LastPostion = touch.position;
    CameraDrag.PanFingerID = touch.fingerId;
  } else if (touch.fingerId == CameraDrag.PanFingerID && touch.phase == TouchPhase::Moved) {
    // LastPostion stays at the old point, so the first Panning step also covers the distance slid
    // so far.
    CameraDrag.SetPanCameraState(ePanCameraStateNow::Panning);
  }
}

void PanCameraStateIdle::HandleMouse() {
  // Tests the press, not the hold: a button already down when Idle is entered needs a fresh press
  // to pan.
  if (!CameraDrag.Pointers.MouseButtonDown()) return;
  CameraDrag.LastPostion = CameraDrag.Pointers.MousePosition();
  CameraDrag.SetPanCameraState(ePanCameraStateNow::Panning);
}

void PanCameraStatePanning::HandleTouch() {
  const CameraPointers& p = CameraDrag.Pointers;
  if (p.TouchCount() != 1) {
    CameraDrag.SetPanCameraState(ePanCameraStateNow::Idle);
    return;
  }
  Touch = p.GetTouch(0);
  if (Touch.fingerId == CameraDrag.PanFingerID && Touch.phase == TouchPhase::Moved) {
    PanCamera(Touch.position);
  } else {
    // A finger that stops sends the pan back to Idle; moving again resumes from LastPostion.
    CameraDrag.SetPanCameraState(ePanCameraStateNow::Idle);
  }
}

void PanCameraStatePanning::HandleMouse() {
  if (!CameraDrag.Pointers.MouseButton()) {
    CameraDrag.SetPanCameraState(ePanCameraStateNow::Idle);
    return;
  }
  // A mouse that has not moved gives a zero step, so no movement test is needed.
  PanCamera(CameraDrag.Pointers.MousePosition());
}

float PanCameraStatePanning::PanSpeedRate() const {
  // With a start size of 50, size 65 gives a rate of 1.3, while size 40 gives 0.8, which is raised
  // to 1.
  return std::max(CameraDrag.LensSize() / CameraDrag.DefaultSize, 1.0f);
}

void PanCameraStatePanning::PanCamera(glm::vec2 newPosition) {
  // Dragging right moves the view's content right, so the follow point goes the other way.
  const glm::vec2 d = CameraDrag.LastPostion - newPosition;
  const engine::Screen& screen = engine::Runtime::Current().Service<engine::Screen>();
  // Fractions of the screen make a drag cover the same ground at any resolution. Dragging 100
  // pixels right on a 1000 pixel wide screen gives -0.1, or 10 units against RightLeftDirect at
  // rate 1.
  const glm::vec2 v{d.x / static_cast<float>(screen.Width()), d.y / static_cast<float>(screen.Height())};
  engine::Transform& follow = CameraDrag.FollowPoint();
  glm::vec3 pos = follow.Position() + CameraDrag.RightLeftDirect * v.x * PanSpeedRightLef() +
                  CameraDrag.UpDownDirect * v.y * PanSpeedUpDown();
  // The axes are clamped separately, so a diagonal drag slides along a bound. A follow point left
  // outside by a camera move or by Following is pulled in on the first step.
  pos.x = std::clamp(pos.x, Range_X[0], Range_X[1]);
  pos.z = std::clamp(pos.z, Range_Z[0], Range_Z[1]);
  follow.SetPosition(pos);
  // Updated even when the clamp held the view back, so dragging the other way moves it at once.
  CameraDrag.LastPostion = newPosition;
}

void PanCameraStateFollowing::StateUpdate() {
  // If the target is gone the view stays put, still in Following.
  if (!FollowTarget) return;
  CameraDrag.FollowPoint().SetPosition(FollowTarget->GetTransform().Position() - CameraDrag.Interval);
}

// ---- zoom ----

void IZoomCameraState::CheckTouch() {
  const CameraPointers& p = CameraDrag.Pointers;
  if (p.touchSupported && !p.webPlayer) {
    HandleTouch();
  } else {
    HandleMouse();
  }
}

void ZoomCameraStateIdle::HandleTouch() {
  if (CameraDrag.Pointers.TouchCount() == 2) CameraDrag.SetZoomCameraState(eZoomCameraStateNow::Zooming);
}

void ZoomCameraStateIdle::HandleMouse() {
  if (CameraDrag.Pointers.ScrollWheel() != 0) CameraDrag.SetZoomCameraState(eZoomCameraStateNow::Zooming);
}

void ZoomCameraStateZooming::StateStart() {
  // The baseline of one pinch. Each pinch gets a new state object, so nothing carries over from
  // the last.
  StartOrthographicSize = CameraDrag.LensSize();
  const CameraPointers& p = CameraDrag.Pointers;
  // When the wheel starts the zoom StartDistance stays 0, which ZoomCamera_Touch refuses.
  if (p.TouchCount() == 2) StartDistance = glm::distance(p.GetTouch(0).position, p.GetTouch(1).position);
}

void ZoomCameraStateZooming::HandleTouch() {
  const CameraPointers& p = CameraDrag.Pointers;
  if (p.TouchCount() != 2) {
    CameraDrag.SetZoomCameraState(eZoomCameraStateNow::Idle);
    return;
  }
  LastZoomPositions = {p.GetTouch(0).position, p.GetTouch(1).position};
  // The first update only sets the flag. No spread is lost, since later sizes are measured from
  // StartDistance.
  if (!WasZoomingLastFrame) {
    WasZoomingLastFrame = true;
    return;
  }
  ZoomCamera_Touch(glm::distance(LastZoomPositions[0], LastZoomPositions[1]));
}

void ZoomCameraStateZooming::HandleMouse() {
  const float axis = CameraDrag.Pointers.ScrollWheel();
  if (axis == 0) {
    CameraDrag.SetZoomCameraState(eZoomCameraStateNow::Idle);
    return;
  }
  ZoomCamera_Mouse(axis, ZoomSpeedMouse);
}

void ZoomCameraStateZooming::ZoomCamera_Touch(float newDistance) {
  // Fingers that began on one spot give no scale to follow.
  if (newDistance == 0 || StartDistance == 0) return;
  // Worked out from the start of the pinch, not the last frame, so the clamp leaves no drift. From
  // size 60, a spread growing from 200 to 300 gives 40; at 400 the result 30 is held at 40.
  CameraDrag.SetLensSize(std::clamp(StartOrthographicSize / (newDistance / StartDistance),
                                    CameraDrag::MinSize, CameraDrag::MaxSize));
  CameraDrag.ListenerPos();
}

void ZoomCameraStateZooming::ZoomCamera_Mouse(float offset, float speed) {
  if (offset == 0) return;
  // Works from the current size: one wheel step is 0.1 on the axis, times speed 10, so size 50
  // becomes 49.
  CameraDrag.SetLensSize(
      std::clamp(CameraDrag.LensSize() - offset * speed, CameraDrag::MinSize, CameraDrag::MaxSize));
  // Must follow SetLensSize, because the listener's height is read from the new size.
  CameraDrag.ListenerPos();
}

}  // namespace dogpark
