#pragma once
// The per-dog mechanics that the flying-disk field, the spa, the pool and the stage share:
// walks stepped once a frame and held by handle under the walking dog, the reservation of
// an element (a lane, a spa unit, a toy), routines that keep props at the dog's animation
// speed, and the hand-back to the dog's plan.
//
//   training_walks::Walk in;
//   in.path = lane.StartPath;
//   in.arrived = [dog] { dog->SetState(eDogState::DoTraining); };
//   training_walks::Start(TrainingPosRoutines, dog, training_walks::Run(this, dog, in, &TrainingPosRoutines),
//                         this);
//
// A walk's first step runs inside Start; a walk that ends within it leaves no handle behind.
// Renovation destroys facilities whose walks may still run: a walk whose facility is gone
// ends at its next step without touching anything.
#include <functional>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/disposable.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "foundation/keyed_list.h"

namespace engine {
class Animator;
class Object;
class SceneObject;
}  // namespace engine

namespace dogpark {

class Dog;
class TrainingObject;

namespace training_walks {

using Points = std::vector<engine::Ref<engine::SceneObject>>;
using Walks = KeyedList<Dog*, engine::Disposable>;

// Which of the dog's two roots a walk measures arrival by. They agree while the dog walks;
// the pool measures the root because the model may still be down in the water.
enum class Measure { DogRoot, Root };

struct Walk {
  Points path;
  Measure measure = Measure::DogRoot;
  // Entry walks: a point that is gone is skipped, and at the end `arrived` runs only when
  // `stillThere` holds (by default: every point of the path still exists). Exit walks skip
  // gone points too but always reach `arrived`.
  bool guarded = false;
  std::function<bool()> stillThere;
  // Runs in the walk's first step, before the dog moves.
  std::function<void()> first;
  // Read once after the last point: a further point to walk to.
  std::function<std::optional<glm::vec3>()> thenTo;
  // Frames to stand at the end before `arrived`: a dog put on its last point by the caller
  // still waits for its state to settle.
  int waitFrames = 0;
  // Runs at the end, after the walk's handle is removed.
  std::function<void()> arrived;
};

// The walk as a routine. `walks` is the facility's map that holds its handle; the routine
// removes its own entry when it ends.
engine::Routine Run(engine::Ref<TrainingObject> facility, engine::Ref<Dog> dog, Walk walk, Walks* walks);

// Starts routine owned by owner and keeps its handle under dog while it runs.
void Start(Walks& walks, Dog* dog, engine::Routine routine, const engine::Object* owner);

// Disposes every handle and empties the map.
void StopAll(Walks& walks);

// Whether every point exists.
bool AllThere(const Points& points);

// One walking step of dog towards point: the dog moves and faces its way. True when the
// measured root was already on the point, and nothing moved.
bool Step(Dog& dog, glm::vec3 point, Measure measure = Measure::DogRoot);

// Each frame, while the dog and at least one of the animators exist, the animators that
// still exist take the dog's animation speed.
engine::Routine FollowSpeed(engine::Ref<Dog> dog, std::vector<engine::Ref<engine::Animator>> animators);
engine::Disposable StartFollowSpeed(Dog* dog, std::vector<engine::Ref<engine::Animator>> animators,
                                    const engine::Object* owner);

// The end of every exit walk: the dog is at the facility's exit node and goes on with its
// plan.
void HandBack(Dog& dog);

// The first element that no dog holds, in the facility's order; null when all are taken.
template <typename Element>
const Element* FirstFree(const std::vector<Element>& elements, const KeyedList<Dog*, Element>& used) {
  for (const Element& element : elements) {
    bool taken = false;
    for (const auto& [dog, held] : used) taken = taken || held == element;
    if (!taken) return &element;
  }
  return nullptr;
}

}  // namespace training_walks
}  // namespace dogpark
