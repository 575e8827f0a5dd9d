#pragma once
// The training park's scene object: the TrainingBaseObject that builds the facilities, the
// scenery lists it shows and hides, and its unlock hint, a bouncing badge that floats over
// the next locked plot while the player can afford it. The hint is the park's tap area.
namespace engine {
class SceneObject;
}

namespace dogpark {
class GameSystem;
class TrainingBaseObject;
}  // namespace dogpark

namespace dogpark::content {

struct ParkDecorations;

dogpark::TrainingBaseObject& BuildTrainingPark(engine::SceneObject& parent, dogpark::GameSystem& game,
                                               const ParkDecorations& decorations);

}  // namespace dogpark::content
