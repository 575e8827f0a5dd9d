/*
 * Carries one pooled dog through a visit to the park, from arrival to its return to the pool.
 * SetData loads the shared tables if needed, starts fetching the model, puts the dog on its start
 * node, enters the first walk and joins the pump; UpdateDo then runs the current state each frame.
 * States move on through the SetState overloads, which differ by the arguments a state needs, and
 * CheckTrainingEnd picks the next goal from Trainings. The model arrives on its own time, so code
 * here copes with a missing animator, and life_ tells a late model of an earlier visit from the
 * current one. MoveOut ends the visit.
 */
#include "park/dog/dog.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "data/tables/park_tables.h"
#include "data/tables/route_tables.h"
#include "data/tables/training_tables.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/radial_fill_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/assets/resource_station.h"
#include "foundation/common.h"
#include "foundation/pool/pool_system.h"
#include "park/dog/dog_manager.h"
#include "park/dog/dog_states.h"

namespace dogpark {

namespace {
// Path node names. The start names are looked up in PathNodeTable, so they must match its keys.
constexpr const char* StartCar = "Start1";
constexpr const char* StartShip = "Start2";
constexpr const char* GateChoice = "G_Choose";
constexpr const char* StationNode = "Station";
// Parked far away until placed: a fetched object never shows for a frame at the origin.
constexpr glm::vec3 OutOfSight{10000.0f, 0.0f, 0.0f};
// The models face +x; turned so that the dog's facing (+z of TransformDogRoot) is its nose.
constexpr glm::vec3 ModelEuler{0.0f, -90.0f, 0.0f};
// The ring faces the park camera whatever the dog's rotation.
constexpr glm::vec3 CameraEuler{33.5f, -130.0f, 0.0f};
constexpr float TurnRate = 4.0f;        // of the remaining turn, per second
constexpr float SameDirection = 1e-5f;  // closer points give no direction
// The square of SameDirection, so SamePos and FaceDirect agree on when two points coincide.
constexpr float SamePosSquared = 1e-10f;
constexpr float RingStartAngle = 270.0f;
constexpr float FullTurn = 360.0f;
}  // namespace

Dog::Dog() = default;
Dog::~Dog() = default;

void Dog::Awake() {
  // Transforms already wired are kept. Without a separate TransformDogRoot the root itself is
  // turned, so whatever hangs on it turns too.
  if (!TransformRoot) TransformRoot = &GetTransform();
  if (!TransformDogRoot) TransformDogRoot = TransformRoot;
}

// Before the tables have loaded the answer is S, whatever the dog's ID.
eDogSize Dog::DogSize() const { return DogTable ? DogTable->Size(ID) : eDogSize::S; }

// Coins appear at the timer ring when there is one, otherwise at the dog's root.
glm::vec3 Dog::EndTraining_ParticleCoinPos() const {
  return ObjectCD ? ObjectCD->GetTransform().Position() : TransformRoot->Position();
}

// Reads as normal speed while the model is still on its way.
float Dog::NowAnimateSpeed() const { return AnimatorDog ? AnimatorDog->speed : 1.0f; }

bool Dog::IsActive() { return Owner().ActiveSelf(); }

float Dog::DeltaTime() const { return engine::Runtime::Current().Time().deltaTime; }

// ---------------------------------------------------------------- life

engine::Task<void> Dog::SetData(std::string id, bool ship) {
  // The dog may be destroyed while the tables load; self shows that after the await, when this can
  // no longer be relied on.
  engine::Ref<Dog> self = this;
  ID = id;
  TransformDogRoot->SetLocalPosition(glm::vec3(0.0f));
  Trainings.clear();
  // Registered before the first await, so the manager has the dog even while its tables load.
  DogManager::Instance().AddDog(this);
  // A dog reused from the pool still holds its tables and skips the load. DogTable stands for all
  // six, since LoadTables sets them together.
  if (!DogTable) {
    engine::Task<void> load = LoadTables(self);
    co_await load;
    if (!self) co_return;
  }
  // Must come before SetModel, which passes the number on by value: a fetch still running for an
  // earlier visit then holds an older number and gives its model back.
  ++life_;
  engine::Task<void> model = SetModel();  // the walk starts while the model comes
  CurrentNodeKey = ship ? StartShip : StartCar;
  TransformRoot->SetPosition(PathNodeTable->Pos(CurrentNodeKey));
  FinishTrainings.clear();
  SetState(eDogState::MoveToGateChoose, CurrentNodeKey, GateChoice);
  // Joined only once the tables and a first state are in place, so the pump does not update a dog
  // that is still loading.
  UpdateSystem::Instance().AddToList(this);
  DefaultSpriteRenderer();
}

// Works through self rather than this, as the dog can disappear during any of the awaits; the
// tables stay in locals until the last has arrived.
engine::Task<void> Dog::LoadTables(engine::Ref<Dog> self) {
  // All six are asked for before any is awaited.
  engine::Task<std::shared_ptr<dogpark::DogTable>> dogs = ResourceStation::LoadJson<dogpark::DogTable>();
  engine::Task<std::shared_ptr<dogpark::TrainingTable>> trainings =
      ResourceStation::LoadJson<dogpark::TrainingTable>();
  engine::Task<std::shared_ptr<dogpark::PathTable>> paths = ResourceStation::LoadJson<dogpark::PathTable>();
  engine::Task<std::shared_ptr<dogpark::PathNodeTable>> nodes =
      ResourceStation::LoadJson<dogpark::PathNodeTable>();
  engine::Task<std::shared_ptr<dogpark::FoodTruckTable>> trucks =
      ResourceStation::LoadJson<dogpark::FoodTruckTable>();
  engine::Task<std::shared_ptr<dogpark::FoodTruckValueTable>> truckValues =
      ResourceStation::LoadJson<dogpark::FoodTruckValueTable>();
  std::shared_ptr<dogpark::DogTable> dogTable = co_await dogs;
  std::shared_ptr<dogpark::TrainingTable> trainingTable = co_await trainings;
  std::shared_ptr<dogpark::PathTable> pathTable = co_await paths;
  std::shared_ptr<dogpark::PathNodeTable> nodeTable = co_await nodes;
  std::shared_ptr<dogpark::FoodTruckTable> truckTable = co_await trucks;
  std::shared_ptr<dogpark::FoodTruckValueTable> truckValueTable = co_await truckValues;
  if (!self) co_return;
  // No await comes between these assignments, so nobody can find DogTable set and another table
  // still empty.
  self->DogTable = dogTable;
  self->TrainingTable = trainingTable;
  self->PathTable = pathTable;
  self->PathNodeTable = nodeTable;
  self->FoodTruckTable = truckTable;
  self->FoodTruckValueTable = truckValueTable;
}

engine::Task<void> Dog::SetModel() { return TakeModel(this, life_); }

engine::Task<void> Dog::TakeModel(engine::Ref<Dog> self, int life) {
  // The model of the previous visit goes back to the pool first. Its animator goes with it, so the
  // pointer is cleared to keep PlayAnimate from driving a pooled object.
  if (self->ObjectModel) {
    PoolSystem::Instance().Recover(self->ObjectModel);
    self->ObjectModel.Reset();
    self->AnimatorDog = nullptr;
  }
  engine::Task<engine::SceneObject*> fetch = PoolSystem::Instance().GetSceneObject(
      eBundle::Dog, self->DogTable->Asset(self->ID), OutOfSight, glm::vec3(1.0f), sFileExtension::Prefab,
      &self->TransformDogRoot->Owner());
  engine::SceneObject* model = co_await fetch;
  if (!model) co_return;
  // The fetched model is unwanted if the dog is gone, a newer visit has begun, or a model is
  // already in place. If visit 3 asked for it and the dog is now on visit 4, the numbers differ
  // and the model returns to the pool.
  if (!self || self->life_ != life || self->ObjectModel) {
    PoolSystem::Instance().Recover(model);
    co_return;
  }
  self->ObjectModel = model;
  self->AnimatorDog = model->Get<engine::Animator>();
  model->GetTransform().SetLocalPosition(glm::vec3(0.0f));
  model->GetTransform().SetLocalEuler(ModelEuler);
  // The walk may have begun before the model came, when PlayAnimate had no animator to reach, so
  // the run is started here.
  if (self->AnimatorDog) self->AnimatorDog->Play(Animate_Run, 0);
}

// With selfMoveOut false the manager is not told, which leaves its list to the caller. The model
// stays on the dog; the next SetData returns it through TakeModel.
void Dog::MoveOut(bool selfMoveOut) {
  if (selfMoveOut) DogManager::Instance().RemoveDog(this);
  if (AnimatorDog) AnimatorDog->Rebind();
  // A state may have hung the ring on another transform; it goes back under the root so that it is
  // pooled with the dog.
  SetSpriteCDParent(TransformRoot);
  // Leaves the pump before pooling, so a dog lying in the pool is not updated.
  UpdateSystem::Instance().RemoveFormList(this);
  PoolSystem::Instance().Recover(&Owner());
}

// ---------------------------------------------------------------- states

void Dog::SetState(eDogState state) {
  std::shared_ptr<IDogState> next;
  switch (state) {
    case eDogState::ChooseGate:
      next = std::make_shared<DogState_ChooseGate>(*this);
      break;
    case eDogState::CheckGate:
      next = std::make_shared<DogState_CheckGate>(*this);
      break;
    case eDogState::WaitGateLine:
      next = std::make_shared<DogState_WaitGateLine>(*this);
      break;
    case eDogState::WaitGateCD:
      next = std::make_shared<DogState_WaitGateCD>(*this);
      break;
    case eDogState::ChooseTraining:
      next = std::make_shared<DogState_ChooseTraining>(*this);
      break;
    case eDogState::WaitTrainingLine:
      next = std::make_shared<DogState_WaitTrainingLine>(*this);
      break;
    case eDogState::MoveToTrainingSpot:
      next = std::make_shared<DogState_MoveToTrainingSpot>(*this);
      break;
    case eDogState::DoTraining:
      next = std::make_shared<DogState_DoTraining>(*this);
      break;
    case eDogState::CheckTraining:
      next = std::make_shared<DogState_CheckTraining>(*this);
      break;
    case eDogState::WaitFoodTruckLine:
      next = std::make_shared<DogState_WaitFoodTruckLine>(*this);
      break;
    case eDogState::MoveToFoodTruckSpot:
      next = std::make_shared<DogState_MoveToFoodTruckSpot>(*this);
      break;
    case eDogState::DoFoodTruck:
      next = std::make_shared<DogState_DoFoodTruck>(*this);
      break;
    case eDogState::CheckFoodTruck:
      next = std::make_shared<DogState_CheckFoodTruck>(*this);
      break;
    case eDogState::MoveToStationPos:
      next = std::make_shared<DogState_MoveToStationPos>(*this);
      break;
    case eDogState::WaitLeave:
      next = std::make_shared<DogState_WaitLeave>(*this);
      break;
    case eDogState::MoveOutGame:
      next = std::make_shared<DogState_MoveOutGame>(*this);
      break;
    default:
      break;  // None and the states that need arguments: the dog is left without one
  }
  DogStateContext.SetState(std::move(next));
}

// Builds the walks along the path between two named nodes.
void Dog::SetState(eDogState state, const std::string& startNode, const std::string& goalNode) {
  std::shared_ptr<IDogState> next;
  switch (state) {
    case eDogState::MoveToGateChoose:
      next = std::make_shared<DogState_MoveToGateChoose>(*this, startNode, goalNode);
      break;
    case eDogState::MoveToGate:
      next = std::make_shared<DogState_MoveToGate>(*this, startNode, goalNode);
      break;
    case eDogState::Leave:
      next = std::make_shared<DogState_Leave>(*this, startNode, goalNode);
      break;
    case eDogState::MoveToTraining:
      next = std::make_shared<DogState_MoveToTraining>(*this, startNode, goalNode);
      break;
    case eDogState::MoveToFoodTruck:
      next = std::make_shared<DogState_MoveToFoodTruck>(*this, startNode, goalNode);
      break;
    case eDogState::MoveToStation:
      next = std::make_shared<DogState_MoveToStation>(*this, startNode, goalNode);
      break;
    default:
      return;  // not a walk: the current state goes on
  }
  DogStateContext.SetState(std::move(next));
}

// The goal name only selects this overload; neither state receives it.
void Dog::SetState(eDogState state, const std::string& /*goalNode*/) {
  std::shared_ptr<IDogState> next;
  switch (state) {
    case eDogState::MoveToTrainingEnter:
      next = std::make_shared<DogState_MoveToTrainingEnter>(*this);
      break;
    case eDogState::MoveToFoodTruckEnd:
      next = std::make_shared<DogState_MoveToFoodTruckEnd>(*this);
      break;
    default:
      return;
  }
  DogStateContext.SetState(std::move(next));
}

void Dog::SetState(eDogState state, glm::vec3 pos) {
  // DoLeave is the one state that starts from a bare position; anything else keeps the current
  // state.
  if (state != eDogState::DoLeave) return;
  DogStateContext.SetState(std::make_shared<DogState_DoLeave>(*this, pos));
}

// Sends the dog to its next goal. removeZero drops the entry just finished: {A, B} becomes {B} and
// the dog walks to B, while {A} becomes empty and it heads for the station. With removeZero false
// the front entry is used as it stands.
void Dog::CheckTrainingEnd(bool removeZero) {
  if (removeZero && !Trainings.empty()) Trainings.erase(Trainings.begin());
  if (Trainings.empty()) {
    SetState(eDogState::MoveToStation, CurrentNodeKey, StationNode);
    return;
  }
  // Copied, because a state may change Trainings while it starts or ends, and a reference to the
  // front would then dangle.
  const std::string next = Trainings.front();
  // The mark may stand anywhere in the id, so the id of an ordinary training must not contain it.
  if (next.find(FoodTruckIDCheck) != std::string::npos)
    SetState(eDogState::MoveToFoodTruck, CurrentNodeKey, next);
  else
    SetState(eDogState::MoveToTraining, CurrentNodeKey, next);
}

void Dog::UpdateDo() {
  DogStateContext.StateUpdate();
  // Read after the update, so StateNow already shows a change made during this frame.
  StateNow = DogStateContext.GetState();
}

// ---------------------------------------------------------------- walking and facing

bool Dog::SamePos(glm::vec3 a, glm::vec3 b) {
  const glm::vec3 d = a - b;
  // Compares squared lengths, which spares a square root; the points must lie within about 0.00001
  // units.
  return glm::dot(d, d) < SamePosSquared;
}

void Dog::MoveToTarget(glm::vec3 targetPos) {
  const glm::vec3 pos = TransformRoot->Position();
  const glm::vec3 toTarget = targetPos - pos;
  const float distance = glm::length(toTarget);
  const float step = MoveSpeed * DeltaTime();
  // The last step lands exactly on the target instead of passing it, so SamePos then holds. With a
  // step of 0.5 and 0.3 left, the dog is put on the target. Zero distance also ends here, which
  // keeps the division below from dividing by zero.
  if (distance <= step || distance == 0.0f)
    TransformRoot->SetPosition(targetPos);
  else
    TransformRoot->SetPosition(pos + toTarget / distance * step);
}

void Dog::FaceDirect(glm::vec3 currentPos, glm::vec3 targetPos) {
  const glm::vec3 toTarget = targetPos - currentPos;
  const float distance = glm::length(toTarget);
  // Points this close keep the present facing, since normalising the difference would give no
  // usable direction.
  if (distance <= SameDirection) return;
  // The height difference is kept in the direction, so a target higher up tilts the dog as well as
  // turning it.
  FaceDirect(engine::Transform::LookRotation(toTarget / distance, glm::vec3(0, 1, 0)));
}

void Dog::FaceDirect(glm::quat angle) {
  // A frame of 0.02 seconds gives 0.08, so 90 degrees left to turn shrink by 7.2. Frames of a
  // quarter second or more finish the turn, and the cap stops slerp from going past it.
  const float t = std::min(TurnRate * DeltaTime(), 1.0f);
  TransformDogRoot->SetRotation(glm::slerp(TransformDogRoot->Rotation(), angle, t));
}

// ---------------------------------------------------------------- the timer ring

void Dog::ApplyMaterialCD() {
  if (MaterialCD && SpriteRendererCD) MaterialCD->ApplyTo(*SpriteRendererCD);
}

void Dog::DefaultSpriteRenderer() {
  // Built once and kept for later visits. If the shader is missing the error is logged and the
  // material is still made, with an empty name.
  if (!MaterialCD) {
    std::string shader = ResourceStation::FindShader(RadialFillMaterial::ShaderName);
    if (shader.empty()) engine::Log::Error("Shader {0} is missing", RadialFillMaterial::ShaderName);
    MaterialCD = std::make_unique<RadialFillMaterial>(shader);
  }
  // Set here rather than left to ShowCD, which returns early when the ring is already hidden and
  // would keep the last visit's values.
  MaterialCD->SetFloat(RadialFillMaterial::Angle, RingStartAngle);
  MaterialCD->SetFloat(RadialFillMaterial::Arc1, 0.0f);
  MaterialCD->SetFloat(RadialFillMaterial::Arc2, FullTurn);
  ApplyMaterialCD();
  ShowCD(false);
}

void Dog::ShowCD(bool show) {
  // Repeating the current setting does nothing, so a state may call this each frame without
  // refilling a ring that is running down.
  if (!ObjectCD || ObjectCD->ActiveSelf() == show) return;
  ObjectCD->SetActive(show);
  if (MaterialCD) MaterialCD->SetFloat(RadialFillMaterial::Arc2, FullTurn);
  ApplyMaterialCD();
}

void Dog::UpdateCD(float timer) {
  if (!MaterialCD) return;
  // timer counts degrees of a turn, not seconds: 90 sets Arc2 to 270, and 400 is held at 0.
  MaterialCD->SetFloat(RadialFillMaterial::Arc2, std::clamp(FullTurn - timer, 0.0f, FullTurn));
  ApplyMaterialCD();
}

// Hangs the ring on another transform; without a ring or a parent nothing changes.
void Dog::SetSpriteCDParent(engine::Transform* parent) {
  if (!ObjectCD || !parent) return;
  engine::Transform& ring = ObjectCD->GetTransform();
  ObjectCD->SetParent(&parent->Owner(), false);
  ring.SetLocalPosition(glm::vec3(0.0f, SpriteCDFixed, 0.0f));
  // The ring keeps its size on a scaled model.
  const glm::vec3 parentScale = parent->LossyScale();
  // Only the x scale is used, so the parent is taken to be scaled evenly. A parent scale of 2
  // gives 0.5, and the floor keeps a zero scale from dividing by zero.
  ring.SetLocalScale(glm::vec3(1.0f / std::max(std::abs(parentScale.x), 1e-4f)));
  FixSpriteCDRotation();
}

void Dog::FixSpriteCDRotation() {
  if (!ObjectCD) return;
  engine::Transform& ring = ObjectCD->GetTransform();
  engine::Transform* parent = ring.Parent();
  const glm::vec3 base = parent ? parent->Position() : glm::vec3(0.0f);
  // Set in world space, so a scaled or turned parent changes neither the ring's height nor its
  // angle. As a child the ring moves with later turns, so this must be called again after them.
  ring.SetPosition(base + glm::vec3(0.0f, SpriteCDFixed, 0.0f));
  ring.SetEuler(CameraEuler);
}

// ---------------------------------------------------------------- animation

void Dog::PlayAnimate(const std::string& animate) {
  // An animation asked for without an active model is not played, but its name is still recorded
  // in AnimatePlayNow.
  if (AnimatorDog && ObjectModel && ObjectModel->ActiveInHierarchy()) AnimatorDog->Play(animate, 0);
  AnimatePlayNow = animate;
}

void Dog::PlayIdle(bool idle) { PlayAnimate(idle ? Animate_Idle : Animate_Run); }
// Without an index the clip is drawn at random from AnimateObedience; the overload below builds an
// obstacle clip name from its suffix.
void Dog::PlayAnimateObstacle() { PlayAnimate(Common::GetRandomElement(AnimateObedience)); }
void Dog::PlayAnimateObstacle(const std::string& index) { PlayAnimate(AnimateObstacle + index); }
void Dog::PlayAnimateSwimming(const std::string& index) { PlayAnimate(AnimateSwimming + index); }
void Dog::PlayAnimateFlyingDisk() { PlayAnimate(AnimateFlyingDisk); }
void Dog::PlayAnimateTalent(const std::string& index) { PlayAnimate(AnimateTalent + index); }

void Dog::PlayAnimateSpa(int index) {
  // A bad index is logged and the current animation goes on.
  if (index < 0 || index >= static_cast<int>(AnimateSpa.size())) {
    engine::Log::Error("No spa animation {0}", index);
    return;
  }
  PlayAnimate(AnimateSpa[static_cast<size_t>(index)]);
}

void Dog::PlayAnimateFoodTruck() { PlayAnimate(AnimateFoodTruck); }

void Dog::PlayAnimateSitLieDown() {
  const float r = engine::Runtime::Current().Rng().Value();
  PlayAnimate(r > 0.5f ? AnimateSitLieDown[0] : AnimateSitLieDown[1]);
}

// percentage scales the duration, so the speed is its inverse: 2 plays at half speed, 0.5 at
// double. Without an animator the request is dropped, not kept for a model that comes later.
void Dog::SetAnimateSpeed(float percentage) {
  if (!AnimatorDog) return;
  // A zero or broken pace would freeze or run away the pose.
  AnimatorDog->speed = percentage > 0.0f && std::isfinite(percentage) ? 1.0f / percentage : 1.0f;
}

}  // namespace dogpark
