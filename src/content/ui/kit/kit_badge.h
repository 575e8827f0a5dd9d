#pragma once
// A red dot on a button's upper right edge, telling that something waits there. Its
// animator plays "On" (the dot pops in and breathes) and "Off" (hidden), like the other
// head-up highlights, and starts hidden.
#include <string>

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace dogpark::content::kit {

engine::Animator& AddBadge(engine::SceneObject& button, float buttonDiameter,
                           const std::string& name = "ImageBadge");

}  // namespace dogpark::content::kit
