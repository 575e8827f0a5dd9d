#pragma once
// Particles: small camera-facing sprites emitted from a cone or a sphere, moved by their
// speed and gravity, sized and coloured over their life. The graphics service steps every
// live system in the Animation phase; drawing builds one mesh per system per frame.
//
// A system plays from the start of a cycle of `duration` seconds: it emits at
// `rateOverTime` and fires its bursts at their times in each cycle, over and over when
// looping, once otherwise. Stop ends the emission and lets the particles live out their
// lives; when the last one has died (after a Stop, or at the end of a one-shot), the
// `stopped` notice is called once. Chance comes from the graphics service's effects
// generator, so a run with the same seed makes the same particles.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/world_renderer.h"

namespace engine {

struct FloatRange {
  float min = 0, max = 0;
  FloatRange() = default;
  FloatRange(float v) : min(v), max(v) {}  // NOLINT: a constant is a range of one
  FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

// A piecewise-linear curve over a particle's life (0 at birth, 1 at death).
struct LifeCurve {
  std::vector<std::pair<float, float>> keys;  // (life, value), sorted by life
  float Evaluate(float life, float fallback = 1) const;
};

// Colours over a particle's life; multiplies the start colour.
struct LifeGradient {
  std::vector<std::pair<float, glm::vec4>> keys;  // (life, colour), sorted by life
  glm::vec4 Evaluate(float life) const;
};

class ParticleSystem : public WorldRenderer {
 public:
  enum class Shape { Cone, Sphere };
  enum class Space { Local, World };
  struct Burst {
    float time = 0;  // seconds into the cycle
    int count = 10;
  };

  // The cycle.
  float duration = 1;
  bool looping = true;
  bool playOnEnable = true;
  int maxParticles = 200;

  // Each particle at birth.
  FloatRange lifetime{1};
  FloatRange startSpeed{5};
  FloatRange startSize{0.5f};
  FloatRange startRotation{0};               // degrees, in the view plane
  FloatRange angularSpeed{0};                // degrees per second
  glm::vec4 startColorA{1}, startColorB{1};  // each particle takes a blend of the two

  // Emission.
  float rateOverTime = 10;  // particles per second
  std::vector<Burst> bursts;

  // Where particles start and which way they go. The cone opens around the object's +y.
  Shape shape = Shape::Cone;
  float coneAngle = 25;  // degrees from the axis
  float radius = 0.5f;   // the cone's base or the sphere

  // Over life.
  glm::vec3 gravity{0};  // world units per second squared, in world space
  float drag = 0;        // fraction of speed lost per second
  LifeCurve sizeOverLife;
  LifeGradient colorOverLife;
  Space space = Space::Local;

  // Drawing.
  std::shared_ptr<const Sprite> sprite;  // none: a soft round dot
  bool additive = false;
  int sortingLayer = 0;
  int sortingOrder = 0;

  // Called once when the last particle has died after a Stop or a one-shot's end.
  std::function<void()> stopped;

  void Play();
  // Ends emission; with clear, the particles go at once too.
  void Stop(bool clear = false);
  // Removes the living particles without stopping emission.
  void Clear();
  // Emits count particles now.
  void Emit(int count);
  bool IsEmitting() const { return state_ == State::Playing; }
  // Playing, or stopped with particles still alive.
  bool IsAlive() const { return state_ != State::Stopped; }
  size_t ParticleCount() const { return particles_.size(); }
  float CycleTime() const { return cycleTime_; }

  // Advances the system; the graphics service calls it every frame.
  void Simulate(float deltaTime);

  struct Particle {
    glm::vec3 position{0};  // in the system's space
    glm::vec3 velocity{0};
    float age = 0, lifetime = 1;
    float size = 1;
    float rotation = 0, angularSpeed = 0;
    glm::vec4 color{1};
  };
  const std::vector<Particle>& Particles() const { return particles_; }

  void OnEnable() override;
  void OnDisable() override;
  void Collect(const DrawView& view, std::vector<DrawItem>& out) override;
  bool WorldBounds(Bounds& bounds) const override;

 private:
  enum class State { Stopped, Playing, Stopping };
  void Spawn(const glm::mat4& toWorld);
  Random& Rng();

  State state_ = State::Stopped;
  float cycleTime_ = 0;
  float emitCarry_ = 0;
  size_t nextBurst_ = 0;
  std::vector<Particle> particles_;
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
