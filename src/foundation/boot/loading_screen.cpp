/*
 * Keeps two pieces of state behind the screen, a progress target and an optional problem, and
 * turns them into widgets. ShowProgress only stores the target, and Update moves the drawn bar
 * towards it every frame. ShowProblem and ClearProblem swap the bar for the problem card and back,
 * and a click hands control to the stored callback. Each widget pointer may be null and is tested
 * before use.
 */
#include "foundation/boot/loading_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/boot/pre_load_system.h"

namespace dogpark {
namespace {
// Share of the remaining gap closed per second: a frame of 0.016 s closes 6.4% of it, and one of
// 0.25 s or more closes it whole.
constexpr float BarCatchUpPerSecond = 4;
constexpr glm::vec4 Ink{0x3D / 255.0f, 0x34 / 255.0f, 0x50 / 255.0f, 1};
}  // namespace

void LoadingScreen::ShowProgress(float done) { target_ = std::clamp(done, 0.0f, 1.0f); }

void LoadingScreen::ShowProblem(const std::string& message, std::function<void()> onTap) {
  hasProblem_ = true;
  problem_ = message;
  onTap_ = std::move(onTap);
  if (TextStatus) {
    TextStatus->text = message;
    TextStatus->color = Ink;
  }
  if (ImageProblem) ImageProblem->Owner().SetActive(true);
  if (ObjectProgress) ObjectProgress->SetActive(false);
}

void LoadingScreen::ClearProblem() {
  hasProblem_ = false;
  problem_.clear();
  onTap_ = nullptr;
  if (TextStatus) TextStatus->text = "";
  if (ImageProblem) ImageProblem->Owner().SetActive(false);
  if (ObjectProgress) ObjectProgress->SetActive(true);
}

void LoadingScreen::OnPointerClick(engine::PointerEventData&) {
  if (!onTap_) return;
  // The callback leaves the member before it runs, so it fires once and may itself call
  // ShowProblem or ClearProblem without destroying the function being executed.
  auto tap = std::move(onTap_);
  onTap_ = nullptr;
  tap();
}

void LoadingScreen::Update() {
  const engine::FrameTime& t = engine::Runtime::Current().Time();
  shown_ += (target_ - shown_) * std::min(1.0f, BarCatchUpPerSecond * t.unscaledDeltaTime);
  if (ImageProgress) ImageProgress->fillAmount = shown_;
  if (TextStatus && !hasProblem_) {
    // A gentle pulse says that the game is busy, not frozen.
    float a = 0.65f + 0.35f * std::sin(float(t.realTime) * 3.0f);
    TextStatus->color = {Ink.r, Ink.g, Ink.b, a};
  }
}

}  // namespace dogpark
