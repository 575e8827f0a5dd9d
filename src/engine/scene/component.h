#pragma once
// A behaviour attached to a scene object. Life cycle, as the runtime drives it:
//   Awake       once, when the component first is in an active hierarchy
//   OnEnable    each time it becomes enabled and active
//   Start       once, in the Start phase of the first frame in which it is enabled and active
//   Update      each frame while enabled and active, only for components that ask for it
//   OnDisable   each time it stops being enabled and active
//   OnDestroy   once, when it or its object is destroyed (at the end of the frame)
// App events reach every live component: OnApplicationPause, OnApplicationFocus,
// OnApplicationQuit.
#include <string>

#include "engine/core/ref.h"

namespace engine {

class SceneObject;
class Transform;
class Runtime;
class UiComponent;

class Component : public Object {
 public:
  Component() { ++LiveCounter(); }
  ~Component() override { --LiveCounter(); }
  // Components alive in the process, for leak checks in long runs.
  static size_t LiveCount() { return LiveCounter(); }

  SceneObject& Owner() const { return *owner_; }
  Transform& GetTransform() const;
  const std::string& Name() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy. Inline (in scene_object.h): asked of
  // every updating component and animator each frame.
  inline bool IsActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // This component as one of the interface's own, or null: the canvas walks ask of every
  // component each frame, and a virtual call is far cheaper than a cast.
  virtual UiComponent* AsUi() { return nullptr; }

 protected:
  // Call from the constructor: Update then runs every frame.
  void WantUpdate() { wantsUpdate_ = true; }

 private:
  static size_t& LiveCounter() {
    static size_t live = 0;
    return live;
  }
  friend class SceneObject;
  friend class Runtime;
  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool wantsUpdate_ = false;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable has run without a matching OnDisable
  bool destroyed_ = false;
};

}  // namespace engine
