#pragma once
// The kind of bar offer. Its member names also name the offer popup's icons and texts and
// the offer's analytics events.
#include <cstdint>
#include <string>

namespace dogpark {

enum class ePopupADRewardType : int32_t { BonusDog = 0, SkipTraining = 1, SkipGate = 2 };

// "BonusDog", "SkipTraining", "SkipGate"; the number for any other value.
std::string ePopupADRewardTypeName(ePopupADRewardType type);

}  // namespace dogpark
