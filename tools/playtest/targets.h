#pragma once
// TARGETs of commands: "X,Y" in pixels from the top left of the screen, or scene-object
// names from outer to inner where levels may be skipped ("PopupTraining/ButtonX",
// "ButtonMarketing", "T1"). A named target must be showing, on screen and not covered:
// the topmost thing that would take a pointer event at its place is the target, or lies
// inside it, or contains it.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Camera;
class Runtime;
class SceneObject;
}  // namespace engine

namespace playtest {

struct Target {
  bool isPoint = false;
  glm::vec2 point{0};              // pixels from the top left
  std::vector<std::string> names;  // outer to inner
  std::string text;                // as written, for messages
};

std::optional<Target> ParseTarget(const std::string& text, std::string& error);

// Every object whose name is the last name and whose ancestors carry the earlier names in
// order (not necessarily directly), in hierarchy order, inactive ones included.
std::vector<engine::SceneObject*> FindByNames(engine::Runtime& runtime,
                                              const std::vector<std::string>& names);

// Where an object shows on screen, in engine pixels (origin bottom left): the centre of its
// collider, or its position, seen through the main camera. None without a camera.
std::optional<glm::vec2> ScreenPositionOf(engine::SceneObject& object);
// The same through a camera already found, for a caller that asks about many objects.
std::optional<glm::vec2> ScreenPositionOf(engine::SceneObject& object, engine::Camera* camera);

struct Located {
  glm::vec2 screen{0};                    // engine pixels, origin bottom left
  engine::SceneObject* object = nullptr;  // null for a point
};

// Where input for the target goes; an error for a name that matches nothing, or only
// hidden, off-screen or covered objects.
std::optional<Located> Locate(engine::Runtime& runtime, const Target& target, std::string& error);

// Screen conversions between the script's pixels (top left) and the engine's (bottom left).
glm::vec2 FromTopLeft(glm::vec2 topLeft, int screenHeight);
glm::vec2 ToTopLeft(glm::vec2 engine, int screenHeight);

}  // namespace playtest
