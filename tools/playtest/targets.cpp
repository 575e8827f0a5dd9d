/*
 * Turns a command's target text into a screen place where pointer input can go. ParseTarget reads
 * only the text, giving a point or a list of names; Locate resolves that against the scene as it
 * stands, so one Target can give different answers as the game runs. For names it takes the
 * matches in hierarchy order, projects each through the main camera and asks the event system what
 * lies on top there.
 */
#include "playtest/targets.h"

#include <charconv>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/scene/camera.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"

namespace playtest {
namespace {

// The whole text has to be one number: "12px" stops short of the end and a leading space stops the
// parse, so both are refused. from_chars also accepts "inf" and "nan", which the finite check
// turns away.
std::optional<float> ParseNumber(std::string_view s) {
  float v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Works in both directions: a hit on a label inside a button counts for the button, and a hit on
// the button counts for the label.
bool Related(const engine::SceneObject* a, const engine::SceneObject* b) {
  return a == b || a->IsChildOf(b) || b->IsChildOf(a);
}

void Walk(engine::SceneObject& o, const std::vector<std::string>& names,
          std::vector<engine::SceneObject*>& out) {
  if (o.Name() == names.back()) {
    // Matches the earlier names against the ancestors, nearest first.
    size_t want = names.size() - 1;
    // For A/B and an object B under X under A, want starts at 1, X is passed over, A brings it to
    // 0 and B is kept. One ancestor uses up at most one name, so A/A/B needs two ancestors called
    // A.
    for (engine::SceneObject* p = o.Parent(); p && want > 0; p = p->Parent())
      if (p->Name() == names[want - 1]) --want;
    if (want == 0) out.push_back(&o);
  }
  for (size_t i = 0; i < o.ChildCount(); ++i) Walk(*o.Child(i), names, out);
}

}  // namespace

glm::vec2 FromTopLeft(glm::vec2 p, int screenHeight) { return {p.x, float(screenHeight) - p.y}; }
glm::vec2 ToTopLeft(glm::vec2 p, int screenHeight) { return {p.x, float(screenHeight) - p.y}; }

std::optional<Target> ParseTarget(const std::string& text, std::string& error) {
  Target t;
  t.text = text;
  if (text.empty()) {
    error = "a target is missing";
    return std::nullopt;
  }
  if (auto comma = text.find(','); comma != std::string::npos) {
    auto x = ParseNumber(std::string_view(text).substr(0, comma));
    auto y = ParseNumber(std::string_view(text).substr(comma + 1));
    if (!x || !y) {
      error = "target " + text + ": a point is X,Y in pixels from the top left";
      return std::nullopt;
    }
    t.isPoint = true;
    t.point = {*x, *y};
    return t;
  }
  size_t start = 0;
  // The bound includes the size so that a trailing slash is caught: for "A/" the second pass
  // starts at 2, finds end equal to start and reports the empty name.
  while (start <= text.size()) {
    size_t end = text.find('/', start);
    if (end == std::string::npos) end = text.size();
    if (end == start) {
      error = "target " + text + ": an empty name between slashes";
      return std::nullopt;
    }
    t.names.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return t;
}

std::vector<engine::SceneObject*> FindByNames(engine::Runtime& runtime,
                                              const std::vector<std::string>& names) {
  std::vector<engine::SceneObject*> out;
  if (names.empty()) return out;
  for (engine::SceneObject* root : runtime.AllRoots()) Walk(*root, names, out);
  return out;
}

std::optional<glm::vec2> ScreenPositionOf(engine::SceneObject& object) {
  return ScreenPositionOf(object, engine::Camera::Main());
}

std::optional<glm::vec2> ScreenPositionOf(engine::SceneObject& object, engine::Camera* camera) {
  if (!camera) return std::nullopt;
  glm::vec3 world = object.GetTransform().Position();
  // A collider's centre is in the object's own space, hence the transform; a box wins over a
  // sphere.
  if (auto* box = object.Get<engine::BoxCollider>())
    world = object.GetTransform().TransformPoint(box->center);
  else if (auto* sphere = object.Get<engine::SphereCollider>())
    world = object.GetTransform().TransformPoint(sphere->center);
  glm::vec3 screen = camera->WorldToScreenPoint(world);
  return glm::vec2(screen);
}

std::optional<Located> Locate(engine::Runtime& runtime, const Target& target, std::string& error) {
  engine::Screen& screen = runtime.Service<engine::Screen>();
  if (target.isPoint) {
    glm::vec2 p = target.point;
    if (p.x < 0 || p.y < 0 || p.x >= float(screen.Width()) || p.y >= float(screen.Height())) {
      error = "target " + target.text + " is outside the screen";
      return std::nullopt;
    }
    return Located{FromTopLeft(p, screen.Height()), nullptr};
  }

  auto found = FindByNames(runtime, target.names);
  if (found.empty()) {
    error = "target " + target.text + ": no such object";
    return std::nullopt;
  }
  // Several may match (a row per facility in a list); the first that can be tapped wins,
  // and the reason the first one cannot is reported when none can.
  std::string firstError;
  for (engine::SceneObject* object : found) {
    std::string why;
    std::optional<glm::vec2> at;
    // The order matters: the next condition also fills in the position that the later branches
    // read.
    if (!object->ActiveInHierarchy()) {
      why = "is hidden";
    } else if (!(at = ScreenPositionOf(*object))) {
      why = "cannot be seen: there is no camera";
    } else if (at->x < 0 || at->y < 0 || at->x >= float(screen.Width()) || at->y >= float(screen.Height())) {
      glm::vec2 tl = ToTopLeft(*at, screen.Height());
      why = "is off screen, at " + std::to_string(int(std::lround(tl.x))) + "," +
            std::to_string(int(std::lround(tl.y)));
    } else {
      auto hits = runtime.Service<engine::EventSystem>().RaycastAll(*at);
      if (hits.empty())
        why = "does not take pointer events at its place";
      else if (!Related(hits.front().object, object))
        why = "is covered by " + hits.front().object->Path();
      else
        return Located{*at, object};
    }
    // Later reasons are dropped: with a hidden first match and a covered second, the message says
    // hidden.
    if (firstError.empty()) firstError = "target " + target.text + " " + why;
  }
  error = firstError;
  return std::nullopt;
}

}  // namespace playtest
