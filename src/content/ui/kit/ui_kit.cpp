/*
 * Builds the shared interface pieces as scene objects: text, icons, surfaces, popup sheets,
 * buttons, switch rows, tabs and small animations. The larger builders are composed from the
 * smaller ones, and they return references or structs of pointers into the scene for the caller to
 * wire up. Icons need their atlas loaded beforehand, while a plain label can be made early and
 * receive its font later. Within a parent, creation order matters, because later children draw
 * over earlier ones.
 */
#include "content/ui/kit/ui_kit.h"

#include <cmath>

#include "data/localization/text_localization.h"
#include "data/tables/localization_table.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/animation_clip.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/text.h"
#include "foundation/assets/atlas_station.h"
#include "foundation/assets/resource_station.h"

namespace dogpark::content::kit {
namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::Text;
using engine::UiImage;

engine::TextAlign ToTextAlign(Align align) {
  switch (align) {
    case Align::Left:
      return engine::TextAlign::MiddleLeft;
    case Align::Right:
      return engine::TextAlign::MiddleRight;
    case Align::Center:
      break;
  }
  return engine::TextAlign::MiddleCenter;
}

RectTransform& Rect(SceneObject& o) { return *o.Get<RectTransform>(); }

// Makes the object follow its parent's size, keeping the inset free on each side. A negative inset
// grows it past the parent, which the shadow and the veil use.
RectTransform& StretchIn(SceneObject& o, glm::vec2 inset = glm::vec2(0)) {
  RectTransform& r = engine::EnsureRect(o);
  r.SetAnchors({0, 0}, {1, 1});
  r.SetOffsetMin(inset);
  r.SetOffsetMax(-inset);
  return r;
}

// A small white texture at the veil's opacity: the backdrop's own colour stays opaque, so
// the popup base knows to fade it.
std::shared_ptr<const engine::Sprite> VeilSprite() {
  struct Cache {
    std::shared_ptr<engine::Sprite> sprite;
  };
  // The cache is a service of the current runtime, so the sheets of one runtime share a single
  // texture.
  Cache& cache = engine::Runtime::Current().Service<Cache>();
  if (!cache.sprite) {
    engine::Image image;
    image.width = image.height = 4;
    image.rgba.assign(4 * 4 * 4, 255);
    // Turns the opacity into a byte, so 0.6 would become 153. Veil.a has to stay within 0 to 1, or
    // the value would not fit.
    const uint8_t alpha = uint8_t(std::lround(col::Veil.a * 255.0f));
    // Starts at the fourth byte and steps by four, so only alpha changes and the colour stays
    // white.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = alpha;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "Veil";
    sprite->texture = engine::TextureFromImage(image, "Veil");
    sprite->size = {4, 4};
    cache.sprite = sprite;
  }
  return cache.sprite;
}

// Loops from 1 up to peak and back, twice a second and a bit.
std::shared_ptr<engine::AnimationClip> PulseClip(float peak, float seconds) {
  auto clip = std::make_shared<engine::AnimationClip>("On", seconds, true);
  auto pulse = engine::AnimationCurve::Smooth({{0, 1}, {seconds * 0.5f, peak}, {seconds, 1}}, true);
  clip->Curve("", engine::AnimProperty::LocalScaleX, pulse)
      .Curve("", engine::AnimProperty::LocalScaleY, pulse);
  return clip;
}

// Holds one fixed scale: 1 keeps a resting object at its normal size, 0 hides it without
// deactivating it.
std::shared_ptr<engine::AnimationClip> StillClip(const std::string& name, float scale) {
  auto clip = std::make_shared<engine::AnimationClip>(name, 0.1f, false);
  clip->Curve("", engine::AnimProperty::LocalScaleX, engine::AnimationCurve::Constant(scale))
      .Curve("", engine::AnimProperty::LocalScaleY, engine::AnimationCurve::Constant(scale));
  return clip;
}

// The engine's chunky button with the kit's crisper shine: a soft light band across the top
// of the face instead of a blur.
engine::ChunkyButton Chunky(const std::string& name, SceneObject& parent, glm::vec2 size, glm::vec4 color,
                            float radius, float lip) {
  engine::ChunkyButton b = engine::MakeChunkyButton(name, parent, size, color, radius, lip);
  // The shine is looked up by name among the finished button's parts; without it the button keeps
  // the engine's look.
  if (SceneObject* gloss = b.face->Owner().Find("Gloss")) {
    UiImage& shine = *gloss->Get<UiImage>();
    shine.sprite = engine::Runtime::Current().Service<engine::ShapeSprites>().RoundedRect(32);
    shine.borderScale = (radius * 0.8f) / 33.0f;
    shine.color = {1, 1, 1, 0.18f};
    RectTransform& r = Rect(*gloss);
    r.SetAnchors({0, 0.5f}, {1, 1});
    // Keeps the band off the rounded corners and the top edge: radius 40 and lip 12 give 14 at
    // each side and 4.2 at the top.
    r.SetOffsetMin({radius * 0.35f, 0});
    r.SetOffsetMax({-radius * 0.35f, -lip * 0.35f});
  }
  return b;
}

}  // namespace

// ---- fonts and text ----

void InterfaceFont::Start() {
  Text* text = Owner().Get<Text>();
  // A font that was set before Start wins, and then nothing is loaded.
  if (!text || text->font) return;
  engine::Ref<Text> label(text);
  engine::Task<std::shared_ptr<engine::Font>> fetch = ResourceStation::LoadAsset<engine::Font>(
      eBundle::Font, LocalizationTable::DefaultFont(), sFileExtension::Font);
  fetch.Then([fetch, label] {
    if (fetch.IsFaulted()) return fetch.MarkObserved();
    // The label may have been destroyed or given another font while this one loaded, so both are
    // checked again.
    if (label && !label->font) label->font = fetch.Result();
  });
}

// Asks for the default font without waiting. It returns null when the font is still loading or has
// failed, so callers must cope with null.
std::shared_ptr<engine::Font> LabelFont() {
  engine::Task<std::shared_ptr<engine::Font>> fetch = ResourceStation::LoadAsset<engine::Font>(
      eBundle::Font, LocalizationTable::DefaultFont(), sFileExtension::Font);
  if (fetch.IsDone() && !fetch.IsFaulted()) return fetch.Result();
  fetch.MarkObserved();
  return nullptr;
}

// Makes an empty label for text written by code. It has no font at first; InterfaceFont supplies
// the default one once it is loaded.
Text& Label(SceneObject& parent, const std::string& name, glm::vec2 size, float fontSize, glm::vec4 color,
            Align align) {
  Text& text = engine::MakeLabel(name, parent, size, "", nullptr, fontSize, color);
  text.alignment = ToTextAlign(align);
  text.wrap = true;
  text.shrinkToFit = true;
  // The floor for shrinking must not lie above the starting size, so a label smaller than
  // TextSmall uses its own size.
  text.minSize = std::min(TextSmall, fontSize);
  text.Owner().Add<InterfaceFont>();
  return text;
}

// Makes a label whose words come from a localization key. Size, wrapping and shrinking match
// Label, but no InterfaceFont is added here.
TextLocalization& LocalText(SceneObject& parent, const std::string& name, glm::vec2 size,
                            const std::string& key, float fontSize, glm::vec4 color, Align align) {
  RectTransform& r = engine::MakeRect(name, parent, size);
  TextLocalization& text = r.Owner().Add<TextLocalization>();
  text.LocalizationID = key;
  text.fontSize = fontSize;
  text.color = color;
  text.alignment = ToTextAlign(align);
  text.wrap = true;
  text.shrinkToFit = true;
  text.minSize = std::min(TextSmall, fontSize);
  text.raycastTarget = false;
  return text;
}

// ---- pictures ----

bool SetSprite(UiImage& image, const std::string& spriteName, eBundle atlas) {
  // Works at once or not at all: if the sprite is pending, failed or missing, the image keeps its
  // old sprite and colour and the result is false. Before the preload, use SetSpriteLate instead.
  engine::Task<std::shared_ptr<engine::Sprite>> fetch = AtlasStation::GetSprite(atlas, spriteName);
  if (!fetch.IsDone() || fetch.IsFaulted()) {
    fetch.MarkObserved();
    engine::Log::Error("Sprite {0} not ready in {1}", spriteName, BundleName(atlas));
    return false;
  }
  std::shared_ptr<engine::Sprite> sprite = fetch.Result();
  if (!sprite) {
    engine::Log::Error("Sprite {0} missing in {1}", spriteName, BundleName(atlas));
    return false;
  }
  image.sprite = sprite;
  image.color = col::White;
  return true;
}

UiImage& Icon(SceneObject& parent, const std::string& name, glm::vec2 size, const std::string& spriteName,
              eBundle atlas) {
  // Starts transparent so that a failed or late sprite leaves an empty spot and not a plain
  // square; SetSprite turns it white on success.
  UiImage& image = engine::MakeImage(name, parent, size, glm::vec4(0));
  image.preserveAspect = true;
  image.raycastTarget = false;
  if (!spriteName.empty()) SetSprite(image, spriteName, atlas);
  return image;
}

const char* CurrencySprite(Currency currency) { return currency == Currency::Gem ? "Icon_Gem" : "Icon_Coin"; }

// ---- panels ----

namespace {

// A surface with a soft shadow: children draw over their parent, so the root's own image
// only takes the hits, and the shadow and the face are its first two children.
UiImage& Surface(SceneObject& parent, const std::string& name, glm::vec2 size, glm::vec4 color, float radius,
                 float blur, float drop, float shadowAlpha) {
  UiImage& root = engine::MakeImage(name, parent, size, glm::vec4(0));
  UiImage& shadow = engine::MakeShadow("Shadow", root.Owner(), size, radius, blur, {0, -drop}, shadowAlpha);
  // Stretching resets the shadow's offsets, so the drop has to be applied again afterwards. For a
  // Panel, with blur 36 and drop 18, the shadow reaches 36 past the sides, 18 past the top and 54
  // past the bottom.
  StretchIn(shadow.Owner(), {-blur, -blur});
  Rect(shadow.Owner()).SetAnchoredPosition({0, -drop});
  UiImage& face = engine::MakeRounded("Face", root.Owner(), size, color, radius);
  face.raycastTarget = false;
  StretchIn(face.Owner());
  return root;
}

}  // namespace

UiImage& Panel(SceneObject& parent, const std::string& name, glm::vec2 size, glm::vec4 color, float radius) {
  return Surface(parent, name, size, color, radius, 36, 18, 0.3f);
}

UiImage& Card(SceneObject& parent, const std::string& name, glm::vec2 size, glm::vec4 color) {
  return Surface(parent, name, size, color, CardRadius, 14, 6, 0.16f);
}

UiImage& Well(SceneObject& parent, const std::string& name, glm::vec2 size, glm::vec4 color, float radius) {
  UiImage& well = engine::MakeRounded(name, parent, size, color, radius);
  well.raycastTarget = false;
  return well;
}

RectTransform& Fill(SceneObject& root) { return StretchIn(root); }

// Places a rect by the matching point of its own edge while keeping its pivot central, so scaling
// still works from the middle. It reads the size delta, so set the size first.
RectTransform& At(RectTransform& r, glm::vec2 anchor, glm::vec2 at) {
  r.SetAnchors(anchor, anchor);
  r.SetPivot({0.5f, 0.5f});
  // With anchor {1, 1}, size 100 by 60 and at {-20, -10}, the centre lands at {-70, -40}. The
  // rect's top right corner is then 20 left of and 10 below the parent's.
  r.SetAnchoredPosition(at + (glm::vec2(0.5f) - anchor) * r.SizeDelta());
  return r;
}

// Hangs the rect from the middle of its parent's top edge. A negative y moves it down: -40 leaves
// a gap of 40.
RectTransform& Top(RectTransform& r, float y) {
  r.SetAnchors({0.5f, 1}, {0.5f, 1});
  r.SetPivot({0.5f, 1});
  r.SetAnchoredPosition({0, y});
  return r;
}

// Builds a popup's common frame in drawing order: veil, panel, band with title and close button,
// then the body for the popup's own content. The caller connects the close button through the
// returned Sheet.
Sheet MakeSheet(SceneObject& root, const std::string& titleKey, glm::vec2 panelSize, glm::vec4 accent) {
  Sheet sheet;
  sheet.Root = &root;
  Fill(root);

  // The veil takes every tap that misses the panel, so nothing reaches the park.
  UiImage& veil = engine::MakeImage("RawImageBG", root, {0, 0}, col::Veil);
  // The opacity is already in the sprite's pixels; keeping it here as well would apply it twice.
  veil.color.a = 1;
  // Reaches 4 units past each edge of the root.
  StretchIn(veil.Owner(), {-4, -4});
  veil.sprite = VeilSprite();
  veil.raycastTarget = true;
  sheet.Backdrop = &veil;

  UiImage& panel = Panel(root, "Panel", panelSize);
  sheet.Panel = &Rect(panel.Owner());
  // The top bar stays over the popups: a tall panel hangs lower (through its pivot, since
  // the slides bring it to rest at anchored zero) so that its band stays below the bar.
  const float highestTop = ReferenceHeight * 0.5f - TopBarReserve;
  // If highestTop were 800, a panel 1800 high would get a pivot of about 0.556: its top then rests
  // 800 above the centre and its bottom 1000 below. Shorter panels stay centred.
  if (panelSize.y * 0.5f > highestTop) sheet.Panel->SetPivot({0.5f, 1 - highestTop / panelSize.y});

  UiImage& band = engine::MakeRounded("Band", panel.Owner(), {panelSize.x, BandHeight}, accent, Radius);
  band.raycastTarget = false;
  RectTransform& bandRect = Rect(band.Owner());
  bandRect.SetAnchors({0, 1}, {1, 1});
  bandRect.SetPivot({0.5f, 1});
  // The width comes from the anchors, so a size delta of 0 means exactly the panel's width.
  bandRect.SetSizeDelta({0, BandHeight});
  bandRect.SetAnchoredPosition({0, 0});
  // Squares off the band's lower corners where it meets the paper.
  UiImage& seam = engine::MakeImage("Seam", band.Owner(), {0, Radius}, accent);
  seam.raycastTarget = false;
  RectTransform& seamRect = Rect(seam.Owner());
  seamRect.SetAnchors({0, 0}, {1, 0});
  seamRect.SetPivot({0.5f, 0});
  seamRect.SetSizeDelta({0, Radius});
  seamRect.SetAnchoredPosition({0, 0});
  sheet.Band = &bandRect;

  // The room for the close button is taken off both sides, which keeps the title centred on the
  // band.
  TextLocalization& title =
      LocalText(band.Owner(), "TextTitle", {panelSize.x - 2 * (TapMin + Margin), BandHeight - 24}, titleKey,
                TextTitle, col::White);
  sheet.Title = &title;

  engine::Button& close = CloseButton(band.Owner());
  RectTransform& closeRect = Rect(close.Owner());
  closeRect.SetAnchors({1, 0.5f}, {1, 0.5f});
  closeRect.SetAnchoredPosition({-Margin - 60, 6});
  sheet.CloseButton = &close;

  RectTransform& body = engine::MakeRect("Body", panel.Owner(), {0, 0});
  body.SetAnchors({0, 0}, {1, 1});
  body.SetOffsetMin({Margin, Margin});
  body.SetOffsetMax({-Margin, -BandHeight - Margin});
  sheet.Body = &body;
  return sheet;
}

// Swaps the localized title for a plain label that code can write, such as a name. The old title
// is only deactivated, so sheet.Title stays usable. Each call adds another label, so call it once
// per sheet.
engine::Text& WrittenTitle(const Sheet& sheet) {
  sheet.Title->Owner().SetActive(false);
  const float width = sheet.Panel->SizeDelta().x;
  return Label(sheet.Band->Owner(), "TextName", {width - 2 * (TapMin + Margin), BandHeight - 30}, TextTitle,
               col::White);
}

// ---- buttons ----

engine::ChunkyButton TextButton(SceneObject& parent, const std::string& name, glm::vec2 size,
                                const std::string& key, glm::vec4 color) {
  engine::ChunkyButton b = Chunky(name, parent, size, color, CardRadius, 12);
  TextLocalization& label =
      LocalText(b.face->Owner(), "TextLabel", size - glm::vec2(40, 30), key, TextBody, col::White);
  // Replaces the size given above: the label now follows the button's face, 20 in from the sides
  // and 8 from top and bottom.
  StretchIn(label.Owner(), {20, 8});
  return b;
}

// Makes a button showing a currency icon and a price, with an optional caption above them. The
// price text is left empty for the caller, and p.caption is set only when a caption key is given.
PriceButton MakePriceButton(SceneObject& parent, const std::string& name, glm::vec2 size, Currency currency,
                            glm::vec4 color, const std::string& captionKey) {
  PriceButton p;
  engine::ChunkyButton b = Chunky(name, parent, size, color, CardRadius, 12);
  p.button = b.button;
  p.root = b.root;
  SceneObject& face = b.face->Owner();
  const bool captioned = !captionKey.empty();
  const float rowY = captioned ? -size.y * 0.16f : 0;
  // At 150 high, a captioned button gets a 63-unit icon, moved down by 24 to make room; without a
  // caption, 84 is capped at 64.
  const float iconSize = std::min(size.y * (captioned ? 0.42f : 0.56f), 64.0f);

  // The icon sits left of the price; both centre together as one group.
  RectTransform& row = engine::MakeRect("Price", face, {size.x - 24, iconSize});
  row.SetAnchoredPosition({0, rowY});
  auto& group = row.Owner().Add<engine::HorizontalLayoutGroup>();
  group.spacing = 10;
  group.childAlignment = engine::Alignment::MiddleCenter;
  // The group only positions its children. Letting it control or expand them would override the
  // sizes chosen here.
  group.childControlWidth = false;
  group.childControlHeight = false;
  group.childForceExpandWidth = false;
  group.childForceExpandHeight = false;
  p.icon = &Icon(row.Owner(), "ImageCurrency", {iconSize, iconSize}, CurrencySprite(currency));
  Text& price = Label(row.Owner(), "TextPrice", {size.x - 44 - iconSize, iconSize + 8}, TextBody, col::White);
  price.shrinkToFit = true;
  p.price = &price;

  if (captioned) {
    TextLocalization& caption =
        LocalText(face, "TextCaption", {size.x - 24, size.y * 0.38f}, captionKey, TextSmall, col::White);
    Rect(caption.Owner()).SetAnchoredPosition({0, size.y * 0.2f});
    p.caption = &caption;
  }
  return p;
}

// A radius of half the diameter makes the button round. It calls the engine's builder directly, so
// it keeps the engine's gloss and not the band that Chunky sets.
IconButton MakeIconButton(SceneObject& parent, const std::string& name, float diameter,
                          const std::string& spriteName, glm::vec4 color) {
  IconButton ib;
  engine::ChunkyButton b =
      engine::MakeChunkyButton(name, parent, {diameter, diameter}, color, diameter * 0.5f, 10);
  ib.button = b.button;
  ib.root = b.root;
  ib.icon = &Icon(b.face->Owner(), "ImageIcon", {diameter * 0.66f, diameter * 0.66f}, spriteName);
  return ib;
}

engine::Button& CloseButton(SceneObject& parent, const std::string& name, float diameter) {
  engine::ChunkyButton b =
      engine::MakeChunkyButton(name, parent, {diameter, diameter}, col::Coral, diameter * 0.5f, 9);
  Icon(b.face->Owner(), "ImageIcon", {diameter * 0.5f, diameter * 0.5f}, "Icon_Close");
  return *b.button;
}

// Adds one settings row below the rows already in the parent and returns the switch image, to
// which no sprite is assigned here.
UiImage& SwitchRow(SceneObject& parent, const std::string& switchName, const std::string& iconSprite,
                   const std::string& labelKey) {
  constexpr float RowHeight = 170, Gap = 28;
  int index = 0;
  // Must run before the new card is created, or the card would count itself. Children with other
  // names are ignored, but hidden rows still take a place.
  for (size_t i = 0; i < parent.ChildCount(); ++i)
    if (parent.Child(i)->Name().rfind("Row", 0) == 0) ++index;
  RectTransform& area = Rect(parent);
  // Read once while building, so the parent needs its final width by now for the label to fit.
  const float width = area.Width();
  // Drops the name's first five characters, so "ImageSound" gives "RowSound". The clamp keeps a
  // shorter name from throwing and yields just "Row".
  UiImage& card =
      Card(parent, "Row" + switchName.substr(std::min<size_t>(5, switchName.size())), {width, RowHeight});
  RectTransform& cardRect = Rect(card.Owner());
  cardRect.SetAnchors({0, 1}, {1, 1});
  cardRect.SetPivot({0.5f, 1});
  cardRect.SetSizeDelta({0, RowHeight});
  // Rows step down by 198, so the third one sits at -396.
  cardRect.SetAnchoredPosition({0, -float(index) * (RowHeight + Gap)});

  UiImage& badge = engine::MakeRounded("ImageBadge", card.Owner(), {112, 112}, col::PaperDeep, 56);
  badge.raycastTarget = false;
  RectTransform& badgeRect = Rect(badge.Owner());
  badgeRect.SetAnchors({0, 0.5f}, {0, 0.5f});
  badgeRect.SetAnchoredPosition({Margin + 56, 0});
  Icon(badge.Owner(), "ImageIcon", {84, 84}, iconSprite);

  constexpr glm::vec2 SwitchSize{200, 100};
  // What remains after the badge with its gaps on the left and the switch with a margin on either
  // side.
  const float labelWidth = width - (Margin + 112 + 24) - (SwitchSize.x + 2 * Margin);
  TextLocalization& label = LocalText(card.Owner(), "TextLabel", {labelWidth, RowHeight - 30}, labelKey,
                                      TextBody + 4, col::Ink, Align::Left);
  RectTransform& labelRect = Rect(label.Owner());
  labelRect.SetAnchors({0, 0.5f}, {0, 0.5f});
  labelRect.SetPivot({0, 0.5f});
  labelRect.SetAnchoredPosition({Margin + 112 + 24, 0});

  // The switch picture's hit area is the whole right end of the row: a generous target.
  UiImage& toggle = engine::MakeImage(switchName, card.Owner(), SwitchSize, col::White);
  toggle.preserveAspect = true;
  RectTransform& toggleRect = Rect(toggle.Owner());
  toggleRect.SetAnchors({1, 0.5f}, {1, 0.5f});
  toggleRect.SetPivot({1, 0.5f});
  toggleRect.SetAnchoredPosition({-Margin, 0});
  return toggle;
}

// ---- tabs ----

Tabs MakeTabs(SceneObject& parent, float width, const std::vector<std::string>& keys,
              const std::vector<std::string>& iconSprites, glm::vec4 accent) {
  // Builds the strip of tabs and, below it, a clipped area for the pages. The highlight is created
  // before the buttons so that their labels draw over it.
  Tabs tabs;
  constexpr float StripHeight = 132;
  RectTransform& strip = engine::MakeRect("Tabs", parent, {width, StripHeight});
  strip.SetAnchors({0.5f, 1}, {0.5f, 1});
  strip.SetPivot({0.5f, 1});
  strip.SetAnchoredPosition({0, 0});
  Well(strip.Owner(), "ImageStrip", {width, StripHeight}, col::PaperDeep, StripHeight * 0.5f);

  // Avoids a division by zero when there are no keys.
  const size_t n = std::max<size_t>(keys.size(), 1);
  const float tabWidth = (width - 16) / float(n);
  UiImage& highlight = engine::MakeRounded("ImageNowPage", strip.Owner(), {tabWidth - 8, StripHeight - 20},
                                           col::White, (StripHeight - 20) / 2);
  highlight.raycastTarget = false;
  // A strip of the popup's colour under the current tab's label.
  UiImage& mark = engine::MakeRounded("ImageMark", highlight.Owner(), {tabWidth * 0.4f, 10}, accent, 5);
  mark.raycastTarget = false;
  RectTransform& markRect = Rect(mark.Owner());
  markRect.SetAnchors({0.5f, 0}, {0.5f, 0});
  markRect.SetAnchoredPosition({0, 14});
  tabs.highlight = &Rect(highlight.Owner());

  for (size_t i = 0; i < keys.size(); ++i) {
    // Leaves 8 units at both ends of the strip. With width 916 and three keys, each tab is 300
    // wide and the centres are at -300, 0 and 300.
    const float x = -width * 0.5f + 8 + tabWidth * (float(i) + 0.5f);
    RectTransform& button =
        engine::MakeRect("ButtonTab" + std::to_string(i), strip.Owner(), {tabWidth, StripHeight});
    button.SetAnchoredPosition({x, 0});
    UiImage& hit = button.Owner().Add<UiImage>();
    // The image is invisible and exists to give the button a hit area over the whole tab.
    hit.color = glm::vec4(0);
    engine::Button& b = button.Owner().Add<engine::Button>();
    b.targetGraphic = &hit;
    b.pressScale = 0.96f;
    tabs.buttons.push_back(&b);
    // The button's own image marks where the highlight rests: both hang from the strip
    // with the same anchors.
    tabs.images.push_back(&button);
    // The icon list may be shorter than the key list or hold empty names; those tabs show text
    // alone.
    const bool hasIcon = i < iconSprites.size() && !iconSprites[i].empty();
    float textLeft = 0;
    if (hasIcon) {
      UiImage& icon = Icon(button.Owner(), "ImageIcon", {64, 64}, iconSprites[i]);
      Rect(icon.Owner()).SetAnchoredPosition({-tabWidth * 0.5f + 56, 0});
      textLeft = 64;
    }
    TextLocalization& label = LocalText(
        button.Owner(), "TextTab", {tabWidth - 24 - textLeft, StripHeight - 30}, keys[i], TextBody, col::Ink);
    // With an icon the text is 64 narrower and shifted right by 32, so its right edge stays where
    // it would be without one.
    Rect(label.Owner()).SetAnchoredPosition({textLeft * 0.5f, 0});
  }
  RectTransform& pages = engine::MakeRect("PageGroup", parent, {0, 0});
  pages.SetAnchors({0, 0}, {1, 1});
  pages.SetOffsetMin({0, 0});
  pages.SetOffsetMax({0, -StripHeight - Margin * 0.5f});
  // Cuts off whatever lies outside the area, such as a page placed beside the current one.
  pages.Owner().Add<engine::RectMask2D>();
  tabs.pageGroup = &pages;
  return tabs;
}

// ---- lists ----

RectTransform& List(SceneObject& parent, const std::string& name, glm::vec2 size, float spacing) {
  // Returns the content rect and not the scroll view, since that is where rows are to be added.
  engine::ScrollRect& scroll = engine::MakeScrollList(name, parent, size, spacing, 12);
  return *scroll.content;
}

// ---- motion ----

engine::Animator& AddOnOffHighlight(SceneObject& target) {
  // Makes an attention pulse for an object that stays visible: "Off" rests at full size, and "On"
  // swells to 1.12 at 0.45 s and is back at 1 by 0.9 s, then repeats.
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Off", StillClip("Off", 1));
  controller->AddState("On", PulseClip(1.12f, 0.9f));
  engine::Animator& animator = target.Add<engine::Animator>();
  animator.SetController(controller);
  return animator;
}

// Makes a tip that shows itself once and goes away: "Show" runs for 3.2 s and passes on to "Hide",
// so the caller plays "Show" again for the next tip.
engine::Animator& AddTipAnimation(SceneObject& target) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Hide", StillClip("Hide", 0));
  auto show = std::make_shared<engine::AnimationClip>("Show", 3.2f, false);
  // Pops to 1.15 at 0.18 s, settles by 0.3 s, swells gently to 1.06 at 1.2 s, rests from 2.1 to
  // 2.9 s and shrinks away. It ends at 0, the scale "Hide" holds, so the change of state is not
  // seen.
  auto scale = engine::AnimationCurve::Smooth(
      {{0, 0}, {0.18f, 1.15f}, {0.3f, 1}, {1.2f, 1.06f}, {2.1f, 1}, {2.9f, 1}, {3.2f, 0}});
  show->Curve("", engine::AnimProperty::LocalScaleX, scale)
      .Curve("", engine::AnimProperty::LocalScaleY, scale);
  controller->AddState("Show", show).Then("Hide");
  engine::Animator& animator = target.Add<engine::Animator>();
  animator.SetController(controller);
  return animator;
}

}  // namespace dogpark::content::kit
