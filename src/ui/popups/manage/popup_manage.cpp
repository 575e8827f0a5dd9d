/*
 * Turns a queued request for a tab into the manager sheet, builds its pages one after another and
 * passes tab presses to the shared tab switcher. A request goes from PopShow through Open, which
 * waits for the popup, to Show, which records the tab and lets ShowPage apply it. The methods
 * share Tabs.UIPages: a null slot means that page is not there, so ShowPage holds off and the
 * accessors return null.
 */
#include "ui/popups/manage/popup_manage.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "foundation/assets/resource_station.h"
#include "foundation/audio/music_system.h"
#include "foundation/game_system.h"
#include "meta/tutorial/tutorial_steps.h"
#include "meta/tutorial/tutorial_system.h"
#include "park/metrics/page_statistics.h"
#include "ui/popups/manage/page_marketing.h"
#include "ui/popups/manage/page_unlock.h"

namespace dogpark {

namespace {

// The enum's underlying type is int, so a cast can give it a value with no tab: 3 and -1 fail
// here, 0 to 2 pass.
bool IsTab(int tab) { return tab >= 0 && tab < PopupManage::PageCount; }

}  // namespace

void PopupManage::PopShow(PopupArgList args) {
  const eManagePage* page = PopupArg<eManagePage>(args, 0);
  if (!page || args->size() != 1 || !IsTab(int(*page))) {
    UIStation::RemoveAction(eUI::Manage);
    return;
  }
  Open(*page);
}

engine::Task<void> PopupManage::Open(eManagePage page) {
  engine::Task<PopupManage*> made = UIStation::Canvas<PopupManage>();
  PopupManage* popup = co_await made;
  if (!popup) {
    // Nothing to show: leave the queue free for the next popup.
    UIStation::RemoveAction(eUI::Manage);
    co_return;
  }
  popup->Show(page);
}

void PopupManage::Awake() {
  GUIBase::Awake();
  // The slots must exist before CreatePages starts, since MakePage assigns by index and does not
  // grow the list.
  Tabs.UIPages.assign(PageCount, nullptr);
  Tabs.Begin();
  CreatePages();
}

engine::Task<UIPage*> PopupManage::MakePage(std::string templateName, int index) {
  // Taken before the wait: the popup may be destroyed while the template loads, and its members
  // may be touched afterwards only if self still holds.
  engine::Ref<PopupManage> self(this);
  engine::SceneObject* parent =
      Tabs.RectTransformPageGroup ? &Tabs.RectTransformPageGroup->Owner() : &Owner();
  engine::Task<engine::SceneObject*> load =
      ResourceStation::LoadInstance(eBundle::Page, templateName, parent);
  engine::SceneObject* object = co_await load;
  if (!self || !object) co_return nullptr;
  UIPage* page = object->Get<UIPage>();
  if (!page) {
    engine::Log::Error("{0} has no page", templateName);
    co_return nullptr;
  }
  // The slot is filled before Init, so the accessors already find the page while work begun by
  // Init, such as the unlock page's rows, is still running.
  Tabs.UIPages[index] = page;
  page->Init(index);
  co_return page;
}

engine::Task<void> PopupManage::CreatePages() {
  engine::Ref<PopupManage> self(this);
  engine::Task<UIPage*> unlock = MakePage("PageUnlock", int(eManagePage::Unlock));
  if (UIPage* page = co_await unlock) page->Show();
  // A page that failed to load does not stop the sequence, so the next tab is still tried. A
  // destroyed popup does, because MakePage is called on it.
  if (!self) co_return;
  engine::Task<UIPage*> marketing = MakePage("PageMarketing", int(eManagePage::Marketing));
  if (UIPage* page = co_await marketing) page->Hide();
  if (!self) co_return;
  engine::Task<UIPage*> statistics = MakePage("PageStatistics", int(eManagePage::Statistics));
  if (UIPage* page = co_await statistics) page->Hide();
}

void PopupManage::Start() {
  // A second Start would add each listener again and make one press run its handler twice.
  if (bound_) return;
  bound_ = true;
  engine::Ref<PopupManage> self(this);
  auto bind = [self](engine::Button* button, void (PopupManage::*handler)()) {
    if (!button) return;
    button->onClick.AddListener([self, handler] {
      if (self) (self.Get()->*handler)();
    });
  };
  bind(ButtonUnlock, &PopupManage::SwitchUnlock);
  bind(ButtonMarketing, &PopupManage::SwitchMarketing);
  bind(ButtonStatistics, &PopupManage::SwitchStatistics);
  bind(ButtonX, &PopupManage::DoClocse);
}

void PopupManage::Show(eManagePage page) {
  GUIBase::Show();
  ShowPopupMoveUp(PopupGorup, nullptr, 0);
  Tabs.NowPage = int(page);
  ShowPage();
}

void PopupManage::ShowPage() {
  for (UIPage* page : Tabs.UIPages)
    if (!page) return;  // still being made
  Tabs.Open(Tabs.NowPage);
}

void PopupManage::SwitchUnlock() { Tabs.Press(int(eManagePage::Unlock)); }
void PopupManage::SwitchMarketing() { Tabs.Press(int(eManagePage::Marketing)); }
void PopupManage::SwitchStatistics() { Tabs.Press(int(eManagePage::Statistics)); }

void PopupManage::DoClocse() {
  TutorialSystem& tutorial = TutorialSystem::Instance();
  // Both steps are reported here and not in Hide, so leaving by the back key reports neither.
  tutorial.DoneStep(TutorialStep::ClickCloseMarketing);
  tutorial.DoneStep(TutorialStep::ClickCloseTrainingUnlock);
  MusicSystem::Instance().PlaySound(SoundName::ButtonNo);
  GameSystem::Vibrate();
  Hide();
}

void PopupManage::Hide() { SlideOutAndPark(PopupGorup, eUI::Manage); }

void PopupManage::RefreshAllPage() {
  if (PageUnlock* unlock = Unlock()) unlock->UpdateAllElement();
  if (PageMarketing* marketing = Marketing()) marketing->Init(int(eManagePage::Marketing));
}

PageUnlock* PopupManage::Unlock() const {
  // The cast gives null both for an empty slot and for a page of another type, and the size test
  // covers calls made before Awake has filled the list. The literal indices here and below must
  // follow eManagePage.
  return dynamic_cast<PageUnlock*>(Tabs.UIPages.empty() ? nullptr : Tabs.UIPages[0]);
}
PageMarketing* PopupManage::Marketing() const {
  return dynamic_cast<PageMarketing*>(Tabs.UIPages.size() < 2 ? nullptr : Tabs.UIPages[1]);
}
PageStatistics* PopupManage::Statistics() const {
  return dynamic_cast<PageStatistics*>(Tabs.UIPages.size() < 3 ? nullptr : Tabs.UIPages[2]);
}

engine::Transform* PopupManage::TransformToggle() const {
  PageMarketing* page = Marketing();
  return page ? page->TransformToggle() : nullptr;
}
engine::Transform* PopupManage::TransformUseButton() const {
  PageMarketing* page = Marketing();
  return page ? page->TransformUseButton() : nullptr;
}
engine::Transform* PopupManage::TransformUnlockButton() const {
  PageUnlock* page = Unlock();
  return page ? page->TransformUnlockButton() : nullptr;
}
engine::Transform* PopupManage::TransformCloseButton() const {
  return ButtonX ? &ButtonX->GetTransform() : nullptr;
}

}  // namespace dogpark
