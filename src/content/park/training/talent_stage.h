#pragma once
// The talent stage: the template of training facility T5, on plot T5 of the park plan.
//
// An open-air stage along the far (-x) side of a fenced lawn, with benches for the audience
// in front of it and the gates behind them. A dog comes in by the entry gate to the start
// point at the foot of the stage's left steps; there its model goes onto the stage and its
// act carries it up the steps, to a few marks across the stage where it performs its trick
// for the crowd, and down the right steps to the end point, over one default training, so
// that dogs that started at different times are spread over the stage. Its toy (a ball, a
// horn, a baton, a drum or a hoop by band, sized to the dog) goes along beside it.
//
// Children of the template's root, which carries the TrainingObject_Talent and the tap
// collider:
//   Ground                 lawn, stage, steps, benches, paths, fence and planting
//   Levels/Band0..Band4    the five decorations; they add up
//   LevelLocks/Lock0..3    the next decoration still to earn, under a sheet with a padlock
//   StartPos, EndPos       where each dog starts and finishes
//   Spots/Spot0..Spot5     the places: Spot0 is the performing spot, on the start point
//   Toys/Toy0..Toy5        the toys, each with an Animator of the states "S1".."L5"
//   ObjectBuySpaceTip      the floating buy-a-place hint
#include <memory>

#include "content/dogs/dog_animations.h"

namespace engine {
class AnimationClip;
class SceneObject;
}  // namespace engine

namespace dogpark::content {

inline constexpr const char* kTalentAsset = "Training_Talent";
inline constexpr const char* kTalentId = "T5";
inline constexpr int kTalentSpots = 6;
inline constexpr int kTalentToys = 6;
// The first training time of T5 in the time table: one show takes one default training,
// which the dog's animator stretches to the real training time.
inline constexpr float kTalentShowSeconds = 18.0f;

// The clips "Talent1".."Talent5" as shows that carry the dog over the stage.
DogCourses TalentCourses();

// The toy's clip for a size and band 0..4, named by the size and band number ("M3").
std::shared_ptr<engine::AnimationClip> TalentToyClip(eDogSize size, int band);

struct TalentStageKit;
std::shared_ptr<const TalentStageKit> MakeTalentStageKit();

// Builds the stage on the template's root (placed on plot T5).
void BuildTalentStage(engine::SceneObject& root, const TalentStageKit& kit);

}  // namespace dogpark::content
