#include "playtest/tutorial_play.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "meta/tutorial/finger.h"
#include "meta/tutorial/theater/tutorial_theater.h"
#include "meta/tutorial/tutorial_actions.h"
#include "meta/tutorial/tutorial_system.h"
#include "playtest/session.h"

namespace playtest {
namespace {

constexpr int MousePointer = 0;
// A player lets a line type itself out and reads it before tapping on: a moment, and then
// about 160 words a minute: 15 letters a second, where a Chinese or Japanese character,
// read at about five a second, counts as three letters. The hand they glance at before
// following it.
constexpr double ReadSeconds = 1.0;
constexpr double ReadLettersPerSecond = 15.0;
constexpr double LettersPerWideCharacter = 3.0;
constexpr double LookSeconds = 0.5;
constexpr double PollSeconds = 0.25;
// How long nothing may be current before the tutorial counts as over, and how long one
// step may wait with nothing to tap before the player counts as stranded.
constexpr double SettleSeconds = 3.0;
constexpr double StrandedSeconds = 90.0;

std::optional<glm::vec2> HandTip() {
  dogpark::Finger* hand = dogpark::TutorialActions::Instance().FingerOrNull();
  return hand ? hand->TipOnScreen() : std::nullopt;
}

struct Line {
  glm::vec2 at;
  std::string text;
};

// A line of the dialogue on the overlay, if one shows, and where to tap it.
std::optional<Line> DialogueLine(engine::Runtime& rt) {
  dogpark::TutorialActions& actions = dogpark::TutorialActions::Instance();
  engine::SceneObject* overlay = actions.TheaterOrNull();
  if (!overlay || !overlay->ActiveInHierarchy()) return std::nullopt;
  engine::SceneObject* lifted = actions.TransformOld();
  for (const engine::UiVisible& v : rt.Service<engine::CanvasSystem>().VisibleGraphics()) {
    auto* text = dynamic_cast<engine::Text*>(v.graphic);
    if (!text || text->text.empty() || v.alpha <= 0) continue;
    const engine::SceneObject& owner = text->Owner();
    if (!owner.IsChildOf(overlay)) continue;
    if (lifted && (&owner == lifted || owner.IsChildOf(lifted))) continue;
    return Line{v.screenRect.Center(), text->text};
  }
  return std::nullopt;
}

// The line has been typed out: its arrow invites the tap.
bool LineTyped() {
  engine::SceneObject* overlay = dogpark::TutorialActions::Instance().TheaterOrNull();
  auto* theater = overlay ? overlay->Get<dogpark::TutorialTheater>() : nullptr;
  return !theater || !theater->ObjectArrow || theater->ObjectArrow->ActiveInHierarchy();
}

double ReadingSeconds(const std::string& text) {
  double letters = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;  // inside a character
    letters += c >= 0xE0 ? LettersPerWideCharacter : 1.0;
  }
  return ReadSeconds + letters / ReadLettersPerSecond;
}

void TapAt(Session& s, glm::vec2 at) {
  s.Down(MousePointer, at);
  s.Step();
  s.Up(MousePointer, at);
  s.Step();
}

}  // namespace

bool PlayTutorial(Session& s, nlohmann::ordered_json& out, const std::string& stopAt) {
  dogpark::TutorialSystem& tutorial = dogpark::TutorialSystem::Instance();
  std::vector<std::string> steps;
  int taps = 0;
  int64_t frames = 0, idleFrames = 0, stepFrames = 0;
  const int settle = Session::FramesOf(SettleSeconds), stranded = Session::FramesOf(StrandedSeconds);
  auto pass = [&](double seconds) {
    int n = Session::FramesOf(seconds);
    s.Step(n);
    frames += n;
    stepFrames += n;
    return n;
  };
  std::string error;
  for (;;) {
    if (tutorial.IsTeaching()) {
      const std::string& step = tutorial.CurrStep().Step;
      if (steps.empty() || steps.back() != step) {
        steps.push_back(step);
        stepFrames = 0;
      }
      if (step == stopAt) break;
      idleFrames = 0;
    } else if (idleFrames >= settle) {
      break;
    }
    if (auto tip = HandTip()) {
      pass(LookSeconds);
      if ((tip = HandTip())) {
        TapAt(s, *tip);
        frames += 2;
        ++taps;
        // A tap that changes nothing is not tried again at once.
        pass(LookSeconds);
      }
    } else if (auto line = DialogueLine(s.Runtime())) {
      if (LineTyped()) {
        pass(ReadingSeconds(line->text));
        TapAt(s, line->at);
        frames += 2;
        ++taps;
      } else {
        pass(PollSeconds);
      }
    } else {
      int n = pass(PollSeconds);
      if (!tutorial.IsTeaching()) idleFrames += n;
    }
    if (tutorial.IsTeaching() && stepFrames >= stranded) {
      error = "the step " + tutorial.CurrStep().Step + " waited " + std::to_string(int(StrandedSeconds)) +
              " s with nothing to tap";
      out["stuck"] = tutorial.CurrStep().Step;
      break;
    }
  }
  out["seconds"] = double(frames) / Session::StepsPerSecond;
  out["taps"] = taps;
  out["steps"] = steps;
  out["done"] = !tutorial.IsTeaching();
  out["featureTip"] = static_cast<int>(tutorial.FeatureTip());
  if (!error.empty()) out["error"] = error;
  return error.empty();
}

}  // namespace playtest
