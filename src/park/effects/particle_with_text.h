#pragma once
// The pooled feedback effects for money and gems:
//   ParticleWithText  a coin text that rises where money was earned, then returns itself to
//                     the pool when its animator enters "ParticleCoinIdle";
//   Particle          a burst that returns itself to the pool when its particle system stops;
//   FlyObject/FlyGem  an icon that flies to a point and keeps its size on screen while the
//                     camera zooms (fly_object.h).
//
// A pooled object is only deactivated between uses, and an animator keeps its state across
// that, so a coin text sends its animator back to the rise whenever it is shown again.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Animator;
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace dogpark {

class ParticleWithText : public engine::Component {
 public:
  static constexpr const char* IdleClip = "ParticleCoinIdle";
  // The float channel through which the rise fades the text, on the text's object.
  static constexpr const char* AlphaChannel = "alpha";

  ParticleWithText();

  // ---- set on the template ----
  engine::Animator* animator = nullptr;
  engine::WorldText* text = nullptr;
  engine::SpriteRenderer* icon = nullptr;  // optional: a coin left of the amount

  // Places it and turns it to face the camera (its -z towards it), so that it rises
  // straight up the screen.
  void SetPosition(glm::vec3 position);
  void SetContent(const std::string& content);
  // How the park shows a pay: placed at the point, then lifted above any coin text still
  // rising there, so that two pays never print over each other, and told which interface
  // widgets its rise will meet, so that it fades under them instead of peeking round them.
  void Show(glm::vec3 position, const std::string& content);
  // The rise is over: back to the pool.
  void OnAnimationIdle();

  void OnEnable() override;
  void Start() override;
  // Carries the animated alpha onto the text and the coin.
  void Update() override;

 private:
  // The lift in world units above the point, along the screen's up.
  float MakeRoom(glm::vec3 position) const;
  void FindCover();
  // Whether the text's current screen box meets one of the widgets found by FindCover.
  bool UnderCover() const;

  float widthUnits_ = 0;               // coin, gap and amount, at full scale
  std::vector<engine::UiRect> cover_;  // screen pixels, origin bottom left
  float coverFade_ = 1;
};

class Particle : public engine::Component {
 public:
  void SetPosition(glm::vec3 position);
  // The particle system's stop notice: back to the pool.
  void OnParticleSystemStopped();
};

}  // namespace dogpark
