/*
 * Steps a system's particles and turns them into one camera-facing mesh. Simulate ages and moves
 * the live particles first, then spawns new ones from the rate and the bursts, so a newcomer is
 * first moved in the next step. Collect rebuilds the quads from the current particles and the
 * view. Play, Stop and Simulate share the state: Playing emits, Stopping lets the live particles
 * run out, and Stopped is reached only in Simulate, which then gives the notice. Positions are
 * kept in world or local space as the space setting says, so it is consulted wherever they are
 * read.
 */
#include "engine/graphics/particle_system.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/runtime.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Linear between keys, which must be in rising order of time; outside them the nearest end value
// holds. With keys (0, 1), (0.5, 2) and (1, 0), a life of 0.75 gives 2 - 2 * 0.25 / 0.5 = 1.
float LifeCurve::Evaluate(float life, float fallback) const {
  if (keys.empty()) return fallback;
  if (life <= keys.front().first) return keys.front().second;
  for (size_t i = 1; i < keys.size(); ++i)
    if (life <= keys[i].first) {
      auto [t0, v0] = keys[i - 1];
      auto [t1, v1] = keys[i];
      return t1 > t0 ? v0 + (v1 - v0) * (life - t0) / (t1 - t0) : v1;
    }
  return keys.back().second;
}

glm::vec4 LifeGradient::Evaluate(float life) const {
  // White, so that multiplying by it leaves the particle's own colour as it is.
  if (keys.empty()) return glm::vec4(1);
  if (life <= keys.front().first) return keys.front().second;
  for (size_t i = 1; i < keys.size(); ++i)
    if (life <= keys[i].first) {
      auto [t0, c0] = keys[i - 1];
      auto [t1, c1] = keys[i];
      return t1 > t0 ? glm::mix(c0, c1, (life - t0) / (t1 - t0)) : c1;
    }
  return keys.back().second;
}

Random& ParticleSystem::Rng() { return Runtime::Current().Service<Graphics>().EffectsRandom(); }

void ParticleSystem::OnEnable() {
  WorldRenderer::OnEnable();
  Runtime::Current().Service<Graphics>().Register(this);
  // Disabling keeps the state and the particles, so a system that was playing carries on instead
  // of starting its cycle again.
  if (playOnEnable && state_ != State::Playing) Play();
}

void ParticleSystem::OnDisable() {
  WorldRenderer::OnDisable();
  if (Runtime* rt = Runtime::CurrentOrNull())
    if (Graphics* g = rt->FindService<Graphics>()) g->Unregister(this);
}

// Restarts the cycle but keeps the live particles. The bursts are sorted because Simulate walks
// them with a single index that only moves forward within a cycle.
void ParticleSystem::Play() {
  state_ = State::Playing;
  cycleTime_ = 0;
  emitCarry_ = 0;
  nextBurst_ = 0;
  std::stable_sort(bursts.begin(), bursts.end(),
                   [](const Burst& a, const Burst& b) { return a.time < b.time; });
}

void ParticleSystem::Stop(bool clear) {
  if (state_ == State::Playing) state_ = State::Stopping;
  if (clear) particles_.clear();
  // The notice comes from the next step, in the Animation phase, never from inside Stop.
}

// Leaves the state alone, so a playing system goes on emitting.
void ParticleSystem::Clear() { particles_.clear(); }

// Works in any state: a stopped system still steps particles emitted this way, and gives no notice
// when they run out.
void ParticleSystem::Emit(int count) {
  glm::mat4 toWorld = GetTransform().LocalToWorld();
  for (int i = 0; i < count; ++i) Spawn(toWorld);
}

void ParticleSystem::Spawn(const glm::mat4& toWorld) {
  // A full system drops the new particle; the older ones are not replaced.
  if (int(particles_.size()) >= maxParticles) return;
  constexpr float kTwoPi = glm::two_pi<float>();
  Random& r = Rng();
  Particle p;
  // The floor keeps the division of age by lifetime in Collect finite.
  p.lifetime = std::max(r.Range(lifetime.min, lifetime.max), 1e-3f);
  glm::vec3 pos(0), dir(0, 1, 0);
  if (shape == Shape::Cone) {
    float azimuth = r.Range(0.0f, kTwoPi);
    // Area grows with the square of the radius, so a plain random fraction would crowd the centre.
    // With the root, a draw of 0.25 lands at half the radius, which encloses a quarter of the
    // disc.
    float along = std::sqrt(r.Value());  // uniform over the base disc
    pos = glm::vec3(std::cos(azimuth), 0, std::sin(azimuth)) * (radius * along);
    // Further out on the base, further out the particle leans; a point cone spreads evenly.
    float lean = glm::radians(coneAngle) * (radius > 0 ? along : r.Value());
    dir = glm::vec3(std::sin(lean) * std::cos(azimuth), std::cos(lean), std::sin(lean) * std::sin(azimuth));
  } else {
    // An even height and an even angle spread directions evenly over the sphere. The cube root
    // below does the same for the volume: 0.125 lands at half the radius.
    float z = r.Range(-1.0f, 1.0f), azimuth = r.Range(0.0f, kTwoPi);
    float ring = std::sqrt(std::max(0.0f, 1 - z * z));
    dir = glm::vec3(ring * std::cos(azimuth), z, ring * std::sin(azimuth));
    pos = dir * (radius * std::cbrt(r.Value()));
  }
  float speed = r.Range(startSpeed.min, startSpeed.max);
  p.size = r.Range(startSize.min, startSize.max);
  p.rotation = glm::radians(r.Range(startRotation.min, startRotation.max));
  p.angularSpeed = glm::radians(r.Range(angularSpeed.min, angularSpeed.max));
  p.color = glm::mix(startColorA, startColorB, r.Value());
  // A world-space particle takes the transform once, at birth, and does not follow the object
  // afterwards. Its velocity uses the rotation alone, so the object's scale does not change its
  // speed.
  if (space == Space::World) {
    p.position = glm::vec3(toWorld * glm::vec4(pos, 1));
    p.velocity = GetTransform().Rotation() * dir * speed;
  } else {
    p.position = pos;
    p.velocity = dir * speed;
  }
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (state_ == State::Stopped && particles_.empty()) return;
  glm::vec3 g = gravity;
  // Gravity is given in world axes, so it is turned into the object's frame to keep pulling the
  // same way when the object is rotated.
  if (space == Space::Local) g = glm::inverse(GetTransform().Rotation()) * gravity;
  // Drag 2 over a step of 0.1 keeps 0.8 of the velocity. The clamp makes a very long step halt the
  // particle instead of reversing it.
  float keep = std::max(0.0f, 1 - drag * dt);
  std::erase_if(particles_, [&](Particle& p) {
    p.age += dt;
    if (p.age >= p.lifetime) return true;
    p.velocity = (p.velocity + g * dt) * keep;
    p.position += p.velocity * dt;
    p.rotation += p.angularSpeed * dt;
    return false;
  });

  if (state_ == State::Playing) {
    glm::mat4 toWorld = GetTransform().LocalToWorld();
    float cycle = std::max(duration, 0.01f);
    float t0 = cycleTime_, t1 = cycleTime_ + dt;
    // Each pass covers the part of the step that falls in one cycle. With a looping cycle of 1, a
    // start at 0.9 and a step of 0.3, the first pass runs from 0.9 to 1 and the second from 0 to
    // 0.2. The guard bounds the work when a step spans very many cycles.
    for (int guard = 0; guard < 1000; ++guard) {
      float end = std::min(t1, cycle);
      emitCarry_ += rateOverTime * (end - t0);
      int n = int(emitCarry_);
      // The fraction is carried to later steps, or low rates would emit nothing: 10 a second at
      // steps of 0.016 adds 0.16 each time and gives the first particle on the seventh step.
      emitCarry_ -= float(n);
      for (int i = 0; i < n; ++i) Spawn(toWorld);
      // A burst at the very end of a cycle still fires in that cycle.
      while (nextBurst_ < bursts.size() &&
             (bursts[nextBurst_].time < end || (end >= cycle && bursts[nextBurst_].time <= cycle))) {
        for (int i = 0; i < bursts[nextBurst_].count; ++i) Spawn(toWorld);
        ++nextBurst_;
      }
      if (t1 < cycle) {
        cycleTime_ = t1;
        break;
      }
      if (!looping) {
        cycleTime_ = cycle;
        state_ = State::Stopping;
        break;
      }
      t1 -= cycle;
      t0 = 0;
      nextBurst_ = 0;
    }
  }

  if (state_ == State::Stopping && particles_.empty()) {
    // Set before the notice, so that a notice which calls Play is not overwritten.
    state_ = State::Stopped;
    if (stopped) {
      auto notice = stopped;  // the notice may replace itself
      notice();
    }
  }
}

bool ParticleSystem::WorldBounds(Bounds& bounds) const {
  if (particles_.empty()) return false;
  const glm::mat4& toWorld = GetTransform().LocalToWorld();
  float scale = space == Space::Local ? GetTransform().LossyScale().x : 1.0f;
  glm::vec3 lo(1e30f), hi(-1e30f);
  float biggest = 0;
  for (const Particle& p : particles_) {
    glm::vec3 w = space == Space::Local ? glm::vec3(toWorld * glm::vec4(p.position, 1)) : p.position;
    lo = glm::min(lo, w);
    hi = glm::max(hi, w);
    biggest = std::max(biggest, p.size);
  }
  // Pads by the full size although a quad's corner reaches only about 0.71 of it, so any rotation
  // fits. The size curve is linear between keys, so its highest key bounds it.
  float pad = biggest * std::abs(scale) * std::max(1.0f, sizeOverLife.Evaluate(0)) + 0.01f;
  for (auto& [t, v] : sizeOverLife.keys) pad = std::max(pad, biggest * std::abs(scale) * v);
  bounds = {lo - pad, hi + pad};
  return true;
}

void ParticleSystem::Collect(const DrawView& view, std::vector<DrawItem>& out) {
  if (particles_.empty()) return;
  Graphics& graphics = Runtime::Current().Service<Graphics>();
  const glm::mat4& toWorld = GetTransform().LocalToWorld();
  float scale = space == Space::Local ? std::abs(GetTransform().LossyScale().x) : 1.0f;
  glm::vec3 right = view.cameraRotation * glm::vec3(1, 0, 0), up = view.cameraRotation * glm::vec3(0, 1, 0);

  struct Drawn {
    glm::vec3 at;
    float depth, half, rotation;
    glm::vec4 color;
  };
  std::vector<Drawn> drawn;
  drawn.reserve(particles_.size());
  for (const Particle& p : particles_) {
    float life = p.age / p.lifetime;
    glm::vec3 w = space == Space::Local ? glm::vec3(toWorld * glm::vec4(p.position, 1)) : p.position;
    float half = 0.5f * p.size * scale * sizeOverLife.Evaluate(life);
    glm::vec4 c = p.color * colorOverLife.Evaluate(life);
    if (half <= 0 || c.a <= 0) continue;
    drawn.push_back({w, glm::dot(w - view.cameraPosition, view.cameraForward), half, p.rotation, c});
  }
  if (drawn.empty()) return;
  // The quads are blended in index order within one draw, so the far ones must come first. Against
  // other items the whole system sorts as one, by the centre of its mesh's bounds.
  std::stable_sort(drawn.begin(), drawn.end(),
                   [](const Drawn& a, const Drawn& b) { return a.depth > b.depth; });

  glm::vec4 uv = sprite ? sprite->uv : glm::vec4(0, 0, 1, 1);
  // The mesh is reused from frame to frame, keeping its id and its buffers; Changed below raises
  // the version to mark the new contents.
  if (!mesh_) mesh_ = std::make_shared<Mesh>();
  mesh_->vertices.clear();
  mesh_->indices.clear();
  glm::vec3 normal = -view.cameraForward;
  for (const Drawn& d : drawn) {
    float c = std::cos(d.rotation), s = std::sin(d.rotation);
    // The camera's axes turned by the particle's rotation and scaled to half its size: at 90
    // degrees r points along up and u along minus right.
    glm::vec3 r = (right * c + up * s) * d.half, u = (up * c - right * s) * d.half;
    // The conversion to bytes truncates, so the half makes it round: 0.5 becomes 128.
    glm::u8vec4 col(glm::clamp(d.color, 0.0f, 1.0f) * 255.0f + 0.5f);
    uint32_t base = uint32_t(mesh_->vertices.size());
    mesh_->vertices.push_back({d.at - r - u, normal, col, {uv.x, uv.w}});
    mesh_->vertices.push_back({d.at + r - u, normal, col, {uv.z, uv.w}});
    mesh_->vertices.push_back({d.at + r + u, normal, col, {uv.z, uv.y}});
    mesh_->vertices.push_back({d.at - r + u, normal, col, {uv.x, uv.y}});
    // The same winding as the unit quad's, so that the front faces the viewer.
    mesh_->indices.insert(mesh_->indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
  }
  mesh_->Changed();

  DrawItem& item = out.emplace_back();
  item.mesh = mesh_;
  item.texture = sprite && sprite->texture ? sprite->texture : graphics.SoftDotTexture();
  item.shader = WorldShader::Particle;
  item.castShadow = false;
  item.transparent = true;
  item.additive = additive;
  item.sortingLayer = sortingLayer;
  item.sortingOrder = sortingOrder;
}

}  // namespace engine
