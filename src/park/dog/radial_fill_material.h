#pragma once
// The timer ring's own material: the radial-fill shader by name and its three angles in
// degrees. "_Angle" is where the arc starts (270: twelve o'clock, the angles running
// clockwise from three), "_Arc1" and "_Arc2" bound the drawn arc from there. The engine's
// ring always starts at twelve o'clock, so the arc's length is what reaches the renderer.
#include <string>
#include <utility>
#include <vector>

namespace engine {
class RadialFillRenderer;
}

namespace dogpark {

class RadialFillMaterial {
 public:
  static constexpr const char* ShaderName = "Custom/RadialFill";
  static constexpr const char* Angle = "_Angle";
  static constexpr const char* Arc1 = "_Arc1";
  static constexpr const char* Arc2 = "_Arc2";

  explicit RadialFillMaterial(std::string shader) : shader_(std::move(shader)) {}

  const std::string& Shader() const { return shader_; }
  void SetFloat(const std::string& name, float value);
  // 0 for a float never set.
  float GetFloat(const std::string& name) const;
  // The share of the ring drawn filled, 0 to 1.
  float FillAmount() const;
  void ApplyTo(engine::RadialFillRenderer& renderer) const;

 private:
  std::string shader_;
  std::vector<std::pair<std::string, float>> floats_;
};

}  // namespace dogpark
