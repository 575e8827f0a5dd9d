#pragma once
// The engine's showcase: one screen that uses every part of the engine at once, to see that
// they work together in a real window. A toy dog trots round a fountain on the grass,
// seen from the park camera, with soft shadows, a spray of water drops, a floating
// distance-field sign, and an interface panel below holding one of every widget and labels
// in English, Chinese and Japanese.
//
//   Showcase show = BuildShowcase(runtime, {.print = [](const std::string& line) { ... }});
//
// The panel's widgets steer the park: the toggle group sets the dog's pace, the slider the
// fountain's spray, and the button (named ButtonShowcase) says it was clicked, on its
// status label and through print.
#include <functional>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Animator;
class Button;
class Camera;
class ParticleSystem;
class RectTransform;
class Runtime;
class ScrollRect;
class SceneObject;
class Slider;
class Text;
class Toggle;
class UiImage;
class WorldText;
}  // namespace engine

namespace showcase {

// The name the tests and the clicker look the button up by.
inline constexpr const char* kButtonName = "ButtonShowcase";
// What the button prints, one line a click.
inline constexpr const char* kClickedLine = "clicked ButtonShowcase";

struct ShowcaseOptions {
  // Told one line (without its newline) for each click of the button.
  std::function<void(const std::string&)> print;
};

struct Showcase {
  engine::Camera* camera = nullptr;
  // The model: its root carries the animator; "Body" and the legs move below it.
  engine::SceneObject* dog = nullptr;
  engine::Animator* animator = nullptr;
  engine::ParticleSystem* fountain = nullptr;
  engine::WorldText* sign = nullptr;

  // The interface.
  engine::RectTransform* panel = nullptr;  // the sliced paper sheet
  engine::Text* title = nullptr;           // English
  engine::Text* greetings[3] = {};         // traditional Chinese, simplified Chinese, Japanese
  engine::Button* button = nullptr;
  engine::Text* status = nullptr;  // says when the button was clicked
  engine::Toggle* paces[3] = {};   // one toggle group: amble, trot, dash
  engine::Slider* spray = nullptr;
  engine::ScrollRect* list = nullptr;
  engine::UiImage* ring = nullptr;  // a radial fill that goes round and round
};

// Builds the showcase into the runtime's active scene. The engine must be installed and the
// fonts registered in the runtime's asset store ("Font/FontList.json").
Showcase BuildShowcase(engine::Runtime& runtime, ShowcaseOptions options = {});

// Where the world point is drawn, in screen pixels from the bottom left.
glm::vec2 ScreenPoint(const Showcase& show, glm::vec3 world);
// Where the dog's head casts its shadow on the ground (y = 0), in world units: the part of its
// shadow that falls clear of its legs as the park camera sees it.
glm::vec3 DogShadowPoint(const Showcase& show);
// A ground point at the same distance from the fountain, where the dog was a while ago: the
// same path, in the sun.
glm::vec3 DogTrailPoint(const Showcase& show);

}  // namespace showcase
