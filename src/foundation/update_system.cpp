#include "foundation/update_system.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"

namespace dogpark {

bool UpdateSystem::Contains(const IUpdateMono* updateMono) const {
  return std::any_of(UpdateMonos.begin(), UpdateMonos.end(),
                     [updateMono](const Entry& e) { return e.mono == updateMono; });
}

void UpdateSystem::AddToList(IUpdateMono* updateMono) {
  if (!updateMono || Contains(updateMono)) return;
  Entry entry;
  entry.mono = updateMono;
  if (auto* object = dynamic_cast<engine::Object*>(updateMono)) {
    entry.life = object;
    entry.isObject = true;
  }
  UpdateMonos.push_back(entry);
}

void UpdateSystem::RemoveFormList(IUpdateMono* updateMono) {
  auto it = std::find_if(UpdateMonos.begin(), UpdateMonos.end(),
                         [updateMono](const Entry& e) { return e.mono == updateMono; });
  if (it != UpdateMonos.end()) UpdateMonos.erase(it);
}

// step 0 asks IsActive, 1 asks IsEnable, 2 runs UpdateDo. Each step reads the entry at the
// index again, since the step before may have changed the list.
bool UpdateSystem::Call(size_t index, int step) {
  if (index >= UpdateMonos.size() || !UpdateMonos[index].Alive()) return false;
  IUpdateMono* mono = UpdateMonos[index].mono;
  try {
    switch (step) {
      case 0:
        return mono->IsActive();
      case 1:
        return mono->IsEnable();
      default:
        mono->UpdateDo();
        return true;
    }
  } catch (const std::exception& e) {
    engine::Log::Exception("pump participant", e.what());
  } catch (...) {
    engine::Log::Exception("pump participant", "unknown failure");
  }
  // A participant that fails is taken out of the pump so one fault never repeats each frame.
  RemoveFormList(mono);
  return false;
}

void UpdateSystem::UpdateDo() {
  // Participants destroyed without leaving go before the pass, so indices stay as the
  // game expects during it.
  std::erase_if(UpdateMonos, [](const Entry& e) { return !e.Alive(); });
  for (size_t i = 0; i < UpdateMonos.size(); ++i) {
    if (!Call(i, 0)) continue;
    if (!Call(i, 1)) continue;
    Call(i, 2);
  }
}

void UpdateSystem::Awake() { Owner().DontDestroyOnLoad(); }

void UpdateSystem::Start() {
  // Bound to this component: the pump runs until its object goes, and then no longer.
  engine::Runtime::Current().EveryFrame([this] { UpdateDo(); }, this);
}

void UpdateSystem::OnDestroy() { UpdateMonos.clear(); }

}  // namespace dogpark
