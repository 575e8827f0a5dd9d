#pragma once
// The obstacle course: the template of training facility T2, on plot T2 of the park plan.
//
// A fenced field with a sand track looping round it. Dogs come in by the entry gate to the
// start point just inside it; there the dog's model goes onto the track and its course
// clip carries it once round the loop over one default training, so dogs that started at
// different times are spread along the track. At the end the dog is put at the end point
// by the exit gate. The course grows by band: hurdles, then weave poles, a tunnel, an
// A-frame, and at the top a seesaw, a tyre jump, flags and a gold arch.
//
// Children of the template's root, which carries the TrainingObject_Obstacle and the tap
// collider:
//   Ground                 the lawn, the track, fence and planting (always shown)
//   Levels/Band0..Band4    the five reward looks; they add up
//   Turnon1                hay bales round the start (bands 0 to 2)
//   Turnon2                the stack of unbuilt obstacles (band 0)
//   Turnon3                the plain start arch and name board (bands 0 to 3)
//   StartPos, EndPos       where each dog starts and finishes
//   Spots/Spot0..Spot7     the places: Spot0 is the course spot, on the start point
//   ObjectBuySpaceTip      the floating buy-a-place hint
#include <memory>

#include <glm/glm.hpp>

#include "content/dogs/dog_animations.h"

namespace engine {
class SceneObject;
}

namespace dogpark::content {

inline constexpr const char* kObstacleAsset = "Training_Obstacle";
inline constexpr const char* kObstacleId = "T2";
inline constexpr int kObstacleSpots = 8;
// The first training time of T2 in the time table: one lap takes one default training,
// which the dog's animator stretches to the real training time.
inline constexpr float kObstacleLapSeconds = 12.0f;

// The track at a fraction 0..1 of the lap, in the template's frame (on the ground).
glm::vec3 ObstacleTrack(float lap);

// The clips "Obstacle1".."Obstacle5" as courses that carry the dog once round the track.
DogCourses ObstacleCourses();

struct ObstacleCourseKit;
std::shared_ptr<const ObstacleCourseKit> MakeObstacleCourseKit();

// Builds the course on the template's root (placed on plot T2).
void BuildObstacleCourse(engine::SceneObject& root, const ObstacleCourseKit& kit);

}  // namespace dogpark::content
