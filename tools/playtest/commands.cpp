/*
 * Turns a line of text into a named command, runs it against a live session and answers with one
 * line of JSON. ParseCommandLine splits the line; the public Execute starts the answer and passes
 * it to the inner Execute, which finds the handler by name in a table. Handlers check their
 * arguments, feed input to the session and step frames so that the game reacts, then add what they
 * found to the answer. A handler reports failure by throwing Refusal, which the public Execute
 * turns into an error answer. The session carries the game's state from one command to the next.
 */
#include "playtest/commands.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/graphics/graphics.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "park/dog/dog_manager.h"
#include "playtest/autoplay.h"
#include "playtest/monkey.h"
#include "playtest/report.h"
#include "playtest/session.h"
#include "playtest/targets.h"
#include "playtest/tutorial_play.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

// A command's failure: becomes {"ok":false,"error":...}.
struct Refusal {
  std::string error;
};

constexpr int TapFrames = 1;    // a press lasts one frame before the release
constexpr int DragFrames = 20;  // a third of a second
constexpr int PinchFrames = 20;
constexpr int FocusDrags = 12;  // the park is at most a few screens across
// The two fingers of a pinch need ids of their own, so that the session can move and release each
// without touching the other or the mouse.
constexpr int MousePointer = 0;
constexpr int FirstFinger = 1, SecondFinger = 2;

// The whole text has to be consumed, so "5s" is refused, as is "+5", since from_chars takes no
// leading plus. It does accept "inf" and "nan", which the isfinite test turns away before they
// reach a frame count.
double Number(const std::string& name, const std::string& text) {
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
    throw Refusal{name + " must be a number, not \"" + text + "\""};
  return v;
}

void Expect(const Command& c, size_t count, const char* usage) {
  if (c.args.size() != count) throw Refusal{std::string("usage: ") + usage};
}

// Answers give whole pixels counted from the top left, while the session's input works in engine
// coordinates; the flip needs the screen height.
Json At(Session& s, glm::vec2 engine) {
  glm::vec2 p = ToTopLeft(engine, s.ScreenHeight());
  return Json::array({std::lround(p.x), std::lround(p.y)});
}

// The call inside is qualified because this helper hides the namespace's own Locate. A target that
// cannot be parsed and one that cannot be found both end in a Refusal with the text left in
// `error`.
glm::vec2 Locate(Session& s, const std::string& text) {
  std::string error;
  auto target = ParseTarget(text, error);
  std::optional<Located> where;
  if (target) where = playtest::Locate(s.Runtime(), *target, error);
  if (!where) throw Refusal{error};
  return where->screen;
}

glm::vec2 Centre(Session& s) { return {s.ScreenWidth() * 0.5f, s.ScreenHeight() * 0.5f}; }

// Takes a copy, so sorting leaves the caller's samples in order. An even count yields the upper
// middle value: 1, 2, 3, 4 gives 3. No samples give zero.
template <typename T>
T Median(std::vector<T> v) {
  if (v.empty()) return T{};
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

using Handler = std::function<void(Session&, const Command&, Json&)>;

void Wait(Session& s, const Command& c, Json&) {
  Expect(c, 1, "wait SECONDS");
  double seconds = Number("SECONDS", c.args[0]);
  if (seconds < 0) throw Refusal{"SECONDS cannot be negative"};
  s.Step(Session::FramesOf(seconds));
}

// The point is found once, before the press, so the release lands on the same spot even if the
// target moves meanwhile. The last step lets the game handle the release before the answer goes
// out.
void Tap(Session& s, const Command& c, Json& out) {
  Expect(c, 1, "tap TARGET");
  glm::vec2 at = Locate(s, c.args[0]);
  s.Down(MousePointer, at);
  s.Step(TapFrames);
  s.Up(MousePointer, at);
  s.Step();
  out["at"] = At(s, at);
}

void Hold(Session& s, const Command& c, Json& out) {
  Expect(c, 2, "hold TARGET SECONDS");
  double seconds = Number("SECONDS", c.args[1]);
  if (seconds < 0) throw Refusal{"SECONDS cannot be negative"};
  glm::vec2 at = Locate(s, c.args[0]);
  s.Down(MousePointer, at);
  // At least one frame passes between press and release, so "hold X 0" still presses like a tap.
  s.Step(std::max(1, Session::FramesOf(seconds)));
  s.Up(MousePointer, at);
  s.Step();
  out["at"] = At(s, at);
}

void Drag(Session& s, const Command& c, Json& out) {
  Expect(c, 2, "drag X,Y X,Y");
  // Both ends are located before the press; what the drag itself moves does not shift its end.
  glm::vec2 from = Locate(s, c.args[0]), to = Locate(s, c.args[1]);
  s.Down(MousePointer, from);
  s.Step();
  // Counting from 1 to DragFrames makes the last move land on `to` before the release there. A
  // drag of 200 pixels moves 10 a frame.
  for (int i = 1; i <= DragFrames; ++i) {
    s.Move(MousePointer, from + (to - from) * (float(i) / DragFrames));
    s.Step();
  }
  s.Up(MousePointer, to);
  s.Step();
  out["from"] = At(s, from);
  out["to"] = At(s, to);
}

void Wheel(Session& s, const Command& c, Json&) {
  Expect(c, 1, "wheel STEPS");
  // A wheel turns notch by notch, one a frame, as a real one reports it.
  double steps = Number("STEPS", c.args[0]);
  double sign = steps < 0 ? -1 : 1;
  // The last notch may be a fraction: -2.5 sends -1, -1 and -0.5 on three frames. Zero sends
  // nothing and just steps once.
  for (double left = std::abs(steps); left > 0; left -= 1) {
    s.Wheel(float(sign * std::min(left, 1.0)), Centre(s));
    s.Step();
  }
  s.Step();
}

void Pinch(Session& s, const Command& c, Json&) {
  Expect(c, 1, "pinch RATIO");
  double ratio = Number("RATIO", c.args[0]);
  if (ratio <= 0) throw Refusal{"RATIO must be above 0"};
  glm::vec2 centre = Centre(s);
  // Fingers start a fifth of the short side from the centre, along x; ending inside the
  // screen keeps both on it.
  float start = 0.2f * float(std::min(s.ScreenWidth(), s.ScreenHeight()));
  // On a 1000 by 600 screen the fingers start 120 from the centre. Ratio 2 ends at 240, but ratio
  // 10 would need 1200 and is cut to 490, so the spread actually made is about 4.
  float end = std::min(start * float(ratio), 0.49f * float(s.ScreenWidth()));
  auto place = [&](float half) {
    return std::pair{centre - glm::vec2(half, 0), centre + glm::vec2(half, 0)};
  };
  auto [a0, b0] = place(start);
  s.Down(FirstFinger, a0);
  s.Down(SecondFinger, b0);
  s.Step();
  for (int i = 1; i <= PinchFrames; ++i) {
    auto [a, b] = place(start + (end - start) * (float(i) / PinchFrames));
    s.Move(FirstFinger, a);
    s.Move(SecondFinger, b);
    s.Step();
  }
  auto [a1, b1] = place(end);
  s.Up(FirstFinger, a1);
  s.Up(SecondFinger, b1);
  s.Step();
}

void Back(Session& s, const Command& c, Json&) {
  Expect(c, 0, "back");
  s.Back();
  s.Step();
}

// One drag of the pointer from `from` by `by`, through the real pointer path, then a pause
// for the park's glide to settle.
void DragBy(Session& s, glm::vec2 from, glm::vec2 by) {
  s.Down(MousePointer, from);
  s.Step();
  for (int i = 1; i <= DragFrames; ++i) {
    s.Move(MousePointer, from + by * (float(i) / DragFrames));
    s.Step();
  }
  s.Up(MousePointer, from + by);
  s.Step(Session::FramesOf(0.5));
}

// The first object of the target that is showing, and the scroll view it lies in, if any.
engine::SceneObject* FirstShowing(Session& s, const Target& target, engine::ScrollRect*& list) {
  list = nullptr;
  for (engine::SceneObject* object : FindByNames(s.Runtime(), target.names)) {
    if (!object->ActiveInHierarchy()) continue;
    // The search begins at the parent and stops at the nearest scroll view, so a target that is
    // itself a scroll view is not taken as its own list.
    for (engine::SceneObject* up = object->Parent(); up && !list; up = up->Parent())
      list = up->Get<engine::ScrollRect>();
    return object;
  }
  return nullptr;
}

void Focus(Session& s, const Command& c, Json& out) {
  Expect(c, 1, "focus TARGET");
  std::string error;
  auto target = ParseTarget(c.args[0], error);
  if (!target) throw Refusal{error};
  // Each round looks first and drags after, so a target already in view answers with 0 drags, and
  // the twelfth drag is still followed by a last look before giving up.
  for (int drag = 0;; ++drag) {
    auto where = playtest::Locate(s.Runtime(), *target, error);
    if (where) {
      out["at"] = At(s, where->screen);
      out["drags"] = drag;
      return;
    }
    // Only a target that lies off screen, or off its list's view, is brought in by dragging.
    if (target->isPoint || error.find("off screen") == std::string::npos || drag == FocusDrags) break;
    engine::ScrollRect* list = nullptr;
    engine::SceneObject* object = FirstShowing(s, *target, list);
    std::optional<glm::vec2> at = object ? ScreenPositionOf(*object) : std::nullopt;
    if (!at) break;
    // Drag from the middle of the park, or of the list, towards the middle, at most a third
    // of the way across at a time, so that the pointer stays where it started.
    glm::vec2 centre = Centre(s), reach = centre * (2.0f / 3.0f);
    if (list) {
      engine::UiRect view = list->Owner().Get<engine::RectTransform>()->ScreenRect();
      centre = view.Center();
      reach = view.size / 3.0f;
    }
    // The park or list follows the pointer, so the drag goes from the target towards the centre.
    // With a centre at x 500 and a reach of 333, a target at 1400 asks for -900 and gets -333;
    // starting half of that on the other side, the pointer runs from about 667 to 333.
    glm::vec2 by = glm::clamp(centre - *at, -reach, reach);
    DragBy(s, centre - by * 0.5f, by);
  }
  throw Refusal{error + (error.find("off screen") == std::string::npos
                             ? ""
                             : "; dragging does not bring it into view")};
}

// Unlike the waiting commands, a negative number is let through, which is how the clock is moved
// back.
void Away(Session& s, const Command& c, Json&) {
  Expect(c, 1, "away MINUTES");
  s.Away(Number("MINUTES", c.args[0]));
}

void Shot(Session& s, const Command& c, Json& out) {
  Expect(c, 1, "shot FILE");
  std::string error;
  int width = 0, height = 0;
  if (!s.Shot(c.args[0], error, width, height)) throw Refusal{error};
  out["file"] = c.args[0];
  out["size"] = Json::array({width, height});
}

void State(Session& s, const Command& c, Json& out) {
  Expect(c, 0, "state");
  ReportState(s, out);
}

void Bench(Session& s, const Command& c, Json& out) {
  Expect(c, 1, "bench SECONDS");
  double seconds = Number("SECONDS", c.args[0]);
  if (seconds <= 0) throw Refusal{"SECONDS must be above 0"};
  using Clock = std::chrono::steady_clock;
  // A third of the frames are stepped back to back without drawing, as the park runs when
  // nothing is shown; the rest alternate: a frame drawn to completion, then a step without
  // drawing, which pays for the caches that drawing in software leaves cold.
  int frames = std::max(3, Session::FramesOf(seconds));
  // Three frames are the least that give each of the three timings a sample: one undrawn, one
  // drawn, one step after it. With 60 frames each gets 20.
  int undrawn = frames / 3;
  std::vector<double> stepMicros, stepAfterDrawMicros, frameMillis;
  std::vector<int> drawCalls, triangles, shadowTriangles, dogs;
  auto& graphics = s.Runtime().Service<engine::Graphics>();
  for (int i = 0; i < frames; ++i) {
    bool draw = i >= undrawn && (i - undrawn) % 2 == 0;
    auto t0 = Clock::now();
    s.Step(1, draw);
    // The wait belongs inside the timed span; without it the time would cover handing the work to
    // the GPU but not its completion.
    if (draw) s.Platform().WaitForGpu();
    double elapsed = std::chrono::duration<double>(Clock::now() - t0).count();
    if (draw) {
      frameMillis.push_back(elapsed * 1e3);
      drawCalls.push_back(graphics.LastStats().drawCalls);
      triangles.push_back(graphics.LastStats().triangles);
      shadowTriangles.push_back(graphics.LastStats().shadowTriangles);
    } else {
      (i < undrawn ? stepMicros : stepAfterDrawMicros).push_back(elapsed * 1e6);
    }
    dogs.push_back(int(dogpark::DogManager::Instance().Dogs.size()));
  }
  out["stepMicros"] = std::round(Median(stepMicros) * 10) / 10;
  out["stepAfterDrawMicros"] = std::round(Median(stepAfterDrawMicros) * 10) / 10;
  out["frameMillis"] = std::round(Median(frameMillis) * 100) / 100;
  out["drawCalls"] = Median(drawCalls);
  out["triangles"] = Median(triangles);
  out["shadowTriangles"] = Median(shadowTriangles);
  out["dogs"] = Median(dogs);
}

void Crowd(Session& s, const Command& c, Json&) {
  Expect(c, 1, "crowd TIMES");
  double times = Number("TIMES", c.args[0]);
  if (times < 1 || times != std::floor(times)) throw Refusal{"TIMES must be a whole number from 1"};
  s.SetArrivalTimes(int(times));
}

// Declared ahead because Timed runs another command through it, while the handler table it reads
// contains Timed.
void Execute(Session& s, const Command& c, Json& out);

void Timed(Session& s, const Command& c, Json& out) {
  if (c.args.empty()) throw Refusal{"usage: timed COMMAND [ARGUMENTS]"};
  Command inner{c.args[0], {c.args.begin() + 1, c.args.end()}};
  // A nested run would switch drawing off and take the longest frame before the outer one had
  // finished measuring.
  if (inner.name == "timed") throw Refusal{"timed cannot time itself"};
  using Clock = std::chrono::steady_clock;
  s.SetDrawEveryFrame(true);
  // The result is dropped on purpose: reading it here keeps frames from before the command out of
  // the figure taken at the end.
  s.TakeLongestFrame();
  auto t0 = Clock::now();
  try {
    Execute(s, inner, out);
  } catch (...) {
    // Drawing has to be switched back on the failing path too, or later commands would go on
    // drawing each frame. The exception then travels on, so a failed command gets no timings.
    s.SetDrawEveryFrame(false);
    throw;
  }
  s.SetDrawEveryFrame(false);
  // Seconds times 1e5, rounded, over 100 gives milliseconds with two decimals: 0.0123456 becomes
  // 12.35.
  out["millis"] = std::round(std::chrono::duration<double>(Clock::now() - t0).count() * 1e5) / 100;
  out["longestFrameMillis"] = std::round(s.TakeLongestFrame() * 1e5) / 100;
}

void Tutorial(Session& s, const Command& c, Json& out) {
  if (c.args.size() > 1) throw Refusal{"usage: tutorial [STEP]"};
  // Played into a separate object: on failure just its error is passed on, on success its entries
  // are copied into the answer.
  Json played;
  if (!PlayTutorial(s, played, c.args.empty() ? "" : c.args[0]))
    throw Refusal{played.value("error", std::string("the tutorial did not end"))};
  for (auto& [key, value] : played.items()) out[key] = value;
}

void AutoplayCommand(Session& s, const Command& c, Json& out) {
  if (c.args.size() != 1 && c.args.size() != 2) throw Refusal{"usage: autoplay MINUTES [UNTIL]"};
  double minutes = Number("MINUTES", c.args[0]);
  if (minutes <= 0) throw Refusal{"MINUTES must be above 0"};
  Json played;
  bool ok = Autoplay(s, minutes, played, c.args.size() == 2 ? c.args[1] : std::string());
  // Copied before the check, so minutes, taps and the rest survive in the answer even when the run
  // is refused.
  for (auto& [key, value] : played.items()) out[key] = value;
  if (!ok) throw Refusal{played.value("error", std::string("autoplay stopped"))};
}

void MonkeyCommand(Session& s, const Command& c, Json& out) {
  Expect(c, 1, "monkey ACTIONS");
  double actions = Number("ACTIONS", c.args[0]);
  if (actions < 1 || actions != std::floor(actions)) throw Refusal{"ACTIONS must be a whole number above 0"};
  bool ok = Monkey(s, int(actions), out);
  // Relies on Monkey having put at least one text into "failures" whenever it returns false; the
  // first becomes the error.
  if (!ok) throw Refusal{out["failures"][0].get<std::string>()};
}

// Built on first use and shared from then on. A new command needs its entry here, and names match
// exactly, case included.
const std::map<std::string, Handler>& Handlers() {
  static const std::map<std::string, Handler> handlers{
      {"wait", Wait},
      {"tap", Tap},
      {"hold", Hold},
      {"drag", Drag},
      {"wheel", Wheel},
      {"pinch", Pinch},
      {"back", Back},
      {"focus", Focus},
      {"away", Away},
      {"shot", Shot},
      {"state", State},
      {"bench", Bench},
      {"tutorial", Tutorial},
      {"autoplay", AutoplayCommand},
      {"monkey", MonkeyCommand},
      {"crowd", Crowd},
      {"timed", Timed},
  };
  return handlers;
}

void Execute(Session& s, const Command& c, Json& out) {
  auto it = Handlers().find(c.name);
  if (it == Handlers().end()) throw Refusal{"unknown command " + c.name};
  it->second(s, c, out);
}

}  // namespace

// The "#" cuts the line wherever it stands, even inside a word: "tap Shop#2" becomes tap with the
// argument Shop. Words split at white space and there is no quoting, so an argument cannot contain
// a space.
std::optional<Command> ParseCommandLine(const std::string& line) {
  std::string text = line.substr(0, line.find('#'));
  std::istringstream words(text);
  Command c;
  if (!(words >> c.name)) return std::nullopt;
  for (std::string w; words >> w;) c.args.push_back(w);
  return c;
}

std::string FailureJson(const std::string& error) {
  Json out;
  out["ok"] = false;
  out["error"] = error;
  // No indent keeps the answer on one line. The replace handler swaps invalid UTF-8 for a
  // replacement character; the default would throw, here while a failure is being reported.
  return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Answer Execute(Session& session, const Command& command) {
  Json out;
  // Set first because ordered_json keeps insertion order, which puts "ok" at the front of the
  // line.
  out["ok"] = true;
  try {
    Execute(session, command, out);
  } catch (const Refusal& r) {
    // What a command found before it failed stays in the answer.
    out["ok"] = false;
    out["error"] = r.error;
    return {false, out.dump(-1, ' ', false, Json::error_handler_t::replace)};
  } catch (const std::exception& e) {
    // Here the partial answer is discarded and a fresh one built, with the command's name in front
    // of the exception's text.
    return {false, FailureJson(command.name + " failed: " + e.what())};
  }
  return {true, out.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

}  // namespace playtest
