#pragma once
// PopupManage: the park manager's sheet with three tabs, opened only through the popup
// queue and always on a given tab:
//
//   UIStation::AddToLine(eUI::Manage, {PopupManage::PopShow, PopupArgs{eManagePage::Unlock}});
//
// The head-up statistics and marketing buttons ask for tabs 2 and 1, the training base and
// its locked placeholders for tab 0. The popup is made once on first request and kept, with
// its three pages; closing parks it and withdraws its queue entry, so the next popup may
// open. The pages are told to show or hide only on opening and on a tab switch: closing
// leaves the last page as it was (the unlock page then keeps following money).
#include "engine/core/task.h"
#include "ui/station/gui_base.h"

namespace engine {
class Button;
class RectTransform;
class Transform;
}  // namespace engine

namespace dogpark {

class PageUnlock;
class PageMarketing;
class PageStatistics;

// The tab index, the index of the page and the one argument the popup is queued with.
enum class eManagePage : int { Unlock = 0, Marketing = 1, Statistics = 2 };

class PopupManage : public GUIBase {
 public:
  static constexpr int PageCount = 3;

  engine::RectTransform* PopupGorup = nullptr;  // the sliding panel
  // The pages (index = eManagePage), their group, the highlight and the tab images; also
  // the current tab and the running switch.
  TabPages Tabs;
  engine::Button* ButtonUnlock = nullptr;
  engine::Button* ButtonMarketing = nullptr;
  engine::Button* ButtonStatistics = nullptr;
  engine::Button* ButtonX = nullptr;

  // The queue's opener. A list of exactly one eManagePage opens the popup on that tab; any
  // other list (none, empty, longer, another type, a tab that does not exist) withdraws the
  // request, since a request that opens nothing would hold the queue for good.
  static void PopShow(PopupArgList args);

  // Makes the three pages, each awaited before the next.
  void Awake() override;
  // Binds the tab and close buttons, once.
  void Start() override;
  void Show(eManagePage page);
  // The current tab's page shows, the others hide; the highlight jumps under its tab.
  void ShowPage();
  void SwitchUnlock();
  void SwitchMarketing();
  void SwitchStatistics();
  // The close button: the tutorial's close steps, the sound, then Hide.
  void DoClocse();
  // Slides down, parks, withdraws the request. The back key comes here too, silently.
  void Hide() override;
  // After a renovation: every unlock row again, the marketing page afresh.
  void RefreshAllPage();

  eManagePage NowPage() const { return eManagePage(Tabs.NowPage); }
  bool IsSwitching() const { return Tabs.SequenceSwitchPage.IsActive(); }
  PageUnlock* Unlock() const;
  PageMarketing* Marketing() const;
  PageStatistics* Statistics() const;

  // What the tutorial's hand points at; null while the page is not there.
  engine::Transform* TransformToggle() const;
  engine::Transform* TransformUseButton() const;
  engine::Transform* TransformUnlockButton() const;
  engine::Transform* TransformCloseButton() const;

 private:
  static engine::Task<void> Open(eManagePage page);
  engine::Task<void> CreatePages();
  engine::Task<UIPage*> MakePage(std::string templateName, int index);
  bool bound_ = false;
};

}  // namespace dogpark
