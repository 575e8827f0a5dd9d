/*
 * Keeps the material's floats as a short list searched by name, and reduces the two arc bounds to
 * the single fill share handed to the renderer.
 */
#include "park/dog/radial_fill_material.h"

#include <algorithm>

#include "engine/graphics/radial_fill_renderer.h"

namespace dogpark {

namespace {
constexpr float FullTurn = 360.0f;
}

void RadialFillMaterial::SetFloat(const std::string& name, float value) {
  for (auto& [key, v] : floats_)
    if (key == name) {
      v = value;
      return;
    }
  floats_.emplace_back(name, value);
}

float RadialFillMaterial::GetFloat(const std::string& name) const {
  for (const auto& [key, v] : floats_)
    if (key == name) return v;
  return 0.0f;
}

float RadialFillMaterial::FillAmount() const {
  // Bounds of 90 and 270 give 0.5; a second bound below the first gives 0.
  return std::clamp((GetFloat(Arc2) - GetFloat(Arc1)) / FullTurn, 0.0f, 1.0f);
}

void RadialFillMaterial::ApplyTo(engine::RadialFillRenderer& renderer) const {
  renderer.amount = FillAmount();
}

}  // namespace dogpark
