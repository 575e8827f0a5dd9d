/*
 * Pairs active flying gems with interface images, once per frame. Update first releases the pairs
 * whose gem is gone or inactive, then takes an image for each new gem, and last hides the sprites
 * and copies the positions, so a gem paired in this frame is already in place. Released images
 * wait in idle_ and are reused before TakeImage makes another.
 */
#include "ui/hud/fly_gem_mirror.h"

#include <algorithm>

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/assets/atlas_station.h"
#include "park/effects/fly_object.h"

namespace dogpark {

FlyGemMirror::FlyGemMirror() { WantUpdate(); }

std::shared_ptr<const engine::Sprite> FlyGemMirror::GemSprite() {
  engine::Task<std::shared_ptr<engine::Sprite>> fetch =
      AtlasStation::GetSprite(eBundle::IconSpriteAtlas, SpriteName);
  // The fetch is not waited for: until the atlas sprite is ready this returns null, and Update
  // asks again when it next takes an image without one.
  if (fetch.IsDone() && !fetch.IsFaulted()) return fetch.Result();
  fetch.MarkObserved();
  return nullptr;
}

engine::UiImage* FlyGemMirror::TakeImage() {
  // Idle images can be destroyed meanwhile, so dead references are dropped until a live one turns
  // up.
  while (!idle_.empty()) {
    engine::UiImage* image = idle_.back().Get();
    idle_.pop_back();
    if (image) return image;
  }
  if (!Picture) return nullptr;
  engine::SceneObject& copy = engine::SceneObject::Create("ImageFlyGem", Picture->Owner().Parent());
  engine::RectTransform& rect = copy.Add<engine::RectTransform>();
  rect.SetSizeDelta(Picture->Rect().SizeDelta());
  engine::UiImage& image = copy.Add<engine::UiImage>();
  image.sprite = GemSprite();
  image.preserveAspect = true;
  image.raycastTarget = false;
  return &image;
}

void FlyGemMirror::Update() {
  // Gems that landed give back their images and their own sprites.
  for (auto it = shown_.begin(); it != shown_.end();) {
    FlyGem* gem = it->gem.Get();
    if (gem && gem->Owner().ActiveInHierarchy()) {
      ++it;
      continue;
    }
    if (gem && gem->spriteRenderer) gem->spriteRenderer->SetEnabled(true);
    if (engine::UiImage* image = it->image.Get()) {
      image->Owner().SetActive(false);
      idle_.push_back(image);
    }
    it = shown_.erase(it);
  }
  for (const engine::Ref<FlyGem>& ref : FlyGem::Flying()) {
    FlyGem* gem = ref.Get();
    if (!gem || !gem->Owner().ActiveInHierarchy()) continue;
    if (std::none_of(shown_.begin(), shown_.end(), [gem](const Shown& s) { return s.gem.Get() == gem; })) {
      engine::UiImage* image = TakeImage();
      // Without an image the gem is not paired and keeps its own sprite; the next frame tries
      // again.
      if (!image) continue;
      if (!image->sprite) image->sprite = GemSprite();
      image->Owner().SetActive(true);
      shown_.push_back({gem, image});
    }
  }
  for (Shown& s : shown_) {
    FlyGem* gem = s.gem.Get();
    engine::UiImage* image = s.image.Get();
    if (!gem || !image) continue;
    if (gem->spriteRenderer) gem->spriteRenderer->SetEnabled(false);
    image->GetTransform().SetPosition(gem->GetTransform().Position());
  }
}

}  // namespace dogpark
