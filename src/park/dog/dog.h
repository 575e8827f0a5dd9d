#pragma once
// Dog: one visitor, a pooled scene object driven by its state machine (dog_state.h). The
// delivery car and the ship make dogs through DogCloner::Clone, which calls SetData; from
// then on the dog walks the route table, queues at a gate, draws up a plan of facilities,
// visits them and leaves by the station, after which it returns itself to the pool.
//
// Facilities move a dog on only through the SetState overloads and CheckTrainingEnd, and
// use its walking, facing and animation steps for the walks inside their grounds.
//
// Positions are equal when their squared distance is below 1e-10; a walking step never
// overshoots, so a walk ends exactly on its point.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "foundation/update_system.h"
#include "park/dog/dog_state.h"
#include "park/dog/radial_fill_material.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
class RadialFillRenderer;
}  // namespace engine

namespace dogpark {

class DogTable;
class TrainingTable;
class PathTable;
class PathNodeTable;
class FoodTruckTable;
class FoodTruckValueTable;
enum class eDogSize : int;

class Dog : public engine::Component, public IUpdateMono {
 public:
  Dog();
  ~Dog() override;

  // ---- set on the template ----
  engine::Transform* TransformRoot = nullptr;     // walks move its position
  engine::Transform* TransformDogRoot = nullptr;  // facing turns it; parent of the model
  engine::SceneObject* ObjectCD = nullptr;        // the timer ring above the dog
  engine::RadialFillRenderer* SpriteRendererCD = nullptr;

  // ---- live state ----
  eDogState StateNow = eDogState::None;  // as of the end of the dog's last update
  std::string CurrentNodeKey;            // the node (or facility id) it is at or last passed
  std::string GateID;
  glm::vec3 StationPos{0.0f};
  engine::Animator* AnimatorDog = nullptr;
  std::string ID;
  std::vector<std::string> Trainings;        // the plan, next entry first
  std::vector<std::string> FinishTrainings;  // facilities and trucks already visited
  std::string AnimatePlayNow;

  static constexpr const char* Animate_Idle = "Idle";
  static constexpr const char* Animate_Run = "Run";
  static constexpr const char* Animate_Circle = "Circle";
  static constexpr const char* Animate_Down = "Down";
  static constexpr const char* Animate_Roll = "Roll";
  static constexpr const char* Animate_Shake = "Shake";
  static constexpr const char* Animate_Stand = "Stand";
  static constexpr const char* AnimateSwimming = "Pool";
  static constexpr const char* AnimateObstacle = "Obstacle";
  static constexpr const char* AnimateFlyingDisk = "Frisbee";
  static constexpr const char* AnimateTalent = "Talent";
  static constexpr const char* AnimateFoodTruck = "FoodTruck";
  static constexpr const char* FoodTruckIDCheck = "FT";
  static constexpr float SpriteCDFixed = 5.5f;
  static constexpr float MoveSpeed = 6.0f;  // units a second, every walk
  std::array<std::string, 5> AnimateObedience{"Circle", "Down", "Roll", "Shake", "Stand"};
  std::array<std::string, 2> AnimateSitLieDown{"Sit1", "LieDown1"};
  std::array<std::string, 3> AnimateSpa{"Spa1-3", "Spa4", "Spa5"};

  // Tables, loaded at this object's first spawn and kept for its life.
  std::shared_ptr<dogpark::DogTable> DogTable;
  std::shared_ptr<dogpark::TrainingTable> TrainingTable;
  std::shared_ptr<dogpark::PathTable> PathTable;
  std::shared_ptr<dogpark::PathNodeTable> PathNodeTable;
  std::shared_ptr<dogpark::FoodTruckTable> FoodTruckTable;
  std::shared_ptr<dogpark::FoodTruckValueTable> FoodTruckValueTable;

  dogpark::DogStateContext DogStateContext;
  // The ring's material, made at the first spawn (one per dog object).
  std::unique_ptr<RadialFillMaterial> MaterialCD;
  // The model of this life, a pooled object under TransformDogRoot.
  engine::Ref<engine::SceneObject> ObjectModel;

  eDogSize DogSize() const;
  // Where gates and facilities show their coin text: the ring's world position.
  glm::vec3 EndTraining_ParticleCoinPos() const;
  float NowAnimateSpeed() const;

  // ---- life ----
  // Spawn: id is a row of the dog table; ship dogs start at "Start2".
  engine::Task<void> SetData(std::string id, bool ship);
  // Back to the pool; selfMoveOut also leaves the registry of live dogs.
  void MoveOut(bool selfMoveOut);
  // The model of DogTable::Asset(ID) from the pool, replacing the one of an earlier life.
  engine::Task<void> SetModel();

  // ---- the contract with gates, facilities and the station ----
  void SetState(eDogState state);
  void SetState(eDogState state, const std::string& startNode, const std::string& goalNode);
  void SetState(eDogState state, const std::string& goalNode);
  void SetState(eDogState state, glm::vec3 pos);
  // On to the next plan entry; removeZero drops the entry just visited or skipped.
  void CheckTrainingEnd(bool removeZero);

  // ---- steps the states and the facilities' walks share ----
  void MoveToTarget(glm::vec3 targetPos);  // one walking step, never past the point
  void FaceDirect(glm::vec3 currentPos, glm::vec3 targetPos);
  void FaceDirect(glm::quat angle);
  static bool SamePos(glm::vec3 a, glm::vec3 b);

  // ---- the timer ring ----
  void DefaultSpriteRenderer();
  void ShowCD(bool show);
  void UpdateCD(float timer);
  void SetSpriteCDParent(engine::Transform* parent);
  void FixSpriteCDRotation();

  // ---- animation ----
  void PlayAnimate(const std::string& animate);
  void PlayIdle(bool idle);
  void PlayAnimateObstacle();
  void PlayAnimateObstacle(const std::string& index);
  void PlayAnimateSwimming(const std::string& index);
  void PlayAnimateFlyingDisk();
  void PlayAnimateTalent(const std::string& index);
  void PlayAnimateSpa(int index);
  void PlayAnimateFoodTruck();
  void PlayAnimateSitLieDown();
  void SetAnimateSpeed(float percentage);

  // ---- the per-frame pump ----
  void UpdateDo() override;
  bool IsEnable() override { return Enabled(); }
  bool IsActive() override;

  void Awake() override;

 private:
  static engine::Task<void> LoadTables(engine::Ref<Dog> self);
  static engine::Task<void> TakeModel(engine::Ref<Dog> self, int life);
  void ApplyMaterialCD();
  float DeltaTime() const;
  // Counts spawns, so that a model arriving late for an earlier life goes back to the pool.
  int life_ = 0;
};

}  // namespace dogpark
