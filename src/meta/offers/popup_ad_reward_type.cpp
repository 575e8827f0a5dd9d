/*
 * Turns an offer kind into text through a switch without a default, so a value outside the enum
 * falls through to its number: 7 gives "7".
 */
#include "meta/offers/popup_ad_reward_type.h"

namespace dogpark {

std::string ePopupADRewardTypeName(ePopupADRewardType type) {
  switch (type) {
    case ePopupADRewardType::BonusDog:
      return "BonusDog";
    case ePopupADRewardType::SkipTraining:
      return "SkipTraining";
    case ePopupADRewardType::SkipGate:
      return "SkipGate";
  }
  return std::to_string(static_cast<int32_t>(type));
}

}  // namespace dogpark
