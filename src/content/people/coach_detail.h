#pragma once
// CoachLevelOfDetail: a coach draws its near or its far meshes (coach_model.h) by how tall
// it looks on screen under the main camera. Two thresholds with a margin between them keep
// a coach at the edge from flickering.
#include <array>

#include "content/people/coach_model.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}

namespace dogpark::content {

class CoachLevelOfDetail : public engine::Component {
 public:
  static constexpr float kFarBelowPixels = 60;
  static constexpr float kNearAbovePixels = 72;

  explicit CoachLevelOfDetail(CoachParts parts);

  bool Far() const { return far_; }
  void Use(bool far);
  // The coach's height on screen in pixels (0 without a main camera).
  float PixelHeight() const;

  void Awake() override;
  void Update() override;

 private:
  CoachParts parts_;
  std::array<engine::Ref<engine::MeshRenderer>, 7> renderers_;
  bool far_ = false;
};

}  // namespace dogpark::content
