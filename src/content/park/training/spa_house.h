#pragma once
// The spa: the template of training facility T6, on plot T6 of the park plan.
//
// A pampering pavilion: a pink-roofed spa house along the far (-x) side, a teak deck in
// front of it with six spa units in a row along z, a tiled walk at the deck's edge, and a
// lily pool between the two gates. On each unit's bed a dog lies nose to the house while
// its groomer, standing at the bed's side, massages it; bubbles, steam, sparkles, hearts
// and petals rise and fall over the dog while it is pampered. The beds grow by band: a
// plain table with a mat, then cushions, towels and plants, robes and lotions, gold
// fittings, and a velvet day-bed with a gold mirror at the top.
//
// Children of the template's root, which carries the TrainingObject_Spa and the tap
// collider:
//   Ground                  the lawn, deck, walks, pool, house, fence and planting
//   Levels/Band0..Band4     the five reward looks; each holds Unit0..Unit5, one bed and
//                           its dressing per unit in unit order; Unit0 also carries the
//                           band's dressing of the whole grounds (Shared), name board too
//   Units/Unit<j>/Coach     the coach object: its origin is where the dog lies; its child
//                           Figure is the groomer, placed so that the coach object's two
//                           turns put it at the bed's side (training) or by its head (idle)
//   Units/Unit<j>/Effects   Bubbles, Steam, Sparkles, Hearts, Petals: the five spa
//                           animators, shrunk to nothing while they idle
//   Paths/Unit<j>/In, Out   the walks, points P0.. in order; Out starts on In's last point
//   Spots/Spot<j>/Pos       the places; each Spot is where the buy-a-place hint stands
//   ObjectBuySpaceTip       the floating buy-a-place hint
#include <memory>

#include <glm/glm.hpp>

namespace engine {
class SceneObject;
}

namespace dogpark::content {

inline constexpr const char* kSpaAsset = "Training_Spa";
inline constexpr const char* kSpaId = "T6";
inline constexpr int kSpaUnits = 6;
// The top of every band's bed: the dog's model lies this high.
inline constexpr float kSpaBedHeight = 1.0f;

// The middle of unit j's bed, on the ground, in the template's frame.
glm::vec3 SpaUnitPlace(int unit);

struct SpaHouseKit;
std::shared_ptr<const SpaHouseKit> MakeSpaHouseKit();

// Builds the spa on the template's root (placed on plot T6).
void BuildSpaHouse(engine::SceneObject& root, const SpaHouseKit& kit);

}  // namespace dogpark::content
