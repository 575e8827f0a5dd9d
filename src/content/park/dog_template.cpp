/*
 * Builds the bare frame of a visitor dog: an empty node for the breed's model, a timer ring, and
 * the Dog component wired to both. The asset store keeps the builder and runs it on the root of
 * each new instance.
 */
#include "content/park/dog_template.h"

#include "content/park/props/prop_palette.h"
#include "engine/assets/asset_store.h"
#include "engine/graphics/color.h"
#include "engine/graphics/radial_fill_renderer.h"
#include "engine/scene/scene_object.h"
#include "park/dog/dog.h"

namespace dogpark::content {

namespace {
namespace pal = prop_palette;

// The ring: a coin-yellow arc on a dark translucent band, thick enough to read at a glance
// and about as wide as the dog is long.
constexpr float kRingRadius = 1.5f;
// A fraction of the outer radius: 0.5 of 1.5 leaves a hole of radius 0.75.
constexpr float kRingHole = 0.5f;
constexpr float kRingBackAlpha = 0.6f;

// Maps bytes to the 0 to 1 range. The colour's own alpha is ignored in favour of the argument.
glm::vec4 Colour(glm::u8vec4 c, float alpha = 1.0f) {
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, alpha};
}
}  // namespace

void BuildDogTemplate(engine::SceneObject& root) {
  engine::SceneObject& dogRoot = engine::SceneObject::Create("DogRoot", &root);
  // The scale sits on this node and not on the root, so the ring beside it keeps its size.
  dogRoot.GetTransform().SetLocalScale(glm::vec3(kDogModelScale));

  engine::SceneObject& ring = engine::SceneObject::Create("ObjectCD", &root);
  ring.GetTransform().SetLocalPosition(glm::vec3(0.0f, Dog::SpriteCDFixed, 0.0f));
  auto& fill = ring.Add<engine::RadialFillRenderer>();
  fill.radius = kRingRadius;
  fill.innerFraction = kRingHole;
  fill.fillColor = Colour(pal::kCoin);
  fill.backColor = Colour(pal::kInk, kRingBackAlpha);
  fill.amount = 1.0f;
  // Starts full but hidden, so a new dog shows no timer until the ring is activated.
  ring.SetActive(false);

  auto& dog = root.Add<Dog>();
  dog.TransformRoot = &root.GetTransform();
  dog.TransformDogRoot = &dogRoot.GetTransform();
  dog.ObjectCD = &ring;
  dog.SpriteRendererCD = &fill;
}

void RegisterDogTemplate(engine::AssetStore& store) {
  store.RegisterPrefab(kDogTemplateAddress, BuildDogTemplate);
}

}  // namespace dogpark::content
