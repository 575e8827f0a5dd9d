/*
 * Builds ready-made widgets as small trees of scene objects. The larger builders are assembled
 * from MakeRect, MakeImage and MakeRounded, which create a child object and size it; Stretched
 * then re-anchors the parts that have to follow their parent's size. Rounded and soft shapes share
 * the sprites of the runtime's ShapeSprites service, so a current runtime is needed before those
 * builders run. The builders set everything up once, except for switches, where SwitchLook goes on
 * copying the toggle's state into the track and knob.
 */
#include "engine/ui/widget_builders.h"

#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {

namespace {
// The kit's sprites are made once at this radius and scaled by borderScale.
constexpr int kKitRadius = 32;

ShapeSprites& Kit() { return Runtime::Current().Service<ShapeSprites>(); }

// Ties the rectangle to all four edges of its parent, replacing whatever size its builder gave it.
// Positive min values move the left and bottom edges inwards, negative max values the right and
// top ones: {3, 3} and {-3, -3} leave a margin of 3 all round. The anchors go first because the
// offsets are measured from them.
RectTransform& Stretched(SceneObject& o, glm::vec2 min = glm::vec2(0), glm::vec2 max = glm::vec2(0)) {
  RectTransform& r = EnsureRect(o);
  r.SetAnchors({0, 0}, {1, 1});
  r.SetOffsetMin(min);
  r.SetOffsetMax(max);
  return r;
}
}  // namespace

// The clamp makes bright channels saturate: 0.8 at a factor of 1.5 gives 1, not 1.2, so a strong
// lightening can shift the hue.
glm::vec4 Shade(glm::vec4 c, float f) { return {glm::clamp(glm::vec3(c) * f, 0.0f, 1.0f), c.a}; }

SceneObject& MakeCanvas(const std::string& name, glm::vec2 referenceResolution, float match, int sortOrder) {
  SceneObject& o = SceneObject::Create(name);
  EnsureRect(o);
  auto& canvas = o.Add<Canvas>();
  canvas.sortOrder = sortOrder;
  auto& scaler = o.Add<CanvasScaler>();
  scaler.referenceResolution = referenceResolution;
  scaler.matchWidthOrHeight = match;
  o.Add<GraphicRaycaster>();
  return o;
}

RectTransform& MakeRect(const std::string& name, SceneObject& parent, glm::vec2 size) {
  SceneObject& o = SceneObject::Create(name, &parent);
  // The anchors are not set here and stay at the component's defaults; callers that need others
  // set them afterwards.
  RectTransform& r = o.Add<RectTransform>();
  r.SetSizeDelta(size);
  r.SetAnchoredPosition(glm::vec2(0));
  return r;
}

UiImage& MakeImage(const std::string& name, SceneObject& parent, glm::vec2 size, glm::vec4 color) {
  RectTransform& r = MakeRect(name, parent, size);
  UiImage& image = r.Owner().Add<UiImage>();
  image.color = color;
  return image;
}

UiImage& MakeRounded(const std::string& name, SceneObject& parent, glm::vec2 size, glm::vec4 color,
                     float radius) {
  UiImage& image = MakeImage(name, parent, size, color);
  image.sprite = Kit().RoundedRect(kKitRadius);
  image.type = UiImage::Type::Sliced;
  // One sprite serves every radius: the scale is 1 at a radius of 33, and a radius of 28 gives 28
  // / 33, about 0.85.
  image.borderScale = radius / float(kKitRadius + 1);
  return image;
}

UiImage& MakeShadow(const std::string& name, SceneObject& parent, glm::vec2 size, float radius, float blur,
                    glm::vec2 offset, float alpha) {
  // The blur needs room on both sides, so the image outgrows the rectangle it shades: 100 x 40
  // with a blur of 6 becomes 112 x 52.
  UiImage& image = MakeImage(name, parent, size + glm::vec2(2 * blur), {0.1f, 0.08f, 0.16f, alpha});
  image.sprite = Kit().Shadow(kKitRadius, kKitRadius);
  image.type = UiImage::Type::Sliced;
  // The sprite's border is its corner plus its blur; both scale together.
  image.borderScale = (radius + blur) / float(2 * kKitRadius + 1);
  image.raycastTarget = false;
  image.Rect().SetAnchoredPosition(offset);
  return image;
}

Text& MakeLabel(const std::string& name, SceneObject& parent, glm::vec2 size, const std::string& text,
                std::shared_ptr<Font> font, float fontSize, glm::vec4 color) {
  RectTransform& r = MakeRect(name, parent, size);
  Text& t = r.Owner().Add<Text>();
  t.text = text;
  t.font = std::move(font);
  t.fontSize = fontSize;
  t.color = color;
  // Labels take no hits, so a press on the text reaches the graphic behind it.
  t.raycastTarget = false;
  return t;
}

ChunkyButton MakeChunkyButton(const std::string& name, SceneObject& parent, glm::vec2 size, glm::vec4 color,
                              float radius, float lip) {
  ChunkyButton b;
  // The lip is the root and keeps the full size; the face is its child, so moving the face leaves
  // the lip in place.
  b.lip = &MakeRounded(name, parent, size, Shade(color, 0.72f), radius);
  b.root = &b.lip->Owner();
  b.face = &MakeRounded("Face", *b.root, size, color, radius);
  // Raises the face's bottom edge by the lip's height while its top stays flush with the root,
  // which leaves the darker strip showing below.
  Stretched(b.face->Owner(), {0, lip}, {0, 0});
  // Hits are left to the lip, whose area does not move when the face sinks.
  b.face->raycastTarget = false;
  // A soft highlight along the top gives the face its toy-like bulge.
  UiImage& gloss = MakeImage("Gloss", b.face->Owner(), size, {1, 1, 1, 0.3f});
  gloss.sprite = Kit().Shadow(kKitRadius, kKitRadius);
  gloss.type = UiImage::Type::Sliced;
  gloss.borderScale = radius / float(2 * kKitRadius + 1);
  gloss.raycastTarget = false;
  // Keeps the gloss on the upper part of the face. With a height of 100, a lip of 10 and a radius
  // of 28, the face is 90 high and the gloss runs from 42 above its bottom to 2 below its top,
  // inset 8.4 at each side.
  Stretched(gloss.Owner(), {radius * 0.3f, size.y * 0.42f}, {-radius * 0.3f, -lip * 0.2f});
  b.button = &b.root->Add<Button>();
  b.button->targetGraphic = b.face;
  // The face sinks by less than the lip's height, so a strip stays visible while pressed: a lip of
  // 10 moves it 8 and leaves 2.
  b.button->pressOffset = {0, -lip * 0.8f};
  return b;
}

SwitchLook::SwitchLook() { WantUpdate(); }

// Reads the toggle afresh on each call and keeps no state of its own. Without a toggle nothing
// changes; a missing track image or knob only skips its own part. The knob is found by the name
// "Knob", which has to match the one MakeSwitch gives it.
void SwitchLook::Update() {
  Toggle* toggle = Owner().Get<Toggle>();
  if (!toggle) return;
  if (auto* track = Owner().Get<UiImage>()) track->color = toggle->IsOn() ? onColor : offColor;
  if (SceneObject* knob = Owner().Find("Knob")) {
    RectTransform& r = EnsureRect(*knob);
    float x = toggle->IsOn() ? 1.0f : 0.0f;
    r.SetAnchors({x, 0.5f}, {x, 0.5f});
    // Measured from the edge the knob is anchored to. A switch 60 high has a knob of 48, so its
    // centre sits 24 + 6 = 30 from that edge, leaving the same gap of 6 at the side as above and
    // below.
    float inset = r.SizeDelta().x * 0.5f + 6;
    r.SetAnchoredPosition({toggle->IsOn() ? -inset : inset, 0});
  }
}

Toggle& MakeSwitch(const std::string& name, SceneObject& parent, glm::vec2 size, glm::vec4 onColor,
                   glm::vec4 offColor) {
  UiImage& track = MakeRounded(name, parent, size, offColor, size.y * 0.5f);
  SceneObject& root = track.Owner();
  float d = size.y - 12;
  RectTransform& knob = MakeRect("Knob", root, glm::vec2(d));
  // Made before the face so that it comes earlier among the knob's children and is drawn beneath
  // it.
  MakeShadow("Shadow", knob.Owner(), glm::vec2(d), d * 0.5f, 6, {0, -3}, 0.22f);
  MakeRounded("Face", knob.Owner(), glm::vec2(d), {1, 1, 1, 1}, d * 0.5f).raycastTarget = false;
  auto& toggle = root.Add<Toggle>();
  toggle.targetGraphic = &track;
  auto& look = root.Add<SwitchLook>();
  look.onColor = onColor;
  look.offColor = offColor;
  // Puts the knob and track in place at once instead of waiting for the first update. It has to
  // follow the adding of the toggle and the setting of both colours, which it reads.
  look.Update();
  return toggle;
}

Slider& MakeSlider(const std::string& name, SceneObject& parent, glm::vec2 size, glm::vec4 fillColor,
                   glm::vec4 backColor, glm::vec4 handleColor) {
  float h = size.y;
  RectTransform& root = MakeRect(name, parent, size);
  UiImage& back = MakeRounded("Background", root.Owner(), size, backColor, h * 0.3f);
  // The visible track takes the middle half of the control's height: 20 of 40, with 10 free above
  // and below.
  Stretched(back.Owner(), {0, h * 0.25f}, {0, -h * 0.25f});
  // The fill's area matches the handle's travel; the fill reaches back to the track's start,
  // so its end is always under the handle's centre.
  RectTransform& fillArea = MakeRect("FillArea", root.Owner(), size);
  Stretched(fillArea.Owner(), {h * 0.5f, h * 0.25f}, {-h * 0.5f, -h * 0.25f});
  UiImage& fill = MakeRounded("Fill", fillArea.Owner(), size, fillColor, h * 0.25f);
  Stretched(fill.Owner(), {-h * 0.5f, 0}, {0, 0});
  fill.raycastTarget = false;
  RectTransform& handleArea = MakeRect("HandleArea", root.Owner(), size);
  // Half a handle is kept free at each end so that the handle never overhangs the track. For a
  // control of 300 x 40 both areas run from 20 to 280, and the fill's offset of -20 brings its
  // left edge back to 0.
  Stretched(handleArea.Owner(), {h * 0.5f, 0}, {-h * 0.5f, 0});
  UiImage& handle = MakeRounded("Handle", handleArea.Owner(), {h, h}, handleColor, h * 0.5f);
  UiImage& rim = MakeRounded("Rim", handle.Owner(), {h * 0.55f, h * 0.55f}, fillColor, h * 0.275f);
  rim.raycastTarget = false;
  handle.Rect().SetAnchors({0, 0}, {0, 1});
  // With the anchors spanning the area's height, the size delta is added to that span. The y of 0
  // makes the handle exactly as high as the area; the earlier value of h would double it.
  handle.Rect().SetSizeDelta({h, 0});
  auto& slider = root.Owner().Add<Slider>();
  slider.fillRect = &fill.Rect();
  slider.handleRect = &handle.Rect();
  slider.targetGraphic = &handle;
  // Comes after the rectangles are assigned, so that the starting value can be applied to them,
  // and raises no change notification.
  slider.SetValueWithoutNotify(0);
  // The hit area is the whole control, not only the thin track.
  UiImage& hit = root.Owner().Add<UiImage>();
  hit.color = glm::vec4(0);
  return slider;
}

// The result is the fill, not the bar's root; to move or resize the whole bar, go to the parent of
// the fill's object.
UiImage& MakeBar(const std::string& name, SceneObject& parent, glm::vec2 size, glm::vec4 fillColor,
                 glm::vec4 backColor) {
  UiImage& back = MakeRounded(name, parent, size, backColor, size.y * 0.5f);
  back.raycastTarget = false;
  // The radius shrinks by the same 3 as the margin, which keeps both outlines parallel: a bar 24
  // high has a radius of 12 outside and 9 inside.
  UiImage& fill = MakeRounded("Fill", back.Owner(), size, fillColor, size.y * 0.5f - 3);
  Stretched(fill.Owner(), {3, 3}, {-3, -3});
  // Replaces the Sliced type that MakeRounded has set.
  fill.type = UiImage::Type::Filled;
  fill.fillMethod = UiImage::FillMethod::Horizontal;
  fill.raycastTarget = false;
  return fill;
}

ScrollRect& MakeScrollList(const std::string& name, SceneObject& parent, glm::vec2 size, float spacing,
                           float padding) {
  RectTransform& root = MakeRect(name, parent, size);
  root.Owner().Add<RectMask2D>();
  UiImage& hit = root.Owner().Add<UiImage>();  // takes drags between rows
  hit.color = glm::vec4(0);
  RectTransform& content = MakeRect("Content", root.Owner(), size);
  // Anchors and pivot both lie on the top edge, so the content grows downwards as rows are added
  // and the first row stays put. The width follows the list, hence the size delta of 0 in x.
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  content.SetSizeDelta({0, size.y});
  content.SetAnchoredPosition(glm::vec2(0));
  auto& group = content.Owner().Add<VerticalLayoutGroup>();
  group.spacing = spacing;
  group.padding = {padding, padding, padding, padding};
  // Rows keep the heights they were made with; the group only stacks them, and the fitter below
  // takes the content's height from the result.
  group.childControlHeight = false;
  group.childForceExpandHeight = false;
  auto& fitter = content.Owner().Add<ContentSizeFitter>();
  fitter.verticalFit = ContentSizeFitter::Fit::PreferredSize;
  auto& scroll = root.Owner().Add<ScrollRect>();
  scroll.content = &content;
  scroll.horizontal = false;
  return scroll;
}

}  // namespace engine
