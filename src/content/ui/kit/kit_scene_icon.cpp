/*
 * Lets an image exist before its atlas does. SetSpriteLate attaches a LateSprite that waits for
 * the sprite from Start and then writes it into the image on the same object. SceneIcon makes a
 * transparent image and hands it to that path.
 */
#include "content/ui/kit/kit_scene_icon.h"

#include "content/ui/kit/ui_kit.h"
#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "foundation/assets/atlas_station.h"

namespace dogpark::content::kit {

void LateSprite::Start() { Fetch(engine::Ref<LateSprite>(this)); }

// Static, with a Ref to the component, because the object may be destroyed during the wait; self
// is tested again before it is touched.
engine::Task<void> LateSprite::Fetch(engine::Ref<LateSprite> self) {
  const std::string name = self->spriteName;
  engine::Task<std::shared_ptr<engine::Sprite>> fetch = AtlasStation::GetSprite(self->atlas, name);
  std::shared_ptr<engine::Sprite> sprite = co_await fetch;
  if (!self) co_return;
  engine::UiImage* image = self->Owner().Get<engine::UiImage>();
  if (!sprite) engine::Log::Error("Sprite {0} missing in {1}", name, BundleName(self->atlas));
  if (!sprite || !image) co_return;
  image->sprite = sprite;
  // The icon was made transparent, so white is what makes the sprite visible in its own colours.
  image->color = col::White;
}

engine::UiImage& SceneIcon(engine::SceneObject& parent, const std::string& name, glm::vec2 size,
                           const std::string& spriteName, eBundle atlas) {
  engine::UiImage& image = Icon(parent, name, size, "", atlas);
  SetSpriteLate(image, spriteName, atlas);
  return image;
}

void SetSpriteLate(engine::UiImage& image, const std::string& spriteName, eBundle atlas) {
  auto& late = image.Owner().Add<LateSprite>();
  // These must be set before Start runs, as Start begins the fetch with them.
  late.spriteName = spriteName;
  late.atlas = atlas;
}

}  // namespace dogpark::content::kit
