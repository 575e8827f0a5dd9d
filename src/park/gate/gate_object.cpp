/*
 * Rebuilds the gates' queues, locks and doors from the saved game, then runs the queues, the fee
 * and the doors for the dogs that pass. GateLines is the shared state: a gate counts as unlocked
 * exactly when it has an entry there, and the queue methods and the shortest-queue pick rest on
 * that. ListGateID ties an id to its lock and door by position, so it has to be filled before
 * UnlockGate can find either. Adding or removing a dog ends in a line notification, while the fee
 * runs apart from the queues, from GetMoney through AddMoney to EntryFee and the coin text.
 */
#include "park/gate/gate_object.h"

#include <algorithm>

#include "data/state/player_data_system.h"
#include "data/tables/economy_tables.h"
#include "data/tables/park_tables.h"
#include "data/wallet/value_system.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "foundation/assets/resource_station.h"
#include "foundation/audio/music_system.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "foundation/pool/pool_system.h"
#include "meta/boost/profit2x_system.h"
#include "meta/offers/skip_systems.h"
#include "park/dog/dog.h"
#include "park/effects/particle_with_text.h"
#include "ui/popups/gate/popup_gate.h"
#include "ui/station/ui_station.h"

namespace dogpark {

namespace {
constexpr const char* CoinTextName = "ParticleCoinText";
}

// ---------------------------------------------------------------- set-up

engine::Task<void> GateObject::Init() { return InitAsync(this); }

engine::Task<void> GateObject::InitAsync(engine::Ref<GateObject> self) {
  engine::Task<std::shared_ptr<dogpark::GateTable>> gates = ResourceStation::LoadJson<dogpark::GateTable>();
  std::shared_ptr<dogpark::GateTable> gateTable = co_await gates;
  engine::Task<std::shared_ptr<dogpark::RenovateTable>> renovate =
      ResourceStation::LoadJson<dogpark::RenovateTable>();
  std::shared_ptr<dogpark::RenovateTable> renovateTable = co_await renovate;
  // The object may be destroyed during either load, so nothing of it is touched before this test.
  if (!self) co_return;
  self->GateTable = gateTable;
  self->RenovateTable = renovateTable;
  self->ListGateID = gateTable->GetListID();

  PlayerDataSystem& data = PlayerDataSystem::Instance();
  // Done before the loop below reads the saved flags, so that a new game also starts with a queue
  // for the first gate.
  if (!self->ListGateID.empty()) data.UnlockGate(self->ListGateID.front());
  for (const std::string& id : self->ListGateID)
    if (data.GetGateValueState(id).IsUnlock) self->UnlockGate(id);
}

void GateObject::UnlockGate(const std::string& id) {
  // A second call for the same id must not replace a queue that already holds dogs.
  if (GateLines.contains(id)) return;
  GateLines.set(id, {});
  const long index = IndexOfGate(id);
  // An id that is not in the table gives -1 and also stops here, with its queue already made.
  // Locks are shifted by one against doors: index 2 hides GateLocks[1] and shows AnimatorsDoor[2].
  if (index <= 0) return;  // the first gate has no lock, and its door always shows
  const size_t lock = static_cast<size_t>(index - 1);
  if (lock < GateLocks.size() && GateLocks[lock]) GateLocks[lock]->SetActive(false);
  if (engine::Animator* door = Door(static_cast<size_t>(index))) door->Owner().SetActive(true);
}

void GateObject::ClearGate() {
  for (engine::SceneObject* lock : GateLocks)
    if (lock) lock->SetActive(true);
  for (size_t i = 1; i < AnimatorsDoor.size(); ++i)
    if (engine::Animator* door = Door(i)) door->Owner().SetActive(false);
  // The queues must be gone before Init runs: UnlockGate returns early for an id that still has
  // one, and that gate would keep the lock just shown and the door just hidden.
  GateLines.clear();
  Init();
}

// ---------------------------------------------------------------- queues

bool GateObject::IsUnlockGate(const std::string& id) const { return GateLines.contains(id); }

int GateObject::GateLineCount(const std::string& id) const {
  // A lookup that creates nothing, so asking about a locked gate does not unlock it.
  const std::deque<Dog*>* line = GateLines.find(id);
  return line ? static_cast<int>(line->size()) : 0;
}

bool GateObject::IsLineHaveObject(const std::string& id) const { return GateLineCount(id) > 0; }

// The comparison is strict: with LineLimit 5, a queue of five dogs is not full yet and one of six
// is.
bool GateObject::IsFull(const std::string& id) const { return GateLineCount(id) > LineLimit; }

// Place 0 is the dog being served; -1 means the gate has no queue or the dog is not in it.
int GateObject::IndexInLine(const std::string& id, const Dog* dog) const {
  const std::deque<Dog*>* line = GateLines.find(id);
  if (!line) return -1;
  auto it = std::find(line->begin(), line->end(), dog);
  return it == line->end() ? -1 : static_cast<int>(it - line->begin());
}

std::string GateObject::MinCountGate() const {
  std::string best = ListGateID.empty() ? std::string() : ListGateID.front();
  int min = MinCountSentinel;
  for (const auto& [id, line] : GateLines) {
    const int count = static_cast<int>(line.size());
    // Strictly less, so the earlier gate wins a tie: counts 3, 1, 1 give the second gate. A queue
    // of 99 or more is never picked.
    if (count < min) {
      best = id;
      min = count;
    }
  }
  return best;
}

// Does not test IsFull, so the caller asks first. The dog is in the queue before observers hear of
// it, so they read the new count and places.
void GateObject::AddInLine(const std::string& id, Dog* dog) {
  std::deque<Dog*>* line = GateLines.find(id);
  if (!line) return;
  line->push_back(dog);
  NotifyGateLine(id);
}

// Removes the head, whichever dog that is, so only the served dog's departure should lead here. An
// empty queue notifies nobody.
void GateObject::MoveOutLine(const std::string& id) {
  std::deque<Dog*>* line = GateLines.find(id);
  if (!line || line->empty()) return;
  line->pop_front();
  NotifyGateLine(id);
}

// ---------------------------------------------------------------- doors

long GateObject::IndexOfGate(const std::string& id) const {
  auto it = std::find(ListGateID.begin(), ListGateID.end(), id);
  return it == ListGateID.end() ? -1 : static_cast<long>(it - ListGateID.begin());
}

engine::Animator* GateObject::Door(size_t index) const {
  return index < AnimatorsDoor.size() ? AnimatorsDoor[index] : nullptr;
}

void GateObject::OpenDoor(const std::string& id) {
  // Under the boost OnCD has put the shown doors in DoorOpenStill, and playing DoorOpen would
  // break that pose.
  if (GameSystem::GateSkipSystem().IsAct()) return;
  const long index = IndexOfGate(id);
  if (index < 0) return;
  if (engine::Animator* door = Door(static_cast<size_t>(index))) door->Play(DoorOpen, DoorLayer);
}

void GateObject::OnCD(eCoolDownStateNow stateNow, std::type_index type) {
  // Other cool-downs report through the same callback type and must not move the doors.
  if (type != std::type_index(typeid(dogpark::GateSkipSystem))) return;
  for (size_t i = 0; i < AnimatorsDoor.size(); ++i) {
    engine::Animator* door = Door(i);
    if (!door || !door->Owner().ActiveInHierarchy()) continue;
    if (stateNow == eCoolDownStateNow::CoolDown) {
      // Only a door held open is closed; one still playing another state, such as DoorOpen for a
      // passing dog, is left to it.
      if (door->IsInState(DoorOpenStill, DoorLayer)) door->Play(DoorClose, DoorLayer, 0);
    } else if (stateNow == eCoolDownStateNow::Active) {
      door->Play(DoorOpenStill, DoorLayer, 0);
    }
  }
}

// ---------------------------------------------------------------- the fee

BigNumber GateObject::EntryFee(int unlockedTrainings, float renovateRate, bool doubledProfit) {
  // Rounding comes before the doubling, so the fee is always even. With 7 trainings and a rate of
  // 1.25, 70 x 1.25 = 87.5 becomes 87, then 174, and 348 under doubled profit; doubling first
  // would give 175.
  BigNumber fee =
      (BigNumber(unlockedTrainings * FeePerTraining) * BigNumber::FromFloat(renovateRate)).Floor();
  fee *= 2;  // gate fees always count double
  if (doubledProfit) fee *= 2;
  return fee;
}

BigNumber GateObject::AddMoney() {
  PlayerDataSystem& data = PlayerDataSystem::Instance();
  // Until the renovation table has loaded, the fee is counted at the plain rate of 1.
  const float rate = RenovateTable ? RenovateTable->TotalRate(data.GetRenovateTimes()) : 1.0f;
  BigNumber fee = EntryFee(data.GetTrainingUnlockCount(), rate, GameSystem::Profit2XSystem().IsAct());
  ValueSystem::Instance().AddMoney(fee, true);
  return fee;
}

void GateObject::GetMoney(Dog& dog) {
  MusicSystem::Instance().PlaySound(SoundName::GainMoney);
  // The credit comes first and does not depend on the text, which shows the same amount that was
  // paid.
  BigNumber fee = AddMoney();
  ShowParticle(&dog, fee);
}

// The money is taken by value because the coroutine can outlive the caller's variable. The dog is
// not used after the wait.
engine::Task<void> GateObject::ShowParticle(Dog* dog, BigNumber money) {
  // Read before the fetch: the dog walks on meanwhile.
  const glm::vec3 at = dog->EndTraining_ParticleCoinPos();
  engine::Task<ParticleWithText*> fetch = PoolSystem::Instance().Get<ParticleWithText>(
      eBundle::Particle, CoinTextName, sFileExtension::Prefab, nullptr);
  ParticleWithText* text = co_await fetch;
  if (!text) co_return;
  text->Show(at, Common::BigNumberString3Digit(money));
}

// ---------------------------------------------------------------- observers

void GateObject::RegisterGateLine(IGateLineObserver* observer) { GateLineObservers.Add(observer); }
void GateObject::UnRegisterGateLine(IGateLineObserver* observer) { GateLineObservers.Remove(observer); }
void GateObject::NotifyGateLine(const std::string& gateID) {
  GateLineObservers.Notify([&](IGateLineObserver& o) { o.OnGateLineChange(gateID); });
}

void GateObject::RegisterGateValue(IGateValueObserver* observer) { GateValueObservers.Add(observer); }
void GateObject::UnRegisterGateValue(IGateValueObserver* observer) { GateValueObservers.Remove(observer); }
// UnlockGate does not call this, so code that unlocks a gate during play has to do so itself if
// observers are to hear of it.
void GateObject::NotifyGateValue() {
  GateValueObservers.Notify([](IGateValueObserver& o) { o.OnGateValueChange(); });
}

// ---------------------------------------------------------------- taps

void GateObject::OnPointerClick(engine::PointerEventData& eventData) {
  if (Common::IsClickMoveOver(eventData)) return;
  ShowPopupGate();
}

// With a popup open or queued nothing happens at all.
void GateObject::ShowPopupGate() {
  if (UIStation::HaveAnyPopupOpen()) return;
  MusicSystem::Instance().PlaySound(SoundName::ButtonYes);
  GameSystem::Vibrate();
  UIStation::AddToLine(eUI::Gate, {PopupGate::PopShow, std::nullopt});
}

// ---------------------------------------------------------------- life

void GateObject::Start() {
  dogpark::GateSkipSystem& skip = GameSystem::GateSkipSystem();
  skip.RegisterCD(this);
  // Kept as a Ref so that OnDestroy can tell whether the boost system is still there and skip the
  // unregistering if it went first.
  skipSystem_ = &skip;
}

void GateObject::OnDestroy() {
  if (CoolDownSystem* skip = skipSystem_.Get()) skip->UnRegisterCD(this);
}

}  // namespace dogpark
