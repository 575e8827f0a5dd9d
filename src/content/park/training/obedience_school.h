#pragma once
// The obedience school: the template of training facility T1, on plot T1 of the park plan.
//
// A fenced lawn with a schoolhouse along its far (-x) side and eight training lanes in two
// columns. In each lane a dog stands facing +x, towards the entrance, and its coach stands
// a little ahead on its right, turned to it. Dogs come in by the gate at the plot's entry,
// walk west along the entry corridor, up their column's aisle and east into the lane; they
// leave back down the lane, up the aisle to the exit corridor and out by the exit gate.
// From reward band 4 the lanes are stages 1.55 high, reached by a ramp behind the dog.
//
// Children of the template's root, which carries the TrainingObject_Obedience and the tap
// collider:
//   Ground                 the lawn, paths, fence and planting (always shown)
//   Levels/Band0..Band4    the five reward looks; each holds Spot0..Spot7 (one per place,
//                          in place order), each spot its lane's dressing and its "Coach"
//   MainLevels/Renovate0..5/Level1..3   the schoolhouse after 0 to 5 renovations, in its
//                          three looks
//   ObjectsText/Text0, Text1            the name board, plain and grand
//   Spots/Spot0..Spot7/Pos              the training places; each Spot marks where the
//                                       buy-a-place hint stands for it
//   Lanes/Lane0..Lane7/In, InStage, Out, OutStage   the walks, points P0.. in order
//   ObjectBuySpaceTip      the floating buy-a-place hint
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class SceneObject;
}

namespace dogpark::content {

inline constexpr const char* kObedienceAsset = "Training_Obedience";
inline constexpr const char* kObedienceId = "T1";
inline constexpr int kObedienceLanes = 8;
// The look of the school's name board: the facility's name from the localisation table.
inline constexpr const char* kObedienceNameText = "Training_T1_Name";

// Where lane i's dog trains and the aisle it comes up, in the template's frame.
struct ObedienceLanePlace {
  glm::vec3 spot{0};  // on the ground; the stage lifts it by the stage height
  float aisleX = 0;
};
ObedienceLanePlace ObedienceLane(int lane);

// The meshes and clips every instance shares, made on first use.
struct ObedienceSchoolKit;
std::shared_ptr<const ObedienceSchoolKit> MakeObedienceSchoolKit();

// Builds the school on the template's root (placed on plot T1).
void BuildObedienceSchool(engine::SceneObject& root, const ObedienceSchoolKit& kit);

}  // namespace dogpark::content
