#pragma once
// The interface kit: every canvas, popup, page and row is built from these pieces, so the
// whole game speaks one visual language. Rounded paper panels with a coloured title band
// and a soft shadow; chunky buttons with a darker lip that sink when pressed and turn grey
// when they cannot be used; a price always beside its coin or gem.
//
// Sizes are canvas units at the 1080 x 1920 reference. Texts from the localisation table
// go on TextLocalization labels (LocalText); texts the code writes (numbers, names) on
// Text labels that take the language's font at their start (Label).
//
//   auto sheet = kit::MakeSheet(root, "Option_Title", {900, 900}, kit::col::Sky);
//   popup.RectTransformPopup = sheet.Panel;
//   popup.ButtonX = sheet.CloseButton;
//   auto buy = kit::MakePriceButton(*sheet.Body, "ButtonBuy", {300, 130}, kit::Currency::Coin);
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/ui/kit/ui_palette.h"
#include "engine/scene/component.h"
#include "engine/ui/widget_builders.h"
#include "foundation/assets/bundle.h"

namespace engine {
class Animator;
class Button;
class Font;
class Graphic;
class RectTransform;
class ScrollRect;
class SceneObject;
struct Sprite;
class Text;
class UiImage;
}  // namespace engine

namespace dogpark {
class TextLocalization;
}

namespace dogpark::content::kit {

// ---- measures at the reference size ----
inline constexpr float Margin = 32;
inline constexpr float TapMin = 120;
inline constexpr float TextSmall = 34;  // the least any text may be
inline constexpr float TextBody = 40;
inline constexpr float TextTitle = 56;
inline constexpr float Radius = 40;  // panels
inline constexpr float CardRadius = 28;
// The shortest canvas (every aspect class is at least this tall), and the room the top bar
// keeps for itself above the popups.
inline constexpr float ReferenceHeight = 1920;
inline constexpr float TopBarReserve = 170;

// Puts the language's interface font on the label of its object at its start, unless the
// label has one already. Every Label carries one.
class InterfaceFont : public engine::Component {
 public:
  void Start() override;
};
// The language's interface font when it is already loaded, else null.
std::shared_ptr<engine::Font> LabelFont();

// ---- text ----
enum class Align { Left, Center, Right };
// A label the code writes; shrinks to fit down to TextSmall.
engine::Text& Label(engine::SceneObject& parent, const std::string& name, glm::vec2 size, float fontSize,
                    glm::vec4 color = col::Ink, Align align = Align::Center);
// A label whose text is the localisation table's text of key.
TextLocalization& LocalText(engine::SceneObject& parent, const std::string& name, glm::vec2 size,
                            const std::string& key, float fontSize, glm::vec4 color = col::Ink,
                            Align align = Align::Center);

// ---- pictures ----
// An icon from a sprite atlas group (the icons' by default), aspect kept. A sprite that the
// atlas lacks is logged and leaves the image empty (and invisible).
engine::UiImage& Icon(engine::SceneObject& parent, const std::string& name, glm::vec2 size,
                      const std::string& spriteName, eBundle atlas = eBundle::IconSpriteAtlas);
// Sets an image's sprite from the atlas group; false when the atlas lacks it.
bool SetSprite(engine::UiImage& image, const std::string& spriteName,
               eBundle atlas = eBundle::IconSpriteAtlas);
enum class Currency { Coin, Gem };
// The sprite names of the two currencies' icons.
const char* CurrencySprite(Currency currency);

// ---- panels ----
// A rounded panel with a soft shadow under it; content goes on the returned image's object.
// The returned image only takes hits: its children "Shadow" and "Face" draw the panel (set
// the colour when making it).
engine::UiImage& Panel(engine::SceneObject& parent, const std::string& name, glm::vec2 size,
                       glm::vec4 color = col::Paper, float radius = Radius);
// A white row card with a faint shadow, for lists; built like a panel.
engine::UiImage& Card(engine::SceneObject& parent, const std::string& name, glm::vec2 size,
                      glm::vec4 color = col::Card);
// A recessed well (a track, a figure's box) in a panel.
engine::UiImage& Well(engine::SceneObject& parent, const std::string& name, glm::vec2 size,
                      glm::vec4 color = col::PaperDeep, float radius = CardRadius);

// A popup's shell. The root stretches over the canvas and carries the veil "RawImageBG"
// (opaque colour over a translucent picture, so the popup base fades it); the panel
// "Panel" is centred, with the title band "Band" and its "TextTitle" on top, the round
// close button "ButtonX" on the band's right end, and "Body" below the band, inset by the
// margin.
struct Sheet {
  engine::SceneObject* Root = nullptr;
  engine::UiImage* Backdrop = nullptr;
  engine::RectTransform* Panel = nullptr;
  engine::RectTransform* Band = nullptr;
  TextLocalization* Title = nullptr;
  engine::Button* CloseButton = nullptr;
  engine::RectTransform* Body = nullptr;
};
inline constexpr float BandHeight = 150;
Sheet MakeSheet(engine::SceneObject& root, const std::string& titleKey, glm::vec2 panelSize,
                glm::vec4 accent = col::Sky);
// For a popup that writes its own title (a facility's or a dog's name): hides the table's
// title and puts the label "TextName" in its place on the band.
engine::Text& WrittenTitle(const Sheet& sheet);
// The root of a template that fills its canvas (popups, pages): a stretched rectangle.
engine::RectTransform& Fill(engine::SceneObject& root);
// Puts the rectangle's edge on the anchor's side at `at`; the pivot stays in the middle.
engine::RectTransform& At(engine::RectTransform& r, glm::vec2 anchor, glm::vec2 at);
// Hangs the rectangle from the top middle of its parent, its top edge at y.
engine::RectTransform& Top(engine::RectTransform& r, float y);

// ---- buttons ----
// A chunky button with a centred label from the table.
engine::ChunkyButton TextButton(engine::SceneObject& parent, const std::string& name, glm::vec2 size,
                                const std::string& key, glm::vec4 color = col::Buy);
// A chunky button with an icon and a price beside it ("TextPrice"), and an optional caption
// above the price ("TextCaption", from the table; none when key is empty).
struct PriceButton {
  engine::Button* button = nullptr;
  engine::SceneObject* root = nullptr;
  engine::Text* price = nullptr;
  engine::UiImage* icon = nullptr;
  TextLocalization* caption = nullptr;
};
PriceButton MakePriceButton(engine::SceneObject& parent, const std::string& name, glm::vec2 size,
                            Currency currency, glm::vec4 color = col::Buy,
                            const std::string& captionKey = "");
// A round chunky button holding an icon, for the head-up canvases.
struct IconButton {
  engine::Button* button = nullptr;
  engine::SceneObject* root = nullptr;
  engine::UiImage* icon = nullptr;
};
IconButton MakeIconButton(engine::SceneObject& parent, const std::string& name, float diameter,
                          const std::string& spriteName, glm::vec4 color = col::Paper);
// The round coral close button.
engine::Button& CloseButton(engine::SceneObject& parent, const std::string& name = "ButtonX",
                            float diameter = 120);

// A card row with an icon, a label from the table and, at its right end, a switch image
// that is tapped directly (its sprite shows the state). Rows stack down the parent from its
// top, one per call.
engine::UiImage& SwitchRow(engine::SceneObject& parent, const std::string& switchName,
                           const std::string& iconSprite, const std::string& labelKey);

// ---- tabs ----
// A strip of tab buttons ("ButtonTab<i>", whose own images are where the highlight rests)
// above a page group ("PageGroup") that masks sliding pages.
struct Tabs {
  std::vector<engine::Button*> buttons;
  std::vector<engine::RectTransform*> images;
  engine::RectTransform* highlight = nullptr;  // "ImageNowPage"
  engine::RectTransform* pageGroup = nullptr;
};
Tabs MakeTabs(engine::SceneObject& parent, float width, const std::vector<std::string>& keys,
              const std::vector<std::string>& iconSprites, glm::vec4 accent = col::Sky);

// ---- lists ----
// A vertical list that scrolls; rows go under the returned rectangle (its "Content").
engine::RectTransform& List(engine::SceneObject& parent, const std::string& name, glm::vec2 size,
                            float spacing = 24);

// ---- motion ----
// An animator on target with the states "On" (a gentle pulse that loops) and "Off" (still
// at rest): the highlights of the head-up buttons.
engine::Animator& AddOnOffHighlight(engine::SceneObject& target);
// An animator on target with the state "Show": pops in, bobs, and goes (the achievement
// tip); and "Hide" (hidden, at rest), which it starts in.
engine::Animator& AddTipAnimation(engine::SceneObject& target);

}  // namespace dogpark::content::kit
