/*
 * Moves dogs along paths as routines that advance once a frame, and keeps each running walk's
 * handle in a map under its dog. Start stores the handle and Run erases it at the end, so the map
 * lists only walks in progress. Facility and dog may vanish between frames, so both are tested
 * again after a wait before they are used.
 */
#include "park/training/training_walks.h"

#include "engine/core/runtime.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "park/dog/dog.h"
#include "park/training/training_object.h"

namespace dogpark::training_walks {

namespace {

glm::vec3 Measured(const Dog& dog, Measure measure) {
  return (measure == Measure::DogRoot ? dog.TransformDogRoot : dog.TransformRoot)->Position();
}

}  // namespace

bool AllThere(const Points& points) {
  // An empty list passes, so a caller that reads an element must check for that itself.
  for (const auto& point : points)
    if (!point) return false;
  return true;
}

bool Step(Dog& dog, glm::vec3 point, Measure measure) {
  if (Dog::SamePos(Measured(dog, measure), point)) return true;
  dog.MoveToTarget(point);
  dog.FaceDirect(dog.TransformRoot->Position(), point);
  return false;
}

engine::Routine Run(engine::Ref<TrainingObject> facility, engine::Ref<Dog> dog, Walk walk, Walks* walks) {
  // Taken before the first wait: once the dog is destroyed its Ref is empty, but the entry must
  // still be erased.
  Dog* const key = dog.Get();
  if (walk.first) walk.first();
  for (size_t i = 0; i < walk.path.size();) {
    if (!facility) co_return;
    engine::SceneObject* point = walk.path[i].Get();
    // A reached or missing point is passed without waiting, so several can go by in one frame.
    // With the dog gone, the rest of the path runs out at once.
    if (!point || !dog || Step(*dog, point->GetTransform().Position(), walk.measure)) {
      ++i;
      continue;
    }
    co_await engine::NextFrame();
  }
  if (walk.thenTo) {
    if (const std::optional<glm::vec3> target = walk.thenTo())
      while (dog && !Step(*dog, *target, walk.measure)) {
        co_await engine::NextFrame();
        if (!facility) co_return;
      }
  }
  for (int i = 0; i < walk.waitFrames; ++i) {
    co_await engine::NextFrame();
    if (!facility) co_return;
  }
  if (!facility) co_return;
  // Comes after the facility check, as the map belongs to the facility, and before arrived, so
  // that a walk started there under the same key keeps its entry.
  walks->erase(key);
  if (!dog) co_return;
  if (walk.guarded && !(walk.stillThere ? walk.stillThere() : AllThere(walk.path))) co_return;
  if (walk.arrived) walk.arrived();
}

void Start(Walks& walks, Dog* dog, engine::Routine routine, const engine::Object* owner) {
  engine::Disposable handle = engine::Runtime::Current().StartRoutine(std::move(routine), owner);
  // A walk that finished inside StartRoutine has already done its erase, so storing it now would
  // leave an entry nobody removes.
  if (handle.IsRunning()) walks.set(dog, handle);
}

void StopAll(Walks& walks) {
  for (auto& [dog, walk] : walks) walk.Dispose();
  walks.clear();
}

engine::Routine FollowSpeed(engine::Ref<Dog> dog, std::vector<engine::Ref<engine::Animator>> animators) {
  for (;;) {
    if (!dog) co_return;
    bool any = false;
    for (const auto& animator : animators)
      if (animator) {
        animator->speed = dog->NowAnimateSpeed();
        any = true;
      }
    // Ends once no animator is left, rather than waking every frame for nothing.
    if (!any) co_return;
    co_await engine::NextFrame();
  }
}

engine::Disposable StartFollowSpeed(Dog* dog, std::vector<engine::Ref<engine::Animator>> animators,
                                    const engine::Object* owner) {
  return engine::Runtime::Current().StartRoutine(FollowSpeed(dog, std::move(animators)), owner);
}

void HandBack(Dog& dog) {
  // The key changes first, so CheckTrainingEnd already sees the exit node.
  dog.CurrentNodeKey += "E";
  dog.CheckTrainingEnd(true);
}

}  // namespace dogpark::training_walks
