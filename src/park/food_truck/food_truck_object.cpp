/*
 * Runs a truck's two independent jobs: earning money and serving dogs. The money side waits a
 * random time, works out an amount, holds it until a click collects it, then waits again. A dog
 * passes from the line to the serving spot, eats, and walks by the end position back to its path
 * node, each stretch driven by a routine that moves it frame by frame. Init must have loaded the
 * tables before earning starts, and ClearFoodTruck stops the routines and empties both jobs before
 * the truck returns to the pool.
 */
#include "park/food_truck/food_truck_object.h"

#include <algorithm>
#include <vector>

#include "data/state/meta_link.h"
#include "data/state/player_data_system.h"
#include "data/tables/park_tables.h"
#include "data/tables/route_tables.h"
#include "data/wallet/value_system.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/assets/resource_station.h"
#include "foundation/audio/music_system.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "foundation/pool/pool_system.h"
#include "meta/achievement/achievement_manager.h"
#include "meta/boost/profit2x_system.h"
#include "meta/tutorial/tutorial_steps.h"
#include "meta/tutorial/tutorial_system.h"
#include "park/dog/dog.h"
#include "park/effects/particle_with_text.h"

namespace dogpark {

namespace {
// Used only when the value table has not come: a meal still ends.
constexpr float FallbackUseTime = 5.0f;

constexpr const char* CoinTextName = "ParticleCoinText";

glm::quat Yaw(float degrees) { return engine::Transform::FromEuler(glm::vec3(0.0f, degrees, 0.0f)); }

// Uniform in [min, max], both ends included; not rounded, unlike Common::GetRandom.
float Draw(float min, float max) {
  return std::clamp(engine::Runtime::Current().Rng().Range(min, max), min, max);
}
}  // namespace

// ---------------------------------------------------------------- the earnings machine

void FoodTruckStateContext::SetState(std::unique_ptr<IFoodTruckState> state) {
  if (state_) state_->StateEnd();
  // The old state has ended by now and is destroyed here; the new one is stored before it starts.
  state_ = std::move(state);
  if (state_) state_->StateStart();
}

void FoodTruckState_Wait::StateStart() {
  const FoodTruckValueTable* values = truck.FoodTruckValueTable.get();
  // Without the value table the wait is zero seconds.
  const float seconds = values ? Draw(values->EarnTime_Min(), values->EarnTime_Max()) : 0.0f;
  // The timer may fire after the truck is gone, so it holds a Ref and not a plain reference.
  engine::Ref<FoodTruckObject> owner = &truck;
  EarnMoneyTimer = Common::Timer(seconds, [owner] {
    if (FoodTruckObject* t = owner.Get()) t->SetState(eFoodTruckState::Full);
  });
}

void FoodTruckState_Full::StateStart() {
  truck.MathNowMoney();
  engine::Ref<FoodTruckObject> owner = &truck;
  // A box still worth zero goes back to waiting. It could not leave Full by a click, since
  // OnPointerClick ignores an empty box.
  EmptyRetry = Common::Timer(0.0f, [owner] {
    FoodTruckObject* t = owner.Get();
    if (t && t->NowMoney().IsZero()) t->SetState(eFoodTruckState::Wait);
  });
}

void FoodTruckObject::SetState(eFoodTruckState state) {
  switch (state) {
    case eFoodTruckState::Wait:
      FoodTruckStateContext.SetState(std::make_unique<FoodTruckState_Wait>(*this));
      break;
    case eFoodTruckState::Full:
      FoodTruckStateContext.SetState(std::make_unique<FoodTruckState_Full>(*this));
      break;
    default:
      // None has no state object: the running state is ended and nothing follows it.
      FoodTruckStateContext.SetState(nullptr);
      break;
  }
}

void FoodTruckObject::SetNowMoney(const BigNumber& money) {
  nowMoney = money;
  if (ObjectTipsGet) ObjectTipsGet->SetActive(nowMoney > BigNumber(0));
}

BigNumber FoodTruckObject::EarnedMoney(const BigNumber& moneyPerMinute, float rate, bool doubledProfit) {
  // At 100 a minute and a rate of 1.5 the box holds 300, or 600 with the profit boost. Rounding
  // down comes last, so the fraction is doubled too and not lost early.
  BigNumber m = moneyPerMinute * BigNumber::FromFloat(rate);
  if (doubledProfit) m *= BigNumber(2);
  m *= BigNumber(2);  // a truck's box always counts double
  return m.Floor();
}

engine::Task<void> FoodTruckObject::MathNowMoney() {
  engine::Ref<FoodTruckObject> self = this;
  const dogpark::FoodTruckValueTable* values = FoodTruckValueTable.get();
  if (!values) co_return;
  const float rate = Draw(values->EarnRate_Min(), values->EarnRate_Max());
  engine::Task<BigNumber> per = PlayerDataSystem::Instance().GetTrainingMoneyPer();
  BigNumber perMinute = co_await per;
  // The truck may have gone during the await. The boost is read after it, so what counts is
  // whether it is active when the amount is set.
  if (!self) co_return;
  SetNowMoney(EarnedMoney(perMinute, rate, GameSystem::Profit2XSystem().IsAct()));
}

engine::Task<void> FoodTruckObject::ShowParticle(BigNumber money) {
  // The place is worked out before the await and the amount is a copy, so the text needs nothing
  // from the truck once the fetch returns.
  const glm::vec3 at = GetTransform().Position() + FixParticlePos;
  engine::Task<ParticleWithText*> fetch = PoolSystem::Instance().Get<ParticleWithText>(
      eBundle::Particle, CoinTextName, sFileExtension::Prefab, nullptr);
  ParticleWithText* text = co_await fetch;
  if (!text) co_return;
  text->Show(at, Common::BigNumberString3Digit(money));
}

void FoodTruckObject::AddMoney() {
  MusicSystem::Instance().PlaySound(SoundName::GainMoney);
  TutorialSystem::Instance().DoneStep(TutorialStep::ClickBox);
  AchievementManager::Instance().AddRecordValue(AchievementManager::AchievementType(
      eAchievementTypeTitle::CollectEarnings, eAchievementTypeContent::Value));
  // Must come before the reset below, which wipes the amount being paid out.
  ValueSystem::Instance().AddMoney(nowMoney, true);
  SetNowMoney(BigNumber(0));
  SetState(eFoodTruckState::Wait);
}

void FoodTruckObject::OnPointerClick(engine::PointerEventData& eventData) {
  if (Common::IsClickMoveOver(eventData)) return;
  if (nowMoney.IsZero()) return;
  // Called first because AddMoney sets nowMoney to zero, and the text must show what was
  // collected.
  ShowParticle(nowMoney);
  AddMoney();
}

void FoodTruckObject::ShowLook() {
  if (Looks.empty()) return;
  // The look named like the truck's id is shown; if none matches, the first in the list stands in,
  // and the others are switched off.
  auto named = std::find_if(Looks.begin(), Looks.end(),
                            [&](engine::SceneObject* look) { return look && look->Name() == ID; });
  engine::SceneObject* shown = named != Looks.end() ? *named : Looks.front();
  for (engine::SceneObject* look : Looks)
    if (look) look->SetActive(look == shown);
}

engine::Task<void> FoodTruckObject::Init(std::string id) {
  engine::Ref<FoodTruckObject> self = this;
  ID = id;
  SetNowMoney(BigNumber(0));
  ShowLook();
  // All three loads are requested before the first await, so that none is held back until another
  // has finished.
  engine::Task<std::shared_ptr<dogpark::FoodTruckTable>> trucks =
      ResourceStation::LoadJson<dogpark::FoodTruckTable>();
  engine::Task<std::shared_ptr<dogpark::FoodTruckValueTable>> values =
      ResourceStation::LoadJson<dogpark::FoodTruckValueTable>();
  engine::Task<std::shared_ptr<dogpark::PathNodeTable>> nodes =
      ResourceStation::LoadJson<dogpark::PathNodeTable>();
  std::shared_ptr<dogpark::FoodTruckTable> truckTable = co_await trucks;
  std::shared_ptr<dogpark::FoodTruckValueTable> valueTable = co_await values;
  std::shared_ptr<dogpark::PathNodeTable> nodeTable = co_await nodes;
  if (!self) co_return;
  FoodTruckTable = truckTable;
  FoodTruckValueTable = valueTable;
  PathNodeTable = nodeTable;
  // Placing and the first wait come after the loads, since both read the tables.
  GetTransform().SetPosition(FoodTruckTable->Pos(id));
  GetTransform().SetRotation(FoodTruckTable->Rotate(id));
  SetState(eFoodTruckState::Wait);
}

bool FoodTruckObject::IsUsingFull() const { return UsingDog != nullptr; }
// One waiting dog already fills the line, so IsFull is true with one dog at the spot and one
// behind it.
bool FoodTruckObject::IsLineUpFull() const { return !LineUp.empty(); }
bool FoodTruckObject::IsFull() const { return IsUsingFull() && IsLineUpFull(); }

float FoodTruckObject::GetUseTime() const {
  if (FoodTruckValueTable) return FoodTruckValueTable->UseTime();
  engine::Log::Error("Food truck {0} has no value table", ID);
  return FallbackUseTime;
}

// ---------------------------------------------------------------- the line

void FoodTruckObject::AddInLine(Dog* dog) {
  LineUp.push_back(dog);
  SetLineUpPos();
}

void FoodTruckObject::SetLineUpPos() {
  // The running routine works on its own copy of the line, so each change to LineUp needs the old
  // one stopped and a new one started.
  LineUpPos.Dispose();
  LineUpPos = engine::Runtime::Current().StartRoutine(EnumeratorLineUpPos(this), this);
}

glm::vec3 FoodTruckObject::GetLinePos(int i) const {
  const glm::vec3 first = TransformWaitPos ? TransformWaitPos->Position() : GetTransform().Position();
  // Place 0 is the wait position itself, and each later place lies LineSpace further along x. The
  // height is set to 0 whatever the wait position's is.
  return glm::vec3(first.x + LineSpace * static_cast<float>(i), 0.0f, first.z);
}

engine::Routine FoodTruckObject::EnumeratorLineUpPos(engine::Ref<FoodTruckObject> self) {
  // A dog's index here is its place. The copy holds Refs, so a destroyed dog is skipped while
  // those behind it keep their places.
  std::vector<engine::Ref<Dog>> snapshot(self->LineUp.begin(), self->LineUp.end());
  for (;;) {
    if (!self || self->LineUp.empty()) break;
    for (size_t i = 0; i < snapshot.size(); ++i) {
      Dog* dog = snapshot[i].Get();
      if (!dog) continue;
      const glm::vec3 place = self->GetLinePos(static_cast<int>(i));
      dog->MoveToTarget(place);
      dog->FaceDirect(Yaw(LineFacingYaw));
      // Tested after the move, so the dog goes idle in the same frame in which it reaches its
      // place.
      dog->PlayIdle(Dog::SamePos(dog->TransformRoot->Position(), place));
    }
    if (MetaLink::Current().DoingRenovate()) break;
    co_await engine::NextFrame();
  }
  if (self) self->LineUpPos = engine::Disposable();
}

void FoodTruckObject::MoveOutLine() {
  if (LineUp.empty()) return;
  Dog* head = LineUp.front();
  // Removed before the routine restarts; otherwise the new copy would still hold this dog and pull
  // it back to the line while it heads for the spot.
  LineUp.pop_front();
  head->PlayIdle(false);
  SetLineUpPos();
  head->SetState(eDogState::MoveToFoodTruckSpot);
}

void FoodTruckObject::CheckSpace() {
  if (!IsUsingFull()) MoveOutLine();
}

// ---------------------------------------------------------------- the serving spot

void FoodTruckObject::AddInUsing(Dog* dog) {
  // A repeated call for the dog already there must not start its walk again.
  if (UsingDog == dog) return;
  // The spot is taken when the walk begins, not on arrival, so CheckSpace sends no second dog
  // meanwhile.
  UsingDog = dog;
  GoUsePos(dog);
}

void FoodTruckObject::GoUsePos(Dog* dog) {
  UsePosRoutine = engine::Runtime::Current().StartRoutine(EnumeratorUsePos(this, dog), this);
}

engine::Routine FoodTruckObject::EnumeratorUsePos(engine::Ref<FoodTruckObject> self, engine::Ref<Dog> dog) {
  for (;;) {
    if (!self || !dog || !self->TransformUsePos) co_return;
    const glm::vec3 spot = self->TransformUsePos->Position();
    if (Dog::SamePos(dog->TransformRoot->Position(), spot)) break;
    dog->MoveToTarget(spot);
    dog->FaceDirect(dog->TransformRoot->Position(), spot);
    co_await engine::NextFrame();
  }
  dog->TransformDogRoot->SetRotation(Yaw(ServedYaw));
  // Emptied before the state change, so that a walk started by that change would not have its
  // handle overwritten here.
  self->UsePosRoutine = engine::Disposable();
  dog->SetState(eDogState::DoFoodTruck);
}

void FoodTruckObject::DoFoodTruck(Dog* dog) { dog->PlayAnimateFoodTruck(); }

void FoodTruckObject::MoveOutUsing(Dog* dog) {
  // A dog that does not hold the spot cannot free it for the one that does.
  if (UsingDog == dog) UsingDog = nullptr;
}

// ---------------------------------------------------------------- the walk out

void FoodTruckObject::AfterFoodTruck(Dog* dog) { GoEndPos(dog); }

void FoodTruckObject::GoEndPos(Dog* dog) {
  EndPosRoutine = engine::Runtime::Current().StartRoutine(EnumeratorEndPos(this, dog), this);
}

glm::vec3 FoodTruckObject::NodePos(const Dog& dog) const {
  // The truck's own table comes first, then the dog's; with neither, the position is the origin.
  const dogpark::PathNodeTable* nodes = PathNodeTable ? PathNodeTable.get() : dog.PathNodeTable.get();
  return nodes ? nodes->Pos(dog.CurrentNodeKey) : glm::vec3(0.0f);
}

engine::Routine FoodTruckObject::EnumeratorEndPos(engine::Ref<FoodTruckObject> self, engine::Ref<Dog> dog) {
  for (;;) {
    if (!self || !dog) co_return;
    // Without an end position the first leg is skipped and the dog walks straight to its node.
    if (!self->TransformEndPos) break;
    const glm::vec3 end = self->TransformEndPos->Position();
    if (Dog::SamePos(dog->TransformRoot->Position(), end)) break;
    dog->MoveToTarget(end);
    dog->FaceDirect(dog->TransformRoot->Position(), end);
    co_await engine::NextFrame();
  }
  for (;;) {
    if (!self || !dog) co_return;
    // Read again each frame, so the walk follows a change of the dog's CurrentNodeKey.
    const glm::vec3 node = self->NodePos(*dog);
    if (Dog::SamePos(dog->TransformRoot->Position(), node)) break;
    dog->MoveToTarget(node);
    dog->FaceDirect(dog->TransformRoot->Position(), node);
    co_await engine::NextFrame();
  }
  self->EndPosRoutine = engine::Disposable();
  dog->CheckTrainingEnd(true);
}

void FoodTruckObject::ClearFoodTruck() {
  // The routines stop before the line and the spot are emptied, so none goes on moving dogs for a
  // cleared truck.
  LineUpPos.Dispose();
  UsePosRoutine.Dispose();
  EndPosRoutine.Dispose();
  LineUpPos = engine::Disposable();
  UsePosRoutine = engine::Disposable();
  EndPosRoutine = engine::Disposable();
  LineUp.clear();
  UsingDog = nullptr;
  SetNowMoney(BigNumber(0));
  SetState(eFoodTruckState::None);
  PoolSystem& pool = PoolSystem::Instance();
  // Only a truck the pool counts as handed out is given back, so clearing it twice does not return
  // it twice.
  if (pool.IsHandedOut(&Owner())) pool.Recover(&Owner());
}

}  // namespace dogpark
