#pragma once
// FlyGemMirror: gems fly from popups to the top bar's counter, but a world sprite is drawn
// under every canvas. The mirror, on a canvas above them all, draws each gem in flight as an
// interface image at the gem's own world position (the canvases' plane) and hides the
// gem's sprite meanwhile; the gem itself still flies, lands and is caught as before.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
struct Sprite;
class UiImage;
}  // namespace engine

namespace dogpark {

class FlyGem;

class FlyGemMirror : public engine::Component {
 public:
  FlyGemMirror();
  // The image each gem is shown with (its size and parent); the mirror clones it per gem in
  // flight, with the icon atlas's sprite of SpriteName.
  engine::UiImage* Picture = nullptr;
  std::string SpriteName = "Icon_Gem";

  void Update() override;

 private:
  struct Shown {
    engine::Ref<FlyGem> gem;
    engine::Ref<engine::UiImage> image;
  };
  std::vector<Shown> shown_;
  std::vector<engine::Ref<engine::UiImage>> idle_;
  engine::UiImage* TakeImage();
  std::shared_ptr<const engine::Sprite> GemSprite();
};

}  // namespace dogpark
