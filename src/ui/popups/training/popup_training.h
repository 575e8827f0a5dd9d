#pragma once
// PopupTraining: the panel of one training facility. Its name and income per minute on top,
// two tabs below (money upgrades, gem-bought permanent upgrades), and two step buttons that
// slide the whole panel sideways to the neighbouring facility in table order.
//
//   UIStation::AddToLine(eUI::Training, {PopupTraining::PopShow, PopupArgs{std::string("T1")}});
//
// Every opening starts on the money-upgrade tab; a facility switch keeps the tab. The steps
// only go to unlocked facilities: the upgrades expect the facility shown to stand in the park.
#include <memory>
#include <string>
#include <vector>

#include "data/state/money_per_observer.h"
#include "engine/core/task.h"
#include "engine/core/tween.h"
#include "ui/station/gui_base.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace dogpark {

class LocalizationTable;
class PageTrainingCommon;
class PageTrainingForever;
class TrainingTable;

enum class eTrainingPage { Common = 0, Forever = 1 };

class PopupTraining : public GUIBase, public IMoneyPerObserver {
 public:
  static constexpr float SwitchSeconds = 0.15f;
  static constexpr float SwitchDistance = 2000;

  // ---- template ----
  engine::RectTransform* PopupGroup = nullptr;
  engine::RectTransform* RectTransformPageGroup = nullptr;
  engine::RectTransform* RectTransformNowPage = nullptr;
  engine::RectTransform* ImageButtonCommon = nullptr;  // where the highlight rests per tab
  engine::RectTransform* ImageButtonForever = nullptr;
  engine::Text* TextTitle = nullptr;
  engine::Text* TextMoneyPer = nullptr;
  engine::UiImage* ImageIcon = nullptr;  // the header picture, which the upgrade page sets
  engine::Button* ButtonCommon = nullptr;
  engine::Button* ButtonForever = nullptr;
  engine::SceneObject* ObjectTextSwitchTips = nullptr;
  engine::Button* ButtonNext = nullptr;
  engine::Button* ButtonPref = nullptr;
  engine::Button* ButtonX = nullptr;

  // ---- state ----
  std::string ID;
  int NowIndex = -1;
  std::vector<std::string> ListID;
  TabPages Tabs;
  engine::SequenceHandle SequenceSwitch;

  // The queue's opener: one training id shows that facility; any other list withdraws
  // the request, so the queue is never stuck behind it.
  static void PopShow(PopupArgList parameters);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Show(const std::string& id);
  void Hide() override;
  eTrainingPage NowPage() const { return eTrainingPage(Tabs.NowPage); }
  PageTrainingCommon* CommonPage() const;
  PageTrainingForever* ForeverPage() const;

  void DoClose();
  void SwitchCommon();
  void SwitchForever();
  void DoShowNext();
  void DoShowPref();
  void SwitchPopup(const std::string& id, int direct);
  void ShowPage();
  void ShowNextPrefButton();
  void UpdateMoneyPer();
  void OnMoneyPerChange(const std::string& traingingID) override;

  engine::RectTransform* TransformValueButton() const;
  engine::RectTransform* TransformCloseButton() const;

 private:
  static engine::Task<void> SetUp(engine::Ref<PopupTraining> self);
  static engine::Task<void> OpenOn(std::string id);
  bool CanStepTo(int index) const;
  std::string LocalName(const std::string& id) const;
  void ShowFacility();

  std::shared_ptr<TrainingTable> trainingTable_;
  std::shared_ptr<LocalizationTable> localizationTable_;
  bool registered_ = false;
};

}  // namespace dogpark
