#pragma once
// An icon for canvases that are built with the scene, before the preload has brought the
// icon atlas: the image takes its sprite as soon as the atlas is there. Popups, pages and
// rows are made later and use kit::Icon.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "foundation/assets/bundle.h"

namespace engine {
class SceneObject;
class UiImage;
}  // namespace engine

namespace dogpark::content::kit {

class LateSprite : public engine::Component {
 public:
  std::string spriteName;
  eBundle atlas = eBundle::IconSpriteAtlas;
  void Start() override;

 private:
  static engine::Task<void> Fetch(engine::Ref<LateSprite> self);
};

// Gives an existing image its sprite once the atlas is there.
void SetSpriteLate(engine::UiImage& image, const std::string& spriteName,
                   eBundle atlas = eBundle::IconSpriteAtlas);
engine::UiImage& SceneIcon(engine::SceneObject& parent, const std::string& name, glm::vec2 size,
                           const std::string& spriteName, eBundle atlas = eBundle::IconSpriteAtlas);

}  // namespace dogpark::content::kit
