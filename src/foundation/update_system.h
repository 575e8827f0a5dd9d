#pragma once
// The per-frame pump. The park's moving objects and a few interface objects have no
// per-frame hook of their own: they register here and get UpdateDo once a frame, in
// registration order, while their object is active and their component enabled.
//
// The list may change during a pass, and the rules are part of the game:
//   - an object added during a pass is appended and updated later in that same pass;
//   - a removal takes effect at once and the pass goes on at the next index, so when the
//     current or an earlier entry is removed, the entry that slides into its place waits
//     for the next frame.
#include <vector>

#include "engine/core/ref.h"
#include "foundation/singleton.h"

namespace dogpark {

// A participant of the pump.
class IUpdateMono {
 public:
  virtual ~IUpdateMono() = default;
  // This frame's work.
  virtual void UpdateDo() = 0;
  // Whether the participant's component is enabled.
  virtual bool IsEnable() = 0;
  // The active flag of the participant's own scene object (not of its parents).
  virtual bool IsActive() = 0;
};

class UpdateSystem : public SingletonMono<UpdateSystem> {
 public:
  // Appends the participant unless it is listed; never calls it.
  void AddToList(IUpdateMono* updateMono);
  // Removes the participant if listed, at once, also in the middle of a pass.
  void RemoveFormList(IUpdateMono* updateMono);
  // One pass over the list; the per-frame stream calls it once a frame.
  void UpdateDo();

  size_t Count() const { return UpdateMonos.size(); }
  bool Contains(const IUpdateMono* updateMono) const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  struct Entry {
    IUpdateMono* mono = nullptr;
    // Set when the participant is an engine object, so that one destroyed without
    // leaving the list is skipped instead of called.
    engine::Ref<engine::Object> life;
    bool isObject = false;
    bool Alive() const { return mono && (!isObject || life); }
  };
  // Runs one step of one participant; a failure is logged and ends that participant only.
  bool Call(size_t index, int step);

  std::vector<Entry> UpdateMonos;
};

}  // namespace dogpark
