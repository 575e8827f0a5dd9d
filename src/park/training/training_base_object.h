#pragma once
// TrainingBaseObject: the training park. It builds the unlocked facilities from the training
// table, keeps them by id, stands a lock placeholder where the next facility will be, shows
// the decorations the built facilities call for, hints while a new facility is affordable,
// opens the manage popup on its unlock page when tapped, and rebuilds everything at a
// renovation.
//
// Facilities are built one after another in table order, so the decorations end as the
// last unlocked facility in table order asks. A built facility's object is named after its
// id ("T1"), a placeholder "Lock" and the id of the facility it stands for ("LockT2").
//
// The park's own tap area is its hint: the hint carries the collider, so the park takes
// taps only while a new facility is affordable.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "data/wallet/value_observers.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/ui/event_system.h"
#include "foundation/keyed_list.h"

namespace engine {
class SceneObject;
}

namespace dogpark {

class TrainingObject;
class TrainingTable;

// The lock placeholder's tap.
class TrainingObjectLock : public engine::Component, public engine::IPointerClickHandler {
 public:
  // The park that placed it; a tap here is a tap on the park.
  engine::Ref<engine::Component> Base;
  void OnPointerClick(engine::PointerEventData& eventData) override;
  void ShowPopupTrainingBase();
};

class TrainingBaseObject : public engine::Component,
                           public engine::IPointerClickHandler,
                           public IMoneyObserver {
 public:
  // ---- set in the scene ----
  engine::SceneObject* ObjectTips = nullptr;
  std::vector<engine::SceneObject*> FenceArounds;
  std::vector<engine::SceneObject*> Roads;
  std::vector<engine::SceneObject*> Trees;

  KeyedList<std::string, TrainingObject*> TrainingObjects;
  KeyedList<std::string, engine::SceneObject*> LockTrainingObjects;
  std::shared_ptr<dogpark::TrainingTable> TrainingTable;
  std::vector<std::string> ListIDTraining;
  int RenovateTimes = 0;

  static constexpr const char* LockPrefix = "Lock";

  engine::Task<void> Init();
  engine::Task<void> UnlockTraining(std::string id);
  engine::Task<void> ClearTraining();
  engine::Task<glm::vec3> CloneTraining(std::string id);
  void CheckFenceAround(const std::string& id);
  void CheckRoad(const std::string& id);
  void CheckTree(const std::string& id);
  void OnMoneyChange(const BigNumber& money) override;
  // Records the dog kinds that facility id brings and that the player lacks, and shows them
  // unless told to skip; returns them.
  engine::Task<std::vector<std::string>> CheckNewDog(std::string id, bool skipShowNewDog);
  static void CheckShowNewDog(const std::vector<std::string>& newDogs);
  void OnPointerClick(engine::PointerEventData& eventData) override;
  void ShowPopupTrainingBase();
  void OnDestroy() override;
};

}  // namespace dogpark
