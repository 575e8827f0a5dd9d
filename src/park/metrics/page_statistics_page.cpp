// The statistics page: the instance part of PageStatistics (the figures are in
// page_statistics.cpp).
#include <fmt/format.h>

#include "data/state/player_data_system.h"
#include "data/tables/localization_table.h"
#include "data/tables/training_tables.h"
#include "engine/core/runtime.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/assets/atlas_station.h"
#include "foundation/assets/resource_station.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "meta/boost/profit2x_system.h"
#include "park/metrics/page_statistics.h"
#include "ui/popups/manage/element_statistics.h"

namespace dogpark {

const char* PageStatistics::EmojiSprite(eEmoji grade) {
  switch (grade) {
    case eEmoji::Smile:
      return "emoji_Statistics1";
    case eEmoji::Soso:
      return "emoji_Statistics3";
    // Angry shares the final return with values outside the enum, so a sprite name comes back for
    // every input.
    case eEmoji::Angry:
      break;
  }
  return "emoji_Statistics4";
}

// Starts the sprite load and returns at once. The image is held through a Ref because it may be
// destroyed before the sprite arrives, in which case the result is dropped.
void PageStatistics::SetEmoji(engine::UiImage* image, eEmoji grade) {
  if (!image) return;
  engine::Ref<engine::UiImage> target(image);
  engine::Task<std::shared_ptr<engine::Sprite>> fetch =
      AtlasStation::GetSprite(eBundle::IconSpriteAtlas, EmojiSprite(grade));
  fetch.Then([fetch, target] {
    // Result may only be read past this check. On a failed load the image keeps the sprite it had.
    if (fetch.IsFaulted()) return fetch.MarkObserved();
    if (target && fetch.Result()) target->sprite = fetch.Result();
  });
}

void PageStatistics::Init(int index) {
  UIPage::Init(index);
  // Not awaited, so Init can return before the table is loaded and the rows exist.
  InitAsync();
}

engine::Task<void> PageStatistics::InitAsync() {
  // The page can be destroyed while a coroutine is suspended. Every coroutine of the page
  // therefore takes this Ref first and tests it after a co_await before touching members; new
  // awaits need the same test.
  engine::Ref<PageStatistics> self(this);
  engine::Task<std::shared_ptr<dogpark::TrainingTable>> load =
      ResourceStation::LoadJson<dogpark::TrainingTable>();
  std::shared_ptr<dogpark::TrainingTable> table = co_await load;
  if (!self) co_return;
  TrainingTable = table;
  ListID = TrainingTable->GetListID();
  // Fills the figures without waiting for the rows. The rows made below are not in the list yet,
  // so their marks are set by a later RefreshPage, such as the one in Show.
  RefreshPage();
  engine::SceneObject* parent = ScrollRectStatistics ? &ScrollRectStatistics->Owner() : &Owner();
  // Iterates over a copy, because ListID is a public member and could be replaced while the loop
  // is suspended.
  const std::vector<std::string> ids = ListID;
  for (const std::string& id : ids) {
    engine::Task<ElementStatistics*> make =
        UIStation::LoadElement<ElementStatistics>("ElementStatistics", parent);
    ElementStatistics* row = co_await make;
    if (!self) co_return;
    // A row that could not be made is left out, so positions in ElementStatisticss need not match
    // those in ListID.
    if (!row) continue;
    ElementStatisticss.push_back(row);
    row->SetData(id);
  }
  BindOnce();
}

// The page follows the park from its making on, shown or not.
void PageStatistics::BindOnce() {
  // Keeps a second Init from registering the page twice, and tells OnDestroy whether there is
  // anything to undo.
  if (bound_) return;
  bound_ = true;
  // The gate object may be absent; the page then simply gets no queue notifications and gates_
  // stays empty.
  if (GateObject* gates = GameSystem::Instance().GateObject) {
    gates->RegisterGateLine(this);
    gates_ = gates;
  }
  PlayerDataSystem::Instance().RegisterAllMoneyPer(this);
  Profit2XSystem& boost = GameSystem::Profit2XSystem();
  profit2X_ = &boost;
  boost.RegisterCD(this);
}

// Undoes BindOnce on the very objects remembered there, not on whatever GameSystem holds by now.
// One that is already gone yields null and is skipped. A new registration in BindOnce needs its
// counterpart here, since the page registers itself by plain pointer.
void PageStatistics::OnDestroy() {
  if (!bound_) return;
  if (auto* gates = dynamic_cast<GateObject*>(gates_.Get())) gates->UnRegisterGateLine(this);
  if (auto* boost = dynamic_cast<Profit2XSystem*>(profit2X_.Get())) boost->UnRegisterCD(this);
  if (auto* game = engine::Runtime::Current().FindService<PlayerDataSystem>())
    game->UnRegisterAllMoneyPer(this);
}

void PageStatistics::Show() {
  UIPage::Show();
  RefreshPage();
}

// Starts six independent refreshes and waits for none. Each writes its own widgets, so they may
// finish in any order.
void PageStatistics::RefreshPage() {
  RefreshTotelProfitPer();
  RefreshFeePer();
  RefreshNowCount();
  RefreshNowSpaceCount();
  RefreshNowGateCount();
  RefreshElementStatisticss();
}

void PageStatistics::OnGateLineChange(const std::string&) { RefreshNowGateCount(); }
void PageStatistics::OnAllMoneyPerChange() { RefreshTotelProfitPer(); }
void PageStatistics::OnCD(eCoolDownStateNow, std::type_index type) {
  // Cool-downs of other systems do not enter the fee. The new state is not needed here because
  // FeePer asks the boost system itself.
  if (type == std::type_index(typeid(Profit2XSystem))) RefreshFeePer();
}

engine::Task<void> PageStatistics::RefreshTotelProfitPer() {
  engine::Ref<PageStatistics> self(this);
  engine::Task<BigNumber> income = PlayerDataSystem::Instance().GetTrainingMoneyPer();
  BigNumber perMinute = co_await income;
  if (self && TextTotelProfitPer) TextTotelProfitPer->text = Common::BigNumberString3Digit(perMinute);
}

engine::Task<void> PageStatistics::RefreshFeePer() {
  engine::Ref<PageStatistics> self(this);
  engine::Task<BigNumber> fees = FeePer();
  BigNumber perMinute = co_await fees;
  if (self && TextFeePer) TextFeePer->text = Common::BigNumberString3Digit(perMinute);
}

engine::Task<void> PageStatistics::RefreshNowCount() {
  engine::Ref<PageStatistics> self(this);
  engine::Task<float> now = NowCount();
  float count = co_await now;
  if (!self) co_return;
  engine::Task<std::shared_ptr<LocalizationTable>> texts = ResourceStation::LoadJson<LocalizationTable>();
  std::shared_ptr<LocalizationTable> table = co_await texts;
  // Tested again because the localization load is a second suspension.
  if (!self) co_return;
  // The general format drops trailing zeros: 18 shows as "18" and 13.5 as "13.5", followed by a
  // slash and the localized word.
  if (TextNowCount)
    TextNowCount->text =
        fmt::format("{0}/{1}", fmt::format("{:.7g}", count), table->LocalizationText("Localization_Minute"));
  SetEmojiNowCount(count);
}

engine::Task<void> PageStatistics::RefreshNowSpaceCount() {
  engine::Ref<PageStatistics> self(this);
  engine::Task<int> places = NowSpaceCount();
  int n = co_await places;
  if (!self) co_return;
  if (TextNowSpaceCount) TextNowSpaceCount->text = std::to_string(n);
  SetEmojiSpaceCount(n);
}

engine::Task<void> PageStatistics::RefreshNowGateCount() {
  engine::Ref<PageStatistics> self(this);
  engine::Task<int> waiting = NowGateCount();
  int n = co_await waiting;
  if (!self) co_return;
  if (TextNowGateCount) TextNowGateCount->text = std::to_string(n);
  SetEmojiGateCount(n);
}

// On equal income the later row takes either mark; a zero income is the worst only until
// an unlocked row follows it.
engine::Task<void> PageStatistics::RefreshElementStatisticss() {
  engine::Ref<PageStatistics> self(this);
  size_t best = 0, worst = 0;
  BigNumber bestProfit(0), worstProfit(0);
  // A copy, since InitAsync may append rows while this pass is suspended, which could move the
  // vector's storage.
  const std::vector<ElementStatistics*> rows = ElementStatisticss;
  for (size_t i = 0; i < rows.size(); ++i) {
    engine::Ref<ElementStatistics> row(rows[i]);
    engine::Task<bool> update = rows[i]->UpdateValue();
    bool unlocked = co_await update;
    if (!self) co_return;
    if (!row) continue;
    // Marks are cleared before the locked test, so a mark left by an earlier pass goes from locked
    // rows too.
    row->ShowHighestProfitTips(false);
    row->ShowLowestProfitTips(false);
    if (!unlocked) continue;
    // Incomes 5, 9, 9, 2 in unlocked rows move best from row 0 to 1 and then 2, while worst stays
    // at 0 until the 2 moves it to 3.
    if (row->Profit() >= bestProfit) {
      best = i;
      bestProfit = row->Profit();
    }
    if (row->Profit() <= worstProfit || worstProfit == BigNumber(0)) {
      worst = i;
      worstProfit = row->Profit();
    }
  }
  // A single row is never marked, as it would be best and worst at once.
  if (rows.size() > 1) {
    rows[best]->ShowHighestProfitTips(true);
    rows[worst]->ShowLowestProfitTips(true);
  }
}

}  // namespace dogpark
