/*
 * Hosts the two upgrade pages of a training facility and steps between facilities with a slide.
 * PopShow takes a request and reaches Show through OpenOn, while Awake starts loading the tables
 * and then the pages, one after the other. ID is the facility on show and NowIndex its place in
 * ListID; both are set before ShowFacility, which hands the ID to the pages and sets the step
 * buttons. Pages may still be missing when the popup is shown, so their slots are tested for null.
 * The income text is redrawn both by the common page and on the player data's notices.
 */
#include "ui/popups/training/popup_training.h"

#include <algorithm>

#include "data/state/player_data_system.h"
#include "data/tables/localization_table.h"
#include "data/tables/training_tables.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/assets/resource_station.h"
#include "foundation/audio/music_system.h"
#include "foundation/big_number.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "meta/tutorial/tutorial_steps.h"
#include "meta/tutorial/tutorial_system.h"
#include "ui/popups/training/page_training_common.h"
#include "ui/popups/training/page_training_forever.h"
#include "ui/popups/training/text_format.h"

namespace dogpark {
namespace {

constexpr const char* CommonPageTemplate = "PageTrainingCommon";
constexpr const char* ForeverPageTemplate = "PageTrainingForever";

void SetShown(engine::Button* button, bool shown) {
  if (button) button->Owner().SetActive(shown);
}

// The tween can outlive the panel, so its getter and setter hold a Ref. The panel must not be null
// when the tween is made, since SetTarget uses its owner at once.
engine::TweenHandle MoveAnchoredX(engine::RectTransform* panel, float endX, float seconds) {
  engine::Ref<engine::RectTransform> rect(panel);
  return engine::Tween::To([rect] { return rect ? rect->AnchoredPosition().x : 0.0f; },
                           [rect](float x) {
                             if (rect) rect->SetAnchoredPositionX(x);
                           },
                           endX, seconds)
      .SetTarget(&panel->Owner());
}

}  // namespace

// ---- opening ----

void PopupTraining::PopShow(PopupArgList parameters) {
  const std::string* id =
      parameters && parameters->size() == 1 ? PopupArg<std::string>(parameters, 0) : nullptr;
  if (!id) {
    // Nothing could be shown: a request left pending would block the queue for good.
    UIStation::RemoveAction(eUI::Training);
    return;
  }
  OpenOn(*id);
}

// Takes the id by value: the coroutine can go on after PopShow has returned, when the parameters
// may be gone.
engine::Task<void> PopupTraining::OpenOn(std::string id) {
  PopupTraining* popup = co_await UIStation::Canvas<PopupTraining>();
  if (!popup) {
    UIStation::RemoveAction(eUI::Training);
    co_return;
  }
  popup->Show(id);
}

// ---- set-up ----

void PopupTraining::Awake() {
  GUIBase::Awake();
  Tabs.UIPages.assign(2, nullptr);
  Tabs.RectTransformPageGroup = RectTransformPageGroup;
  Tabs.RectTransformNowPage = RectTransformNowPage;
  Tabs.TabImages = {ImageButtonCommon, ImageButtonForever};
  SetUp(engine::Ref<PopupTraining>(this));
}

engine::Task<void> PopupTraining::SetUp(engine::Ref<PopupTraining> self) {
  auto training = co_await ResourceStation::LoadJson<TrainingTable>();
  auto localization = co_await ResourceStation::LoadJson<LocalizationTable>();
  if (!self) co_return;
  self->trainingTable_ = training;
  self->localizationTable_ = localization;
  self->ListID = training->GetListID();
  self->Tabs.Begin();

  engine::SceneObject* group =
      self->RectTransformPageGroup ? &self->RectTransformPageGroup->Owner() : nullptr;
  engine::SceneObject* common =
      co_await ResourceStation::LoadInstance(eBundle::Page, CommonPageTemplate, group);
  if (!self) co_return;
  if (auto* page = common ? common->Get<PageTrainingCommon>() : nullptr) {
    // The slot is filled before Init is awaited, so the page can already be reached; its
    // UpdateValue copes with tables that have not arrived.
    self->Tabs.UIPages[0] = page;
    // The facility's picture stands in the popup's header, above both tabs.
    if (!page->ImageIcon) page->ImageIcon = self->ImageIcon;
    co_await page->Init(0, self.Get());
    if (!self) co_return;
  }
  // Loaded after the common page's Init has finished. Until both slots are filled the tabs neither
  // open nor switch.
  engine::SceneObject* forever =
      co_await ResourceStation::LoadInstance(eBundle::Page, ForeverPageTemplate, group);
  if (!self) co_return;
  if (auto* page = forever ? forever->Get<PageTrainingForever>() : nullptr) {
    self->Tabs.UIPages[1] = page;
    page->Init(1);
  }
}

void PopupTraining::Start() {
  if (ButtonX) ButtonX->onClick.AddListener([this] { DoClose(); });
  if (ButtonCommon) ButtonCommon->onClick.AddListener([this] { SwitchCommon(); });
  if (ButtonForever) ButtonForever->onClick.AddListener([this] { SwitchForever(); });
  if (ButtonNext) ButtonNext->onClick.AddListener([this] { DoShowNext(); });
  if (ButtonPref) ButtonPref->onClick.AddListener([this] { DoShowPref(); });
  PlayerDataSystem::Instance().RegisterMoneyPer(this);
  registered_ = true;
}

void PopupTraining::OnDestroy() {
  if (registered_) PlayerDataSystem::Instance().UnRegisterMoneyPer(this);
  registered_ = false;
}

// The cast is unchecked and relies on SetUp putting a PageTrainingCommon in slot 0 and a
// PageTrainingForever in slot 1; an empty slot gives null.
PageTrainingCommon* PopupTraining::CommonPage() const {
  return static_cast<PageTrainingCommon*>(Tabs.UIPages[0]);
}
PageTrainingForever* PopupTraining::ForeverPage() const {
  return static_cast<PageTrainingForever*>(Tabs.UIPages[1]);
}

// ---- show and hide ----

void PopupTraining::Show(const std::string& id) {
  GUIBase::Show();
  ShowPopupMoveUp(PopupGroup, nullptr, 0);
  ID = id;
  auto it = std::find(ListID.begin(), ListID.end(), ID);
  // -1 marks an id that is not in the list, as when the table has not been loaded yet.
  NowIndex = it == ListID.end() ? -1 : int(it - ListID.begin());
  ShowPage();
  ShowFacility();
  if (ObjectTextSwitchTips)
    ObjectTextSwitchTips->SetActive(PlayerDataSystem::Instance().GetTrainingUnlockCount() > 1);
}

void PopupTraining::ShowFacility() {
  if (PageTrainingCommon* page = CommonPage()) page->UpdateValue(ID);
  if (PageTrainingForever* page = ForeverPage()) page->UpdateValue(ID);
  ShowNextPrefButton();
}

void PopupTraining::Hide() { SlideOutAndPark(PopupGroup, eUI::Training); }

void PopupTraining::DoClose() {
  // The tutorial step belongs to the close button; a Hide called from elsewhere does not report
  // it.
  TutorialSystem::Instance().DoneStep(TutorialStep::ClickCloseTraining);
  MusicSystem::Instance().PlaySound(SoundName::ButtonNo);
  GameSystem::Vibrate();
  Hide();
}

std::string PopupTraining::LocalName(const std::string& id) const {
  if (!trainingTable_ || !localizationTable_) return "";
  return localizationTable_->LocalizationText(trainingTable_->LocalName(id));
}

void PopupTraining::ShowPage() {
  if (TextTitle) TextTitle->text = LocalName(ID);
  if (Tabs.UIPages[0] && Tabs.UIPages[1]) Tabs.Open(int(eTrainingPage::Common));
}

// ---- tabs ----

void PopupTraining::SwitchCommon() {
  if (Tabs.UIPages[0] && Tabs.UIPages[1]) Tabs.Press(int(eTrainingPage::Common));
}
void PopupTraining::SwitchForever() {
  if (Tabs.UIPages[0] && Tabs.UIPages[1]) Tabs.Press(int(eTrainingPage::Forever));
}

// ---- facility steps ----

bool PopupTraining::CanStepTo(int index) const {
  // The range test comes first because callers pass NowIndex + 1 and NowIndex - 1: with five
  // facilities, 4 + 1 = 5 is refused before ListID is read. A locked neighbour also refuses the
  // step; it is not skipped over.
  if (index < 0 || index >= int(ListID.size())) return false;
  return PlayerDataSystem::Instance().GetTrainingValueState(ListID[size_t(index)]).IsUnlock;
}

void PopupTraining::DoShowNext() {
  // A running slide blocks further steps, so a second sequence is not started over the first.
  if (SequenceSwitch.IsActive() || !CanStepTo(NowIndex + 1)) return;
  SwitchPopup(ListID[size_t(NowIndex + 1)], 1);
}

void PopupTraining::DoShowPref() {
  if (SequenceSwitch.IsActive() || NowIndex <= 0 || !CanStepTo(NowIndex - 1)) return;
  SwitchPopup(ListID[size_t(NowIndex - 1)], -1);
}

void PopupTraining::SwitchPopup(const std::string& id, int direct) {
  if (!PopupGroup) return;
  engine::Ref<PopupTraining> self(this);
  // For a step forward (direct 1) the panel slides to -SwitchDistance, the callback swaps the
  // facility and puts the panel at +SwitchDistance, and the second slide brings it to 0; direct -1
  // mirrors this.
  SequenceSwitch = engine::Tween::Sequence();
  SequenceSwitch.Append(MoveAnchoredX(PopupGroup, -SwitchDistance * float(direct), SwitchSeconds));
  SequenceSwitch.AppendCallback([self, id, direct] {
    if (!self) return;
    self->ID = id;
    auto it = std::find(self->ListID.begin(), self->ListID.end(), id);
    self->NowIndex = it == self->ListID.end() ? -1 : int(it - self->ListID.begin());
    // The title is set here instead of through ShowPage, which would also go back to the common
    // tab.
    if (self->TextTitle) self->TextTitle->text = self->LocalName(id);
    self->ShowFacility();
    self->PopupGroup->SetAnchoredPosition({SwitchDistance * float(direct), 0});
  });
  SequenceSwitch.Append(MoveAnchoredX(PopupGroup, 0, SwitchSeconds));
  SequenceSwitch.SetOwner(this);
}

void PopupTraining::ShowNextPrefButton() {
  SetShown(ButtonNext, CanStepTo(NowIndex + 1));
  SetShown(ButtonPref, NowIndex > 0 && CanStepTo(NowIndex - 1));
}

// ---- income ----

void PopupTraining::UpdateMoneyPer() {
  if (!TextMoneyPer || !localizationTable_) return;
  const std::string& moneyPer = PlayerDataSystem::Instance().GetTrainingValueState(ID).MoneyPer;
  // The income is stored as text; text that does not parse is shown as 0.
  const BigNumber amount = BigNumber::TryParse(moneyPer).value_or(BigNumber(0));
  TextMoneyPer->text = popup_text::Fill("{0}/{1}", Common::BigNumberString3Digit(amount),
                                        localizationTable_->LocalizationText("Localization_Minute"));
}

void PopupTraining::OnMoneyPerChange(const std::string& traingingID) {
  // A notice names its facility, and one for a facility other than that on show is ignored.
  if (traingingID == ID) UpdateMoneyPer();
}

engine::RectTransform* PopupTraining::TransformValueButton() const {
  // Gives null until the common page has been loaded, or when that page has no reward button.
  PageTrainingCommon* page = CommonPage();
  return page ? page->TransformValueButton() : nullptr;
}

engine::RectTransform* PopupTraining::TransformCloseButton() const {
  return ButtonX ? ButtonX->Owner().Get<engine::RectTransform>() : nullptr;
}

}  // namespace dogpark
