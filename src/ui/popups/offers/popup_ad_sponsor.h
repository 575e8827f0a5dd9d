#pragma once
// PopupADSponsor: the sponsor's offer, money or gems, with the buttons that take or refuse
// it.
//
//   UIStation::AddToLine(eUI::ADSponsor,
//                        {PopupADSponsor::PopShow, PopupArgs{accept, refuse, money, gems}});
//
// The list holds the accept and refuse actions (std::function<void()>), the money (a
// BigNumber) and the gems (an int); anything else withdraws the request. Accepting pays at
// once; paid gems fly from the accept button while the panel stays half a second longer.
// The back key only hides it, so the offer stays asked. Once either button has acted, both
// do nothing until the next showing: a close during that half second would refuse an offer
// already paid, and start its cool-down a second time.
#include <functional>

#include "engine/core/disposable.h"
#include "foundation/big_number.h"
#include "ui/station/gui_base.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace dogpark {

class PopupADSponsor : public GUIBase {
 public:
  static constexpr float HideDelay = 0.5f;

  // ---- set in the template ----
  engine::RectTransform* PopupGroup = nullptr;
  engine::Text* TextProfitMoney = nullptr;
  engine::Text* TextProfitGem = nullptr;
  engine::Button* ButtonAds = nullptr;
  engine::Button* ButtonX = nullptr;

  std::function<void()> AdsCallBack;
  std::function<void()> CloseCallBack;

  static void PopShow(PopupArgList args);

  void Start() override;
  void Show(std::function<void()> adsCallBack, std::function<void()> closeCallBack, BigNumber rewardMoney,
            int rewardGem);
  void Hide() override;

  const BigNumber& ProfitMoney() const { return profitMoney; }
  void ProfitMoney(BigNumber amount);
  int ProfitGem() const { return profitGem; }
  void ProfitGem(int count);

  // Flies addValue gems from the accept button to the gem counter.
  void ShowGemParticle(int addValue);

  void DoAds();
  void DoAdsCallBack();
  void DoClose();

 private:
  static engine::Task<void> Open(std::function<void()> accept, std::function<void()> refuse, BigNumber money,
                                 int gems);
  static engine::Task<void> FlyGemFrom(glm::vec3 start, int addValue);
  BigNumber profitMoney;
  int profitGem = 0;
  bool answered_ = false;
  engine::Disposable hideTimer_;
};

}  // namespace dogpark
