#pragma once
// The flying-disk field: the template of training facility T3, on plot T3 of the park plan.
//
// A fenced lawn of six throwing lanes side by side along x, lane 0 by the gates. In each
// lane the dog stands at the far (-z) end facing +z, as a training dog does; its coach
// stands eight units ahead, a little to the dog's right, and throws the disk, which curves
// through the air into the dog's mouth at the top of its leap. Dogs come in by the entry
// gate, up the service path, along the front path and down their lane's left edge; they
// leave back up the edge and out by the exit gate.
//
// Children of the template's root, which carries the TrainingObject_FlyingDisk and the tap
// collider:
//   Ground                          lawn, lane markings, paths, fence, gates and planting
//   Lanes/Lane0..Lane5              one lane's group (shown once the capacity reaches it),
//                                   standing at the coach's spot:
//     Coach0..Coach4                the coaches of the five bands, each with its band's
//                                   lane dressing ("Dressing") as a child; lane 0's
//                                   dressing holds the name board (ObjectsText), plain
//                                   below band 4 and grand from it
//     Item0..Item4/S, M, L          the disks of the five bands in the three sizes
//   Paths/Lane0..Lane5/In, Out      the walks, points P0.. in order
//   Places/Place0..Place5           the TrainingPos transforms, one per lane, in a row
//                                   along x between the coaches and the dogs
//   Places/ObjectBuySpaceTip        the buy-a-place hint, moved along that row
//   Locks/Lock1..Lock5              the lock signs (Levels) of lanes 1..5
#include <memory>

#include <glm/glm.hpp>

#include "data/tables/park_tables.h"

namespace engine {
class SceneObject;
}

namespace dogpark::content {

inline constexpr const char* kFlyingDiskAsset = "Training_FlyingDisk";
inline constexpr const char* kFlyingDiskId = "T3";
inline constexpr int kFlyingDiskLanes = 6;

// Where lane i's dog trains, and where its coach stands, in the template's frame.
glm::vec3 FlyingDiskDogSpot(int lane);
glm::vec3 FlyingDiskCoachSpot(int lane);

// Where the disk of a dog of that size is, seconds into its flight clip, relative to the
// dog's spot (the dog facing +z): in the coach's hand, in the air, or in the dog's mouth.
glm::vec3 FlyingDiskAt(eDogSize size, float seconds);
// The dog's mouth at that time of its "Frisbee" clip, in the same frame.
glm::vec3 FlyingDiskMouthAt(eDogSize size, float seconds);

struct FlyingDiskFieldKit;
std::shared_ptr<const FlyingDiskFieldKit> MakeFlyingDiskFieldKit();

// Builds the field on the template's root (placed on plot T3).
void BuildFlyingDiskField(engine::SceneObject& root, const FlyingDiskFieldKit& kit);

}  // namespace dogpark::content
