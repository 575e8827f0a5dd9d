#pragma once
// PageStatistics: the park's figures, and the page of the manager that shows them.
//
// The static part computes the figures afresh from the tables and the saved game at every
// call: gate fees per minute, dogs arriving per minute, training places, dogs at the gates,
// and a three-step grade of each. The delivery car sizes its batches by NowCount; the
// head-up income, gate rows and three offers read the others.
//
// The instance part is the manager's statistics tab (page_statistics_page.cpp): the five
// figures with their grades, then one row per unlocked facility with its reward level, pay
// per dog, income and dogs trained per minute, the best and the worst earner marked.
// Showing the page recomputes everything and re-chooses the marks; while shown or not, it
// follows the gate lines (dogs waiting), the total income and the doubled-profit boost
// (gate income), and each row follows its own facility's income.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "data/state/cool_down_observer.h"
#include "data/state/money_per_observer.h"
#include "engine/core/task.h"
#include "foundation/big_number.h"
#include "park/gate/gate_object.h"
#include "ui/station/gui_base.h"

namespace engine {
class RectTransform;
class Text;
class UiImage;
}  // namespace engine

namespace dogpark {

enum class eEmoji : int { Smile = 0, Soso = 1, Angry = 2 };

class ElementStatistics;
class TrainingTable;

class PageStatistics : public UIPage,
                       public IGateLineObserver,
                       public IAllMoneyPerObserver,
                       public ICoolDownObserver {
 public:
  // ---- the park's figures ----
  static engine::Task<BigNumber> FeePer();
  static engine::Task<float> NowCount();
  static engine::Task<int> NowSpaceCount();
  static engine::Task<int> NowGateCount();
  static eEmoji EmojiNowCount(float count);
  static eEmoji EmojiNowGateCount(int count);
  static eEmoji EmojiNowSpaceCount(int count);
  static eEmoji EmojiGateCount(int count);
  // The grade's face in the icon atlas.
  static const char* EmojiSprite(eEmoji grade);

  // ---- the page ----
  engine::Text* TextTotelProfitPer = nullptr;
  engine::Text* TextFeePer = nullptr;
  engine::Text* TextNowCount = nullptr;
  engine::UiImage* ImageEmojiNowCount = nullptr;
  engine::Text* TextNowSpaceCount = nullptr;
  engine::UiImage* ImageEmojiSpaceCount = nullptr;
  engine::Text* TextNowGateCount = nullptr;
  engine::UiImage* ImageEmojiGateCount = nullptr;
  engine::RectTransform* ScrollRectStatistics = nullptr;  // the list's content: rows go here
  std::shared_ptr<dogpark::TrainingTable> TrainingTable;
  std::vector<std::string> ListID;
  std::vector<ElementStatistics*> ElementStatisticss;

  // Makes one row per facility of the table, locked ones included (hidden).
  void Init(int index) override;
  void Show() override;
  void RefreshPage();
  void OnGateLineChange(const std::string& gateID) override;
  void OnAllMoneyPerChange() override;
  void OnCD(eCoolDownStateNow stateNow, std::type_index type) override;
  void OnDestroy() override;

 private:
  engine::Task<void> InitAsync();
  engine::Task<void> RefreshTotelProfitPer();
  engine::Task<void> RefreshFeePer();
  engine::Task<void> RefreshNowCount();
  engine::Task<void> RefreshNowSpaceCount();
  engine::Task<void> RefreshNowGateCount();
  engine::Task<void> RefreshElementStatisticss();
  static void SetEmoji(engine::UiImage* image, eEmoji grade);
  // The grade sprite of one figure.
  void SetEmojiNowCount(float count) { SetEmoji(ImageEmojiNowCount, EmojiNowCount(count)); }
  void SetEmojiSpaceCount(int count) { SetEmoji(ImageEmojiSpaceCount, EmojiNowSpaceCount(count)); }
  void SetEmojiGateCount(int count) { SetEmoji(ImageEmojiGateCount, EmojiNowGateCount(count)); }
  void BindOnce();
  bool bound_ = false;
  engine::Ref<engine::Object> gates_, profit2X_;  // what this page registered with
};

}  // namespace dogpark
