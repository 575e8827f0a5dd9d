#pragma once
// DogLevelOfDetail: picks a dog's near, far or distant meshes (dog_model.h) by how long the
// dog looks on screen under the main camera. At the park's own zoom a dog is a few dozen
// pixels long and draws its far meshes; zoomed in, its near ones; zoomed out, the smaller
// ones draw their distant meshes. A margin between each pair of thresholds keeps a dog at
// the edge from flickering between them.
#include <array>
#include <memory>

#include "content/dogs/dog_model.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}

namespace dogpark::content {

class DogLevelOfDetail : public engine::Component {
 public:
  static constexpr float kFarBelowPixels = 70;
  static constexpr float kNearAbovePixels = 84;
  static constexpr float kDistantBelowPixels = 26;
  static constexpr float kFarAbovePixels = 31;

  explicit DogLevelOfDetail(std::shared_ptr<const DogParts> parts);

  DogDetail Current() const { return current_; }
  // Switches at once; the next Update may switch back.
  void Use(DogDetail detail);
  // The dog's length on screen in pixels, under the main camera (0 without one).
  float PixelLength() const;

  void Awake() override;
  void Update() override;

 private:
  std::shared_ptr<const DogParts> parts_;
  std::array<engine::Ref<engine::MeshRenderer>, 10> renderers_;
  float length_ = 0;  // world units, nose to rump
  DogDetail current_ = DogDetail::Near;
};

}  // namespace dogpark::content
