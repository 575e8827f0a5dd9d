#include "park/effects/particle_with_text.h"

#include <algorithm>
#include <array>

#include "engine/graphics/animation.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/camera.h"
#include "engine/scene/enlisted.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_system.h"
#include "foundation/pool/pool_system.h"

namespace dogpark {

namespace {
// Space between the coin and the amount, in ems of the text.
constexpr float IconGapEm = 0.15f;
// One line of the amounts, in ems: the digits with their outline and the pop's overshoot.
constexpr float LineEm = 0.85f;
// Two amounts closer than this sideways, in ems, would touch.
constexpr float SideGapEm = 0.2f;
// A lifted text leans a little to alternate sides, so that a column reads as separate pays.
constexpr float LeanEm = 0.35f;
// Where the rise ends above its start, in ems; the cover is looked for up to there.
constexpr float RiseEm = 1.1f;
// A widget this big is a popup's blocker, not a button the text could pass behind.
constexpr float CoverMaxScreenShare = 0.5f;
constexpr float CoverFadeSeconds = 0.12f;

glm::vec3 ScreenRight(const engine::Transform& t) { return t.Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 ScreenUp(const engine::Transform& t) { return t.Rotation() * glm::vec3(0, 1, 0); }

bool Rising(const ParticleWithText& p) {
  return p.Owner().ActiveInHierarchy() && p.animator &&
         p.animator->CurrentStateName() != ParticleWithText::IdleClip;
}
}  // namespace

// ---------------------------------------------------------------- coin text

ParticleWithText::ParticleWithText() {
  WantUpdate();
  engine::Enlisted<ParticleWithText>::Enlist(this);
}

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
  widthUnits_ = whole;
  const glm::vec3 textAt = text->GetTransform().LocalPosition();
  text->GetTransform().SetLocalPosition({-whole / 2 + coinWidth + gap + textWidth / 2, textAt.y, textAt.z});
  const glm::vec3 coinAt = icon->GetTransform().LocalPosition();
  icon->GetTransform().SetLocalPosition({-whole / 2 + coinWidth / 2, coinAt.y, coinAt.z});
}

void ParticleWithText::Show(glm::vec3 position, const std::string& content) {
  SetPosition(position);
  SetContent(content);
  const float lift = MakeRoom(position);
  if (lift > 0) {
    // Every other line leans the other way.
    const float lean = (int(lift / (LineEm * text->size) + 0.5f) % 2 ? 1.0f : -1.0f) * LeanEm * text->size;
    GetTransform().SetPosition(position + ScreenUp(GetTransform()) * lift +
                               ScreenRight(GetTransform()) * lean);
  }
  FindCover();
}

// A younger text rises faster than an older one (the rise slows as it goes), so a text
// placed above the others at its start only draws away from them. It can gain on one
// above it by no more than that one has risen already.
float ParticleWithText::MakeRoom(glm::vec3 position) const {
  if (!text) return 0;
  const engine::Transform& self = GetTransform();
  const glm::vec3 right = ScreenRight(self), up = ScreenUp(self);
  const float line = LineEm * text->size;
  struct Other {
    float y, risen;
  };
  std::vector<Other> others;
  for (ParticleWithText* other : engine::Enlisted<ParticleWithText>::Found()) {
    if (other == this || !other->text || !Rising(*other)) continue;
    const glm::vec3 at = other->text->GetTransform().Position();
    const glm::vec3 d = at - position;
    const float side = std::abs(glm::dot(d, right));
    if (side >= (other->widthUnits_ + widthUnits_) / 2 + SideGapEm * text->size) continue;
    others.push_back({glm::dot(d, up), glm::dot(at - other->GetTransform().Position(), up)});
  }
  std::sort(others.begin(), others.end(), [](const Other& a, const Other& b) { return a.y < b.y; });
  float lift = 0;
  for (const Other& o : others)
    if (o.y > lift - line && o.y < lift + line + std::max(o.risen, 0.0f)) lift = o.y + line;
  return lift;
}

void ParticleWithText::FindCover() {
  cover_.clear();
  coverFade_ = 1;
  engine::Camera* camera = engine::Camera::Main();
  if (!camera || !text) return;
  const engine::CanvasSystem* canvases = engine::Runtime::Current().FindService<engine::CanvasSystem>();
  if (!canvases) return;
  const glm::vec2 screen = engine::CanvasSystem::ScreenSize();
  const engine::Transform& self = GetTransform();
  const glm::vec3 right = ScreenRight(self) * (widthUnits_ / 2), up = ScreenUp(self) * (RiseEm * text->size);
  const glm::vec3 start = self.Position();
  // The corners and middle of the band the text sweeps through, in one walk of the interface.
  std::array<glm::vec2, 5> points;
  const glm::vec3 corners[] = {start - right, start + right, start + up - right, start + up,
                               start + up + right};
  for (size_t i = 0; i < points.size(); ++i) {
    const glm::vec3 p = camera->WorldToScreenPoint(corners[i]);
    points[i] = {p.x, p.y};
  }
  for (const std::vector<engine::UiHit>& hits : canvases->RaycastAll(points)) {
    for (const engine::UiHit& hit : hits) {
      const engine::RectTransform* rect = hit.object->Get<engine::RectTransform>();
      if (!rect) continue;
      const engine::UiRect box = rect->ScreenRect();
      if (box.Width() * box.Height() > CoverMaxScreenShare * screen.x * screen.y) continue;
      if (std::find(cover_.begin(), cover_.end(), box) == cover_.end()) cover_.push_back(box);
    }
  }
}

bool ParticleWithText::UnderCover() const {
  engine::Camera* camera = engine::Camera::Main();
  if (cover_.empty() || !camera || !text) return false;
  const glm::vec3 centre = text->GetTransform().Position();
  const glm::vec3 half = ScreenRight(GetTransform()) * (widthUnits_ / 2);
  const glm::vec3 a = camera->WorldToScreenPoint(centre - half),
                  b = camera->WorldToScreenPoint(centre + half);
  const float halfHeight = std::abs(b.x - a.x) / std::max(widthUnits_, 1e-3f) * LineEm * text->size / 2;
  const glm::vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y) - halfHeight};
  const glm::vec2 hi{std::max(a.x, b.x), std::max(a.y, b.y) + halfHeight};
  for (const engine::UiRect& box : cover_)
    if (lo.x <= box.Max().x && hi.x >= box.Min().x && lo.y <= box.Max().y && hi.y >= box.Min().y) return true;
  return false;
}

void ParticleWithText::OnAnimationIdle() { PoolSystem::Instance().Recover(&Owner()); }

void ParticleWithText::OnEnable() {
  // Shown again from the pool: the rise starts over, and the last place's cover is gone.
  if (animator) animator->Rebind();
  cover_.clear();
  coverFade_ = 1;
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
  if (!cover_.empty()) {
    const float step = engine::Runtime::Current().Time().deltaTime / CoverFadeSeconds;
    coverFade_ = UnderCover() ? std::max(0.0f, coverFade_ - step) : std::min(1.0f, coverFade_ + step);
  }
  const float alpha = coverFade_ * (floats ? std::clamp(floats->Get(AlphaChannel, 1), 0.0f, 1.0f) : 1);
  text->color.a = alpha;
  text->outlineColor.a = alpha;
  if (icon) icon->color.a = alpha;
}

// ---------------------------------------------------------------- burst

void Particle::SetPosition(glm::vec3 position) { GetTransform().SetPosition(position); }

void Particle::OnParticleSystemStopped() { PoolSystem::Instance().Recover(&Owner()); }

}  // namespace dogpark
