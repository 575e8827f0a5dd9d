#pragma once
// RenovationLook: what sets the later renovations apart once the resort terrain stands for
// good. From the second renovation on the same terrain shows, so each count brings its own
// light, and from the third its own dressing over it (a grand park, a festival at dusk, a
// royal palace).
// It follows the renovation count each frame and shows the dressing of that count only.
#include <array>
#include <functional>

#include "engine/graphics/draw_list.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace dogpark::content {

class RenovationLook : public engine::Component {
 public:
  static constexpr int kCounts = 6;  // counts 0..5; a higher count keeps the last look

  // The dressing of each count, or null where the terrain alone is the look.
  std::array<engine::SceneObject*, kCounts> Dressings{};
  // The renovation count; unset, the look stays as built.
  std::function<int()> Count;

  // The sun and sky of a count, from the day's.
  static engine::LightSettings Light(int count, const engine::LightSettings& day);

  RenovationLook() { WantUpdate(); }
  void Awake() override;
  void Update() override;

  // Shows the dressing and sets the light of count; what the frame loop does on a change.
  void Apply(int count);

 private:
  engine::LightSettings day_;
  int shown_ = -1;
};

}  // namespace dogpark::content
