/*
 * Feeds presses, moves and releases to the interface and checks which objects get which events,
 * and in what order. Log components on the widgets write name and event into one shared list,
 * while a click counter shows whether a button itself fired. Positions are offsets in pixels from
 * the screen centre, and the number after them is the pointer: 0 is the mouse, the others are
 * fingers. Some tests skip the pointer and ask for the hits at a point directly. Where a test
 * needs a widget's place after layout, a frame has to run before it is read.
 */
#include <gtest/gtest.h>

#include "engine/scene/camera.h"
#include "engine/scene/physics.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/widget_builders.h"
#include "ui_fixture.h"

using namespace engine;
using engine::testing::EventLog;
using engine::testing::UiTest;
using Log = std::vector<std::string>;

namespace {

class EventSystemTest : public UiTest {
 protected:
  // A button with a label child that takes the hit: handlers are found on the parent.
  Button& LoggedButton(const std::string& name, glm::vec2 at = {0, 0}, SceneObject* parent = nullptr) {
    UiImage& face = Box(name, {100, 50}, at, parent);
    // The label lies over the middle of the face, so a tap at the centre hits it first. The log
    // still says the button's name, because the label has no handler.
    Box("Label", {80, 30}, {0, 0}, &face.Owner());
    // The component writes through this pointer, so the fixture's log must outlive the object. The
    // log is separate from the button and keeps recording when the button is disabled.
    face.Owner().Add<EventLog>(&log);
    auto& b = face.Owner().Add<Button>();
    b.targetGraphic = &face;
    b.onClick.AddListener([this] { ++clicks; });
    return b;
  }
  // Gives an empty name when nothing is hit, so a miss can stand in a table next to the names.
  std::string TopName(glm::vec2 screen) {
    HitResult h = rt.Service<EventSystem>().Raycast(screen);
    return h.object ? h.object->Name() : "";
  }
  Log log;
  int clicks = 0;
};

}  // namespace

TEST_F(EventSystemTest, ClickSequenceForMouseAndTouch) {
  LoggedButton("Buy");
  Tap(Centre(), 0);
  EXPECT_EQ(log, (Log{"Buy:enter", "Buy:down", "Buy:up", "Buy:click"}));  // the mouse stays over it
  log.clear();
  // The log was cleared but the counter was not, so the two taps together must make two clicks.
  Tap(Centre(), 3);
  EXPECT_EQ(log, (Log{"Buy:enter", "Buy:down", "Buy:up", "Buy:click", "Buy:exit"}));  // a finger leaves
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, ReleasingElsewhereIsNoClick) {
  LoggedButton("Buy");
  Down(Centre(), 1);
  // The button reaches 50 pixels to each side, so 120 is well outside. The release still goes to
  // the object that was pressed, after its exit, but makes no click.
  Move(Centre() + glm::vec2(120, 0), 1);
  Up(Centre() + glm::vec2(120, 0), 1);
  EXPECT_EQ(log, (Log{"Buy:enter", "Buy:down", "Buy:exit", "Buy:up"}));
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, ADragTakesThePressFromAButtonInAList) {
  // The seven rows of 50 added below are taller than the view of 200, so the content has room to
  // scroll.
  ScrollRect& list = MakeScrollList("List", *canvasObject, {200, 200}, 0, 0);
  for (int i = 0; i < 6; ++i) {
    if (i == 2) LoggedButton("Row", {0, 0}, &list.content->Owner());  // in the middle of the view
    Box("Filler" + std::to_string(i), {100, 50}, {0, 0}, &list.content->Owner());
  }
  Frame();  // lays the rows out
  glm::vec2 row = list.content->Owner().Find("Row")->Get<RectTransform>()->ScreenRect().Center();
  float before = list.content->AnchoredPosition().y;

  // Within the drag threshold it is still a tap.
  Down(row, 1);
  // Six pixels are too few to start a drag, so the button keeps the press and the click counts.
  Move(row + glm::vec2(0, 6), 1);
  Up(row + glm::vec2(0, 6), 1);
  EXPECT_EQ(clicks, 1);

  log.clear();
  Down(row, 1);
  // Twenty pixels pass the threshold. The button gets its up at once, without a click, and the
  // list takes over.
  Move(row + glm::vec2(0, 20), 1);
  Move(row + glm::vec2(0, 40), 1);
  EXPECT_EQ(log, (Log{"Row:enter", "Row:down", "Row:up"}));          // the press ended when the drag began
  EXPECT_FLOAT_EQ(list.content->AnchoredPosition().y, before + 40);  // the list stays under the finger
  Up(row + glm::vec2(0, 40), 1);
  // Still the one click from the tap above; letting go after a drag adds none.
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, APressAlwaysEnds) {
  struct Case {
    const char* name;
    // Runs between the press and the release of the same finger.
    std::function<void(EventSystemTest&, Button&)> meanwhile;
    Log expected;
  };
  const Case cases[] = {
      {"hidden",
       [](EventSystemTest&, Button& b) { b.Owner().SetActive(false); },
       {"Buy:enter", "Buy:down", "Buy:up", "Buy:exit"}},
      {"moved away",
       [](EventSystemTest&, Button& b) {
         // The button now spans 100 to 200 pixels right of the centre, so the finger that has not
         // moved is no longer over it.
         b.Owner().Get<RectTransform>()->SetAnchoredPosition({150, 0});
       },
       {"Buy:enter", "Buy:down", "Buy:up", "Buy:exit"}},
      // The button is off, but the object's other handlers still take the click.
      {"disabled",
       [](EventSystemTest&, Button& b) { b.SetEnabled(false); },
       {"Buy:enter", "Buy:down", "Buy:up", "Buy:click", "Buy:exit"}},
      {"app paused",
       [](EventSystemTest& t, Button&) {
         // Ends the press from the input side. The frame lets the event system see it, and the
         // release that follows finds nothing pressed and logs nothing more.
         t.rt.Service<Input>().ReleaseAll();
         t.Frame();
       },
       {"Buy:enter", "Buy:down", "Buy:up", "Buy:exit"}},
      {"destroyed",
       [](EventSystemTest& t, Button& b) {
         // The log component goes with the object, so nobody is left to record the up. The release
         // must cope with a pressed object that is gone.
         SceneObject::Destroy(&b.Owner());
         t.Frame();
       },
       {"Buy:enter", "Buy:down"}},
  };
  for (const Case& c : cases) {
    log.clear();
    clicks = 0;
    Button& b = LoggedButton("Buy");
    // The plain reference would dangle after the destroyed case. This one tests false once its
    // object is gone, so the cleanup below does not destroy it twice.
    Ref<SceneObject> object(&b.Owner());
    Down(Centre(), 2);
    c.meanwhile(*this, b);
    Up(Centre(), 2);
    EXPECT_EQ(log, c.expected) << c.name;
    EXPECT_EQ(clicks, 0) << c.name;
    // A finger's pointer is forgotten after the release, whatever happened to the object it
    // pressed.
    EXPECT_EQ(rt.Service<EventSystem>().Pointer(2), nullptr) << c.name;
    if (object) SceneObject::Destroy(object.Get());
    // Lets the destruction finish, so that the next case does not find the old button under its
    // own.
    Frame();
  }
}

TEST_F(EventSystemTest, HitsFollowRotationScaleAndMasks) {
  // A bar turned 45 degrees: its corners stick out of what an unturned box would cover.
  UiImage& bar = Box("Bar", {100, 20});
  // The point (30, 30) is 42 pixels along the turned bar, within its half length of 50. The point
  // (30, -30) is as far across it, well beyond the half height of 10.
  bar.GetTransform().SetLocalEuler({0, 0, 45});
  // A mask with a child that reaches past its right edge.
  RectTransform& view = Rect("View", {60, 60}, {-130, 0});
  // The view spans -160 to -100 and its child -160 to 0. So -105 hits the child, while -90 is on
  // the child but cut off by the mask.
  view.Owner().Add<RectMask2D>();
  Box("Wide", {160, 40}, {50, 0}, &view.Owner());
  // A box drawn twice its size.
  UiImage& big = Box("Big", {20, 20}, {130, 0});
  // The half width becomes 20 in place of 10, so 18 pixels from its centre hits and 22 misses.
  big.GetTransform().SetLocalScale({2, 2, 1});
  struct Case {
    glm::vec2 offset;
    const char* hit;
  };
  const Case cases[] = {
      {{30, 30}, "Bar"},      {{-30, -30}, "Bar"}, {{30, -30}, ""}, {{0, 40}, ""},
      {{-130, 0}, "Wide"},    {{-105, 0}, "Wide"}, {{-90, 0}, ""},  // past the mask's edge at -100
      {{130 + 18, 0}, "Big"}, {{130 + 22, 0}, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TopName(Centre() + c.offset), c.hit) << c.offset.x << "," << c.offset.y;
}

TEST_F(EventSystemTest, TopmostHitFollowsSortOrderGroupsAndSwitches) {
  Box("Under", {100, 100});
  SceneObject& top = SceneObject::Create("Top");
  auto& topCanvas = top.Add<Canvas>();
  auto& caster = top.Add<GraphicRaycaster>();
  topCanvas.sortOrder = 5;
  UiImage& over = Box("Over", {100, 100}, {0, 0}, &top);
  EXPECT_EQ(TopName(Centre()), "Over");
  // No frame runs between these changes and the raycasts, so each switch must count at the next
  // call. Each one is put back before the next is tried, so that it is tested alone.
  topCanvas.sortOrder = -5;
  EXPECT_EQ(TopName(Centre()), "Under");
  topCanvas.sortOrder = 5;
  over.raycastTarget = false;
  EXPECT_EQ(TopName(Centre()), "Under");
  over.raycastTarget = true;
  auto& group = over.Owner().Add<CanvasGroup>();
  // The box is still drawn, but the hit passes through it to the canvas behind.
  group.blocksRaycasts = false;
  EXPECT_EQ(TopName(Centre()), "Under");
  group.blocksRaycasts = true;
  caster.SetEnabled(false);
  EXPECT_EQ(TopName(Centre()), "Under");
  caster.SetEnabled(true);
  topCanvas.SetEnabled(false);  // a parked canvas neither draws nor takes hits
  EXPECT_EQ(TopName(Centre()), "Under");
  topCanvas.SetEnabled(true);
  // Within a canvas the later sibling is on top.
  Box("Later", {10, 10}, {0, 0}, &top);
  EXPECT_EQ(TopName(Centre()), "Later");
  // The hits come front to back: Later, then Over on the same canvas, then Under on the canvas
  // with the lower order.
  auto all = rt.Service<EventSystem>().RaycastAll(Centre());
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[1].object->Name(), "Over");
  EXPECT_EQ(all[2].object->Name(), "Under");
  // Several positions in one walk find what each finds alone.
  const CanvasSystem& canvases = rt.Service<CanvasSystem>();
  // The second point is inside both large boxes but outside the small one, the third is beyond
  // everything, and the last repeats the first, so results must not be merged or shifted.
  const glm::vec2 points[] = {Centre(), Centre() + glm::vec2(45, 45), Centre() + glm::vec2(300, 0), Centre()};
  auto each = canvases.RaycastAll(points);
  ASSERT_EQ(each.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    auto alone = canvases.RaycastAll(points[i]);
    ASSERT_EQ(each[i].size(), alone.size()) << i;
    for (size_t j = 0; j < alone.size(); ++j) EXPECT_EQ(each[i][j].object, alone[j].object) << i;
  }
  EXPECT_EQ(each[0].size(), 3u);
  EXPECT_EQ(each[2].size(), 0u);
}

TEST_F(EventSystemTest, WorldObjectsTakeTapsThroughTheCameraWithTheLayerMask) {
  SceneObject& cam = SceneObject::Create("Camera");
  auto& camera = cam.Add<Camera>();
  camera.orthographicSize = 150;  // a world unit per pixel on this screen
  cam.GetTransform().SetPosition({0, 0, -50});
  // The objects stand in line with the screen centre, so only depth and layer tell them apart.
  auto world = [&](const char* name, float z, int layer) -> SceneObject& {
    SceneObject& o = SceneObject::Create(name);
    o.GetTransform().SetPosition({0, 0, z});
    o.SetLayer(layer);
    o.Add<SphereCollider>().radius = 10;
    o.Add<EventLog>(&log);
    return o;
  };
  world("Near", 0, 8);
  world("Far", 20, 9);
  auto& events = rt.Service<EventSystem>();
  // One bit per layer: bit 8 lets through Near and leaves out Far behind it.
  events.worldEventMask = 1u << 8;
  Tap(Centre(), 1);
  EXPECT_EQ(log, (Log{"Near:enter", "Near:down", "Near:up", "Near:click", "Near:exit"}));
  log.clear();
  // Near is still in front, but its layer is out of the mask, so the ray goes past it to Far.
  events.worldEventMask = 1u << 9;
  Down(Centre(), 1);
  Move(Centre() + glm::vec2(4, 0), 1);
  Up(Centre() + glm::vec2(4, 0), 1);
  EXPECT_EQ(log, (Log{"Far:enter", "Far:down", "Far:up", "Far:click", "Far:exit"}));
  auto* far = rt.ActiveScene().Find("Far")->Get<EventLog>();
  EXPECT_NEAR(far->lastClick.TravelPixels(), 4, 1e-4);  // what a world handler checks for a tap
  // Four pixels are four units, so the ray meets the sphere of radius 10 four units off its axis:
  // 20 - sqrt(100 - 16) is about 10.83, on the side facing the camera.
  EXPECT_NEAR(far->lastClick.worldPosition.z, 20 - std::sqrt(100.0f - 16), 1e-3);  // on the sphere
  // The interface covers the world.
  log.clear();
  // The panel has no handler of its own, yet it takes the hit and nothing behind it hears of the
  // tap.
  Box("Panel", {50, 50});
  Tap(Centre(), 1);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(events.IsPointerOverInterface(1));
}

TEST_F(EventSystemTest, AnEventTriggerTakesOnlyWhatItListensTo) {
  ScrollRect& list = MakeScrollList("List", *canvasObject, {200, 100}, 0, 0);
  // Three times as tall as the view, so the list can scroll.
  UiImage& row = Box("Row", {100, 300}, {0, 0}, &list.content->Owner());
  auto& trigger = EnsureEventTrigger(row.Owner());
  // Only down and up have listeners. If the trigger also claimed the drag, the list behind it
  // would never move.
  trigger.onPointerDown.AddListener([this](PointerEventData&) { log.push_back("down"); });
  trigger.onPointerUp.AddListener([this](PointerEventData&) { log.push_back("up"); });
  Frame();
  float before = list.content->AnchoredPosition().y;
  Down(Centre(), 1);
  Move(Centre() + glm::vec2(0, 30), 1);
  Up(Centre() + glm::vec2(0, 30), 1);
  EXPECT_EQ(log, (Log{"down", "up"}));
  EXPECT_GT(list.content->AnchoredPosition().y, before + 10);  // the drag went on to the list
}

TEST_F(EventSystemTest, AButtonLiftedOntoAnOverlayKeepsItsPlaceAndTakesTheTaps) {
  SceneObject& cam = SceneObject::Create("Camera");
  auto& camera = cam.Add<Camera>();
  camera.orthographicSize = 40;
  cam.GetTransform().SetEuler({33.5f, -130, 0});
  canvas->planeDistance = 100;
  Button& button = LoggedButton("ButtonMarketing", {100, 50});
  // Remembered before the move, since the button has to go back there at the end.
  SceneObject& home = *button.Owner().Parent();
  // The tutorial's overlay: a curtain over everything, on a canvas nearer the camera.
  SceneObject& theater = SceneObject::Create("Theater");
  auto& overlay = theater.Add<Canvas>();
  overlay.sortOrder = 10;
  overlay.planeDistance = 40;
  theater.Add<GraphicRaycaster>();
  // The curtain is stretched over the whole canvas, so its starting size does not matter, and it
  // takes the hits for what lies behind.
  EnsureRect(Box("Curtain", {10, 10}, {0, 0}, &theater).Owner()).Stretch();
  Frame();
  RectTransform& r = *button.Owner().Get<RectTransform>();
  UiRect before = r.ScreenRect();
  glm::vec2 at = before.Center();
  Tap(at, 1);
  EXPECT_EQ(clicks, 0);  // behind the curtain

  // The overlay's plane is at 40 and the old one at 100, yet the button must keep its place on the
  // screen. As a later sibling of the curtain it now lies on top and takes taps.
  button.Owner().SetParent(&theater, true);
  Frame();
  EXPECT_NEAR(r.ScreenRect().Min().x, before.Min().x, 1e-2);
  EXPECT_NEAR(r.ScreenRect().Max().y, before.Max().y, 1e-2);
  Tap(at, 1);
  EXPECT_EQ(clicks, 1);

  button.Owner().SetParent(&home, true);
  Frame();
  EXPECT_NEAR(r.ScreenRect().Min().x, before.Min().x, 1e-2);
  // Back under its old parent the anchored position must be the one it was made with, so a round
  // trip leaves no drift.
  EXPECT_NEAR(r.AnchoredPosition().x, 100, 1e-2);
  Tap(at, 1);
  // Behind the curtain again, so the count stays at one.
  EXPECT_EQ(clicks, 1);
}
