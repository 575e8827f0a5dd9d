#pragma once
// The pooled feedback effects for money and gems:
//   ParticleWithText  a coin text that rises where money was earned, then returns itself to
//                     the pool when its animator enters "ParticleCoinIdle";
//   Particle          a burst that returns itself to the pool when its particle system stops;
//   FlyObject/FlyGem  an icon that flies to a point and keeps its size on screen while the
//                     camera zooms (fly_object.h).
#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/component.h"

namespace engine {
class Animator;
class WorldText;
}  // namespace engine

namespace dogpark {

class ParticleWithText : public engine::Component {
 public:
  static constexpr const char* IdleClip = "ParticleCoinIdle";

  // ---- set on the template ----
  engine::Animator* animator = nullptr;
  engine::WorldText* text = nullptr;

  void SetPosition(glm::vec3 position);
  void SetContent(const std::string& content);
  void OnAnimationIdle();
  void Start() override;
};

class Particle : public engine::Component {
 public:
  void SetPosition(glm::vec3 position);
  // The particle system's stop notice.
  void OnParticleSystemStopped();
};

}  // namespace dogpark
