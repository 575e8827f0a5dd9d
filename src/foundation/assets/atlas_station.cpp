/*
 * Fetches a group's sprite atlas through ResourceStation and looks up one sprite in it by name.
 */
#include "foundation/assets/atlas_station.h"

#include "foundation/assets/resource_station.h"

namespace dogpark {

engine::Task<std::shared_ptr<engine::Sprite>> AtlasStation::GetSprite(eBundle bundle,
                                                                      std::string spritename) {
  // The atlas file is named after its group: DogIconSpriteAtlas reads
  // "SpriteAtlas/DogIconSpriteAtlas.spriteatlas" and is cached as
  // "DogIconSpriteAtlas_DogIconSpriteAtlas".
  std::string fileName = BundleName(bundle);
  engine::Task<std::shared_ptr<engine::SpriteAtlas>> load =
      ResourceStation::LoadAsset<engine::SpriteAtlas>(bundle, fileName, sFileExtension::SrpiteAtlas);
  std::shared_ptr<engine::SpriteAtlas> atlas = co_await load;
  if (!atlas)
    throw std::runtime_error(fmt::format("{0}: not a sprite atlas", ResourceStation::Key(bundle, fileName)));
  auto it = atlas->sprites.find(spritename);
  co_return it == atlas->sprites.end() ? nullptr : it->second;
}

}  // namespace dogpark
