#pragma once
// The state of a timed system (the offers and boosts) as its observers are told it. The
// timed systems themselves are built with the meta-game; the game state already observes
// the doubled-profit boost through these.
#include <cstdint>
#include <typeindex>

namespace dogpark {

enum class eCoolDownStateNow : int32_t {
  CoolDown = 0,   // waiting before the offer shows again
  Available = 1,  // offered
  Asking = 2,     // tapped; its popup is requested
  Active = 3,     // the reward or boost runs
  Tutorial = 4,   // parked while the forced tutorial runs
};

// Told the new state of a timed system. `type` is the system's own class, which the
// observer compares with the system it follows, ignoring the others.
class ICoolDownObserver {
 public:
  virtual ~ICoolDownObserver() = default;
  virtual void OnCD(eCoolDownStateNow stateNow, std::type_index type) = 0;
};

}  // namespace dogpark
