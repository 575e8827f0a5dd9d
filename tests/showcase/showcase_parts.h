#pragma once
// The pieces BuildShowcase puts together, one file each: the park around the fountain, the
// dog and its clips, and the interface panel.
#include <memory>

#include "showcase/showcase_scene.h"

namespace engine {
class AnimatorController;
class Font;
}  // namespace engine

namespace showcase::parts {

// The walk round the fountain: dogs walk on this circle, in world units.
inline constexpr float kWalkRadius = 4.4f;

// Grass, the path ring, the fountain's stone, trees, flowers, a bench and lamps.
void BuildPark(engine::SceneObject& root);
// The water spray over the fountain, looping.
engine::ParticleSystem& BuildFountainSpray(engine::SceneObject& root);

// The dog, standing on its local origin and facing +x. Its parts are named for the clips:
// "Body", and below it "Head", "Head/EarL", "Head/EarR", "Tail", "LegFL", "LegFR",
// "LegBL", "LegBR".
engine::SceneObject& BuildDog(engine::SceneObject& parent);
// For an animator on the dog's walk pivot, whose child "Dog" is the model placed on the
// walk circle: layer 0 trots ("Trot"), layer 1 turns the pivot once round ("Round").
std::shared_ptr<engine::AnimatorController> DogController();

// The panel and its widgets, filled into show.
void BuildPanel(Showcase& show, std::shared_ptr<engine::Font> font, ShowcaseOptions options);

}  // namespace showcase::parts
