#include "park/vip/vip_dog.h"

namespace dogpark {

void VipDogStateContext::SetState(std::shared_ptr<IVipDogState> state) {
  // The old state may be the caller: keep it alive until the switch is done.
  std::shared_ptr<IVipDogState> old = VipDogState;
  if (old) old->StateEnd();
  VipDogState = state;
  if (state) state->StateStart();
}

void VipDogStateContext::StateUpdate() {
  std::shared_ptr<IVipDogState> keep = VipDogState;
  if (keep) keep->StateUpdate();
}

}  // namespace dogpark
