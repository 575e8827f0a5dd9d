#include "showcase/showcase_scene.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/assets/asset_store.h"
#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text/font.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "showcase/showcase_palette.h"
#include "showcase/showcase_parts.h"

namespace showcase {
using namespace engine;

namespace {

// Close enough that the dog is a hundred pixels long, yet the whole round fits across.
constexpr float kLensSize = 15;
// The fountain sits this far up the screen (0 bottom, 1 top), above the panel.
constexpr float kFountainOnScreen = 0.69f;
constexpr float kSignHeight = 6.4f;
// The star of the show is drawn a little larger than a park dog.
constexpr float kDogScale = 1.3f;

Camera& MakeCamera(glm::vec3 focus) {
  SceneObject& o = SceneObject::Create("Camera");
  Transform& t = o.GetTransform();
  t.SetLocalEuler({33.5f, -130, 0});
  // Back along the view, and down the screen so that the focus shows high up.
  float lift = (kFountainOnScreen - 0.5f) * 2 * kLensSize;
  t.SetLocalPosition(focus - t.Forward() * 400.0f - t.Up() * lift);
  Camera& c = o.Add<Camera>();
  c.isMain = true;
  c.orthographicSize = kLensSize;
  c.clearColor = ToFloat(palette::kGrass);
  return c;
}

WorldText& MakeSign(SceneObject& park) {
  SceneObject& o = SceneObject::Create("TextSign", &park);
  o.GetTransform().SetLocalPosition({0, kSignHeight, 0});
  WorldText& sign = o.Add<WorldText>();
  sign.font = AssetStore::As<Font>(
      Runtime::Current().Service<AssetStore>().LoadNow("TMFont/Quicksand-Bold SDF.asset"));
  sign.text = "Dog Park";
  sign.size = 2.0f;
  sign.color = ToFloat(palette::kCoin);
  sign.outlineColor = ToFloat(palette::kInk);
  sign.outlineWidth = 0.1f;
  // It floats: up and down, forever.
  Tween::LocalMoveY(o.GetTransform(), kSignHeight + 0.45f, 1.6f)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo);
  return sign;
}

// A four-pointed glint, white with premultiplied alpha: the particles' colour paints it.
std::shared_ptr<const Sprite> GlintSprite() {
  constexpr int kSize = 64;
  auto texture = std::make_shared<Texture>();
  texture->name = "Glint";
  texture->width = texture->height = kSize;
  texture->pixels.resize(kSize * kSize * 4);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      float dx = std::abs((float(x) + 0.5f) / kSize * 2 - 1),
            dy = std::abs((float(y) + 0.5f) / kSize * 2 - 1);
      // The points: a star whose edges curve in; the middle: a small glow.
      float star = std::clamp((1 - (std::sqrt(dx) + std::sqrt(dy))) / 0.12f, 0.0f, 1.0f);
      float glow = std::clamp(1 - std::sqrt(dx * dx + dy * dy) / 0.4f, 0.0f, 1.0f);
      float a = std::max(star, 0.7f * glow * glow);
      uint8_t v = uint8_t(a * 255 + 0.5f);
      for (int c = 0; c < 4; ++c) texture->pixels[(y * kSize + x) * 4 + c] = v;
    }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "Glint";
  sprite->texture = texture;
  sprite->size = glm::vec2(kSize);
  return sprite;
}

// Glints that twinkle round the sign.
void MakeSparkles(SceneObject& park) {
  SceneObject& o = SceneObject::Create("Sparkles", &park);
  o.GetTransform().SetLocalPosition({0, kSignHeight - 0.4f, 0});
  ParticleSystem& p = o.Add<ParticleSystem>();
  p.shape = ParticleSystem::Shape::Sphere;
  p.radius = 4.2f;
  p.rateOverTime = 14;
  p.lifetime = {0.9f, 1.4f};
  p.startSpeed = {0.2f, 0.6f};
  p.startSize = {0.7f, 1.2f};
  p.startColorA = glm::vec4(1, 0.97f, 0.8f, 1);
  p.startColorB = ToFloat(palette::kCoin);
  p.sizeOverLife.keys = {{0, 0}, {0.3f, 1}, {1, 0}};
  p.sprite = GlintSprite();
  p.startRotation = {0, 45};
  p.sortingOrder = 1;
}

}  // namespace

Showcase BuildShowcase(Runtime& runtime, ShowcaseOptions options) {
  Showcase show;
  show.camera = &MakeCamera({0, 0, 0});
  SceneObject& park = SceneObject::Create("Park");
  parts::BuildPark(park);

  // The animator turns the pivot at the fountain's centre; the dog stands on the circle.
  SceneObject& walk = SceneObject::Create("DogWalk", &park);
  show.dog = &parts::BuildDog(walk);
  show.dog->GetTransform().SetLocalPosition({0, 0, parts::kWalkRadius});
  show.dog->GetTransform().SetLocalScale(glm::vec3(kDogScale));
  show.animator = &walk.Add<Animator>();
  show.animator->SetController(parts::DogController());

  show.fountain = &parts::BuildFountainSpray(park);
  show.sign = &MakeSign(park);
  MakeSparkles(park);

  auto font = AssetStore::As<Font>(runtime.Service<AssetStore>().LoadNow("Font/Quicksand-Bold.ttf"));
  parts::BuildPanel(show, std::move(font), std::move(options));
  return show;
}

glm::vec2 ScreenPoint(const Showcase& show, glm::vec3 world) {
  return glm::vec2(show.camera->WorldToScreenPoint(world));
}

glm::vec3 DogShadowPoint(const Showcase& show) {
  glm::vec3 head = show.dog->Find("Body/Head")->GetTransform().Position();
  glm::vec3 d = Runtime::Current().Service<Graphics>().light.direction;
  return head + d * (head.y / -d.y);
}

glm::vec3 DogTrailPoint(const Showcase& show) {
  // The walk turns the pivot at the origin; a turn back about y finds the path behind.
  glm::vec3 p = DogShadowPoint(show);
  const float back = glm::radians(-70.0f), c = std::cos(back), s = std::sin(back);
  return {p.x * c + p.z * s, 0, p.z * c - p.x * s};
}

}  // namespace showcase
