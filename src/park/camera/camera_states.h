#pragma once
// The park camera's two state machines, run once a frame by CameraDrag, panning first.
//
//   pan:  None (locked, or the forced tutorial) <-> Idle <-> Panning; Following only when the
//         tutorial asks, left by any other request.
//   zoom: None <-> Idle <-> Zooming.
//
// Each state reads touches on a touch device and the mouse otherwise (CheckTouch). A new
// state object is made at every change; the context keeps a replaced one alive until the
// call that replaced it has unwound.
#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/core/state_context.h"
#include "park/camera/camera_pointers.h"

namespace engine {
class SceneObject;
}

namespace dogpark {

class CameraDrag;

enum class ePanCameraStateNow { None = 0, Idle = 1, Panning = 2, Following = 3 };
enum class eZoomCameraStateNow { None = 0, Idle = 1, Zooming = 2 };

// ---- pan ----

class IPanCameraState {
 public:
  explicit IPanCameraState(dogpark::CameraDrag& owner) : CameraDrag(owner) {}
  virtual ~IPanCameraState() = default;
  virtual ePanCameraStateNow Now() const = 0;

  virtual void StateStart() {}
  virtual void StateUpdate() {}
  virtual void StateEnd() {}
  virtual void HandleTouch() {}
  virtual void HandleMouse() {}
  // Touches on a touch device, the mouse otherwise.
  void CheckTouch();

  // For the state context.
  void Start() { StateStart(); }
  void Update() { StateUpdate(); }
  void End() { StateEnd(); }

 protected:
  dogpark::CameraDrag& CameraDrag;
};

using PanCameraStateContextBase = engine::StateContext<IPanCameraState>;
class PanCameraStateContext : public PanCameraStateContextBase {
 public:
  IPanCameraState* PanCameraState() const { return State(); }
  void StateUpdate() { Update(); }
};

class PanCameraStateNone : public IPanCameraState {
 public:
  using IPanCameraState::IPanCameraState;
  ePanCameraStateNow Now() const override { return ePanCameraStateNow::None; }
  // Records a finger already down, so that unlocking mid-touch does not make the view jump.
  void StateEnd() override;
};

class PanCameraStateIdle : public IPanCameraState {
 public:
  using IPanCameraState::IPanCameraState;
  ePanCameraStateNow Now() const override { return ePanCameraStateNow::Idle; }
  void StateUpdate() override { CheckTouch(); }
  void HandleTouch() override;
  void HandleMouse() override;
};

class PanCameraStatePanning : public IPanCameraState {
 public:
  // The follow point's ground bounds, x and z.
  static constexpr std::array<float, 2> RangeX{-90, 440};
  static constexpr std::array<float, 2> RangeZ{-70, 300};
  // World units per screen width and per screen height at the start size.
  static constexpr float PanUnitsAcross = 100;
  static constexpr float PanUnitsUp = 200;

  using IPanCameraState::IPanCameraState;
  ePanCameraStateNow Now() const override { return ePanCameraStateNow::Panning; }
  void StateUpdate() override { CheckTouch(); }
  void HandleTouch() override;
  void HandleMouse() override;

  // One pan step from the last pointer position to newPosition (screen pixels).
  void PanCamera(glm::vec2 newPosition);
  // Zoomed-out views pan faster; zoomed-in ones never slower than at the start size.
  float PanSpeedRate() const;
  float PanSpeedRightLef() const { return PanSpeedRate() * PanUnitsAcross; }
  float PanSpeedUpDown() const { return PanSpeedRate() * PanUnitsUp; }

  CameraTouch Touch;
  std::array<float, 2> Range_X = RangeX;
  std::array<float, 2> Range_Z = RangeZ;
};

// Keeps the target at the centre of the view; reads no input and does not clamp.
class PanCameraStateFollowing : public PanCameraStatePanning {
 public:
  PanCameraStateFollowing(dogpark::CameraDrag& owner, engine::Ref<engine::SceneObject> followTarget)
      : PanCameraStatePanning(owner), FollowTarget(std::move(followTarget)) {}
  ePanCameraStateNow Now() const override { return ePanCameraStateNow::Following; }
  void StateUpdate() override;

  engine::Ref<engine::SceneObject> FollowTarget;
};

// ---- zoom ----

class IZoomCameraState {
 public:
  explicit IZoomCameraState(dogpark::CameraDrag& owner) : CameraDrag(owner) {}
  virtual ~IZoomCameraState() = default;
  virtual eZoomCameraStateNow Now() const = 0;

  virtual void StateStart() {}
  virtual void StateUpdate() {}
  virtual void StateEnd() {}
  virtual void HandleTouch() {}
  virtual void HandleMouse() {}
  // Touches on a touch device that is not the web build, the wheel otherwise.
  void CheckTouch();

  void Start() { StateStart(); }
  void Update() { StateUpdate(); }
  void End() { StateEnd(); }

 protected:
  dogpark::CameraDrag& CameraDrag;
};

class ZoomCameraStateContext : public engine::StateContext<IZoomCameraState> {
 public:
  IZoomCameraState* ZoomCameraState() const { return State(); }
  void StateUpdate() { Update(); }
};

class ZoomCameraStateNone : public IZoomCameraState {
 public:
  using IZoomCameraState::IZoomCameraState;
  eZoomCameraStateNow Now() const override { return eZoomCameraStateNow::None; }
};

class ZoomCameraStateIdle : public IZoomCameraState {
 public:
  using IZoomCameraState::IZoomCameraState;
  eZoomCameraStateNow Now() const override { return eZoomCameraStateNow::Idle; }
  void StateUpdate() override { CheckTouch(); }
  void HandleTouch() override;
  void HandleMouse() override;

  const char* MouseScroll = "Mouse ScrollWheel";
};

class ZoomCameraStateZooming : public IZoomCameraState {
 public:
  // Lens size per unit of the wheel axis.
  static constexpr float ZoomSpeedMouse = 10;

  using IZoomCameraState::IZoomCameraState;
  eZoomCameraStateNow Now() const override { return eZoomCameraStateNow::Zooming; }
  void StateStart() override;
  void StateUpdate() override { CheckTouch(); }
  void HandleTouch() override;
  void HandleMouse() override;

  // The size follows the pinch relative to where it began: twice the distance, half the size.
  void ZoomCamera_Touch(float newDistance);
  void ZoomCamera_Mouse(float offset, float speed);

  bool WasZoomingLastFrame = false;
  std::array<glm::vec2, 2> LastZoomPositions{};
  float StartDistance = 0;
  float StartOrthographicSize = 0;
  const char* MouseScroll = "Mouse ScrollWheel";
};

}  // namespace dogpark
