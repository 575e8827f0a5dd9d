#pragma once
// TrainingObject: the common base of the six kinds of training facility. It keeps the
// waiting line and the training list, places the waiting dogs, admits dogs to its spots,
// pays at the start of each training, gives the training time, releases dogs at the end,
// refreshes its capacity and reward looks, and opens the training popup when tapped.
// A kind overrides the walks into and out of its grounds, its animations and its looks;
// the line, admission, the training time and the pay are never changed by a kind.
//
// The dog drives itself through its training states; they find the facility by the dog's
// CurrentNodeKey in GameSystem::TrainingObjects() and call the operations below.
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/disposable.h"
#include "engine/core/routine.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/ui/event_system.h"
#include "foundation/big_number.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace dogpark {

class Dog;
class TrainingTable;
class TrainingRewardTable;
class TrainingSpaceTable;
class TrainingTimeTable;
class TrainingValueTable;
class TrainingRewardRankTable;
class RenovateTable;
class PathNodeTable;

class TrainingObject : public engine::Component, public engine::IPointerClickHandler {
 public:
  static constexpr float LineSpace = 3.0f;
  static constexpr int LineLimit = 5;  // the line is full when it holds more than this

  TrainingObject();
  ~TrainingObject() override;

  // ---- set on the template ----
  std::string ID;
  std::vector<engine::Transform*> TrainingPos;
  std::array<engine::SceneObject*, 5> Levels{};  // the looks of the five reward bands
  engine::SceneObject* ObjectBuySpaceTip = nullptr;

  std::vector<Dog*> Train;  // on a spot or walking to one, until the training ends
  std::deque<Dog*> LineUp;  // the waiting line, head first
  glm::vec3 WaitPos{0.0f};
  bool IsNotMax = false;
  bool IsEnoughRewardLevel = false;
  engine::Disposable LineUpPos;

  std::shared_ptr<dogpark::TrainingTable> TrainingTable;
  std::shared_ptr<dogpark::TrainingRewardTable> TrainingRewardTable;
  std::shared_ptr<dogpark::TrainingSpaceTable> TrainingSpaceTable;
  std::shared_ptr<dogpark::TrainingTimeTable> TrainingTimeTable;
  std::shared_ptr<dogpark::TrainingValueTable> TrainingValueTable;
  std::shared_ptr<dogpark::TrainingRewardRankTable> TrainingRewardRankTable;
  std::shared_ptr<dogpark::RenovateTable> RenovateTable;
  std::shared_ptr<dogpark::PathNodeTable> PathNodeTable;

  // ---- the saved levels, read at every use ----
  int RewardLevel() const;
  int SpaceLevel() const;
  int TimeLevel() const;
  BigNumber SpaceCost() const;
  // The look level 0..4 of the reward level.
  int RewardBand() const;

  // ---- called by the dog's states, in the order of a visit ----
  bool IsFull() const;
  bool IsTrainFull() const;
  bool IsLineUpFull() const;
  void AddInLine(Dog* dog);
  void SetLineUpPos(Dog* dog);
  virtual void MoveOutLine();
  virtual glm::vec3 GetLinePos(int i) const;
  glm::vec3 GetLastLinePos() const;
  virtual glm::quat GetFirstRotate() const;
  virtual void AddInTrain(Dog* dog);
  virtual void GoTrainingPos(Dog* dog);
  virtual float GetTrainingTime() const;
  virtual float GetDefaultTrainingTime() const;
  virtual void Training(Dog* dog);
  BigNumber AddMoney();
  engine::Task<void> ShowParticle(Dog* dog, BigNumber money);
  virtual void AfterTraining(Dog* dog);
  virtual void GoTrainingEnterPos(Dog* dog);
  void MoveOutTrain(Dog* dog);
  // A dog with a spot that the grounds cannot take (no free element, a finishing effect
  // that never came): it leaves the spot and goes on with its plan, and the spot goes to
  // the next dog in line. The kind frees what the dog held first.
  void GiveUpSpot(Dog* dog, const char* why);

  // ---- called by the training park and the training pages ----
  engine::Task<void> Init();
  virtual void CheckSpace();
  virtual void CheckRewardLevel();
  virtual void CheckShowSpaceTip();
  virtual void ClearTraining();
  void ShowPopupTraining();
  void OnPointerClick(engine::PointerEventData& eventData) override;

 protected:
  virtual engine::Routine EnumeratorLineUpPos(engine::Ref<TrainingObject> self);
  virtual engine::Routine EnumeratorTrainingPos(engine::Ref<TrainingObject> self, Dog* dog);
  virtual engine::Routine EnumeratorTrainingEnterPos(engine::Ref<TrainingObject> self, Dog* dog);
};

}  // namespace dogpark
