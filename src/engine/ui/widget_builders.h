#pragma once
// Plain widgets built from the shape sprites: what panels, buttons, switches, sliders, bars
// and lists look like before any art exists, and the starting point of the game's own
// kit. Sizes are canvas units; colours straight RGBA. Each builder names its objects after
// their part ("Face", "Label", "Knob") under the name given.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/graphics/text/font.h"
#include "engine/scene/component.h"

namespace engine {

class Button;
class UiImage;
class RectTransform;
class ScrollRect;
class SceneObject;
class Slider;
class Text;
class Toggle;

// A colour made darker (factor < 1) or lighter (> 1), alpha kept.
glm::vec4 Shade(glm::vec4 color, float factor);

// A root canvas with a scaler (match 0 = width, 1 = height) and a ray caster.
SceneObject& MakeCanvas(const std::string& name, glm::vec2 referenceResolution, float matchWidthOrHeight = 0,
                        int sortOrder = 0);
// An empty rectangle, centred in its parent.
RectTransform& MakeRect(const std::string& name, SceneObject& parent, glm::vec2 size);
// A plain or sprite image.
UiImage& MakeImage(const std::string& name, SceneObject& parent, glm::vec2 size, glm::vec4 color);
// A rounded rectangle of the given corner radius.
UiImage& MakeRounded(const std::string& name, SceneObject& parent, glm::vec2 size, glm::vec4 color,
                     float radius);
// A soft shadow behind a rectangle of that size, dropped by offset.
UiImage& MakeShadow(const std::string& name, SceneObject& parent, glm::vec2 size, float radius, float blur,
                    glm::vec2 offset, float alpha = 0.25f);
Text& MakeLabel(const std::string& name, SceneObject& parent, glm::vec2 size, const std::string& text,
                std::shared_ptr<Font> font, float fontSize, glm::vec4 color);

// A chunky button: a darker lip under a face that sinks onto it when pressed. Put the
// label and icons on face.
struct ChunkyButton {
  Button* button = nullptr;
  UiImage* lip = nullptr;  // the root's image, which takes the hits
  UiImage* face = nullptr;
  SceneObject* root = nullptr;
};
ChunkyButton MakeChunkyButton(const std::string& name, SceneObject& parent, glm::vec2 size, glm::vec4 color,
                              float radius = 28, float lip = 10);

// A pill switch whose knob slides to the right and whose track takes onColor when on.
Toggle& MakeSwitch(const std::string& name, SceneObject& parent, glm::vec2 size, glm::vec4 onColor,
                   glm::vec4 offColor);

// A rounded track with a fill and a round handle.
Slider& MakeSlider(const std::string& name, SceneObject& parent, glm::vec2 size, glm::vec4 fillColor,
                   glm::vec4 backColor, glm::vec4 handleColor);

// A rounded bar: a back and a horizontally filled front (set its fillAmount).
UiImage& MakeBar(const std::string& name, SceneObject& parent, glm::vec2 size, glm::vec4 fillColor,
                 glm::vec4 backColor);

// A vertical scroll list: the returned scroll view clips to itself, and its content
// (ScrollRect::content) stacks rows top down with spacing and grows with them.
ScrollRect& MakeScrollList(const std::string& name, SceneObject& parent, glm::vec2 size, float spacing,
                           float padding);

// Keeps a switch's knob and track in step with its toggle.
class SwitchLook : public Component {
 public:
  SwitchLook();
  glm::vec4 onColor{0.34f, 0.76f, 0.36f, 1}, offColor{0.8f, 0.8f, 0.8f, 1};
  void Update() override;
};

}  // namespace engine
