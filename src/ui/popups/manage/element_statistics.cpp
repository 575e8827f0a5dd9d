/*
 * Fills one statistics row in two stages. SetData loads the tables, texts and icon for a facility,
 * then hands over to UpdateValue, which works out the numbers afresh from the player's current
 * state. The row can be destroyed during a wait, so each wait is followed by a check of a self
 * reference. The row starts listening for income changes only after its first load, and from then
 * on OnMoneyPerChange reruns UpdateValue.
 */
#include "ui/popups/manage/element_statistics.h"

#include <cmath>

#include <fmt/format.h>

#include "data/state/player_data_system.h"
#include "data/tables/localization_table.h"
#include "engine/core/runtime.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/assets/atlas_station.h"
#include "foundation/assets/resource_station.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "meta/boost/profit2x_system.h"

namespace dogpark {

namespace {

constexpr int AlwaysDouble = 2;  // every income counts double
constexpr int ProfitBoost = 2;   // and double again while the boost runs

// One frame later, for a refresh asked for before the row is set up.
engine::Task<void> NextFrame(const engine::Object* owner) {
  engine::TaskSource<void> done;
  engine::Runtime::Current().NextFrame([done]() mutable { done.SetResult(); }, owner);
  return done.GetTask();
}

}  // namespace

// Training time becomes a rate: 8 seconds a dog gives 60 / 8 = 7.5, written "7.50/" plus the
// minute text. A time of zero gives infinity, which is shown as "-".
std::string ElementStatistics::CountPerText(float seconds, const std::string& minute) {
  const float perMinute = 60.0f / seconds;
  if (!std::isfinite(perMinute)) return "-";
  return fmt::format("{0:.2f}/{1}", perMinute, minute);
}

engine::Task<void> ElementStatistics::SetData(std::string id) {
  engine::Ref<ElementStatistics> self(this);
  // Lowered before the first wait, so an UpdateValue arriving during the load takes its waiting
  // path.
  IsInit = false;
  ID = id;
  engine::Task<TrainingIncomeTables> tables = TrainingIncomeTables::Load();
  TrainingIncomeTables loaded = co_await tables;
  if (!self) co_return;
  Tables = loaded;
  engine::Task<std::shared_ptr<dogpark::LocalizationTable>> texts =
      ResourceStation::LoadJson<dogpark::LocalizationTable>();
  std::shared_ptr<dogpark::LocalizationTable> textTable = co_await texts;
  if (!self) co_return;
  LocalizationTable = textTable;
  engine::Task<std::shared_ptr<engine::Sprite>> icon =
      AtlasStation::GetSprite(eBundle::IconSpriteAtlas, Tables.Training->Icon(ID));
  std::shared_ptr<engine::Sprite> sprite = co_await icon;
  if (!self) co_return;
  if (ImageIcon && sprite) {
    ImageIcon->sprite = sprite;
    ImageIcon->color = glm::vec4(1);
  }
  if (TextName) TextName->text = LocalizationTable->LocalizationText(Tables.Training->LocalName(ID));
  // SetData may run again for another facility; the flag keeps the row registered once and tells
  // OnDestroy whether there is anything to undo.
  if (!registered_) {
    registered_ = true;
    PlayerDataSystem::Instance().RegisterMoneyPer(this);
  }
  IsInit = true;
  UpdateValue();
}

engine::Task<bool> ElementStatistics::UpdateValue() {
  engine::Ref<ElementStatistics> self(this);
  // Waits one frame, not until loading ends, hence the separate check for the tables below.
  if (!IsInit) {
    engine::Task<void> later = NextFrame(this);
    co_await later;
    if (!self) co_return false;
  }
  if (!Tables.Training) co_return false;
  PlayerDataSystem& game = PlayerDataSystem::Instance();
  const TrainingValueState state = game.GetTrainingValueState(ID);
  const TrainingForeverValueState forever = game.GetTrainingForeverValueState(ID);
  if (TextLevel) TextLevel->text = std::to_string(state.RewardLevel);
  BigNumber pay =
      TrainingPayBeforeDoubling(Tables, ID, state.RewardLevel, game.GetRenovateTimes(), forever.RewardLevel);
  // A pay of 100 before doubling shows as 200, or 400 while the boost runs.
  pay *= BigNumber(AlwaysDouble);
  if (GameSystem::Profit2XSystem().IsAct()) pay *= BigNumber(ProfitBoost);
  // Floored after the doublings, so fractions still count: 10.4 x 4 shows 41, not 40.
  if (TextProfit) TextProfit->text = Common::BigNumberString3Digit(pay.Floor());
  // Kept in the member as well, so the page ranks rows by the same income the row displays.
  profit = BigNumber::Parse(state.MoneyPer);
  if (TextProfitPer) TextProfitPer->text = Common::BigNumberString3Digit(profit);
  const std::string minute =
      LocalizationTable ? LocalizationTable->LocalizationText("Localization_Minute") : "";
  if (TextCountPer) TextCountPer->text = CountPerText(Tables.Time->Time(state.TimeLevel, ID), minute);
  Owner().SetActive(state.IsUnlock);
  co_return state.IsUnlock;
}

void ElementStatistics::ShowHighestProfitTips(bool show) {
  if (ObjectHighestProfitTips) ObjectHighestProfitTips->SetActive(show);
}

void ElementStatistics::ShowLowestProfitTips(bool show) {
  if (ObjectLowestProfitTips) ObjectLowestProfitTips->SetActive(show);
}

void ElementStatistics::OnMoneyPerChange(const std::string& traingingID) {
  if (traingingID == ID) UpdateValue();
}

void ElementStatistics::OnDestroy() {
  if (!registered_) return;
  // Looked up rather than taken from Instance(), because the service may already be gone at
  // shutdown; then there is nothing to leave.
  if (auto* game = engine::Runtime::Current().FindService<PlayerDataSystem>()) game->UnRegisterMoneyPer(this);
}

}  // namespace dogpark
