#include "content/ui/tutorial/theater_template.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/ui/kit/ui_kit.h"
#include "content/ui/ui_scene.h"
#include "data/localization/text_localization.h"
#include "engine/assets/asset_store.h"
#include "engine/core/curve.h"
#include "engine/core/runtime.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/animation_clip.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "meta/tutorial/theater/tutorial_theater.h"
#include "ui/station/ui_station.h"

namespace dogpark::content {
namespace {

using engine::RectTransform;
using engine::SceneObject;
namespace col = kit::col;

constexpr glm::vec2 Reference{1080, 1920};
constexpr float Match = 0.5f;

// The box spans the screen between the margins; the keeper stands behind its left end,
// her waist hidden by it, and the name tag rides on its top edge beside her.
constexpr float BoxHeight = 262;
constexpr float BoxBottom = 44;
constexpr glm::vec2 PortraitSize{380, 443};
constexpr float PortraitSunk = 74;  // how much of her the box covers
constexpr glm::vec2 NameTagSize{300, 76};
// Over a popup she would hide its lower rows: she shrinks and sinks behind the box until
// only her hat and eyes peek over it, and her name tag follows her to the left, clear of
// the lifted buttons on the right.
constexpr float PeekScale = 0.6f;
constexpr float PeekAbove = 150;  // how much of her shows above the box
constexpr float PeekSeconds = 0.25f;
constexpr float TextSize = 46;

// The curtain's ink, whose opacity the acts set.
constexpr glm::vec4 CurtainInk = col::Hex(0x241C33, 0);

RectTransform& At(RectTransform& r, glm::vec2 anchor, glm::vec2 at) {
  r.SetAnchors(anchor, anchor);
  r.SetPivot(anchor);
  r.SetAnchoredPosition(at);
  return r;
}

std::shared_ptr<engine::AnimationClip> ScaleClip(const std::string& name, float seconds,
                                                 const engine::AnimationCurve& scale) {
  auto clip = std::make_shared<engine::AnimationClip>(name, seconds, false);
  clip->Curve("", engine::AnimProperty::LocalScaleX, scale)
      .Curve("", engine::AnimProperty::LocalScaleY, scale);
  return clip;
}

// "Show" rises with a little overshoot from the box's foot; "Hide", the state it starts in,
// folds it away.
engine::Animator& AddSubtitleStates(SceneObject& target) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState(TutorialTheater::HideState,
                       ScaleClip(TutorialTheater::HideState, 0.1f, engine::AnimationCurve::Constant(0)));
  controller->AddState(TutorialTheater::ShowState,
                       ScaleClip(TutorialTheater::ShowState, 0.32f,
                                 engine::AnimationCurve::Smooth({{0, 0.6f}, {0.2f, 1.05f}, {0.32f, 1}})));
  engine::Animator& animator = target.Add<engine::Animator>();
  animator.SetController(controller);
  return animator;
}

// The arrow bobs down, as if tapping the box.
void AddBob(SceneObject& target) {
  auto controller = std::make_shared<engine::AnimatorController>();
  auto bob = std::make_shared<engine::AnimationClip>("Bob", 0.8f, true);
  bob->Curve("", engine::AnimProperty::LocalPositionY,
             engine::AnimationCurve::Smooth({{0, 0}, {0.4f, -14}, {0.8f, 0}}, true));
  controller->AddState("Bob", bob);
  target.Add<engine::Animator>().SetController(controller);
}

// Moves the keeper between standing beside the box and peeking over it, as popups open
// and close.
class KeeperPlacement : public engine::Component {
 public:
  RectTransform* keeper = nullptr;
  RectTransform* nameTag = nullptr;
  float peek = 0;  // 0 standing, 1 peeking

  KeeperPlacement() { WantUpdate(); }
  void Update() override {
    const float target = UIStation::HaveAnyPopupOpen() ? 1.0f : 0.0f;
    const float step = engine::Runtime::Current().Time().unscaledDeltaTime / PeekSeconds;
    peek = target > peek ? std::min(target, peek + step) : std::max(target, peek - step);
    Place();
  }
  void Place() {
    const float eased = peek * peek * (3 - 2 * peek);
    const float scale = 1 + (PeekScale - 1) * eased;
    const float boxTop = BoxBottom + BoxHeight;
    const float standing = boxTop - PortraitSunk;
    const float peeking = boxTop + PeekAbove - PortraitSize.y * PeekScale;
    keeper->SetAnchoredPosition({kit::Margin + 6, standing + (peeking - standing) * eased});
    keeper->GetTransform().SetLocalScale({scale, scale, 1});
    const float tagX = PortraitSize.x * scale + 10;
    nameTag->SetAnchoredPosition({tagX, NameTagSize.y / 2});
  }
};

// She breathes while she talks: a slow, slight stretch from her feet.
void AddBreath(SceneObject& target) {
  auto controller = std::make_shared<engine::AnimatorController>();
  auto breath = std::make_shared<engine::AnimationClip>("Breath", 2.4f, true);
  breath->Curve("", engine::AnimProperty::LocalScaleY,
                engine::AnimationCurve::Smooth({{0, 1}, {1.2f, 1.018f}, {2.4f, 1}}, true));
  controller->AddState("Breath", breath);
  target.Add<engine::Animator>().SetController(controller);
}

void BuildTheater(SceneObject& root) {
  // The root stays a plain full-screen rectangle: lifted buttons and the hand join it.
  RectTransform& rect = kit::Fill(root);
  auto& canvas = root.Add<engine::Canvas>();
  canvas.sortOrder = TutorialSortOrder;
  auto& scaler = root.Add<engine::CanvasScaler>();
  scaler.referenceResolution = Reference;
  scaler.matchWidthOrHeight = Match;
  auto& raycaster = root.Add<engine::GraphicRaycaster>();
  auto& theater = root.Add<TutorialTheater>();
  theater.rectTransform = &rect;
  theater.canvas = &canvas;
  theater.canvasScaler = &scaler;
  theater.graphicRaycaster = &raycaster;

  // While the overlay takes taps, nothing beneath it does.
  engine::UiImage& block = engine::MakeImage("RawImageBlock", root, {0, 0}, glm::vec4(0));
  block.Rect().Stretch();

  engine::UiImage& curtain = engine::MakeImage("ImageCurtain", root, {0, 0}, CurtainInk);
  curtain.Rect().Stretch();
  curtain.raycastTarget = false;
  curtain.SetEnabled(false);
  theater.curtain = &curtain;

  // The subtitle: everything of the speaker, scaled from the box's foot.
  RectTransform& subtitle = engine::MakeRect("Subtitle", root, {0, BoxBottom + BoxHeight + 420});
  subtitle.SetAnchors({0, 0}, {1, 0});
  subtitle.SetPivot({0.5f, 0});
  subtitle.SetAnchoredPosition({0, 0});
  subtitle.SetSizeDelta({0, BoxBottom + BoxHeight + 420});
  theater.subtitle = &AddSubtitleStates(subtitle.Owner());

  // The keeper's frame moves and scales; the portrait inside it breathes.
  RectTransform& keeper = engine::MakeRect("Keeper", subtitle.Owner(), PortraitSize);
  At(keeper, {0, 0}, {kit::Margin + 6, BoxBottom + BoxHeight - PortraitSunk});
  engine::UiImage& portrait =
      engine::MakeImage("ImageActor", keeper.Owner(), PortraitSize, glm::vec4(1, 1, 1, 0));
  At(portrait.Rect(), {0, 0}, {0, 0});
  portrait.raycastTarget = false;
  portrait.preserveAspect = true;
  AddBreath(portrait.Owner());
  theater.actor = &portrait;

  engine::UiImage& box = kit::Panel(subtitle.Owner(), "ImageBox", {0, BoxHeight}, col::Paper, kit::Radius);
  box.Rect().SetAnchors({0, 0}, {1, 0});
  box.Rect().SetPivot({0.5f, 0});
  box.Rect().SetSizeDelta({-2 * kit::Margin, BoxHeight});
  box.Rect().SetAnchoredPosition({0, BoxBottom});
  box.raycastTarget = false;

  engine::UiImage& tag =
      engine::MakeRounded("ImageName", box.Owner(), NameTagSize, col::Coral, NameTagSize.y / 2);
  tag.raycastTarget = false;
  At(tag.Rect(), {0, 1}, {PortraitSize.x + 10, NameTagSize.y / 2});
  TextLocalization& name =
      kit::LocalText(tag.Owner(), "TextName", NameTagSize - glm::vec2(36, 8), "Theater_Name", 40, col::White);
  name.Rect().Stretch();
  name.Rect().SetSizeDelta({-36, -8});
  auto& placement = root.Add<KeeperPlacement>();
  placement.keeper = &keeper;
  placement.nameTag = &tag.Rect();

  engine::Text& text = kit::Label(box.Owner(), "TextDialog", {0, 0}, TextSize, col::Ink, kit::Align::Left);
  text.Rect().SetAnchors({0, 0}, {1, 1});
  text.Rect().SetPivot({0.5f, 0.5f});
  // Room above for the name tag, at the right end for the arrow.
  text.Rect().SetOffsetMin({52, 40});
  text.Rect().SetOffsetMax({-96, -58});
  text.alignment = engine::TextAlign::UpperLeft;
  text.shrinkToFit = true;
  text.minSize = kit::TextSmall;
  text.lineSpacing = 1.08f;
  theater.dialog = &text;

  RectTransform& arrow = engine::MakeRect("ObjectArrow", box.Owner(), {64, 64});
  At(arrow, {1, 0}, {-34, 34});
  engine::UiImage& arrowIcon = kit::Icon(arrow.Owner(), "ImageArrow", {64, 64}, "Icon_TapNext");
  arrowIcon.raycastTarget = false;
  AddBob(arrowIcon.Owner());
  arrow.Owner().SetActive(false);
  theater.ObjectArrow = &arrow.Owner();
}

}  // namespace

void RegisterTutorialTemplates(engine::AssetStore& store) {
  store.RegisterPrefab("Prefab/Tutorial/Theater.prefab", BuildTheater);
}

}  // namespace dogpark::content
