#pragma once
// The pool: the template of training facility T4, on plot T4 of the park plan.
//
// A tiled deck inside a white fence with a raised-rim pool in its middle. Dogs come in by
// the entry gate to the pool's near edge; there the dog's model leaps into the water and its
// swim clip carries it down the pool, round the far end and back up over one default
// training, so dogs that started at different times are spread round the water. At the end
// the model climbs out at the other edge, where the exit path starts, and the dog walks out
// by the exit gate. The pool grows by band: floats and lane ropes, a diving board, a slide,
// and at the top a fountain, palms and loungers.
//
// Children of the template's root, which carries the TrainingObject_Swimming and the tap
// collider:
//   Ground                 the lawn, the deck, the pool, fence and planting (always shown)
//   Levels/Band0..Band4    the five reward looks, exactly one shown; each has its lifeguards
//   EnterPath/Point0..     from the entry gate to the pool's edge
//   EndPath/Point0..       from the pool's other edge to the exit gate (its last point is the
//                          facility's exit node)
//   Spots/Spot0..Spot6     the places: Spot0 is the pool spot, in the water by the edge
//   ObjectBuySpaceTip      the floating buy-a-place hint
#include <memory>

#include <glm/glm.hpp>

#include "content/dogs/dog_animations.h"

namespace engine {
class SceneObject;
}

namespace dogpark::content {

inline constexpr const char* kSwimmingAsset = "Training_Swimming";
inline constexpr const char* kSwimmingId = "T4";
inline constexpr int kSwimmingSpots = 7;  // the training table's largest space level of T4
// The first training time of T4 in the time table: one swim takes one default training,
// which the dog's animator stretches to the real training time.
inline constexpr float kSwimmingLapSeconds = 16.0f;
// The water's surface above the ground, in the template's frame: the pool spot's height.
inline constexpr float kPoolWaterY = 0.2f;

// The dog's body on its swim at a fraction 0..1 of it, in the template's frame: from the
// entry edge on the deck into the water, round the pool, and out onto the exit edge.
glm::vec3 SwimmingLap(float lap);

// The clips "Pool1".."Pool5" as courses that carry the dog once round the pool.
DogCourses SwimmingCourses();

struct SwimmingPoolKit;
std::shared_ptr<const SwimmingPoolKit> MakeSwimmingPoolKit();

// Builds the pool on the template's root (placed on plot T4).
void BuildSwimmingPool(engine::SceneObject& root, const SwimmingPoolKit& kit);

}  // namespace dogpark::content
