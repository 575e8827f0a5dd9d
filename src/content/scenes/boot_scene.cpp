// The boot scene: a camera, and the loader object with the loading screen. The screen is a
// sunny picture with the game's name over it, a progress bar at the bottom, and a card for
// the one sentence that says what is wrong when the boot cannot go on.
#include <memory>

#include "content/scenes/scenes.h"
#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text/font.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui.h"
#include "foundation/boot/loading_screen.h"
#include "foundation/boot/pre_load_system.h"
#include "foundation/boot/scene_loader_async.h"

namespace dogpark::content {
namespace {

constexpr glm::vec2 Reference{1080, 1920};
constexpr const char* PictureAddress = "Loading/Loading.svg";
constexpr const char* TitleFont = "Font/MultiDisplay-Bold.ttf";
constexpr glm::vec4 Sky{0.5f, 0.78f, 0.94f, 1};
constexpr glm::vec4 Ink{0x3D / 255.0f, 0x34 / 255.0f, 0x50 / 255.0f, 1};
constexpr glm::vec4 Paper{1, 0xF8 / 255.0f, 0xEA / 255.0f, 1};
constexpr glm::vec4 Coin{1, 0xC9 / 255.0f, 0x3C / 255.0f, 1};

std::shared_ptr<engine::Font> LoadFont(engine::AssetStore& store) {
  try {
    return engine::AssetStore::As<engine::Font>(store.LoadNow(TitleFont));
  } catch (const std::exception& e) {
    engine::Log::Error("Loading screen without its font: {0}", e.what());
    return nullptr;
  }
}

// The picture, drawn at the reference size; a screen of another shape crops its edges
// rather than squashing it.
class CoverPicture : public engine::Component {
 public:
  engine::RawImage* image = nullptr;
  glm::vec2 pictureSize{Reference};
  CoverPicture() { WantUpdate(); }
  void Update() override {
    if (!image) return;
    glm::vec2 box = image->Owner().Get<engine::RectTransform>()->Rect().size;
    if (box.x <= 0 || box.y <= 0) return;
    float boxAspect = box.x / box.y, picAspect = pictureSize.x / pictureSize.y;
    if (boxAspect > picAspect) {
      float h = picAspect / boxAspect;  // show the full width, crop the top and bottom evenly
      image->uvRect = {0, (1 - h) * 0.5f, 1, h};
    } else {
      float w = boxAspect / picAspect;
      image->uvRect = {(1 - w) * 0.5f, 0, w, 1};
    }
  }
};

void BuildPicture(engine::SceneObject& root, engine::AssetStore& store) {
  engine::RectTransform& rect = engine::MakeRect("RawImagePicture", root, {0, 0});
  rect.Stretch();
  auto& raw = rect.Owner().Add<engine::RawImage>();
  raw.color = {1, 1, 1, 1};
  auto& cover = root.Add<CoverPicture>();
  cover.image = &raw;
  try {
    const auto& decode = store.GetImageDecoder();
    if (!decode) throw std::runtime_error("no image decoder");
    engine::Image picture =
        decode(store.ReadFile(PictureAddress), ".svg", int(Reference.x), int(Reference.y));
    auto texture = engine::TextureFromImage(picture, PictureAddress);
    texture->releasePixelsOnUpload = true;
    raw.texture = texture;
  } catch (const std::exception& e) {
    // The sky colour alone still makes a calm screen.
    engine::Log::Error("Loading picture not drawn: {0}", e.what());
    raw.color = Sky;
  }
}

void BuildTitle(engine::SceneObject& root, const std::shared_ptr<engine::Font>& font) {
  engine::Text& shadow = engine::MakeLabel("TextTitleShadow", root, {1000, 260}, "Dog Park", font, 190,
                                           {Ink.r, Ink.g, Ink.b, 0.35f});
  auto& sr = *shadow.Owner().Get<engine::RectTransform>();
  sr.SetAnchors({0.5f, 1}, {0.5f, 1});
  sr.SetAnchoredPosition({0, -334});
  engine::Text& title = engine::MakeLabel("TextTitle", root, {1000, 260}, "Dog Park", font, 190, Paper);
  auto& tr = *title.Owner().Get<engine::RectTransform>();
  tr.SetAnchors({0.5f, 1}, {0.5f, 1});
  tr.SetAnchoredPosition({0, -320});
}

}  // namespace

void BuildBootScene(engine::Scene&) {
  engine::AssetStore& store = engine::Runtime::Current().Service<engine::AssetStore>();

  engine::SceneObject& cameraObject = engine::SceneObject::Create("Main Camera");
  auto& camera = cameraObject.Add<engine::Camera>();
  camera.isMain = true;
  camera.clearColor = Sky;

  engine::SceneObject& loader = engine::MakeCanvas("SceneLoaderAsync", Reference, 0.5f, 1000);
  loader.SetActive(false);  // wired first, woken together
  std::shared_ptr<engine::Font> font = LoadFont(store);
  BuildPicture(loader, store);
  BuildTitle(loader, font);

  auto& screen = loader.Add<LoadingScreen>();
  // The bar: a rounded track near the bottom.
  engine::UiImage& fill =
      engine::MakeBar("ImageProgress", loader, {640, 44}, Coin, {Paper.r, Paper.g, Paper.b, 0.85f});
  engine::SceneObject& bar = *fill.Owner().Parent();
  auto& barRect = *bar.Get<engine::RectTransform>();
  barRect.SetAnchors({0.5f, 0}, {0.5f, 0});
  barRect.SetAnchoredPosition({0, 150});
  screen.ObjectProgress = &bar;
  screen.ImageProgress = &fill;
  fill.fillAmount = 0;

  // The card for a problem, hidden until there is one.
  engine::UiImage& card = engine::MakeRounded("ImageProblem", loader, {940, 560}, Paper, 48);
  auto& cardRect = *card.Owner().Get<engine::RectTransform>();
  cardRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  cardRect.SetAnchoredPosition({0, 120});
  engine::Text& status = engine::MakeLabel("TextStatus", card.Owner(), {860, 500}, "", font, 44, Ink);
  status.wrap = true;
  status.shrinkToFit = true;
  status.minSize = 28;
  card.Owner().SetActive(false);
  screen.TextStatus = &status;
  screen.ImageProblem = &card;

  auto& preload = loader.Add<PreLoadSystem>();
  (void)preload;
  auto& sceneLoader = loader.Add<SceneLoaderAsync>();
  sceneLoader.View = &screen;
  loader.SetActive(true);
}

}  // namespace dogpark::content
