/*
 * Sells the two gem upgrades of a facility and shows what has been bought. UpdateValue sets the ID
 * and redraws a coach group and a reward group from the player data and the tables; each group
 * sets its price and ends by asking OnGemChange which buttons the wallet can pay for. A purchase
 * checks the gems, changes the player data, pays and redraws its own group. Init starts the table
 * loading without waiting for it, so UpdateValue and the purchases stop early while trainingTable_
 * is null.
 */
#include "ui/popups/training/page_training_forever.h"

#include "data/state/player_data_system.h"
#include "data/tables/localization_table.h"
#include "data/tables/training_tables.h"
#include "data/wallet/value_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/assets/resource_station.h"
#include "foundation/audio/music_system.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "services/analytics_system.h"
#include "ui/popups/training/text_format.h"

namespace dogpark {
namespace {

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}
void SetShown(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
std::string Percent(int value) { return std::to_string(value) + "%"; }

}  // namespace

void PageTrainingForever::TimeCost(int gems) {
  timeCost = gems;
  SetText(TextTimeCost, Common::BigNumberString3Digit(BigNumber(gems)));
}
void PageTrainingForever::RewardCost(int gems) {
  rewardCost = gems;
  SetText(TextRewardCost, Common::BigNumberString3Digit(BigNumber(gems)));
}

void PageTrainingForever::Init(int index) {
  UIPage::Init(index);
  // Bound here rather than at the first frame: the page may start hidden.
  Bind();
  InitAsync(engine::Ref<PageTrainingForever>(this));
}

engine::Task<void> PageTrainingForever::InitAsync(engine::Ref<PageTrainingForever> self) {
  auto training = co_await ResourceStation::LoadJson<TrainingTable>();
  auto value = co_await ResourceStation::LoadJson<TrainingValueTable>();
  auto forever = co_await ResourceStation::LoadJson<TrainingRewardForeverTable>();
  auto localization = co_await ResourceStation::LoadJson<LocalizationTable>();
  // All four tables are handed over after the last await, so a non-null trainingTable_ means that
  // the others have been set as well.
  if (!self) co_return;
  self->trainingTable_ = training;
  self->valueTable_ = value;
  self->foreverTable_ = forever;
  self->localizationTable_ = localization;
}

void PageTrainingForever::Start() { Bind(); }

// Runs from Init and again from Start, and the flag lets only the first call through. A second
// pass would add each listener again, and one click would then buy twice.
void PageTrainingForever::Bind() {
  if (bound_) return;
  bound_ = true;
  if (ButtonUpgradeTime) ButtonUpgradeTime->onClick.AddListener([this] { DoBuyTime(); });
  if (ButtonUpgradeReward) ButtonUpgradeReward->onClick.AddListener([this] { DoBuyReward(); });
  ValueSystem::Instance().RegisterGem(this);
}

void PageTrainingForever::OnDestroy() {
  if (bound_) ValueSystem::Instance().UnRegisterGem(this);
}

std::string PageTrainingForever::FacilityName() const {
  return localizationTable_->LocalizationText(trainingTable_->LocalName(ID));
}

void PageTrainingForever::UpdateValue(const std::string& id) {
  ID = id;
  if (!trainingTable_) return;
  UpdateTimeGroup();
  UpdateRewardGroup();
}

void PageTrainingForever::UpdateTimeGroup() {
  const std::string name = FacilityName();
  SetText(TextNameTime, popup_text::Fill(localizationTable_->LocalizationText("TrainingForver_Coach"), name));
  // The number is passed first and the facility's name second, so the translated text must number
  // its places in this order; the title above takes the name alone.
  SetText(TextInfoTime, popup_text::Fill(localizationTable_->LocalizationText("TrainingForver_CoachInfo"),
                                         std::to_string(valueTable_->ForeverAddPer_Time()), name));
  TimeCost(trainingTable_->CoachGem(ID));
  // The coach has no levels: once it is owned, the button and the offer's info are hidden and
  // ObjectTextNextTimePer is shown instead.
  const bool haveCoach = PlayerDataSystem::Instance().GetTrainingForeverValueState(ID).HaveCoach;
  if (ButtonUpgradeTime) ButtonUpgradeTime->Owner().SetActive(!haveCoach);
  SetShown(ObjectTextNextTimePer, haveCoach);
  SetShown(ObjectInfoReward_Time, !haveCoach);
  OnGemChange(ValueSystem::Instance().Gem());
}

void PageTrainingForever::UpdateRewardGroup() {
  const std::string name = FacilityName();
  const int per = valueTable_->ForeverAddPer_Reward();
  SetText(TextNameReward,
          popup_text::Fill(localizationTable_->LocalizationText("TrainingForver_Search"), name));
  SetText(TextInfoReward, popup_text::Fill(localizationTable_->LocalizationText("TrainingForver_SearchInfo"),
                                           std::to_string(per), name));
  RewardLevel = PlayerDataSystem::Instance().GetTrainingForeverValueState(ID).RewardLevel;
  // The three texts are filled whatever the level; the cap decides whether the offer or the
  // maximum is seen. With 10 percent per level at level 3, the old value is 30%, the new one 40%,
  // and the maximum text also holds 30%.
  SetText(TextOldRewardPer, Percent(RewardLevel * per));
  SetText(TextNewRewardPer, Percent((RewardLevel + 1) * per));
  SetText(TextMaxRewardPer, Percent(RewardLevel * per));
  const bool belowCap = RewardLevel < valueTable_->ForeverAddRewardMax();
  if (ButtonUpgradeReward) ButtonUpgradeReward->Owner().SetActive(belowCap);
  SetShown(ObjectInfoReward, belowCap);
  if (TextMaxRewardPer) TextMaxRewardPer->Owner().SetActive(!belowCap);
  SetShown(ObjectMaxReward, !belowCap);
  RewardCost(foreverTable_->CostGem(RewardLevel, ID));
  OnGemChange(ValueSystem::Instance().Gem());
}

// Judges both buttons on every call. During UpdateValue the coach group calls it while rewardCost
// is still that of the facility shown before, and the call from the reward group then settles the
// reward button.
void PageTrainingForever::OnGemChange(int32_t gem) {
  if (ButtonUpgradeTime) ButtonUpgradeTime->SetInteractable(gem >= timeCost);
  if (ButtonUpgradeReward) ButtonUpgradeReward->SetInteractable(gem >= rewardCost);
}

void PageTrainingForever::DoBuyTime() {
  if (!trainingTable_ || ID.empty()) return;
  ValueSystem& wallet = ValueSystem::Instance();
  if (wallet.Gem() < timeCost) return;
  const int paid = timeCost;
  MusicSystem::Instance().PlaySound(SoundName::MoneyCost);
  GameSystem::Vibrate();
  AnalyticsSystem::BuyCoach(ID);
  PlayerDataSystem::Instance().TrainingForeverValueState_BuyCoach(ID);
  wallet.MinusGem(paid);
  UpdateTimeGroup();
  if (ButtonUpgradeTime) UIStation::ShowButtonParticle(&ButtonUpgradeTime->GetTransform());
}

void PageTrainingForever::DoBuyReward() {
  if (!trainingTable_ || ID.empty()) return;
  ValueSystem& wallet = ValueSystem::Instance();
  PlayerDataSystem& game = PlayerDataSystem::Instance();
  // The cap is tested against the stored level, not against the page's copy.
  if (game.GetTrainingForeverValueState(ID).RewardLevel >= valueTable_->ForeverAddRewardMax()) return;
  if (wallet.Gem() < rewardCost) return;
  const int paid = rewardCost;
  MusicSystem::Instance().PlaySound(SoundName::MoneyCost);
  GameSystem::Vibrate();
  game.TrainingForeverValueState_Reward_AddOne(ID);
  // Reads the level after the raise, so going from 3 to 4 reports 4.
  AnalyticsSystem::BuyReward(ID, game.GetTrainingForeverValueState(ID).RewardLevel);
  wallet.MinusGem(paid);
  // Redraws the percentages and sets the next level's price, which is why the price paid was
  // copied above.
  UpdateRewardGroup();
  if (ButtonUpgradeReward) UIStation::ShowButtonParticle(&ButtonUpgradeReward->GetTransform());
}

}  // namespace dogpark
