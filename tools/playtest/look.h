#pragma once
// What a player sees on screen, read from the scene without changing it: the visible texts,
// what would take a tap now (interface widgets and park objects), and the open popups. The
// players of the driver (autoplay, monkey) choose their taps from this.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class EventSystem;
class Runtime;
class SceneObject;
}  // namespace engine

namespace playtest {

struct SeenText {
  std::string path;
  std::string text;
  glm::vec2 at;  // engine pixels, origin bottom left
};
struct SeenButton {
  std::string path;
  glm::vec2 at;
  const engine::SceneObject* object = nullptr;
};
struct View {
  std::vector<SeenText> texts;
  std::vector<SeenButton> buttons;                           // what a tap at `at` would reach now
  std::vector<std::string> popups;                           // class names of the open ones, topmost last
  std::vector<SeenButton> greyed;                            // shown, but drawn as not usable now
  std::vector<std::string> images;                           // paths of the visible pictures
  std::vector<std::pair<std::string, std::string>> sprites;  // path and sprite name of each picture
};

View Look(engine::Runtime& runtime);

// The class names of the open popups, topmost (last drawn) last.
std::vector<std::string> OpenPopups();

// The object a tap at the point reaches is this one or lies inside it.
bool Reaches(engine::EventSystem& events, glm::vec2 at, const engine::SceneObject& target);

// The path's last name is the pattern's last, and its other names are ancestors in order,
// where levels may be skipped: "PopupManage/ButtonTab2".
bool EndsWith(const std::string& path, const std::string& pattern);

// The first button, or text, whose path ends with the pattern.
const SeenButton* Button(const View& view, const std::string& end);
std::optional<std::string> TextOf(const View& view, const std::string& end);

}  // namespace playtest
