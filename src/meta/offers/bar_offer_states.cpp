/*
 * Draws the random wait before a bar offer may show.
 */
#include "meta/offers/bar_offer_states.h"

#include "engine/core/runtime.h"

namespace dogpark {

int BarOfferCoolDownSeconds(bool firstTime) {
  engine::Random& rng = engine::Runtime::Current().Rng();
  // Range leaves out its upper bound, so 50 and 60 are not drawn.
  return firstTime ? rng.Range(35, 50) : rng.Range(45, 60);
}

}  // namespace dogpark
