#pragma once
// PopupOffline: shows and pays the earnings of the time away. It credits the amount the
// moment it opens; the player may then double it through a rewarded offer or triple it for
// gems. Collect counts the displayed money up by all that was credited and closes it. The
// back key leaves it open.
//
//   UIStation::AddToLine(eUI::Offline, {PopupOffline::PopShow, PopupArgs{BigNumber(amount), minutes}});
#include <memory>

#include "foundation/big_number.h"
#include "ui/station/gui_base.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace dogpark {

class PopupOffline : public GUIBase {
 public:
  // ---- set in the template ----
  engine::RectTransform* RectTransformPopup = nullptr;
  engine::Text* TextProfit = nullptr;
  engine::Text* Text3XGemCost = nullptr;
  engine::SceneObject* ObjectX2 = nullptr;
  engine::SceneObject* ObjectX3 = nullptr;
  engine::Text* TextTime = nullptr;
  engine::Button* Button2X = nullptr;
  engine::Button* Button3X = nullptr;
  engine::Button* ButtonClose = nullptr;

  int BonusMin = 0;

  const BigNumber& Profit() const { return profit; }
  void Profit(const BigNumber& value);
  int Cost3XGem() const { return cost3XGem; }
  void Cost3XGem(int value);

  // The queue's opener: [amount: BigNumber, minutes: int]. Any other list withdraws the
  // request, so a bad caller cannot stall the queue.
  static void PopShow(PopupArgList args);

  void Awake() override;
  void Start() override;
  void Show(const BigNumber& totalProfit, int bonusMin);
  void Hide() override;
  // The back key does nothing: only collect closes it.
  void EscapeDo() override {}

  void Profit2X();
  void AdsCallBack();
  void Profit3X();
  void Get();

  // Collect was pressed: every button is dead until the next showing, so a press during
  // the slide can neither pay again nor count the display up twice.
  bool Collected() const { return collected_; }

 private:
  static engine::Task<void> Open(BigNumber amount, int minutes);
  static engine::Task<void> LoadCost(engine::Ref<PopupOffline> self);
  static engine::Task<void> WriteTime(engine::Ref<PopupOffline> self);
  static engine::Task<void> BurstAt(glm::vec3 at);
  void ShowOffers(bool show);

  BigNumber profit;
  int cost3XGem = 0;
  bool collected_ = false;
};

}  // namespace dogpark
