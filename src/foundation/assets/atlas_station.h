#pragma once
// AtlasStation: sprites by atlas group and sprite name. Each group reads only its own atlas
// file, "SpriteAtlas/<group name>.spriteatlas", through the asset loader's cache; nothing is
// kept here. The three preloaded atlases answer within the call; the dog icons' atlas is
// loaded (and cached) on first use.
#include <memory>
#include <string>

#include "engine/core/task.h"
#include "engine/graphics/sprite.h"
#include "foundation/assets/bundle.h"
#include "foundation/singleton.h"

namespace dogpark {

class AtlasStation : public Singleton<AtlasStation> {
 public:
  // The sprite, or null when the atlas has no sprite of that name. Fails when the atlas
  // itself cannot be loaded.
  static engine::Task<std::shared_ptr<engine::Sprite>> GetSprite(eBundle bundle, std::string spritename);
  // Atlases are always loaded through the asset store, so there is no late request for
  // one to answer: nothing to subscribe.
  void Initialize() {}
};

}  // namespace dogpark
