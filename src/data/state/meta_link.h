#pragma once
// What the game state and the wallet read of the meta-game, which stands above them:
// whether the doubled-profit boost is Active (income per minute) and whether a renovation
// runs (the money animation). Reading through these keeps the saved game and the wallet
// free of the meta-game's headers. Every timed system is an ICoolDownState; the
// doubled-profit system links itself here for its lifetime, and the game root points
// RenovateSystem at its renovation. Until then no boost and no renovation run.
#include <typeindex>

#include "data/state/cool_down_observer.h"

namespace dogpark {

// A timed system's current state.
class ICoolDownState {
 public:
  virtual ~ICoolDownState() = default;
  virtual eCoolDownStateNow StateNow() const = 0;
};

// The renovation's running flag.
class IRenovationState {
 public:
  virtual ~IRenovationState() = default;
  virtual bool DoingRenovate() const = 0;
};

// Lives with the run (a Runtime service).
struct MetaLink {
  const ICoolDownState* Profit2XSystem = nullptr;    // not owned
  std::type_index Profit2XType = typeid(void);       // the doubled-profit system's class
  const IRenovationState* RenovateSystem = nullptr;  // not owned

  static MetaLink& Current();
  // The doubled-profit system's StateNow is Active.
  bool IsProfit2XActive() const {
    return Profit2XSystem && Profit2XSystem->StateNow() == eCoolDownStateNow::Active;
  }
  // Whether a state notice with this class comes from the doubled-profit system.
  bool IsProfit2XSystem(std::type_index type) const { return Profit2XSystem && type == Profit2XType; }
  bool DoingRenovate() const { return RenovateSystem && RenovateSystem->DoingRenovate(); }
};

}  // namespace dogpark
