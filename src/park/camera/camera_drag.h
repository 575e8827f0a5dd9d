#pragma once
// The park camera's controller. One finger (or the left mouse button) pans the park, two
// fingers (or the wheel) zoom it; the view stays inside fixed ground bounds; the tutorial can
// move the view to a point or make it follow an object; the sound listener hovers over the
// centre of the view; and both machines are locked while a popup is open.
//
// Panning moves the virtual camera's follow point over the ground; zooming changes its lens
// size. While a camera move runs (CameraFollow and friends) no input is read and a Following
// state does not track its target. While the forced tutorial runs every Idle request yields
// None: the player can neither pan nor zoom until it is over.
//
// Wiring: fill the references below, then call Init once; it joins the per-frame pump.
#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "foundation/update_system.h"
#include "park/camera/camera_pointers.h"
#include "park/camera/camera_states.h"

namespace engine {
class VirtualCamera;
class Camera;
class BoxCollider;
class Transform;
}  // namespace engine

namespace dogpark {

class CameraDrag : public engine::Component, public IUpdateMono {
 public:
  // Lens size bounds.
  static constexpr float MinSize = 40;
  static constexpr float MaxSize = 65;
  // Seconds of a follow move, a size change, and both together.
  static constexpr float TweenMoveTime = 1;
  static constexpr float TweenZoomTime = 1;
  static constexpr float TweenMoveZoomTime = 1;
  // The listener stands this far below the lens size above the follow point.
  static constexpr float ListenerBelowSize = 10;
  // The pan directions turn with the camera's heading about the up axis.
  static constexpr float CameraHeadingDegrees = -130;

  engine::VirtualCamera* VirtualCamera = nullptr;
  glm::vec2 LastPostion{0};
  int PanFingerID = 0;
  glm::vec3 RightLeftDirect{0};
  glm::vec3 UpDownDirect{0};
  dogpark::PanCameraStateContext PanCameraStateContext;
  dogpark::ZoomCameraStateContext ZoomCameraStateContext;
  bool CanControl = true;
  engine::Camera* MainCamera = nullptr;
  engine::BoxCollider* ColliderCameraHit = nullptr;
  glm::vec3 Interval{0};
  float DefaultSize = 0;
  engine::Ref<engine::SceneObject> TransformAudioListener;
  bool Is_Follow_AutoSize = false;
  glm::vec3 CurrentLocalPos{0};

  // The touches, mouse and wheel of this frame; read at the start of every UpdateDo.
  CameraPointers Pointers;

  // Set-up: start size, pan directions, the centre offset, the listener, both machines Idle,
  // and joins the pump.
  void Init();

  // ---- the pump
  void UpdateDo() override;
  bool IsEnable() override { return Enabled(); }
  bool IsActive() override;

  // ---- the machines
  // Panning, Idle (None during the forced tutorial) or None; other values are ignored.
  void SetPanCameraState(ePanCameraStateNow state);
  // Following the target; other values are ignored.
  void SetPanCameraState(ePanCameraStateNow state, engine::Ref<engine::SceneObject> followTarget);
  // Zooming, Idle (None during the forced tutorial) or None; other values are ignored.
  void SetZoomCameraState(eZoomCameraStateNow state);
  ePanCameraStateNow PanStateNow() const;
  eZoomCameraStateNow ZoomStateNow() const;

  // Both machines None while a popup is open or queued; Idle again when none is.
  void CameraLock();
  void CameraUnLock();

  // ---- camera moves (input is ignored while one runs)
  // Brings position to the ground point at the centre of the view.
  void CameraFollow(glm::vec3 position);
  void CameraAutoZoom(float size);
  // Both at once; ignored while one runs.
  void Camera_Follow_AutoSize(glm::vec3 position, float size);

  // ---- parts of the set-up and the listener
  // The offset from the follow point to the ground under the screen centre (zero if missed).
  glm::vec3 MathFollowInterval() const;
  engine::Task<void> AddAudioListener();
  // Lifts the listener to the lens size less ListenerBelowSize, keeping x and z.
  void ListenerPos();

  // ---- for the states
  engine::Transform& FollowPoint() const;
  float LensSize() const;
  void SetLensSize(float size);
  // The forced part of the tutorial is over.
  static bool IsUnforce();
};

}  // namespace dogpark
