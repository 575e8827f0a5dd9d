/*
 * Runs the three money upgrades of a training facility, from price to payment to redrawn bars.
 * UpdateValue takes the facility's ID, and three refresh methods copy its stored levels into
 * fields and derive prices, bars and button visibility from them. An upgrade checks cap and money,
 * raises the stored level, pays and calls its refresh again, so the level fields are copies of the
 * player data. OnMoneyChange follows a refresh because it compares the wallet with the prices just
 * set. UpdateValue and the upgrades stop early while trainingTable_ is null.
 */
#include "ui/popups/training/page_training_common.h"

#include <algorithm>

#include "data/state/player_data_system.h"
#include "data/tables/localization_table.h"
#include "data/tables/training_tables.h"
#include "data/wallet/value_system.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/assets/atlas_station.h"
#include "foundation/assets/resource_station.h"
#include "foundation/audio/music_system.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "meta/achievement/achievement_manager.h"
#include "meta/tutorial/tutorial_steps.h"
#include "meta/tutorial/tutorial_system.h"
#include "park/training/training_object.h"
#include "ui/popups/training/popup_training.h"
#include "ui/popups/training/text_format.h"

namespace dogpark {
namespace {

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}
void SetShown(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
void SetShown(engine::Button* button, bool shown) {
  if (button) button->Owner().SetActive(shown);
}
void SetUsable(engine::Button* button, bool usable) {
  if (button) button->SetInteractable(usable);
}
void Play(engine::Animator* animator, const char* state) {
  if (animator) animator->Play(state, 0, 0);
}

}  // namespace

// Keeps the number beside its text: the buttons and the payment work with the exact value, not
// with the shortened label.
void PageTrainingCommon::RewardCost(const BigNumber& value) {
  rewardCost = value;
  SetText(TextRewardCost, Common::BigNumberString3Digit(value));
}
void PageTrainingCommon::SpaceCost(const BigNumber& value) {
  spaceCost = value;
  SetText(TextSpaceCost, Common::BigNumberString3Digit(value));
}
void PageTrainingCommon::TimeCost(const BigNumber& value) {
  timeCost = value;
  SetText(TextTimeCost, Common::BigNumberString3Digit(value));
}

engine::RectTransform* PageTrainingCommon::TransformValueButton() const {
  return ButtonRewardUpgrade ? ButtonRewardUpgrade->Owner().Get<engine::RectTransform>() : nullptr;
}

// The exponent stops at 0, so levels 0 and 1 both cost the base. With base 100 and coefficient
// 1.5, level 3 costs 100 x 1.5^2 = 225.
BigNumber PageTrainingCommon::LevelPrice(const BigNumber& base, const BigNumber& coefficient, int level) {
  return (base * coefficient.Pow(std::max(level - 1, 0))).Round();
}

// A threshold belongs to the band it opens, and the tests rely on rising thresholds. With 10, 25,
// 50 and 100, level 9 gives band 1, level 10 band 2 and level 100 band 5.
int PageTrainingCommon::IconBand(int rewardLevel, int level2, int level3, int level4, int level5) {
  if (rewardLevel < level2) return 1;
  if (rewardLevel < level3) return 2;
  if (rewardLevel < level4) return 3;
  if (rewardLevel < level5) return 4;
  return 5;
}

// ---- set-up ----

engine::Task<void> PageTrainingCommon::Init(int index, dogpark::PopupTraining* owner) {
  PopupTraining = owner;
  // The controllers and the wallet come first, so that the page works even while a
  // table is still on its way.
  if (!registered_) {
    ValueSystem::Instance().RegisterMoney(this);
    registered_ = true;
  }
  // Builds a controller only for a button that exists. The callback keeps the bare page pointer;
  // the page owns the controllers, so they go when it goes.
  auto make = [this](engine::Button* button, void (PageTrainingCommon::*action)(bool&)) {
    return button ? std::make_unique<AutoClick>(button, SoundName::MoneyCost,
                                                [this, action](bool& stop) { (this->*action)(stop); })
                  : nullptr;
  };
  AutoClickRewardUpgrade = make(ButtonRewardUpgrade, &PageTrainingCommon::DoRewardUpgrade);
  AutoClickSpaceUpgrade = make(ButtonSpaceUpgrade, &PageTrainingCommon::DoSpaceUpgrade);
  AutoClickTimeUpgrade = make(ButtonTimeUpgrade, &PageTrainingCommon::DoTimeUpgrade);
  return InitAsync(engine::Ref<PageTrainingCommon>(this), index);
}

engine::Task<void> PageTrainingCommon::InitAsync(engine::Ref<PageTrainingCommon> self, int index) {
  if (!self) co_return;
  self->UIPage::Init(index);
  auto training = co_await ResourceStation::LoadJson<TrainingTable>();
  auto reward = co_await ResourceStation::LoadJson<TrainingRewardTable>();
  auto space = co_await ResourceStation::LoadJson<TrainingSpaceTable>();
  auto time = co_await ResourceStation::LoadJson<TrainingTimeTable>();
  auto value = co_await ResourceStation::LoadJson<TrainingValueTable>();
  auto localization = co_await ResourceStation::LoadJson<LocalizationTable>();
  auto rank = co_await ResourceStation::LoadJson<TrainingRewardRankTable>();
  // The page may have been destroyed while the tables loaded. From here to the end there is no
  // await, so the tables appear together: a non-null trainingTable_ means the others have been set
  // too.
  if (!self) co_return;
  self->trainingTable_ = training;
  self->rewardTable_ = reward;
  self->spaceTable_ = space;
  self->timeTable_ = time;
  self->valueTable_ = value;
  self->localizationTable_ = localization;
  self->rankTable_ = rank;
  self->RankValueList = rank->RankValueList();
}

void PageTrainingCommon::OnDestroy() {
  if (registered_) ValueSystem::Instance().UnRegisterMoney(this);
  registered_ = false;
}

// ---- refresh ----

void PageTrainingCommon::UpdateValue(const std::string& id) {
  ID = id;
  if (!trainingTable_) return;
  SetText(TextInfo, localizationTable_->LocalizationText(trainingTable_->LocalInfo(ID)));
  if (PopupTraining) PopupTraining->UpdateMoneyPer();
  // Reward goes first because UpdateSpaceValue compares the fresh RewardLevel with the level
  // capacity needs; the money check goes last because it reads all three prices.
  UpdateRewardValue();
  UpdateSpaceValue();
  UpdateTimeValue();
  OnMoneyChange(ValueSystem::Instance().Money());
}

void PageTrainingCommon::UpdateRewardValue() {
  RewardLevel = PlayerDataSystem::Instance().GetTrainingValueState(ID).RewardLevel;
  SetText(TextRewardLevel, std::to_string(RewardLevel));
  RewardCost(
      LevelPrice(trainingTable_->RewardCostBase(ID), trainingTable_->RewardCostCoefficient(ID), RewardLevel));
  SetShown(ButtonRewardUpgrade, RewardLevel < valueTable_->RewardMax());
  MathRewardProgress();
  SetIcon();
}

// Finds the two neighbouring ranks that enclose the level, lower end included; the list must rise.
// With ranks 1, 10 and 25 and level 13, the bar fills to (13 - 10) / 15 = 0.2 and the next rank
// reads 25. An empty list leaves the display untouched.
void PageTrainingCommon::MathRewardProgress() {
  const std::vector<int>& R = RankValueList;
  const size_t n = R.size();
  if (n == 0) return;
  for (size_t i = 0; i + 1 < n; ++i) {
    if (R[i] <= RewardLevel && RewardLevel < R[i + 1]) {
      if (ImageRewardProgress)
        ImageRewardProgress->fillAmount = (1.0f / float(R[i + 1] - R[i])) * float(RewardLevel - R[i]);
      SetText(TextNowRankCoefficient, "x" + RankFactor(R[i]).ToString());
      SetText(TextNextRank,
              localizationTable_->LocalizationText("Training_Level") + " " + std::to_string(R[i + 1]));
      SetText(TextNextRankCoefficient, "x" + RankFactor(R[i + 1]).ToString());
      SetShown(ObjectNextRank, true);
      break;
    }
  }
  // At or past the last rank there is no next one to name, so the bar is full and the next-rank
  // group is hidden. This also serves a list with one entry, for which the loop does not run.
  if (RewardLevel >= R[n - 1]) {
    if (ImageRewardProgress) ImageRewardProgress->fillAmount = 1;
    SetText(TextNowRankCoefficient, "x" + RankFactor(R[n - 1]).ToString());
    SetShown(ObjectNextRank, false);
  }
}

void PageTrainingCommon::SetIcon() {
  if (!ImageIcon) return;
  const int band = IconBand(RewardLevel, valueTable_->Level2(), valueTable_->Level3(), valueTable_->Level4(),
                            valueTable_->Level5());
  const std::string spriteName = ID + "_" + std::to_string(band);
  engine::Ref<engine::UiImage> image(ImageIcon);
  const std::string fallback = "Icon_Training_" + ID;
  // The band's picture when the atlas has it; else the facility's plain icon.
  engine::Task<std::shared_ptr<engine::Sprite>> fetch =
      AtlasStation::GetSprite(eBundle::TrainingIconSpriteAtlas, spriteName);
  // The callback may run after the image is gone, so it holds a Ref and tests it first. A failed
  // fetch is marked as observed and then treated like a missing sprite, which leads to the plain
  // icon.
  fetch.Then([fetch, image, fallback] {
    if (!image) return fetch.MarkObserved();
    std::shared_ptr<engine::Sprite> sprite = fetch.IsFaulted() ? nullptr : fetch.Result();
    if (fetch.IsFaulted()) fetch.MarkObserved();
    if (sprite) {
      image->sprite = sprite;
      image->color = glm::vec4(1);
      return;
    }
    engine::Task<std::shared_ptr<engine::Sprite>> plain =
        AtlasStation::GetSprite(eBundle::IconSpriteAtlas, fallback);
    plain.Then([plain, image] {
      if (plain.IsFaulted()) return plain.MarkObserved();
      if (image && plain.Result()) {
        image->sprite = plain.Result();
        image->color = glm::vec4(1);
      }
    });
  });
}

void PageTrainingCommon::UpdateSpaceValue() {
  SpaceLevel = PlayerDataSystem::Instance().GetTrainingValueState(ID).SpaceLevel;
  SetText(TextSpaceLevel, std::to_string(SpaceLevel));
  const int spaceMax = trainingTable_->SpaceMax(ID);
  // With a cap of 6 and level 3 the backing fills 6/9 of the bar and the progress 3/9, so a lower
  // cap shows as a shorter track.
  if (ImageSpaceProgressBack) ImageSpaceProgressBack->fillAmount = float(spaceMax) * SpaceStep;
  if (ImageAnimatorProgress) ImageAnimatorProgress->fillAmount = float(spaceMax) * SpaceStep;
  if (ImageSpaceProgress) ImageSpaceProgress->fillAmount = float(SpaceLevel) * SpaceStep;
  SpaceCost(spaceTable_->NextCost(SpaceLevel, ID));
  SetShown(ButtonSpaceUpgrade, SpaceLevel < spaceMax);
  const int required = NextRewardLevel();
  SetShown(ObjectTextSpaceUpgradeLimit, RewardLevel < required);
  SetText(TextSpaceUpgradeLimit, popup_text::Fill(localizationTable_->LocalizationText("SpaceUpgradeLimit"),
                                                  std::to_string(required)));
}

void PageTrainingCommon::UpdateTimeValue() {
  TimeLevel = PlayerDataSystem::Instance().GetTrainingValueState(ID).TimeLevel;
  SetText(TextTimeLevel, popup_text::FloatText(timeTable_->Time(TimeLevel, ID)));
  const int timeMax = valueTable_->TimeMax();
  // A cap below 1 counts as 1, which keeps the division from meeting zero; level 5 of 20 fills a
  // quarter.
  if (ImageTimeProgress)
    ImageTimeProgress->fillAmount = (1.0f / float(std::max(timeMax, 1))) * float(TimeLevel);
  TimeCost(LevelPrice(trainingTable_->TimeCostBase(ID), trainingTable_->TimeCostCoefficient(ID), TimeLevel));
  SetShown(ButtonTimeUpgrade, TimeLevel < timeMax);
}

// A rank without a row in the table pays x1, as the income counts it, not x0.
BigNumber PageTrainingCommon::RankFactor(int rank) const { return rewardTable_->CoefficientAll({rank}, ID); }

// The wallet can call OnMoneyChange before the tables arrive; the 0 returned then lets the reward
// condition pass, so that only money counts.
int PageTrainingCommon::NextRewardLevel() const {
  return spaceTable_ ? spaceTable_->NextRewardLevel(SpaceLevel, ID) : 0;
}

// Besides the wallet's own notices, UpdateValue and the upgrades call this once new prices are in
// place, as a notice sent during payment would still meet the old ones.
void PageTrainingCommon::OnMoneyChange(const BigNumber& money) {
  SetUsable(ButtonRewardUpgrade, money >= rewardCost);
  SetUsable(ButtonSpaceUpgrade, money >= spaceCost && RewardLevel >= NextRewardLevel());
  SetUsable(ButtonTimeUpgrade, money >= timeCost);
}

// ---- upgrades ----

void PageTrainingCommon::TellFacility(bool space) {
  TrainingObject* const* facility = GameSystem::TrainingObjects().find(ID);
  if (!facility || !*facility) return;
  if (space)
    (*facility)->CheckSpace();
  else
    (*facility)->CheckRewardLevel();
}

void PageTrainingCommon::DoRewardUpgrade(bool& forceStop) {
  if (!trainingTable_ || ID.empty()) {
    forceStop = true;
    return;
  }
  ValueSystem& wallet = ValueSystem::Instance();
  // Cap and price are tested on each run, since one hold can pass several levels. A failed test
  // sets forceStop, which asks AutoClick to end the hold.
  if (!(RewardLevel < valueTable_->RewardMax() && !(wallet.Money() < rewardCost))) {
    forceStop = true;
    return;
  }
  // Copied before the calls that follow, because UpdateRewardValue replaces rewardCost with the
  // next level's price.
  const BigNumber paid = rewardCost;
  PlayerDataSystem::Instance().TrainingValueState_Reward_AddOne(ID);
  AchievementManager::Instance().AddRecordValue(AchievementManager::AchievementType(
      AchievementManager::TraingingID2Title(ID), eAchievementTypeContent::Value));
  TellFacility(false);
  wallet.MinusMoney(paid);
  UpdateRewardValue();
  if (RewardLevel >= TutorialRewardLevel) TutorialSystem::Instance().DoneStep(TutorialStep::ClickValue10);
  if (PopupTraining) PopupTraining->UpdateMoneyPer();
  UpdateSpaceValue();
  OnMoneyChange(wallet.Money());
  if (ButtonRewardUpgrade) UIStation::ShowButtonParticle(&ButtonRewardUpgrade->GetTransform());
  // RewardLevel is already the new level here. With ranks 1, 10 and 25, going from 9 to 10 plays
  // the rank effect, and from 10 to 11 the ordinary one.
  if (std::find(RankValueList.begin(), RankValueList.end(), RewardLevel) != RankValueList.end()) {
    MusicSystem::Instance().PlaySound(SoundName::PowerUp);
    Play(AnimatorProgressReward_2, "Upgrade");
  } else {
    Play(AnimatorProgressReward, "Levelup");
  }
}

void PageTrainingCommon::DoSpaceUpgrade(bool& forceStop) {
  if (!trainingTable_ || ID.empty()) {
    forceStop = true;
    return;
  }
  ValueSystem& wallet = ValueSystem::Instance();
  // Capacity has a third condition: the reward level must have reached what the table asks for the
  // next step.
  if (!(SpaceLevel < trainingTable_->SpaceMax(ID) && RewardLevel >= NextRewardLevel() &&
        !(wallet.Money() < spaceCost))) {
    forceStop = true;
    return;
  }
  const BigNumber paid = spaceCost;
  PlayerDataSystem::Instance().TrainingValueState_Space_AddOne(ID);
  AchievementManager::Instance().AddRecordValue(AchievementManager::AchievementType(
      AchievementManager::TraingingID2Title(ID), eAchievementTypeContent::Capacity));
  TellFacility(true);
  wallet.MinusMoney(paid);
  // Refreshes SpaceLevel and with it the reward level needed next, so it must come before
  // OnMoneyChange, which tests the new price and that requirement.
  UpdateSpaceValue();
  if (PopupTraining) PopupTraining->UpdateMoneyPer();
  OnMoneyChange(wallet.Money());
  if (ButtonSpaceUpgrade) UIStation::ShowButtonParticle(&ButtonSpaceUpgrade->GetTransform());
  Play(AnimatorProgressSpace, "Levelup");
}

void PageTrainingCommon::DoTimeUpgrade(bool& forceStop) {
  if (!trainingTable_ || ID.empty()) {
    forceStop = true;
    return;
  }
  ValueSystem& wallet = ValueSystem::Instance();
  if (!(TimeLevel < valueTable_->TimeMax() && !(wallet.Money() < timeCost))) {
    forceStop = true;
    return;
  }
  const BigNumber paid = timeCost;
  PlayerDataSystem::Instance().TrainingValueState_Time_AddOne(ID);
  wallet.MinusMoney(paid);
  // The reward and capacity parts do not depend on TimeLevel, so they are not redrawn here.
  UpdateTimeValue();
  if (PopupTraining) PopupTraining->UpdateMoneyPer();
  OnMoneyChange(wallet.Money());
  if (ButtonTimeUpgrade) UIStation::ShowButtonParticle(&ButtonTimeUpgrade->GetTransform());
  Play(AnimatorProgressTime, "Levelup");
}

}  // namespace dogpark
