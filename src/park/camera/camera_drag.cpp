/*
 * Drives the park's virtual camera by running a pan machine and a zoom machine once a frame over
 * one shared reading of the pointers. Init measures the start size, the pan directions and the
 * centre offset, enters the first states and joins the pump. UpdateDo then refreshes Pointers and
 * hands control to the current states, which write back through FollowPoint and SetLensSize.
 * Tweened moves clear CanControl, which stops the states being updated but leaves them in place,
 * and set it again on completion. Interval ties a wanted ground point to the follow point: moves
 * to a position subtract it first.
 */
#include "park/camera/camera_drag.h"

#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/core/tween.h"
#include "engine/scene/camera.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/virtual_camera.h"
#include "engine/ui/event_system.h"
#include "foundation/assets/resource_station.h"
#include "meta/tutorial/tutorial_system.h"

namespace dogpark {

namespace {
constexpr const char* kListenerTemplate = "TestListener";
}

void CameraDrag::Init() {
  // PanSpeedRate divides by this size, so it must not be zero and is read before any zoom changes
  // the lens.
  DefaultSize = LensSize();
  // Turning about the up axis alone leaves y at zero in both directions, so a pan cannot change
  // the follow point's height.
  const glm::quat heading = engine::Transform::FromEuler({0, CameraHeadingDegrees, 0});
  RightLeftDirect = heading * glm::vec3(1, 0, 0);
  UpDownDirect = heading * glm::vec3(0, 0, 1);
  // Measured before AddAudioListener, which places the listener at this offset.
  Interval = MathFollowInterval();
  // Not awaited: set-up goes on without the listener, and ListenerPos does nothing until it
  // exists.
  AddAudioListener();
  SetPanCameraState(ePanCameraStateNow::Idle);
  SetZoomCameraState(eZoomCameraStateNow::Idle);
  UpdateSystem::Instance().AddToList(this);
}

void CameraDrag::UpdateDo() {
  // Read even while locked, so that the held fingers are known when control returns.
  engine::Runtime& runtime = engine::Runtime::Current();
  // With no event system the test below answers false, so a press anywhere counts as the camera's.
  engine::EventSystem* events = runtime.FindService<engine::EventSystem>();
  Pointers.Read(runtime.Service<engine::Input>(),
                [events](glm::vec2 at) { return events && events->Raycast(at).isInterface; });
  // Without a follow point there is nothing to move (the scene is being torn down).
  if (!CanControl || !VirtualCamera || !VirtualCamera->follow) return;
  // When a second finger lands during a touch pan, this call drops the pan to Idle and the next
  // can start the pinch in the same frame.
  PanCameraStateContext.StateUpdate();
  ZoomCameraStateContext.StateUpdate();
}

bool CameraDrag::IsActive() { return Owner().ActiveSelf(); }

bool CameraDrag::IsUnforce() { return TutorialSystem::Instance().IsUnforce(); }

void CameraDrag::SetPanCameraState(ePanCameraStateNow state) {
  switch (state) {
    case ePanCameraStateNow::Panning:
      PanCameraStateContext.SetState<PanCameraStatePanning>(*this);
      break;
    case ePanCameraStateNow::Idle:
      // PanCameraStateNone does nothing on update, so the end of the forced tutorial is not
      // noticed by itself; someone has to request Idle again.
      if (IsUnforce()) {
        PanCameraStateContext.SetState<PanCameraStateIdle>(*this);
      } else {
        PanCameraStateContext.SetState<PanCameraStateNone>(*this);
      }
      break;
    case ePanCameraStateNow::None:
      PanCameraStateContext.SetState<PanCameraStateNone>(*this);
      break;
    case ePanCameraStateNow::Following:
      break;  // needs a target
  }
}

void CameraDrag::SetPanCameraState(ePanCameraStateNow state, engine::Ref<engine::SceneObject> followTarget) {
  if (state != ePanCameraStateNow::Following) return;
  // An empty target is accepted; the state then leaves the view where it is.
  PanCameraStateContext.SetState<PanCameraStateFollowing>(*this, std::move(followTarget));
}

void CameraDrag::SetZoomCameraState(eZoomCameraStateNow state) {
  switch (state) {
    case eZoomCameraStateNow::Zooming:
      ZoomCameraStateContext.SetState<ZoomCameraStateZooming>(*this);
      break;
    case eZoomCameraStateNow::Idle:
      if (IsUnforce()) {
        ZoomCameraStateContext.SetState<ZoomCameraStateIdle>(*this);
      } else {
        ZoomCameraStateContext.SetState<ZoomCameraStateNone>(*this);
      }
      break;
    case eZoomCameraStateNow::None:
      ZoomCameraStateContext.SetState<ZoomCameraStateNone>(*this);
      break;
  }
}

ePanCameraStateNow CameraDrag::PanStateNow() const {
  const IPanCameraState* s = PanCameraStateContext.PanCameraState();
  return s ? s->Now() : ePanCameraStateNow::None;
}

eZoomCameraStateNow CameraDrag::ZoomStateNow() const {
  const IZoomCameraState* s = ZoomCameraStateContext.ZoomCameraState();
  return s ? s->Now() : eZoomCameraStateNow::None;
}

// CanControl and running tweens are left alone, so a camera move carries on under the lock. Its
// completion lets updates through again, but the None states do nothing with them.
void CameraDrag::CameraLock() {
  SetPanCameraState(ePanCameraStateNow::None);
  SetZoomCameraState(eZoomCameraStateNow::None);
}

void CameraDrag::CameraUnLock() {
  SetPanCameraState(ePanCameraStateNow::Idle);
  SetZoomCameraState(eZoomCameraStateNow::Idle);
}

void CameraDrag::CameraFollow(glm::vec3 position) {
  CanControl = false;
  // With an Interval of (3, 0, -4), position (50, 0, 20) sends the follow point to (47, 0, 24).
  // The goal is not clamped to the pan ranges; the next pan step does that.
  engine::Tween::Move(FollowPoint(), position - Interval, TweenMoveTime).SetOwner(this).OnComplete([this] {
    CanControl = true;
  });
}

// The size is taken as given; MinSize and MaxSize are applied only by the zoom state.
void CameraDrag::CameraAutoZoom(float size) {
  CanControl = false;
  engine::Tween::To<float>([this] { return LensSize(); }, [this](float s) { SetLensSize(s); }, size,
                           TweenZoomTime)
      .SetOwner(this)
      .OnComplete([this] { CanControl = true; });
}

void CameraDrag::Camera_Follow_AutoSize(glm::vec3 position, float size) {
  if (Is_Follow_AutoSize) return;
  Is_Follow_AutoSize = true;
  CanControl = false;
  engine::Tween::Move(FollowPoint(), position - Interval, TweenMoveZoomTime).SetOwner(this);
  // Both tweens last TweenMoveZoomTime, so the completion of this one stands for the pair.
  engine::Tween::To<float>([this] { return LensSize(); }, [this](float s) { SetLensSize(s); }, size,
                           TweenMoveZoomTime)
      .SetOwner(this)
      .OnComplete([this] {
        Is_Follow_AutoSize = false;
        CanControl = true;
      });
}

glm::vec3 CameraDrag::MathFollowInterval() const {
  if (!MainCamera || !ColliderCameraHit) return glm::vec3(0);
  const engine::Screen& screen = engine::Runtime::Current().Service<engine::Screen>();
  // Whole pixels, as the centre of an even-sized screen is a pixel corner.
  const glm::vec2 centre{static_cast<float>(screen.Width() / 2), static_cast<float>(screen.Height() / 2)};
  // Searches the whole list of hits for the ground collider, so an object in front of it does not
  // spoil the offset. A hit at (12, 0, 8) with the follow point at (10, 0, 5) gives (2, 0, 3).
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(MainCamera->ScreenPointToRay(centre)))
    if (hit.collider == ColliderCameraHit) return hit.point - FollowPoint().Position();
  return glm::vec3(0);
}

engine::Task<void> CameraDrag::AddAudioListener() {
  engine::SceneObject* follow = VirtualCamera ? VirtualCamera->follow.Get() : nullptr;
  // The component may be destroyed while the load is suspended, so self is tested before any
  // member is touched again.
  engine::Ref<CameraDrag> self = this;
  std::string name = kListenerTemplate;
  engine::SceneObject* listener = co_await ResourceStation::LoadInstance(eBundle::Game, name, follow);
  if (!self || !listener) co_return;
  TransformAudioListener = listener;
  // Only x and z of this last: ListenerPos replaces the height at once.
  listener->GetTransform().SetLocalPosition(Interval);
  ListenerPos();
}

void CameraDrag::ListenerPos() {
  if (!TransformAudioListener) return;
  engine::Transform& t = TransformAudioListener->GetTransform();
  CurrentLocalPos = t.LocalPosition();
  // At lens size 65 the listener sits at local height 55, at size 40 it sits at 30.
  t.SetLocalPosition({CurrentLocalPos.x, LensSize() - ListenerBelowSize, CurrentLocalPos.z});
}

// Dereferences without a check. UpdateDo tests both links before the states run; other callers
// need them wired.
engine::Transform& CameraDrag::FollowPoint() const { return VirtualCamera->follow->GetTransform(); }

float CameraDrag::LensSize() const { return VirtualCamera->orthographicSize; }

void CameraDrag::SetLensSize(float size) { VirtualCamera->orthographicSize = size; }

}  // namespace dogpark
