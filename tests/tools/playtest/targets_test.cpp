#include "playtest/targets.h"

#include <gtest/gtest.h>

#include "engine/scene/camera.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "tools/playtest/session_fixture.h"

using engine::SceneObject;
using playtest::ParseTarget;

namespace {

// Something that takes taps, as a facility or a button would.
class Tappable : public engine::Component, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEventData&) override {}
};

// A world object with a box collider, `depth` units in front of the main camera's centre.
SceneObject& Place(const std::string& name, float depth, glm::vec2 sideways = {0, 0},
                   SceneObject* parent = nullptr, bool collider = true) {
  engine::Camera* camera = engine::Camera::Main();
  auto& t = camera->GetTransform();
  SceneObject& o = SceneObject::Create(name, parent);
  o.GetTransform().SetPosition(t.Position() + t.Forward() * depth + t.Right() * sideways.x +
                               t.Up() * sideways.y);
  if (collider) {
    auto& box = o.Add<engine::BoxCollider>();
    box.size = glm::vec3(4);
    o.Add<Tappable>();
  }
  return o;
}

}  // namespace

TEST(PlaytestTargets, TargetsParseAsPointsOrNamePaths) {
  struct Case {
    const char* text;
    bool ok, isPoint;
    glm::vec2 point;
    std::vector<std::string> names;
  } cases[] = {
      {"10,20", true, true, {10, 20}, {}},
      {"12.5,0", true, true, {12.5f, 0}, {}},
      {"PopupTraining/ButtonX", true, false, {}, {"PopupTraining", "ButtonX"}},
      {"T1", true, false, {}, {"T1"}},
      {"10,", false, false, {}, {}},
      {"x,20", false, false, {}, {}},
      {"A//B", false, false, {}, {}},
      {"/A", false, false, {}, {}},
      {"", false, false, {}, {}},
  };
  for (const Case& c : cases) {
    std::string error;
    auto t = ParseTarget(c.text, error);
    ASSERT_EQ(t.has_value(), c.ok) << c.text << ": " << error;
    if (!t) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    EXPECT_EQ(t->isPoint, c.isPoint) << c.text;
    EXPECT_EQ(t->point, c.point) << c.text;
    EXPECT_EQ(t->names, c.names) << c.text;
  }
}

using PlaytestTargetsOnScreen = testing_support::PlaytestSession;

TEST_F(PlaytestTargetsOnScreen, NamedTargetsMustBeShowingOnScreenAndUncovered) {
  // A new game's tutorial narrows world taps to its own layer; these objects are on the
  // default one, like the park's ground, which is put away here.
  session->Runtime().Service<engine::EventSystem>().worldEventMask = 1u << 0;
  if (SceneObject* ground = session->Runtime().ActiveScene().Find("ColliderCameraHit"))
    ground->SetActive(false);
  SceneObject& gates = SceneObject::Create("Gates");
  SceneObject& row = SceneObject::Create("Row", &gates);
  SceneObject& hiddenGate = Place("Gate1", 50, {0, 0}, &row);
  hiddenGate.SetActive(false);
  Place("Gate1", 50, {10, 0}, &row);  // a second match, showing, to the right of centre
  Place("Far", 50, {400, 0});
  Place("Behind", 80, {-10, 10});
  Place("Wall", 20, {-10, 10});  // nearer the camera, on the same ray
  Place("Marker", 50, {0, -10}, nullptr, false);
  SceneObject& hidden = Place("Hidden", 50, {0, 20});
  hidden.SetActive(false);

  struct Case {
    const char* target;
    const char* error;  // a part of it; null: found
  } cases[] = {
      {"Gates/Gate1", nullptr},
      {"Gate1", nullptr},
      {"Gates/Row/Gate1", nullptr},
      {"Row/Gates/Gate1", "no such object"},
      {"Nothing", "no such object"},
      {"Hidden", "is hidden"},
      {"Far", "is off screen"},
      {"Behind", "is covered by Wall"},
      {"Wall", nullptr},
      {"Marker", "does not take pointer events"},
      {"10,10", nullptr},
      {"540,10", "outside the screen"},
      {"-1,10", "outside the screen"},
  };
  for (const Case& c : cases) {
    std::string error;
    auto target = ParseTarget(c.target, error);
    ASSERT_TRUE(target) << error;
    auto where = playtest::Locate(session->Runtime(), *target, error);
    if (!c.error) {
      EXPECT_TRUE(where) << c.target << ": " << error;
    } else {
      EXPECT_FALSE(where) << c.target;
      EXPECT_NE(error.find(c.error), std::string::npos) << c.target << ": " << error;
    }
  }

  // The showing Gate1 is found, at its place right of the centre.
  std::string error;
  auto where = playtest::Locate(session->Runtime(), *ParseTarget("Gate1", error), error);
  ASSERT_TRUE(where);
  EXPECT_EQ(where->object->ActiveInHierarchy(), true);
  EXPECT_GT(where->screen.x, session->ScreenWidth() / 2.0f);
  EXPECT_NEAR(where->screen.y, session->ScreenHeight() / 2.0f, 0.5f);
}
