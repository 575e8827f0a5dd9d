#pragma once
// VipDogManager: the VIP dogs of the park. Each bought VIP dog stands on its own place
// (VipDogPlaces, set in the scene, one per table row) and owns one training timer (VipDogTraingSystem).
//
//   CloneVipDog(id)        after the purchase, and at start-up for every dog bought earlier
//   OpenVipDog()           the head-up VIP button: the VIP list through the popup queue
//   DoTrainingAct(id, a)   the sheet's training button: one training at a time per dog
//
// At most one dog and one timer per id: a second CloneVipDog for a present id does nothing.
// The timers count down by frame time, so on every return from the background they re-read
// their saved end from the clock.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/save/player_data.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/ui/event_system.h"

namespace engine {
class Transform;
}

namespace dogpark {

class VipDog;
class VipDogTable;
class VipDogTraingSystem;

class VipDogManager : public engine::Component, public engine::IPointerClickHandler {
 public:
  static constexpr const char* VipDogTemplate = "VipDog";

  VipDogManager();
  ~VipDogManager() override;

  // ---- set in the scene: where the VIP dogs stand, in table order ----
  std::vector<engine::Transform*> VipDogPlaces;

  std::map<std::string, VipDog*> VipDogs;
  std::map<std::string, std::unique_ptr<VipDogTraingSystem>> VipDogTraingSystems;
  std::shared_ptr<dogpark::VipDogTable> VipDogTable;
  std::vector<std::string> ListVipDogID;

  // Places the dog and starts its timer; the timer completes a saved training that ended
  // while no timer ran.
  engine::Task<void> CloneVipDog(std::string id);
  // Loads the table and clones every dog saved as bought, in table order.
  engine::Task<void> Init();
  void OpenVipDog();
  // Stores the attribute and starts a training, unless the dog is absent or already trains.
  void DoTrainingAct(const std::string& id, eVipDogAttribute trainingAdd);
  bool IsTrainingAct(const std::string& id);
  // The timer of a present dog, or null.
  VipDogTraingSystem* TrainingSystem(const std::string& id);

  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace dogpark
