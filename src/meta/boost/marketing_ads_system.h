#pragma once
// MarketingAdsSystem: the timer of the paid marketing campaign, which raises the dogs
// arriving at the park by the campaign's AddPercent for its EffectTime minutes. The
// running (or last) campaign and its end are saved (MarketingValueState), so the effect
// follows the clock, also while the app is closed.
//   Available  no campaign runs; a new one may be bought; no countdown
//   Active     a campaign runs until the saved end, reporting the remaining seconds; then
//              Available
//
// IsAct() (the clock is at or before the saved end) is what the park reads for the arrival
// count; the marketing page follows the state. A frame-timed countdown stands still in the
// background while the saved end does not, so on every return from the background the
// game root calls UpdateCD, as for the doubled profit: otherwise the page would go on
// showing a campaign, and sell no new one, after its effect has ended.
//
// A campaign id that the table lacks lasts 0 minutes: the system is Available again before
// DoActive returns, with that id saved as the last campaign.
#include <string>

#include "engine/core/task.h"
#include "meta/cooldown/cd_states.h"

namespace dogpark {

class MarketingAdsSystem : public CoolDownSystem {
 public:
  // The saved end of the campaign.
  engine::DateTime EffectTime() override;
  engine::DateTime EndTime() override;
  int AddActTime() override { return 0; }
  // Active if the saved end lies ahead, else Available.
  void Init() override;
  // Available and Active; other values are ignored.
  void SetState(eCoolDownStateNow x) override;
  // Nothing: a campaign starts only through DoActive(id).
  void AdsActCallBack() override {}
  using CoolDownSystem::DoActive;
  // Starts campaign id, already paid for: saves it with its end (now plus its minutes),
  // keeping the marketing level, and starts a fresh Active state even if one was running.
  engine::Task<void> DoActive(std::string id);
};

// No countdown while no campaign runs.
class MarketingAdsStateAvailable : public CDStateAvailable {
 public:
  using CDStateAvailable::CDStateAvailable;
  void StateStart() override {}
  void StateEnd() override {}
};

class MarketingAdsCDStateActive : public CDStateActive {
 public:
  using CDStateActive::CDStateActive;
  eCoolDownStateNow NextState() const override { return eCoolDownStateNow::Available; }
};

}  // namespace dogpark
