#pragma once
// VipDog: one bought VIP dog standing on its lawn in the park. It has no behaviour yet: its
// state machine framework is in place without any state.
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace dogpark {

class VipDog;

enum class eVipDogState : int { None = 0, Idle = 1 };

class IVipDogState {
 public:
  explicit IVipDogState(dogpark::VipDog& vipDog) : VipDog(&vipDog) {}
  virtual ~IVipDogState() = default;
  virtual void StateStart() = 0;
  virtual void StateUpdate() = 0;
  virtual void StateEnd() = 0;

  dogpark::VipDog* VipDog;
};

// Ends the current state, stores the new one, starts it.
class VipDogStateContext {
 public:
  void SetState(std::shared_ptr<IVipDogState> state);
  void StateUpdate();

  std::shared_ptr<IVipDogState> VipDogState;
};

class VipDog : public engine::Component {
 public:
  // The model is placed here; the template's scale makes it read at the park's lens.
  engine::Transform* TransformDogRoot = nullptr;

  const std::string& ID() const { return id_; }
  void ID(std::string id) { id_ = std::move(id); }

  void Init(const std::string& id) { ID(id); }
  // No state exists yet.
  void SetState(eVipDogState vipDogState) { (void)vipDogState; }

 private:
  std::string id_;
};

}  // namespace dogpark
