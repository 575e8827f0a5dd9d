/*
 * Creates the dog cloner and the delivery van beneath it, then gives the cloner the van's
 * transform and animator and one progress curve for each direction of the drive. The finished
 * component is published in GameSystem and also returned; the scene object owns it.
 */
#include "content/park/delivery_car.h"

#include "content/park/props/vehicle_models.h"
#include "engine/core/curve.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "foundation/game_system.h"
#include "park/dog/dog_cloner.h"
#include "park/dog/dog_cloner_states.h"

namespace dogpark::content {

namespace {
// Progress over normalised time: arriving at twice the mean speed and easing to a halt,
// and leaving from a standstill.
constexpr float kCruiseSlope = 2.0f;

// With cubic interpolation this is 2t - t², so the van has covered 0.75 of the way at half time.
engine::AnimationCurve ArriveCurve() {
  return engine::AnimationCurve(
      {engine::Keyframe{0, 0, kCruiseSlope, kCruiseSlope}, engine::Keyframe{1, 1, 0, 0}});
}
// The mirror image, t²: only 0.25 of the way at half time.
engine::AnimationCurve LeaveCurve() {
  return engine::AnimationCurve(
      {engine::Keyframe{0, 0, 0, 0}, engine::Keyframe{1, 1, kCruiseSlope, kCruiseSlope}});
}
}  // namespace

dogpark::DogCloner& BuildDeliveryCar(engine::SceneObject& parent, GameSystem& game) {
  engine::SceneObject& root = engine::SceneObject::Create("DogCloner", &parent);
  // Set in world space, so an offset or turn of the parent doesn't carry over. It has to precede
  // the van's placement, since moving the root afterwards would drag the van along.
  root.GetTransform().SetPosition(glm::vec3(0.0f));
  root.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));

  engine::SceneObject& car = engine::SceneObject::Create("TransformCar", &root);
  car.GetTransform().SetPosition(DogClonerState_Idle::DefaultPos);
  BuildDeliveryCarModel(car, DeliveryCarController());

  auto& cloner = root.Add<dogpark::DogCloner>();
  cloner.TransformCar = &car.GetTransform();
  cloner.AnimatorCar = car.Get<engine::Animator>();
  cloner.AnimationCurveMoveIn = ArriveCurve();
  cloner.AnimationCurveMoveOut = LeaveCurve();
  game.DogCloner = &cloner;
  return cloner;
}

}  // namespace dogpark::content
