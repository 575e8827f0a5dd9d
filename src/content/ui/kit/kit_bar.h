#pragma once
// A rounded progress bar that only shows (no handle, takes no taps), with a label centred
// on it: a level's progress, a campaign's remaining time.
//
//   auto bar = kit::ProgressBar(card, "SliderPorgress", {600, 56}, kit::col::Grass);
//   page.SliderPorgress = bar.slider;
//   page.TextProgress = bar.label;
#include <string>

#include <glm/glm.hpp>

#include "content/ui/kit/ui_palette.h"

namespace engine {
class SceneObject;
class Slider;
class Text;
}  // namespace engine

namespace dogpark::content::kit {

struct Bar {
  engine::Slider* slider = nullptr;  // its range and value set the fill
  engine::Text* label = nullptr;     // empty until the code writes it
};
Bar ProgressBar(engine::SceneObject& parent, const std::string& name, glm::vec2 size,
                glm::vec4 fill = col::Grass, glm::vec4 back = col::PaperDeep);

}  // namespace dogpark::content::kit
