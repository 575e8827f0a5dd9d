/*
 * A dog's visit runs through two lists here: it waits in LineUp, is popped from the head, is
 * recorded in Train, enters DoTraining, is paid for when Training runs and leaves through the exit
 * node. One routine at a time, held in LineUpPos, walks and turns the waiting dogs frame by frame,
 * and it is restarted whenever the line changes. Levels come from the saved player data, while
 * costs, times and thresholds come from tables that are null until Init has loaded them, so Init
 * has to finish before the pay, time and look methods are used. The walks in and out are plain
 * defaults that hand over at once, and a kind replaces them with real runs.
 */
#include "park/training/training_object.h"

#include "ui/popups/training/popup_training.h"
#include "ui/station/ui_station.h"

#include <algorithm>

#include "data/state/meta_link.h"
#include "data/state/player_data_system.h"
#include "data/state/training_income.h"
#include "data/tables/economy_tables.h"
#include "data/tables/route_tables.h"
#include "data/tables/training_tables.h"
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
#include "meta/boost/profit2x_system.h"
#include "meta/tutorial/tutorial_steps.h"
#include "meta/tutorial/tutorial_system.h"
#include "park/dog/dog.h"
#include "park/effects/particle_with_text.h"

namespace dogpark {

namespace {
constexpr const char* CoinTextTemplate = "ParticleCoinText";
}

TrainingObject::TrainingObject() = default;
TrainingObject::~TrainingObject() = default;

// ---------------------------------------------------------------- saved levels

int TrainingObject::RewardLevel() const {
  return PlayerDataSystem::Instance().GetTrainingValueState(ID).RewardLevel;
}
int TrainingObject::SpaceLevel() const {
  return PlayerDataSystem::Instance().GetTrainingValueState(ID).SpaceLevel;
}
int TrainingObject::TimeLevel() const {
  return PlayerDataSystem::Instance().GetTrainingValueState(ID).TimeLevel;
}
BigNumber TrainingObject::SpaceCost() const { return TrainingSpaceTable->NextCost(SpaceLevel(), ID); }

// From the top down, so that thresholds that do not rise still give the highest band.
int TrainingObject::RewardBand() const {
  // With thresholds of 10, 25, 50 and 100 for Level2 to Level5, a reward level of 30 fails the two
  // highest tests, passes Level3 and gives band 2. Level1 plays no part, so a level below it also
  // reads as band 0.
  const int reward = RewardLevel();
  if (reward >= TrainingValueTable->Level5()) return 4;
  if (reward >= TrainingValueTable->Level4()) return 3;
  if (reward >= TrainingValueTable->Level3()) return 2;
  if (reward >= TrainingValueTable->Level2()) return 1;
  return 0;
}

// ---------------------------------------------------------------- admission and the line

bool TrainingObject::IsFull() const { return IsTrainFull() && IsLineUpFull(); }
bool TrainingObject::IsTrainFull() const { return static_cast<int>(Train.size()) >= SpaceLevel(); }
// The comparison is strict: with LineLimit at 5, five waiting dogs still leave room for a sixth,
// and the line counts as full at six.
bool TrainingObject::IsLineUpFull() const { return static_cast<int>(LineUp.size()) > LineLimit; }

void TrainingObject::AddInLine(Dog* dog) {
  LineUp.push_back(dog);
  SetLineUpPos(dog);
}

void TrainingObject::SetLineUpPos(Dog*) {
  // The old pass must stop before a new one starts, or two routines would steer the same dogs from
  // different snapshots. The dog passed in is not used, since the whole line is placed again.
  LineUpPos.Dispose();
  LineUpPos = engine::Disposable();
  engine::Disposable started = engine::Runtime::Current().StartRoutine(EnumeratorLineUpPos(this), this);
  // A pass that found the line empty has ended already and cleared the field itself.
  if (started.IsRunning()) LineUpPos = started;
}

// Does not look at the capacity itself; CheckSpace and GiveUpSpot test IsTrainFull before they
// call it. An empty line is left alone.
void TrainingObject::MoveOutLine() {
  if (LineUp.empty()) return;
  Dog* head = LineUp.front();
  LineUp.pop_front();
  head->PlayIdle(false);
  // The head is already off the line, so the new snapshot leaves it out and the dogs behind close
  // up by one slot. Were the routine restarted before the pop, it would keep pulling the departing
  // dog back to slot 0.
  SetLineUpPos(head);
  head->SetState(eDogState::MoveToTrainingSpot);
}

glm::vec3 TrainingObject::GetLinePos(int i) const {
  // The line grows along +x: with WaitPos.x at 10, slot 0 is at 10 and slot 2 at 16.
  return {WaitPos.x + LineSpace * static_cast<float>(i), 0.0f, WaitPos.z};
}

// The slot behind the last waiting dog: with two dogs in slots 0 and 1 this is slot 2, where the
// next one would stand.
glm::vec3 TrainingObject::GetLastLinePos() const { return GetLinePos(static_cast<int>(LineUp.size())); }

glm::quat TrainingObject::GetFirstRotate() const { return glm::quat(1, 0, 0, 0); }

engine::Routine TrainingObject::EnumeratorLineUpPos(engine::Ref<TrainingObject> self) {
  // Every change of the line restarts this routine, so the snapshot always matches it.
  const std::vector<Dog*> snapshot(LineUp.begin(), LineUp.end());
  for (;;) {
    // Tested after every wait, because the facility may have been destroyed between two frames;
    // the members read below would then be gone.
    if (!self) co_return;
    if (LineUp.empty()) break;
    for (size_t i = 0; i < snapshot.size(); ++i) {
      Dog& dog = *snapshot[i];
      const glm::vec3 slot = GetLinePos(static_cast<int>(i));
      dog.MoveToTarget(slot);
      const glm::vec3 at = dog.TransformRoot->Position();
      const bool onSlot = Dog::SamePos(at, slot);
      // A dog still on its way looks at its slot; once there it looks toward the front of the
      // line. The head has nobody to look toward and takes the fixed rotation instead.
      const glm::vec3 faceTo = onSlot ? WaitPos : slot;
      if (i == 0)
        dog.FaceDirect(GetFirstRotate());
      else
        dog.FaceDirect(at, faceTo);
      dog.PlayIdle(onSlot);
    }
    if (MetaLink::Current().DoingRenovate()) break;
    co_await engine::NextFrame();
  }
  // Reached when the line is empty or a renovation is under way. Clearing the field keeps it from
  // holding a finished routine.
  LineUpPos = engine::Disposable();
}

// ---------------------------------------------------------------- spots and trainings

void TrainingObject::AddInTrain(Dog* dog) {
  // A dog already listed is ignored, so it neither takes up two places nor starts a second walk.
  if (std::find(Train.begin(), Train.end(), dog) != Train.end()) return;
  Train.push_back(dog);
  // Comes after the push because a kind may give the spot up inside this call; MoveOutTrain can
  // then find the dog and remove it. In the other order the dog would be left in Train and hold a
  // place.
  GoTrainingPos(dog);
}

void TrainingObject::GoTrainingPos(Dog* dog) {
  engine::Runtime::Current().StartRoutine(EnumeratorTrainingPos(this, dog), this);
}

engine::Routine TrainingObject::EnumeratorTrainingPos(engine::Ref<TrainingObject>, Dog* dog) {
  dog->SetState(eDogState::DoTraining);
  co_return;
}

float TrainingObject::GetTrainingTime() const {
  const float seconds = TrainingTimeTable->Time(TimeLevel(), ID);
  // A coach halves the time of the current level: 8 seconds become 4. The default time below
  // ignores both coach and level and reads level 1.
  return PlayerDataSystem::Instance().GetTrainingForeverValueState(ID).HaveCoach ? seconds / 2 : seconds;
}

float TrainingObject::GetDefaultTrainingTime() const { return TrainingTimeTable->Time(1, ID); }

void TrainingObject::Training(Dog* dog) {
  MusicSystem::Instance().PlaySound(SoundName::GainMoney);
  // The money is credited before the coin is fetched, and nothing waits for the coin, so a slow or
  // failed effect does not change the pay.
  BigNumber pay = AddMoney();
  ShowParticle(dog, pay);
}

BigNumber TrainingObject::AddMoney() {
  PlayerDataSystem& game = PlayerDataSystem::Instance();
  TrainingIncomeTables tables;
  tables.Training = TrainingTable;
  tables.Reward = TrainingRewardTable;
  tables.Time = TrainingTimeTable;
  tables.Rank = TrainingRewardRankTable;
  tables.Value = TrainingValueTable;
  tables.Renovate = RenovateTable;
  BigNumber pay = TrainingPayBeforeDoubling(tables, ID, RewardLevel(), game.GetRenovateTimes(),
                                            game.GetTrainingForeverValueState(ID).RewardLevel);
  pay *= BigNumber(2);
  if (GameSystem::Profit2XSystem().IsAct()) pay *= BigNumber(2);
  // Rounded down after the doublings, not before: 10.3 becomes 20.6, then 41.2 with the boost, and
  // pays 41. Rounding first would pay 40.
  pay = pay.Floor();
  ValueSystem::Instance().AddMoney(pay, true);
  return pay;
}

engine::Task<void> TrainingObject::ShowParticle(Dog* dog, BigNumber money) {
  // Read before the wait, so the coin appears where the dog was when it was paid, and the dog is
  // not touched again after the suspension.
  const glm::vec3 at = dog->EndTraining_ParticleCoinPos();
  engine::Task<ParticleWithText*> fetch = PoolSystem::Instance().Get<ParticleWithText>(
      eBundle::Particle, CoinTextTemplate, sFileExtension::Prefab, nullptr);
  ParticleWithText* coin = co_await fetch;
  if (!coin) co_return;
  coin->Show(at, Common::BigNumberString3Digit(money));
}

void TrainingObject::AfterTraining(Dog*) {}

void TrainingObject::GoTrainingEnterPos(Dog* dog) {
  engine::Runtime::Current().StartRoutine(EnumeratorTrainingEnterPos(this, dog), this);
}

engine::Routine TrainingObject::EnumeratorTrainingEnterPos(engine::Ref<TrainingObject>, Dog* dog) {
  // The key turns from the facility's node into its exit node, "T1" into "T1E", before the dog is
  // told that its training has ended.
  dog->CurrentNodeKey += "E";
  dog->CheckTrainingEnd(true);
  co_await engine::NextFrame();
}

void TrainingObject::MoveOutTrain(Dog* dog) {
  auto it = std::find(Train.begin(), Train.end(), dog);
  // A dog that is not on the list is no error, so a second call does nothing.
  if (it != Train.end()) Train.erase(it);
}

void TrainingObject::GiveUpSpot(Dog* dog, const char* why) {
  engine::Log::Error("{0}: {1}; the dog goes on", ID, why);
  MoveOutTrain(dog);
  dog->CheckTrainingEnd(true);
  // The dog must be off the list before this test. With three places and three dogs, its removal
  // leaves two, and the head of the line is sent in.
  if (!IsTrainFull()) MoveOutLine();
}

// ---------------------------------------------------------------- set-up and looks

engine::Task<void> TrainingObject::Init() {
  // Every load below suspends, and the facility may be destroyed meanwhile. This reference is
  // tested after each wait, and a loaded table stays in a local until the test has passed.
  engine::Ref<TrainingObject> self = this;
  engine::Task<std::shared_ptr<dogpark::PathNodeTable>> nodes =
      ResourceStation::LoadJson<dogpark::PathNodeTable>();
  std::shared_ptr<dogpark::PathNodeTable> pathNodes = co_await nodes;
  if (!self) co_return;
  PathNodeTable = pathNodes;
  // ID must be set before Init runs, since the node under that key fixes where the line starts.
  WaitPos = PathNodeTable->Pos(ID);
  engine::Task<std::shared_ptr<dogpark::TrainingTable>> training =
      ResourceStation::LoadJson<dogpark::TrainingTable>();
  std::shared_ptr<dogpark::TrainingTable> trainingTable = co_await training;
  if (!self) co_return;
  TrainingTable = trainingTable;
  engine::Task<std::shared_ptr<dogpark::TrainingRewardTable>> reward =
      ResourceStation::LoadJson<dogpark::TrainingRewardTable>();
  std::shared_ptr<dogpark::TrainingRewardTable> rewardTable = co_await reward;
  if (!self) co_return;
  TrainingRewardTable = rewardTable;
  engine::Task<std::shared_ptr<dogpark::TrainingSpaceTable>> space =
      ResourceStation::LoadJson<dogpark::TrainingSpaceTable>();
  std::shared_ptr<dogpark::TrainingSpaceTable> spaceTable = co_await space;
  if (!self) co_return;
  TrainingSpaceTable = spaceTable;
  engine::Task<std::shared_ptr<dogpark::TrainingTimeTable>> time =
      ResourceStation::LoadJson<dogpark::TrainingTimeTable>();
  std::shared_ptr<dogpark::TrainingTimeTable> timeTable = co_await time;
  if (!self) co_return;
  TrainingTimeTable = timeTable;
  engine::Task<std::shared_ptr<dogpark::TrainingValueTable>> value =
      ResourceStation::LoadJson<dogpark::TrainingValueTable>();
  std::shared_ptr<dogpark::TrainingValueTable> valueTable = co_await value;
  if (!self) co_return;
  TrainingValueTable = valueTable;
  engine::Task<std::shared_ptr<dogpark::TrainingRewardRankTable>> rank =
      ResourceStation::LoadJson<dogpark::TrainingRewardRankTable>();
  std::shared_ptr<dogpark::TrainingRewardRankTable> rankTable = co_await rank;
  if (!self) co_return;
  TrainingRewardRankTable = rankTable;
  engine::Task<std::shared_ptr<dogpark::RenovateTable>> renovate =
      ResourceStation::LoadJson<dogpark::RenovateTable>();
  std::shared_ptr<dogpark::RenovateTable> renovateTable = co_await renovate;
  if (!self) co_return;
  RenovateTable = renovateTable;
  // The checks come after all the loads because they read the tables, and the versions in a kind
  // may need more of them than the base does.
  CheckSpace();
  CheckRewardLevel();
  CheckShowSpaceTip();
}

void TrainingObject::CheckSpace() {
  // Sends in at most one dog per call, which fits a capacity that rises by one place.
  if (!IsTrainFull()) MoveOutLine();
  CheckShowSpaceTip();
}

void TrainingObject::CheckRewardLevel() { CheckShowSpaceTip(); }

void TrainingObject::CheckShowSpaceTip() {
  const int space = SpaceLevel();
  IsNotMax = space < TrainingTable->SpaceMax(ID);
  // The threshold belongs to the next place: if the table asks for reward level 10 to go beyond
  // the present space, the tip is hidden at 9 and shown at 10. Both flags are set even when there
  // is no tip object.
  IsEnoughRewardLevel = RewardLevel() >= TrainingSpaceTable->NextRewardLevel(space, ID);
  if (ObjectBuySpaceTip) ObjectBuySpaceTip->SetActive(IsNotMax && IsEnoughRewardLevel);
}

void TrainingObject::ClearTraining() {
  // Both lists are emptied before CheckSpace runs, so it finds no waiting dog to send into a
  // facility that is about to go. Destroying the owner comes last, as the steps before it still
  // use this object.
  Train.clear();
  LineUp.clear();
  LineUpPos.Dispose();
  LineUpPos = engine::Disposable();
  CheckSpace();
  CheckRewardLevel();
  engine::SceneObject::Destroy(&Owner());
}

// ---------------------------------------------------------------- taps

void TrainingObject::OnPointerClick(engine::PointerEventData& eventData) {
  if (Common::IsClickMoveOver(eventData)) return;
  ShowPopupTraining();
}

void TrainingObject::ShowPopupTraining() {
  // Tested first, so that a tap while another popup is open neither completes the tutorial step
  // nor plays the sound.
  if (UIStation::HaveAnyPopupOpen()) return;
  TutorialSystem::Instance().DoneStep(TutorialStep::ShowPopupTraining);
  MusicSystem::Instance().PlaySound(SoundName::ButtonYes);
  GameSystem::Vibrate();
  UIStation::AddToLine(eUI::Training, {PopupTraining::PopShow, PopupArgs{ID}});
}

}  // namespace dogpark
