#pragma once
// The training facilities' templates: each facility's own in the Training group and, under
// the same name in the LockTraining group, the locked plot that stands where it will be
// built. Registered in the asset store under their ".prefab" addresses.
//
// A locked plot is a fenced piece of ground with a chained gate and a sign that shows a
// padlock and, in the facility's accent colour, a picture of what will be built there. Its
// root carries TrainingObjectLock and a collider on the tap layer over the whole plot.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/dogs/dog_animations.h"

namespace engine {
class AssetStore;
class SceneObject;
}  // namespace engine

namespace dogpark::content {

// What each facility template is called, where it stands and what its lock shows.
enum class FacilityPicture { Obedience, Obstacle, FlyingDisk, Swimming, Talent, Spa };
struct FacilityTemplate {
  std::string asset;  // the training table's Asset
  std::string plot;   // a plot of the park plan
  glm::u8vec4 accent;
  FacilityPicture picture;
};
const std::vector<FacilityTemplate>& FacilityTemplates();

std::string TrainingTemplateAddress(const std::string& asset);
std::string LockTemplateAddress(const std::string& asset);

// Builds a locked plot on root, a template's root.
void BuildLockPlot(engine::SceneObject& root, const FacilityTemplate& facility);

struct FacilityPlot;
// Stands a template's root on its plot, on the tap layer, with a collider over the square of
// half-side `half` around it, so that a tap anywhere on the plot reaches the root.
void StandOnPlot(engine::SceneObject& root, const FacilityPlot& plot, float half);

void RegisterTrainingTemplates(engine::AssetStore& store);

// The dogs' clips that carry them round the facilities where every dog shares one spot.
DogCourses TrainingDogCourses();

}  // namespace dogpark::content
