/*
 * Registers the prefabs for the rising coin amount, three particle bursts and the flying gem. One
 * set of pictures, one coin text controller and one sorting layer are made at registration or
 * first use and captured by the builders, which run whenever an instance is made. The bursts share
 * a single builder and differ only in a BurstLook. The coin text depends on its node names
 * matching the paths in its animation clips.
 */
#include "content/park/effects/effect_templates.h"

#include <string>

#include "content/park/effects/effect_sprites.h"
#include "content/park/props/prop_palette.h"
#include "engine/assets/asset_store.h"
#include "engine/core/runtime.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/animation_clip.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text/font.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene_object.h"
#include "foundation/common.h"
#include "park/effects/fly_object.h"
#include "park/effects/particle_with_text.h"

namespace dogpark::content {
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimProperty;
using engine::SceneObject;
namespace pal = prop_palette;

namespace {

// The amounts are digits and unit letters: the rounded bold face reads best at a glance.
constexpr const char* kCoinTextFont = "TMFont/MultiDisplay-Bold SDF.asset";
constexpr float kCoinTextEm = 3.4f;  // world units: about 33 pixels at the park's lens
constexpr float kCoinTextRise = 4.4f;
// The coin picture is one world unit wide, so its scale is 0.95 * 3.4 = 3.23 units.
constexpr float kCoinEm = 0.95f;  // the coin beside the amount, in ems
constexpr float kFlyGemPickRadius = 0.5f;
// Flying gems keep off the tap layer, so they never take a tap meant for the park.
constexpr int kFlyGemLayer = 2;

// The pictures are painted on first use and shared by every instance.
struct EffectArt {
  std::shared_ptr<const engine::Sprite> coin, gem, sparkle;
  // The assignment yields the member itself, so both branches return a reference to the stored
  // pointer. The picture is painted once, on the first call, and later calls only read it.
  const std::shared_ptr<const engine::Sprite>& Coin() { return coin ? coin : (coin = CoinSprite()); }
  const std::shared_ptr<const engine::Sprite>& Gem() { return gem ? gem : (gem = GemSprite()); }
  const std::shared_ptr<const engine::Sprite>& Sparkle() {
    return sparkle ? sparkle : (sparkle = SparkleSprite());
  }
};

// Checks for the asset before loading, so a missing font gives null here.
std::shared_ptr<engine::Font> FindFont(engine::AssetStore& store, const char* address) {
  if (!store.Exists(address)) return nullptr;
  return engine::AssetStore::As<engine::Font>(store.LoadNow(address));
}

void BuildCoinText(SceneObject& root, engine::AssetStore& store, EffectArt& art, int layer,
                   const std::shared_ptr<const engine::AnimatorController>& rise) {
  auto& effect = root.Add<ParticleWithText>();
  // The clips in CoinTextController address this node as "Rise" from the root, where the animator
  // sits. Renaming one without the other would leave the text still. Text and coin are both its
  // children, so one set of curves moves and scales them together.
  SceneObject& lift = SceneObject::Create("Rise", &root);

  SceneObject& textObject = SceneObject::Create("Text", &lift);
  auto& text = textObject.Add<engine::WorldText>();
  text.font = FindFont(store, kCoinTextFont);
  text.size = kCoinTextEm;
  text.color = engine::ToFloat(pal::kCoin);
  text.outlineColor = engine::ToFloat(pal::kInk);
  text.outlineWidth = 0.22f;
  text.billboard = false;  // the root turns to the camera, so the coin stays beside it
  text.sortingLayer = layer;

  SceneObject& coinObject = SceneObject::Create("Coin", &lift);
  auto& coin = coinObject.Add<engine::SpriteRenderer>();
  coin.sprite = art.Coin();
  coin.sortingLayer = layer;
  coinObject.GetTransform().SetLocalScale(glm::vec3(kCoinEm * kCoinTextEm));

  auto& animator = root.Add<engine::Animator>();
  animator.SetController(rise);
  // The effect is added before its parts exist, so its pointers are filled in here at the end.
  effect.animator = &animator;
  effect.text = &text;
  effect.icon = &coin;
}

// The defaults are a medium burst of white sparkles. RegisterEffectTemplates overrides only what
// differs, so changing a default also changes each burst that leaves that field alone.
struct BurstLook {
  int count = 14;
  glm::u8vec4 colourA{255}, colourB{255};
  engine::FloatRange speed{5, 9}, size{0.8f, 1.6f}, life{0.5f, 0.9f};
  float gravity = 6;
  float radius = 0.6f;
  bool coins = false;  // coins instead of sparkles
};

void BuildBurst(SceneObject& root, EffectArt& art, int layer, const BurstLook& look) {
  auto& system = root.Add<engine::ParticleSystem>();
  system.duration = 1;
  system.looping = false;
  // No steady stream: all the particles come from the single burst at time 0, and the system
  // doesn't loop.
  system.rateOverTime = 0;
  system.bursts = {{0, look.count}};
  system.shape = engine::ParticleSystem::Shape::Sphere;
  system.radius = look.radius;
  system.startSpeed = look.speed;
  system.startSize = look.size;
  system.lifetime = look.life;
  system.startRotation = {0, 45};
  system.angularSpeed = look.coins ? engine::FloatRange{-200, 200} : engine::FloatRange{-90, 90};
  system.startColorA = engine::ToFloat(look.colourA);
  system.startColorB = engine::ToFloat(look.colourB);
  // The look gives gravity as a positive pull, which is turned downwards here.
  system.gravity = {0, -look.gravity, 0};
  system.drag = 1.6f;
  system.space = engine::ParticleSystem::Space::World;
  // Pop in, twinkle, shrink away.
  system.sizeOverLife.keys = {{0, 0.5f}, {0.15f, 1.15f}, {0.35f, 0.85f}, {0.55f, 1.0f}, {1, 0}};
  // Full opacity until 70 percent of the life, then a fade to clear while the size curve shrinks
  // to zero.
  system.colorOverLife.keys = {{0, glm::vec4(1)}, {0.7f, glm::vec4(1)}, {1, glm::vec4(1, 1, 1, 0)}};
  system.sprite = look.coins ? art.Coin() : art.Sparkle();
  system.additive = false;
  system.sortingLayer = layer;
  auto& particle = root.Add<Particle>();
  // The callback holds a Ref and tests it before the call, since the component may be gone by the
  // time the system stops.
  engine::Ref<Particle> notice(&particle);
  system.stopped = [notice] {
    if (notice) notice->OnParticleSystemStopped();
  };
}

void BuildFlyGem(SceneObject& root, EffectArt& art, int layer) {
  root.SetLayer(kFlyGemLayer);
  auto& sprite = root.Add<engine::SpriteRenderer>();
  sprite.sprite = art.Gem();
  sprite.sortingLayer = layer;
  auto& pick = root.Add<engine::SphereCollider>();
  pick.radius = kFlyGemPickRadius;
  auto& gem = root.Add<FlyGem>();
  gem.duration = kFlyGemSeconds;
  gem.spriteRenderer = &sprite;
}

}  // namespace

// Builds a two-state controller: the rise plays once and then hands over to the idle state. The
// keys run in order of time only while kCoinTextRiseSeconds is above 0.7, the latest fixed key, so
// a shorter rise needs new keys as well.
std::shared_ptr<const engine::AnimatorController> CoinTextController() {
  const float end = kCoinTextRiseSeconds;
  auto rise = std::make_shared<AnimationClip>("ParticleCoinRise", end, false);
  // A quick pop and jump, then a slow drift up while it fades.
  AnimationCurve pop = AnimationCurve::Smooth({{0, 0.45f}, {0.12f, 1.18f}, {0.26f, 1.0f}, {end, 1.0f}});
  rise->Curve("Rise", AnimProperty::LocalPositionY,
              AnimationCurve::Smooth({{0, 0}, {0.18f, 1.6f}, {0.5f, 3.0f}, {end, kCoinTextRise}}))
      .Curve("Rise", AnimProperty::LocalScaleX, pop)
      .Curve("Rise", AnimProperty::LocalScaleY, pop)
      .Curve("Rise", AnimProperty::LocalScaleZ, pop)
      .Float("Rise", ParticleWithText::AlphaChannel, AnimationCurve::Smooth({{0, 1}, {0.7f, 1}, {end, 0}}));
  // The idle clip holds the end of the rise, so nothing flashes back as the text goes.
  auto idle = std::make_shared<AnimationClip>(ParticleWithText::IdleClip, 0.1f, false);
  // These two values must equal the last keys of the rise, height kCoinTextRise and alpha 0, or
  // the text would jump at the handover. Scale has no curve here; the pop has already settled at
  // 1.
  idle->Curve("Rise", AnimProperty::LocalPositionY, AnimationCurve::Constant(kCoinTextRise))
      .Float("Rise", ParticleWithText::AlphaChannel, AnimationCurve::Constant(0));
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("ParticleCoinRise", rise).Then(ParticleWithText::IdleClip);
  controller->AddState(ParticleWithText::IdleClip, idle);
  return controller;
}

void RegisterEffectTemplates(engine::Runtime& runtime) {
  engine::Graphics& graphics = runtime.Service<engine::Graphics>();
  // The layers have to be set before the id is looked up on the next line.
  graphics.SetSortingLayers({"Default", Common::SortingLayer_FlyObject});
  const int layer = graphics.SortingLayerId(Common::SortingLayer_FlyObject);
  engine::AssetStore& store = runtime.Service<engine::AssetStore>();
  // Shared by every builder below and kept alive by their captures after this function returns.
  auto art = std::make_shared<EffectArt>();
  auto rise = CoinTextController();

  store.RegisterPrefab(
      "Prefab/Particle/ParticleCoinText.prefab",
      [&store, art, layer, rise](SceneObject& root) { BuildCoinText(root, store, *art, layer, rise); });

  // Speed, size, life and gravity stay at the defaults; only the count and the two colours change.
  BurstLook done;
  done.count = 18;
  done.colourA = pal::kCoin;
  done.colourB = pal::kPaper;
  store.RegisterPrefab("Prefab/Particle/ParticleDone.prefab",
                       [art, layer, done](SceneObject& root) { BuildBurst(root, *art, layer, done); });

  BurstLook button;
  button.count = 10;
  button.colourA = pal::kCoin;
  button.colourB = pal::kPaper;
  button.speed = {3, 6};
  button.size = {0.5f, 1.0f};
  button.life = {0.35f, 0.6f};
  button.gravity = 2;
  store.RegisterPrefab("Prefab/Particle/ParticleButton.prefab",
                       [art, layer, button](SceneObject& root) { BuildBurst(root, *art, layer, button); });

  // The colours stay white, so the coin picture keeps its own. At the top speed of 10 against a
  // gravity of 18, a coin thrown straight up turns after at most 10 / 18 = 0.56 seconds, within
  // its life of 0.7 to 1, so coins are seen to arc and fall.
  BurstLook coins;
  coins.count = 12;
  coins.coins = true;
  coins.speed = {6, 10};
  coins.size = {1.0f, 1.6f};
  coins.life = {0.7f, 1.0f};
  coins.gravity = 18;
  store.RegisterPrefab("Prefab/Particle/ParticleCoinUI.prefab",
                       [art, layer, coins](SceneObject& root) { BuildBurst(root, *art, layer, coins); });

  store.RegisterPrefab("Prefab/Game/FlyGem.prefab",
                       [art, layer](SceneObject& root) { BuildFlyGem(root, *art, layer); });
}

}  // namespace dogpark::content
