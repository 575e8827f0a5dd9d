#pragma once
// A runtime with the engine installed, a screen, and one root canvas, plus pointer calls
// that go through the real input path (Input, then a frame).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::testing {

class UiTest : public ::testing::Test {
 public:
  explicit UiTest(glm::ivec2 screen = {400, 300}) {
    InstallEngine(rt);
    ScreenInfo info;
    info.width = screen.x;
    info.height = screen.y;
    info.safeArea = {0, 0, float(screen.x), float(screen.y)};
    rt.Service<Screen>().Set(info);
    canvasObject = &SceneObject::Create("Canvas");
    canvas = &canvasObject->Add<Canvas>();
    canvasObject->Add<GraphicRaycaster>();
  }

  // A rectangle under parent (the canvas when null) with a centred anchor.
  RectTransform& Rect(const std::string& name, glm::vec2 size, glm::vec2 at = {0, 0},
                      SceneObject* parent = nullptr) {
    SceneObject& o = SceneObject::Create(name, parent ? parent : canvasObject);
    auto& r = o.Add<RectTransform>();
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(at);
    return r;
  }
  // A rectangle with an image, which takes hits.
  UiImage& Box(const std::string& name, glm::vec2 size, glm::vec2 at = {0, 0},
               SceneObject* parent = nullptr) {
    return Rect(name, size, at, parent).Owner().Add<UiImage>();
  }

  void Frame() { rt.Step(1.0f / 60); }
  void Push(PointerAction action, glm::vec2 at, int id = 0) { rt.Service<Input>().Push({id, action, at}); }
  void Down(glm::vec2 at, int id = 0) { Push(PointerAction::Down, at, id), Frame(); }
  void Move(glm::vec2 at, int id = 0) { Push(PointerAction::Move, at, id), Frame(); }
  void Up(glm::vec2 at, int id = 0) { Push(PointerAction::Up, at, id), Frame(); }
  void Tap(glm::vec2 at, int id = 0) { Down(at, id), Up(at, id); }
  // Screen centre of the canvas (the canvas's origin).
  glm::vec2 Centre() const { return {200, 150}; }

  Runtime rt;
  SceneObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

// Records the pointer events an object receives, as "Name:kind".
class EventLog : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerClickHandler {
 public:
  explicit EventLog(std::vector<std::string>* log) : log_(log) {}
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerEnter(PointerEventData&) override { Add("enter"); }
  void OnPointerExit(PointerEventData&) override { Add("exit"); }
  void OnPointerClick(PointerEventData& e) override {
    Add("click");
    lastClick = e;
  }
  PointerEventData lastClick;

 private:
  void Add(const char* kind) { log_->push_back(Name() + ":" + kind); }
  std::vector<std::string>* log_;
};

}  // namespace engine::testing
