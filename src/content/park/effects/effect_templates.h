#pragma once
// The templates of the money and gem effects, and the sorting layer they draw on:
//   "Prefab/Particle/ParticleCoinText.prefab"  a coin and an amount that pop up, rise and fade
//   "Prefab/Particle/ParticleDone.prefab"      a burst of gold and white sparkles
//   "Prefab/Particle/ParticleButton.prefab"    a small burst for a pressed button
//   "Prefab/Particle/ParticleCoinUI.prefab"    a shower of coins
//   "Prefab/Game/FlyGem.prefab"                a gem that flies to the gem counter
// Each returns itself to the pool when it is done.
#include <memory>

namespace engine {
class AnimatorController;
class Runtime;
}  // namespace engine

namespace dogpark::content {

inline constexpr float kCoinTextRiseSeconds = 1.2f;
inline constexpr float kFlyGemSeconds = 0.9f;

// The coin text's rise, ending in its idle clip.
std::shared_ptr<const engine::AnimatorController> CoinTextController();

// Registers the templates and sets the world's sorting layers.
void RegisterEffectTemplates(engine::Runtime& runtime);

}  // namespace dogpark::content
