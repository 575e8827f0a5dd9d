#pragma once
// FlyObject: a pooled icon that flies from a start point to a target over `duration`
// seconds and keeps its size on screen while the camera zooms: whenever the main camera's
// lens size changes, its scale follows (scaleOrg at lens orthoOrg) and the flight goes on
// from where it is to the same target, landing when it would have landed. On arrival it
// returns itself to the pool and leaves the per-frame pump.
//
// FlyGem carries a number of gems to the gem counter of the top canvas; the counter's
// trigger counts the shown gems up when the gem's collider enters it. Crediting the gems
// happens when the reward is granted, not here.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "engine/core/tween.h"
#include "engine/scene/component.h"
#include "foundation/update_system.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace dogpark {

class iFollowObserver {
 public:
  virtual ~iFollowObserver() = default;
  virtual void ChangeEndValue(glm::vec3 endValue) = 0;
};

class FlyObject : public engine::Component, public iFollowObserver, public IUpdateMono {
 public:
  // ---- set on the template ----
  float duration = 1;  // seconds of one flight

  engine::SceneObject* thisObject = nullptr;
  engine::Transform* thisTrans = nullptr;
  engine::TweenHandle tweenerCore;
  float orthoOrg = 10;   // the lens size at which the scale is scaleOrg
  float orthoCurr = 10;  // the lens size the scale was last set for
  glm::vec3 scaleOrg{0.6f};
  float osize = 0;  // the lens size read in the last frame

  // Starts a flight and joins the pump.
  void Fly(glm::vec3 startPos, glm::vec3 target, const std::string& sortingName);
  // Retargets a running flight for the time it has left, from where it is now.
  void ChangeEndValue(glm::vec3 newEnd) override;

  void UpdateDo() override;
  bool IsEnable() override { return Enabled(); }
  bool IsActive() override;
  virtual void SetSortingLayer(const std::string& name);
  // Run at arrival; nothing here.
  virtual void TweenValue() {}
  // The reference lens size and the scale there.
  virtual void RecordOriginal();

  void Awake() override;
  void OnDestroy() override;

 protected:
  // Back to the pool, out of the pump, then TweenValue.
  void Arrive();

  glm::vec3 target_{0};
};

class FlyGem : public FlyObject {
 public:
  static constexpr const char* TemplateName = "FlyGem";

  // The gems in flight (and some that have landed: test their activity), for the interface,
  // which draws them over its popups.
  static std::vector<engine::Ref<FlyGem>>& Flying();

  // ---- set on the template ----
  engine::SpriteRenderer* spriteRenderer = nullptr;

  int AddValue() const { return addValue; }
  using FlyObject::Fly;
  void Fly(int addGem, glm::vec3 startPos, glm::vec3 target, const std::string& sortingName);
  void SetSortingLayer(const std::string& name) override;
  void RecordOriginal() override;

 private:
  int addValue = 0;
};

}  // namespace dogpark
