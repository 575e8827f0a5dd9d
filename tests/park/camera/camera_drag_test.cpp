/*
 * Drives the camera controller with simulated pointer and wheel events on a real engine runtime
 * and checks where the follow point and the lens size end up. Each test builds a fixture that
 * wires a follow object, a virtual camera and the controller together, then queues events and
 * steps frames. Queued input shows its effect only once a frame has run, so every expectation
 * comes after a step. Panning and zooming both spend a frame on starting, which is why many
 * gestures are sent in two parts.
 */
#include "park/camera/camera_drag.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/scene/camera.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/virtual_camera.h"
#include "meta/tutorial/tutorial_system.h"

using namespace dogpark;
using engine::PointerAction;
using engine::SceneObject;

namespace {

// Ten frames make a second, the unit in which the one-second loss of control is counted further
// down.
constexpr float kFrame = 0.1f;
// These have to agree with the default ScreenInfo that the fixture installs, because the expected
// pan distances are fractions of the screen.
constexpr float kWidth = 540, kHeight = 960;

// A park camera on a portrait screen with its follow point at (100, 0, 100), lens size 50.
struct CameraRun {
  // Declared first because the members below are initialised in declaration order and input is
  // fetched from this runtime. It is also destroyed last, so the reference stays valid for the
  // fixture's whole life.
  engine::Runtime rt;
  engine::Input& input = rt.Service<engine::Input>();
  SceneObject& follow = SceneObject::Create("Follow");
  engine::VirtualCamera* vcam = nullptr;
  CameraDrag* drag = nullptr;

  // With ground, the follow point hovers 10 above a ground box seen by a main camera.
  explicit CameraRun(bool touch, bool unforce = true, bool ground = false) {
    engine::InstallEngine(rt);
    rt.Service<engine::Screen>().Set(engine::ScreenInfo{});
    rt.Service<engine::AssetStore>().RegisterPrefab("Prefab/Game/TestListener.prefab", [](SceneObject&) {});
    // Marketing and every tip before it done: the forced tutorial is over.
    if (unforce) TutorialSystem::Instance().Initialize(static_cast<eFeatureTip>(15));
    follow.GetTransform().SetPosition({100, 0, 100});
    vcam = &SceneObject::Create("VirtualCamera").Add<engine::VirtualCamera>();
    vcam->follow = &follow;
    drag = &SceneObject::Create("CameraDrag").Add<CameraDrag>();
    drag->VirtualCamera = vcam;
    // Chooses between the finger and the mouse path, so it is set before Init and before the first
    // frame.
    drag->Pointers.touchSupported = touch;
    if (ground) {
      follow.GetTransform().SetPosition({100, 10, 100});
      auto& camera = SceneObject::Create("MainCamera").Add<engine::Camera>();
      camera.isMain = true;
      auto& box = SceneObject::Create("Ground").Add<engine::BoxCollider>();
      // Half a unit down with a height of 1 puts the top face at y = 0, the height the view centre
      // is expected to hit. The box reaches 1000 units each way from the origin.
      box.center = {0, -0.5f, 0};
      box.size = {2000, 1, 2000};
      drag->MainCamera = &camera;
      drag->ColliderCameraHit = &box;
      Frame();  // the virtual camera places the main camera
    }
    drag->Init();
    Frame();  // the pump starts
  }
  void Frame() { rt.Step(kFrame); }
  // Only queues the event; several pushes before one Frame reach the controller in the same frame.
  // The tests use id 0 for the mouse and 1 and 2 for fingers.
  void Push(int id, PointerAction action, glm::vec2 at) { input.Push({id, action, at}); }
  glm::vec3 Pos() const { return follow.GetTransform().Position(); }
  // One finger down, then moved by each step in turn, a frame each.
  void FingerDrag(glm::vec2 from, std::initializer_list<glm::vec2> steps) {
    Push(1, PointerAction::Down, from);
    Frame();
    for (glm::vec2 s : steps) {
      from += s;
      Push(1, PointerAction::Move, from);
      Frame();
    }
  }
};

void ExpectNear(glm::vec3 a, glm::vec3 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

}  // namespace

TEST(CameraDrag, PanMovesTheFollowPointAgainstTheDragFasterWhenZoomedOut) {
  // A full screen width pans 100 units and a full height 200 at lens size 50. Larger sizes scale
  // that by size / 50, so 65 gives 130 and 260, while size 40 still gives 100 and 200: the factor
  // does not drop below 1.
  struct Case {
    bool touch;
    float size;
    glm::vec2 drag;  // pixels
    float across, up;
  } cases[] = {
      {false, 50, {kWidth, 0}, 100, 0}, {false, 50, {0, kHeight}, 0, 200}, {false, 65, {kWidth, 0}, 130, 0},
      {true, 65, {0, kHeight}, 0, 260}, {true, 40, {kWidth, 0}, 100, 0},   {true, 40, {0, kHeight}, 0, 200},
  };
  // A fresh fixture per case keeps the follow point, lens and gesture state of one case out of the
  // next.
  for (const Case& c : cases) {
    CameraRun run(c.touch);
    run.vcam->orthographicSize = c.size;
    const glm::vec3 start = run.Pos();
    if (c.touch) {
      // The first move only starts the pan; the drag is measured from where it began.
      run.FingerDrag({0, 0}, {c.drag / 2.0f, c.drag / 2.0f});
    } else {
      run.Push(0, PointerAction::Down, {0, 0});
      run.Frame();
      run.Push(0, PointerAction::Move, c.drag);
      run.Frame();
    }
    EXPECT_EQ(run.drag->PanStateNow(), ePanCameraStateNow::Panning);
    // Both directions are subtracted because the view is pulled along with the pointer, so the
    // follow point goes the opposite way.
    const glm::vec3 expected = start - run.drag->RightLeftDirect * c.across - run.drag->UpDownDirect * c.up;
    ExpectNear(run.Pos(), expected, "size " + std::to_string(c.size) + (c.touch ? " touch" : " mouse"));
  }
}

TEST(CameraDrag, PanDirectionsFollowTheCameraHeading) {
  CameraRun run(false);
  // For a heading of -130 degrees c is about -0.643 and s about -0.766, so both components of the
  // up direction are negative and an upward drag raises x and z.
  const float c = std::cos(glm::radians(-130.0f)), s = std::sin(glm::radians(-130.0f));
  ExpectNear(run.drag->RightLeftDirect, {c, 0, -s}, "right");
  ExpectNear(run.drag->UpDownDirect, {s, 0, c}, "up");
}

TEST(CameraDrag, PanIsClampedToTheGroundBoundsAndKeepsHeight) {
  CameraRun run(false);
  // Close to the upper limits on purpose: a full-height drag adds about 153 to x and 129 to z, far
  // past 440 and 300.
  run.follow.GetTransform().SetPosition({435, 5, 295});
  // Upwards moves the follow point along +x and +z here.
  run.Push(0, PointerAction::Down, {0, 0});
  run.Frame();
  run.Push(0, PointerAction::Move, {0, kHeight});
  run.Frame();
  EXPECT_EQ(run.Pos(), glm::vec3(440, 5, 300));
  // From 960 down to -2880 is 3840 pixels, or 800 units. That would take x to about -173 and z to
  // about -214, so both stop at their lower limits.
  run.Push(0, PointerAction::Move, {0, -3 * kHeight});
  run.Frame();
  EXPECT_EQ(run.Pos().x, -90);
  EXPECT_EQ(run.Pos().z, -70);
}

TEST(CameraDrag, PinchScalesTheLensFromWhereItBeganWithinBounds) {
  // The fingers start 100 pixels apart and the expected size is startSize * 100 / endDistance,
  // held between 40 and 65. So 60 at 200 pixels gives 30, raised to 40; 60 at 50 gives 120, cut to
  // 65; 50 at 80 gives 62.5 unchanged.
  struct Case {
    float startSize, endDistance, size;
  } cases[] = {{60, 200, 40}, {60, 50, 65}, {60, 150, 40}, {50, 125, 40}, {50, 80, 62.5f}};
  for (const Case& c : cases) {
    CameraRun run(true);
    run.vcam->orthographicSize = c.startSize;
    run.Push(1, PointerAction::Down, {200, 400});
    run.Push(2, PointerAction::Down, {300, 400});
    run.Frame();
    EXPECT_EQ(run.drag->ZoomStateNow(), eZoomCameraStateNow::Zooming);
    run.Push(2, PointerAction::Move, {200 + c.endDistance, 400});
    run.Frame();  // the first zooming frame only takes the positions
    EXPECT_EQ(run.vcam->orthographicSize, c.startSize);
    run.Frame();
    EXPECT_FLOAT_EQ(run.vcam->orthographicSize, c.size) << c.endDistance;
    run.Push(2, PointerAction::Up, {200 + c.endDistance, 400});
    run.Frame();  // a lifted finger still counts in the frame it lifts
    run.Frame();
    EXPECT_EQ(run.drag->ZoomStateNow(), eZoomCameraStateNow::Idle);
  }
}

TEST(CameraDrag, WheelZoomsFromTheSecondFrameOnWhileItTurns) {
  // The desktop, and the web build, which reads the wheel even with touches.
  for (bool web : {false, true}) {
    CameraRun run(web);
    run.drag->Pointers.webPlayer = web;
    run.vcam->orthographicSize = 60;
    // Half an axis step takes 5 off the size. The first frame only enters the zoom and leaves 60,
    // and the last stays at the lower bound of 40.
    const float sizes[] = {60, 55, 50, 45, 40, 40};
    for (float size : sizes) {
      run.input.PushWheel(5);  // an axis of 0.5
      run.Frame();
      EXPECT_FLOAT_EQ(run.vcam->orthographicSize, size) << web;
    }
    run.Frame();
    EXPECT_EQ(run.drag->ZoomStateNow(), eZoomCameraStateNow::Idle) << web;
    // The idle frame ended the zoom, so the first of these two turns only starts a new one. The
    // second, a full axis step outwards, adds 10 to 40.
    run.input.PushWheel(-10);
    run.Frame();
    run.input.PushWheel(-10);
    run.Frame();
    EXPECT_FLOAT_EQ(run.vcam->orthographicSize, 50) << web;
  }
}

TEST(CameraDrag, SecondFingerStopsThePanAndStartsTheZoom) {
  CameraRun run(true);
  run.FingerDrag({100, 100}, {{10, 0}, {10, 0}});
  ASSERT_EQ(run.drag->PanStateNow(), ePanCameraStateNow::Panning);
  const glm::vec3 before = run.Pos();
  run.Push(2, PointerAction::Down, {300, 300});
  // Finger 1 moves 80 pixels in the frame the second finger lands; none of it may reach the follow
  // point.
  run.Push(1, PointerAction::Move, {200, 100});
  run.Frame();
  EXPECT_EQ(run.drag->PanStateNow(), ePanCameraStateNow::Idle);
  EXPECT_EQ(run.drag->ZoomStateNow(), eZoomCameraStateNow::Zooming);
  EXPECT_EQ(run.Pos(), before);
}

TEST(CameraDrag, AStillFingerPausesThePanAndMovingResumesWithoutAJump) {
  CameraRun run(true);
  run.FingerDrag({0, 0}, {{54, 0}, {54, 0}});
  run.Frame();  // the finger rests
  EXPECT_EQ(run.drag->PanStateNow(), ePanCameraStateNow::Idle);
  // The last position must survive the rest. Were it taken anew at this move, the 54 pixels from
  // 108 to 162 would be lost and the total would be 30 units instead of 40.
  run.Push(1, PointerAction::Move, {162, 0});
  run.Frame();
  run.Push(1, PointerAction::Move, {216, 0});
  run.Frame();
  // 216 px of 540 is 40 units, whatever the pauses.
  ExpectNear(run.Pos(), glm::vec3(100, 0, 100) - run.drag->RightLeftDirect * 40.0f, "after resuming");
}

TEST(CameraDrag, PopupDuringAPanLocksAndUnlockingResumesWithoutAJump) {
  CameraRun run(true);
  run.FingerDrag({0, 0}, {{54, 0}, {54, 0}});
  const glm::vec3 atLock = run.Pos();
  run.drag->CameraLock();
  EXPECT_EQ(run.drag->PanStateNow(), ePanCameraStateNow::None);
  EXPECT_EQ(run.drag->ZoomStateNow(), eZoomCameraStateNow::None);
  run.Push(1, PointerAction::Move, {300, 0});  // moved while the popup is open
  run.Frame();
  EXPECT_EQ(run.Pos(), atLock);
  run.drag->CameraUnLock();
  // Unlocking takes the finger's current position as the new origin. Otherwise the pan would
  // continue from 108 and cover 246 pixels, about 45.6 units, instead of 54 pixels and 10 units.
  EXPECT_EQ(run.drag->LastPostion, glm::vec2(300, 0));
  run.Push(1, PointerAction::Move, {327, 0});
  run.Frame();
  run.Push(1, PointerAction::Move, {354, 0});
  run.Frame();
  ExpectNear(run.Pos(), atLock - run.drag->RightLeftDirect * 10.0f, "54 px after unlocking");
}

TEST(CameraDrag, NoInputMovesTheViewWhenControlIsWithheld) {
  struct Case {
    const char* name;
    bool unforce;
    void (*withhold)(CameraDrag&);
    // The tutorial and the popup switch panning off altogether (None), while a scripted camera
    // move leaves it Idle and withholds control by other means.
    ePanCameraStateNow pan;
  } cases[] = {
      {"forced tutorial", false, [](CameraDrag&) {}, ePanCameraStateNow::None},
      {"popup", true, [](CameraDrag& d) { d.CameraLock(); }, ePanCameraStateNow::None},
      {"camera move", true,
       [](CameraDrag& d) {
         // Aims at the spot where the follow point already stands, so the move itself changes
         // nothing and a shift could only come from the input.
         d.CameraFollow({100, 0, 100});
       },
       ePanCameraStateNow::Idle},
  };
  for (const Case& c : cases) {
    CameraRun run(false, c.unforce);
    run.vcam->orthographicSize = 55;
    c.withhold(*run.drag);
    run.Push(0, PointerAction::Down, {0, 0});
    run.Frame();
    run.Push(0, PointerAction::Move, {200, 200});
    run.input.PushWheel(5);
    run.Frame();
    // A second turn is needed, since the first would only start a zoom and the size would stay 55
    // even with control granted.
    run.input.PushWheel(5);
    run.Frame();
    EXPECT_EQ(run.Pos(), glm::vec3(100, 0, 100)) << c.name;
    EXPECT_EQ(run.vcam->orthographicSize, 55) << c.name;
    EXPECT_EQ(run.drag->PanStateNow(), c.pan) << c.name;
  }
}

TEST(CameraDrag, CameraMovesWithholdControlForOneSecond) {
  CameraRun run(false);
  run.drag->Interval = {10, 0, 20};
  run.drag->Camera_Follow_AutoSize({200, 0, 150}, 60);
  // Had this request been taken, the run would end at (-10, 0, -20) with size 40 instead of the
  // values checked below.
  run.drag->Camera_Follow_AutoSize({0, 0, 0}, 40);  // ignored while the first runs
  for (int i = 0; i < 9; ++i) run.Frame();
  EXPECT_FALSE(run.drag->CanControl);
  // Nine frames are 0.9 seconds and twelve are 1.2, which leaves room on both sides of the
  // one-second mark for rounding and for the frame the move starts in.
  for (int i = 0; i < 3; ++i) run.Frame();
  EXPECT_TRUE(run.drag->CanControl);
  EXPECT_FALSE(run.drag->Is_Follow_AutoSize);
  // The target is to appear at the view centre, so the follow point stops short of it by Interval:
  // 200 - 10 and 150 - 20.
  ExpectNear(run.Pos(), {190, 0, 130}, "follow point");
  EXPECT_FLOAT_EQ(run.vcam->orthographicSize, 60);
}

TEST(CameraDrag, FollowingKeepsTheTargetAtTheViewCentreUntilAnotherRequest) {
  CameraRun run(false);
  run.drag->Interval = {10, 0, 20};
  SceneObject& dog = SceneObject::Create("Dog");
  dog.GetTransform().SetPosition({50, 0, 60});
  run.drag->SetPanCameraState(ePanCameraStateNow::Following);  // needs a target: ignored
  EXPECT_EQ(run.drag->PanStateNow(), ePanCameraStateNow::Idle);
  run.drag->SetPanCameraState(ePanCameraStateNow::Idle, &dog);  // only Following takes one
  run.drag->SetPanCameraState(ePanCameraStateNow::Following, &dog);
  run.Frame();
  EXPECT_EQ(run.Pos(), glm::vec3(40, 0, 40));
  dog.GetTransform().SetPosition({500, 0, 500});  // outside the pan bounds: not clamped
  run.Frame();
  // The dog's position less Interval, well beyond the 440 and 300 at which a drag is stopped.
  EXPECT_EQ(run.Pos(), glm::vec3(490, 0, 480));
  run.drag->SetPanCameraState(ePanCameraStateNow::Idle);
  EXPECT_EQ(run.drag->PanStateNow(), ePanCameraStateNow::Idle);
}

TEST(CameraDrag, ListenerHoversOverTheGroundAtTheViewCentre) {
  CameraRun run(false, true, true);
  // Interval leads from the follow point to the ground at the view centre. With the follow point
  // 10 above ground its y is about -10, which brings the sum to 0.
  const glm::vec3 centre = run.Pos() + run.drag->Interval;
  EXPECT_NEAR(centre.y, 0, 1e-2f);
  const glm::vec3 onScreen = run.drag->MainCamera->WorldToScreenPoint(centre);
  EXPECT_NEAR(onScreen.x, kWidth / 2, 1e-2f);
  EXPECT_NEAR(onScreen.y, kHeight / 2, 1e-2f);
  run.Frame();  // the listener template loads on a later frame
  ASSERT_TRUE(run.drag->TransformAudioListener);
  engine::Transform& listener = run.drag->TransformAudioListener->GetTransform();
  EXPECT_EQ(listener.Parent(), &run.follow.GetTransform());
  const glm::vec3 interval = run.drag->Interval;
  // A local height of 40 on a parent at height 10 puts the listener at 50, equal to the lens size.
  // At size 55 the same sum gives 45.
  EXPECT_EQ(listener.LocalPosition(), glm::vec3(interval.x, 40, interval.z));
  // Zoomed out, the listener rises with the lens.
  for (int i = 0; i < 2; ++i) {
    run.input.PushWheel(-5);
    run.Frame();
  }
  EXPECT_EQ(listener.LocalPosition(), glm::vec3(interval.x, 45, interval.z));
}

TEST(CameraDrag, IntervalIsZeroWhenTheCentreRayMissesTheGround) {
  CameraRun run(false, true, true);
  // The box now spans x from 4000 to 6000, far from the view around x = 100, so the ray finds
  // nothing to hit.
  run.drag->ColliderCameraHit->GetTransform().SetPosition({5000, 0, 0});
  EXPECT_EQ(run.drag->MathFollowInterval(), glm::vec3(0));
}

TEST(CameraDrag, PinchThatBeganOnOneSpotLeavesTheSize) {
  CameraRun run(true);
  run.Push(1, PointerAction::Down, {200, 400});
  run.Push(2, PointerAction::Down, {200, 400});
  run.Frame();
  // The starting distance is 0, so the usual ratio would give 50 * 0 / 100 = 0, which the bounds
  // would raise to 40. The size must stay 50 instead.
  run.Push(2, PointerAction::Move, {300, 400});
  run.Frame();
  run.Frame();
  EXPECT_EQ(run.vcam->orthographicSize, 50);
}
