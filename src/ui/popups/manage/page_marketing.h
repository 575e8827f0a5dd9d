#pragma once
// PageMarketing: the manager's marketing tab. The player raises the marketing level (more
// dogs per minute, up to the table's last level) and buys a timed campaign that adds a
// percentage to the flow. One toggle per campaign of the table, in file order (at most
// four); while a campaign runs the selection snaps back to it and only its countdown shows.
// A campaign's price follows the park's income: floor(income per minute / 1.2 x factor).
//
// The page is driven by events, not by being shown: money (buttons usable or grey), the
// income (campaign price), the campaign timer's state (buy button or "running" marker, the
// flow) and its countdown (time text and bar). It follows them from its first
// initialisation on, also while hidden or closed.
#include <array>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "data/state/cool_down_observer.h"
#include "data/state/money_per_observer.h"
#include "data/wallet/value_observers.h"
#include "engine/core/task.h"
#include "foundation/big_number.h"
#include "meta/cooldown/cd_states.h"
#include "ui/station/gui_base.h"

namespace engine {
class Button;
class SceneObject;
class Slider;
class Text;
class Toggle;
class Transform;
class UiImage;
}  // namespace engine

namespace dogpark {

class LocalizationTable;
class MarketingAdsTable;
class MarketingTable;

class PageMarketing : public UIPage,
                      public IMoneyObserver,
                      public ICoolDownObserver,
                      public IActiveTimeObserver,
                      public IAllMoneyPerObserver {
 public:
  static constexpr int MaxCampaigns = 4;
  // Below 9 dogs a minute the flow looks sad, below 18 so-so.
  static constexpr float FlowSad = 9, FlowSoso = 18;

  engine::Slider* SliderPorgress = nullptr;
  engine::Text* TextProgress = nullptr;
  engine::Button* ButtonUpgrade = nullptr;
  engine::Text* TextUpgradeCost = nullptr;
  engine::Text* TextNowCount = nullptr;
  engine::UiImage* ImageEmoji = nullptr;
  std::string NowCountID;
  std::string MaxCountID;
  // Toggle N stands for the N-th campaign of the table; the group keeps one on. A layout
  // may have fewer tiles than four.
  engine::Toggle* ToggleMAds1 = nullptr;
  engine::Toggle* ToggleMAds2 = nullptr;
  engine::Toggle* ToggleMAds3 = nullptr;
  engine::Toggle* ToggleMAds4 = nullptr;
  // The four in order, the missing ones null.
  std::array<engine::Toggle*, 4> ToggleMAds() const {
    return {ToggleMAds1, ToggleMAds2, ToggleMAds3, ToggleMAds4};
  }
  engine::Text* TextAdsName = nullptr;
  engine::Text* TextAdsTime = nullptr;
  engine::Slider* SliderTime = nullptr;
  engine::Text* TextAddPercent = nullptr;
  engine::Button* ButtonUseAds = nullptr;
  engine::SceneObject* ObjectUsedAds = nullptr;
  engine::Text* TextAdsCost = nullptr;
  std::string NowAds;
  std::shared_ptr<dogpark::MarketingTable> MarketingTable;
  std::shared_ptr<dogpark::MarketingAdsTable> MarketingAdsTable;
  std::shared_ptr<dogpark::LocalizationTable> LocalizationTable;
  std::vector<std::string> MarketingAdsListID;
  bool IsInit = false;

  const BigNumber& UpgradeCost() const { return upgradeCost; }
  void UpgradeCost(const BigNumber& value);
  const BigNumber& AdsCost() const { return adsCost; }
  void AdsCost(const BigNumber& value);

  // Also after every renovation: the level and campaign afresh.
  void Init(int index) override;
  void DoUpgrade();
  void OnToggleMAds1(bool isToggle) { OnToggleMAds(0, isToggle); }
  void OnToggleMAds2(bool isToggle) { OnToggleMAds(1, isToggle); }
  void OnToggleMAds3(bool isToggle) { OnToggleMAds(2, isToggle); }
  void OnToggleMAds4(bool isToggle) { OnToggleMAds(3, isToggle); }
  // Toggle n (0-based) changed to isToggle; the four handlers differ only in n.
  void OnToggleMAds(int n, bool isToggle);
  void SwitchToggle();
  void ChangeAdsInfo();
  void DoUseAds();
  void UpadateMarketingValue();
  void SetNowCount();
  void SetEmoji(float count);
  static const char* EmojiSprite(float count);

  void OnMoneyChange(const BigNumber& money) override;
  void OnCD(eCoolDownStateNow stateNow, std::type_index type) override;
  void OnActTime(eCoolDownStateNow stateNow, double second, std::type_index type) override;
  void OnAllMoneyPerChange() override;

  engine::Transform* TransformToggle() const;
  engine::Transform* TransformUseButton() const;
  void OnDestroy() override;

 private:
  engine::Task<void> InitAsync();
  engine::Task<void> ShowAdsInfo();
  engine::Task<void> ShowNowCount();
  void ShowMarketingValue();
  // Runs a display routine now, or on the next frame while the page is initialising.
  void AfterInit(void (PageMarketing::*routine)());
  void BindOnce();

  BigNumber upgradeCost;
  BigNumber adsCost;
  bool bound_ = false;
  bool snapping_ = false;
  engine::Ref<CoolDownSystem> campaign_;  // the timer this page registered with
};

}  // namespace dogpark
