#include "park/effects/particle_with_text.h"

#include "engine/graphics/animation.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "foundation/pool/pool_system.h"

namespace dogpark {

namespace {
// Space between the coin and the amount, in ems of the text.
constexpr float IconGapEm = 0.15f;
}  // namespace

// ---------------------------------------------------------------- coin text

void ParticleWithText::SetPosition(glm::vec3 position) {
  engine::Transform& t = GetTransform();
  t.SetPosition(position);
  if (engine::Camera* camera = engine::Camera::Main()) t.SetRotation(camera->GetTransform().Rotation());
}

void ParticleWithText::SetContent(const std::string& content) {
  if (!text) return;
  text->text = content;
  if (!icon || !icon->sprite || !text->font) return;
  // The coin sits left of the amount, and the pair stays centred on the point.
  const float textWidth = text->Layout().size.x * text->size;
  const glm::vec3 coinScale = icon->GetTransform().LocalScale();
  const float coinWidth = icon->sprite->size.x / icon->sprite->pixelsPerUnit * coinScale.x;
  const float gap = IconGapEm * text->size;
  const float whole = coinWidth + gap + textWidth;
  const glm::vec3 textAt = text->GetTransform().LocalPosition();
  text->GetTransform().SetLocalPosition({-whole / 2 + coinWidth + gap + textWidth / 2, textAt.y, textAt.z});
  const glm::vec3 coinAt = icon->GetTransform().LocalPosition();
  icon->GetTransform().SetLocalPosition({-whole / 2 + coinWidth / 2, coinAt.y, coinAt.z});
}

void ParticleWithText::OnAnimationIdle() { PoolSystem::Instance().Recover(&Owner()); }

void ParticleWithText::OnEnable() {
  // Shown again from the pool: the rise starts over.
  if (animator) animator->Rebind();
}

void ParticleWithText::Start() {
  if (!animator || !animator->Controller()) return;
  engine::Ref<ParticleWithText> self(this);
  for (const auto& clip : animator->Controller()->Clips())
    if (clip->Name() == IdleClip)
      animator->AddEvent(clip->Name(), 0, [self] {
        if (self) self->OnAnimationIdle();
      });
}

void ParticleWithText::Update() {
  if (!text) return;
  const engine::AnimatedFloats* floats = text->Owner().GetInParent<engine::AnimatedFloats>();
  const float alpha = floats ? floats->Get(AlphaChannel, 1) : 1;
  text->color.a = alpha;
  text->outlineColor.a = alpha;
  if (icon) icon->color.a = alpha;
}

// ---------------------------------------------------------------- burst

void Particle::SetPosition(glm::vec3 position) { GetTransform().SetPosition(position); }

void Particle::OnParticleSystemStopped() { PoolSystem::Instance().Recover(&Owner()); }

}  // namespace dogpark
