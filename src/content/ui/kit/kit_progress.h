#pragma once
// A progress bar for rows: a rounded track with a fill driven by a Slider, which has no
// handle and takes no taps, so a player cannot drag it.
#include <string>

#include <glm/glm.hpp>

#include "content/ui/kit/ui_palette.h"

namespace engine {
class SceneObject;
class Slider;
}  // namespace engine

namespace dogpark::content::kit {

engine::Slider& ProgressBar(engine::SceneObject& parent, const std::string& name, glm::vec2 size,
                            glm::vec4 fill = col::Buy, glm::vec4 track = col::PaperDeep);

}  // namespace dogpark::content::kit
