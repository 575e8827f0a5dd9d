#pragma once
// The little pictures of the money and gem effects, painted in code: a gold coin with a
// paw, a cut gem, and a four-pointed sparkle for bursts. White parts take a tint; each call
// paints a new sprite, so make them once and share them.
#include <memory>

namespace engine {
struct Sprite;
}

namespace dogpark::content {

std::shared_ptr<const engine::Sprite> CoinSprite();
std::shared_ptr<const engine::Sprite> GemSprite();
// White, for particles to colour.
std::shared_ptr<const engine::Sprite> SparkleSprite();

}  // namespace dogpark::content
