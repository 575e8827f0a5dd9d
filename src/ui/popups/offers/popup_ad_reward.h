#pragma once
// PopupADReward: one of the three bar offers (bonus dogs, gate skip, training skip), with
// its picture, what it gives and the buttons that take or refuse it.
//
//   UIStation::AddToLine(eUI::ADReward, {PopupADReward::PopShow,
//                        PopupArgs{ePopupADRewardType::BonusDog, accept, refuse, 4}});
//
// The list holds the kind, the accept and refuse actions (std::function<void()>) and, for
// bonus dogs, the number of dogs. Accepting runs the rewarded-offer service, which pays at
// once, then the popup slides away; the back key only hides it, so the offer stays asked.
// Once either button has acted, both do nothing until the next showing: a second press
// during the slide would pay or refuse twice.
#include <functional>
#include <memory>

#include "meta/offers/popup_ad_reward_type.h"
#include "ui/station/gui_base.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace dogpark {

class LocalizationTable;

class PopupADReward : public GUIBase {
 public:
  // ---- set in the template ----
  engine::RectTransform* PopupGroup = nullptr;
  engine::Text* TextTitle = nullptr;
  engine::Text* TextContent = nullptr;
  engine::UiImage* ImageIcon = nullptr;
  engine::Text* TextBonusDog = nullptr;
  engine::SceneObject* ObjectBonusDog = nullptr;
  engine::SceneObject* ObjectSkipTraining = nullptr;
  engine::SceneObject* ObjectSkipGate = nullptr;
  engine::Button* ButtonAds = nullptr;
  engine::Button* ButtonX = nullptr;

  std::function<void()> AdsCallBack;
  std::function<void()> CloseCallBack;
  std::shared_ptr<dogpark::LocalizationTable> LocalizationTable;
  ePopupADRewardType ADRewardType = ePopupADRewardType::BonusDog;

  // Three entries, or four for bonus dogs; anything else withdraws the request.
  static void PopShow(PopupArgList args);

  void Awake() override;
  void Start() override;
  void Show(ePopupADRewardType type, std::function<void()> adsCallBack, std::function<void()> closeCallBack,
            int bonusDog);
  void Hide() override;

  void DoAds();
  void DoAdsCallBack();
  void DoClose();

 private:
  static engine::Task<void> Open(ePopupADRewardType type, std::function<void()> accept,
                                 std::function<void()> refuse, int bonusDog);
  static engine::Task<void> SetupUI(engine::Ref<PopupADReward> self, ePopupADRewardType type, int bonusDog);
  bool answered_ = false;
};

}  // namespace dogpark
