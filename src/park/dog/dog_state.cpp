#include "park/dog/dog_state.h"

#include "data/tables/route_tables.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/transform.h"
#include "park/dog/dog.h"

namespace dogpark {

// ---------------------------------------------------------------- walks

DogState_MoveToTarget::DogState_MoveToTarget(dogpark::Dog& dog, std::string startNodeKey,
                                             std::string goalNodeKey)
    : IDogState(dog), StartNodeKey(std::move(startNodeKey)), GoalNodeKey(std::move(goalNodeKey)) {}

glm::vec3 DogState_MoveToTarget::GetTargetPos(const std::string& node) const {
  return Dog.PathNodeTable ? Dog.PathNodeTable->Pos(node) : glm::vec3(0.0f);
}

void DogState_MoveToTarget::StateStart() {
  if (Dog.PathTable) {
    const std::vector<std::string>& route = Dog.PathTable->Path(StartNodeKey, GoalNodeKey);
    Path.assign(route.begin(), route.end());
  }
  if (Path.empty()) {
    // A hole in the route table: the dog counts as arrived and walks straight on from
    // wherever it stands, rather than standing there for ever.
    engine::Log::Error("No route from {0} to {1}", StartNodeKey, GoalNodeKey);
    Dog.CurrentNodeKey = GoalNodeKey;
    Dog.SetState(NextState());
    return;
  }
  NodeChange();
}

void DogState_MoveToTarget::NodeChange() {
  Dog.CurrentNodeKey = Path.front();
  Path.pop_front();
  if (Path.empty()) {
    Dog.SetState(NextState());
    return;
  }
  TargetNodeKey = Path.front();
  TargetPos = GetTargetPos(TargetNodeKey);
  Dog.FaceDirect(Dog.TransformRoot->Position(), TargetPos);
}

void DogState_MoveToTarget::StateUpdate() {
  Dog.MoveToTarget(TargetPos);
  const glm::vec3 pos = Dog.TransformRoot->Position();
  Dog.FaceDirect(pos, TargetPos);
  if (dogpark::Dog::SamePos(pos, TargetPos)) NodeChange();
}

// ---------------------------------------------------------------- timed stays

void DogState_CD::StateStart() {
  Dog.ShowCD(true);
  SetCD();
}

float DogState_CD::deltaTime() { return engine::Runtime::Current().Time().deltaTime; }

void DogState_CD::StateUpdate() {
  const float step = deltaTime();
  // A frame that does not count leaves the timer alone (a stay of no length would
  // otherwise read 0 x infinity and never end).
  if (step > 0.0f) Timer += MaxAngle / CD * step;
  Dog.UpdateCD(Timer);
  if (Timer >= MaxAngle) CDEnd();
}

void DogState_CD::CDEnd() { Dog.ShowCD(false); }

}  // namespace dogpark
