#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_builders.h"
#include "ui_fixture.h"

using namespace engine;
using engine::testing::UiTest;

TEST_F(UiTest, ADisabledButtonTakesNoClickAndTurnsGrey) {
  ChunkyButton b = MakeChunkyButton("ButtonBuy", *canvasObject, {160, 80}, ColorFromHex(0x56C15B));
  int clicks = 0;
  b.button->onClick.AddListener([&] { ++clicks; });
  Tap(Centre());
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(b.face->Grey());

  b.button->SetInteractable(false);
  Tap(Centre());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(b.face->Grey());
  EXPECT_TRUE(b.lip->Grey());

  // A canvas group above switches it off the same way, and back.
  b.button->SetInteractable(true);
  auto& group = canvasObject->Add<CanvasGroup>();
  group.interactable = false;
  Frame();
  Tap(Centre());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(b.face->Grey());
  group.interactable = true;
  Frame();
  EXPECT_FALSE(b.face->Grey());
}

TEST_F(UiTest, APressedButtonSinksItsFaceWithoutMovingIt) {
  ChunkyButton b = MakeChunkyButton("ButtonBuy", *canvasObject, {160, 80}, ColorFromHex(0x56C15B), 28, 10);
  glm::vec2 resting = b.face->Rect().AnchoredPosition();
  UiRect up = b.face->Rect().ScreenRect();
  Down(Centre(), 1);
  UiRect down = b.face->Rect().ScreenRect();
  EXPECT_LT(down.Max().y, up.Max().y - 5);                // drawn lower
  EXPECT_EQ(b.face->Rect().AnchoredPosition(), resting);  // but not moved
  Up(Centre(), 1);
  EXPECT_EQ(b.face->Rect().ScreenRect(), up);
}

TEST_F(UiTest, TogglesInAGroupAreExclusive) {
  SceneObject& groupObject = Rect("Group", {300, 60}).Owner();
  auto& group = groupObject.Add<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    UiImage& box = Box("Toggle" + std::to_string(i), {60, 60}, {float(i - 1) * 100, 0}, &groupObject);
    auto& t = box.Owner().Add<Toggle>();
    t.onValueChanged.AddListener(
        [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    t.SetGroup(&group);
    toggles.push_back(&t);
  }
  toggles[0]->SetIsOn(true);
  changes.clear();
  Tap(Centre() + glm::vec2(0, 0));  // the middle one
  EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
  EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{toggles[1]});
  changes.clear();
  Tap(Centre());  // the one that is on stays on
  EXPECT_TRUE(toggles[1]->IsOn());
  EXPECT_TRUE(changes.empty());
  group.allowSwitchOff = true;
  Tap(Centre());
  EXPECT_FALSE(group.AnyTogglesOn());
  EXPECT_EQ(changes, (std::vector<std::string>{"1-"}));
}

// Builders add the toggle first and hand it its check mark afterwards: the mark must still
// follow the state from the first frame on.
TEST_F(UiTest, AToggleShowsItsCheckMarkOnlyWhileOnWhenGivenItAfterBeingAdded) {
  std::vector<Graphic*> marks;
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 2; ++i) {
    UiImage& box = Box("Toggle" + std::to_string(i), {60, 60}, {float(i) * 100 - 50, 0});
    auto& t = box.Owner().Add<Toggle>();
    UiImage& mark = Box("Mark", {40, 40}, {0, 0}, &box.Owner());
    t.graphic = &mark;
    marks.push_back(&mark);
    toggles.push_back(&t);
  }
  toggles[1]->SetIsOnWithoutNotify(true);
  Frame();
  EXPECT_FALSE(marks[0]->Enabled());
  EXPECT_TRUE(marks[1]->Enabled());
  Tap(Centre() + glm::vec2(-50, 0));
  EXPECT_TRUE(marks[0]->Enabled());
}

TEST_F(UiTest, ASliderFollowsADragAlongItsTrack) {
  Slider& s = MakeSlider("Slider", *canvasObject, {240, 40}, ColorFromHex(0x56C15B), ColorFromHex(0xDDDDDD),
                         glm::vec4(1));
  std::vector<float> values;
  s.onValueChanged.AddListener([&](float v) { values.push_back(v); });
  // The handle travels 200 units: from x = 100 to 300 on screen. A press beside the handle
  // jumps there; a press on the handle keeps its grip.
  Down({130, 150}, 1);
  EXPECT_NEAR(s.Value(), 0.15f, 1e-4);
  Move({180, 160}, 1);
  Move({250, 140}, 1);
  EXPECT_NEAR(s.Value(), 0.75f, 1e-4);
  Move({400, 150}, 1);
  Up({400, 150}, 1);
  EXPECT_FLOAT_EQ(s.Value(), 1);
  EXPECT_EQ(values, (std::vector<float>{0.15f, 0.4f, 0.75f, 1}));
  // The handle sits at the value, and taken 5 left of its centre it keeps that grip.
  EXPECT_NEAR(s.handleRect->ScreenRect().Center().x, 300, 1e-3);
  Down({295, 150}, 1);
  EXPECT_FLOAT_EQ(s.Value(), 1);
  Move({245, 150}, 1);
  EXPECT_NEAR(s.Value(), 0.75f, 1e-4);
  Up({245, 150}, 1);

  s.wholeNumbers = true;
  s.SetRange(0, 10);
  Down({163, 150}, 1);  // 31.5 % of the way
  EXPECT_FLOAT_EQ(s.Value(), 3);
  Up({163, 150}, 1);
  s.SetInteractable(false);
  Tap({290, 150}, 1);
  EXPECT_FLOAT_EQ(s.Value(), 3);
}
