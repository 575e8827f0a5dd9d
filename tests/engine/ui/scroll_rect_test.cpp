#include <gtest/gtest.h>

#include "engine/ui/scroll_rect.h"
#include "engine/ui/widget_builders.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

// A 200 x 200 list of ten 60-unit rows (600 tall): it can scroll 400.
class ScrollRectTest : public engine::testing::UiTest {
 protected:
  ScrollRectTest() : list(MakeScrollList("List", *canvasObject, {200, 200}, 0, 0)) {
    for (int i = 0; i < 10; ++i) Box("Row" + std::to_string(i), {180, 60}, {0, 0}, &list.content->Owner());
    Frame();
  }
  float Y() const { return list.content->AnchoredPosition().y; }
  // A drag of dy over the given frames, then a release.
  void Fling(float dy, int frames) {
    Down(Centre(), 1);
    for (int i = 1; i <= frames; ++i) Move(Centre() + glm::vec2(0, dy * float(i) / float(frames)), 1);
    Up(Centre() + glm::vec2(0, dy), 1);
  }
  ScrollRect& list;
};

}  // namespace

TEST_F(ScrollRectTest, AFlingGlidesOnSlowingDownAndStops) {
  Fling(90, 6);
  float released = Y();
  float speed = list.Velocity().y;
  EXPECT_GT(speed, 300);
  std::vector<float> steps;
  float last = Y();
  for (int i = 0; i < 240 && list.Velocity().y != 0; ++i) {
    Frame();
    steps.push_back(Y() - last);
    last = Y();
  }
  EXPECT_EQ(list.Velocity().y, 0);  // came to rest within four seconds
  ASSERT_GT(steps.size(), 10u);
  for (size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i], steps[i - 1] + 1e-4) << "frame " << i;
  EXPECT_GT(Y(), released + 50);
  EXPECT_LE(Y(), 400 + 1e-3);
}

TEST_F(ScrollRectTest, EdgesStretchAndSpringBackOrStopHard) {
  struct Case {
    ScrollRect::Movement movement;
    float maxPastEdge;  // while dragged 100 past the top
  };
  for (Case c : {Case{ScrollRect::Movement::Elastic, 60}, Case{ScrollRect::Movement::Clamped, 0}}) {
    list.movementType = c.movement;
    list.SetVerticalNormalizedPosition(1);  // at the top: y = 0
    Frame();
    Down(Centre(), 1);
    Move(Centre() + glm::vec2(0, -50), 1);
    Move(Centre() + glm::vec2(0, -100), 1);
    float past = -Y();
    EXPECT_GE(past, 0);
    EXPECT_LE(past, c.maxPastEdge);  // rubber: less than the finger's 100
    if (c.movement == ScrollRect::Movement::Elastic) {
      EXPECT_GT(past, 10);
    }
    Up(Centre() + glm::vec2(0, -100), 1);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(Y(), 0, 0.5f);
  }
}

TEST_F(ScrollRectTest, WheelAndNormalizedPosition) {
  list.SetVerticalNormalizedPosition(0);  // the bottom: content moved up by 400
  EXPECT_NEAR(Y(), 400, 1e-3);
  EXPECT_NEAR(list.VerticalNormalizedPosition(), 0, 1e-5);
  list.SetVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(Y(), 300, 1e-3);
  // The wheel scrolls the list under the mouse; wheel up shows what is above.
  Move(Centre(), 0);
  rt.Service<Input>().PushWheel(1);
  Frame();
  EXPECT_NEAR(Y(), 300 - list.scrollSensitivity, 1e-3);
  Move({5, 5}, 0);  // not over the list
  rt.Service<Input>().PushWheel(1);
  Frame();
  EXPECT_NEAR(Y(), 300 - list.scrollSensitivity, 1e-3);
}
