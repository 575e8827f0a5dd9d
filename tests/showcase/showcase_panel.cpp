// The showcase's interface: a paper panel with a title band and one of every widget, in
// cards stacked by a layout group, over the bottom of the park.
#include <cmath>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/core/tween.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui.h"
#include "showcase/showcase_palette.h"
#include "showcase/showcase_parts.h"

namespace showcase::parts {
using namespace engine;

namespace {

glm::vec4 Ui(glm::u8vec4 c) { return ToFloat(c); }
// These reuse the palette's names for float colours. The file has no using for the palette, so a
// bare kInk is the float one here and palette::kInk the byte one.
const glm::vec4 kInk = Ui(palette::kInk), kPaper = Ui(palette::kPaper), kCard = Ui(palette::kCard);
const glm::vec4 kBuy = Ui(palette::kBuy), kGem = Ui(palette::kGem), kCoin = Ui(palette::kCoin);
const glm::vec4 kBlue = Ui(palette::kRoofBlue), kRed = Ui(palette::kRoofRed),
                kYellow = Ui(palette::kRoofYellow);
const glm::vec4 kTrack = Ui(palette::kTrack), kWhite{1, 1, 1, 1};
// Has to stay below kInk: globals in one file are initialised from top to bottom, and this one is
// computed from it.
const glm::vec4 kSoftInk = Shade(kInk, 1.7f);

// Canvas units at the 1080 x 1920 reference.
constexpr glm::vec2 kReference{1080, 1920};
constexpr float kMargin = 32;
constexpr float kPanelHeight = 1030;
constexpr float kBandHeight = 124;
constexpr float kPad = 30;
constexpr float kCardRadius = 30;

// The dog's pace for each toggle of the group, as a multiple of the clip speed.
struct Pace {
  const char* name;
  float speed;
};
// PaceRow turns each entry into a toggle by index, starts with entry 1 and uses the name both for
// the label and for the object, as in ToggleTrot.
constexpr Pace kPaces[3] = {{"Amble", 0.6f}, {"Trot", 1.0f}, {"Dash", 1.7f}};

constexpr float kStartCoins = 12480, kCoinsPerClick = 250;
// Whole coins with thousands apart: 12,480.
std::string CoinText(float coins) {
  // Rounds to the nearest whole coin, as the counter passes through fractions while it counts:
  // 12604.6 gives 12605. The 03 pads what follows the comma, so 12005 reads 12,005 and not 12,5.
  int n = int(coins + 0.5f);
  return n >= 1000 ? fmt::format("{0},{1:03}", n / 1000, n % 1000) : std::to_string(n);
}

// Both anchors sit on one point of the parent, so the size delta is the rectangle's real size and
// "at" is the distance from that point to the pivot.
RectTransform& Place(RectTransform& r, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 at, glm::vec2 size) {
  r.SetAnchors(anchor, anchor);
  r.SetPivot(pivot);
  r.SetSizeDelta(size);
  r.SetAnchoredPosition(at);
  return r;
}

// The anchors span the parent, so min and max are insets from its lower left and upper right
// corners. To shrink the top or right side, max has to be negative: {-20, -14} leaves 20 at the
// right and 14 at the top.
RectTransform& Fill(RectTransform& r, glm::vec2 min = glm::vec2(0), glm::vec2 max = glm::vec2(0)) {
  r.SetAnchors({0, 0}, {1, 1});
  r.SetOffsetMin(min);
  r.SetOffsetMax(max);
  return r;
}

// Left-aligned at the card's left edge, vertically centred.
RectTransform& AtLeft(RectTransform& r, float x, glm::vec2 size) {
  return Place(r, {0, 0.5f}, {0, 0.5f}, {x, 0}, size);
}
// Mirrors AtLeft: x is negated, so a positive x moves inwards from either edge and a negative one
// lets the rectangle stick out past it.
RectTransform& AtRight(RectTransform& r, float x, glm::vec2 size) {
  return Place(r, {1, 0.5f}, {1, 0.5f}, {-x, 0}, size);
}

// Lives only while the panel is built. The listeners it leaves behind run later, so they hold
// Refs, shared pointers or copied values and must not capture the builder itself.
class PanelBuilder {
 public:
  PanelBuilder(Showcase& show, std::shared_ptr<Font> font, ShowcaseOptions options)
      : show_(show), font_(std::move(font)), options_(std::move(options)) {}

  // Counters has to run before ActionRow, which takes its handle on the coin text from coins_. The
  // rows are added to the layout group in the order they are stacked.
  void Build() {
    SceneObject& canvas = MakeCanvas("CanvasShowcase", kReference, 0);
    Counters(canvas);
    glm::vec2 size(kReference.x - 2 * kMargin, kPanelHeight);
    UiImage& shadow = MakeShadow("Shadow", canvas, size, 56, 36, {0, 0}, 0.35f);
    // The shadow is 72 larger than the sheet, 36 on each side. Taking 36 off the margin centres it
    // on the sheet again, and the further 14 drops it lower: its bottom edge is at 32 - 36 - 14 =
    // -18.
    Place(shadow.Rect(), {0.5f, 0}, {0.5f, 0}, {0, kMargin - 36 - 14}, size + glm::vec2(72));
    UiImage& sheet = MakeRounded("PanelShowcase", canvas, size, kPaper, 56);
    Place(sheet.Rect(), {0.5f, 0}, {0.5f, 0}, {0, kMargin}, size);
    show_.panel = &sheet.Rect();
    SceneObject& s = sheet.Owner();

    Band(s, size.x);
    RectTransform& bodyRect = MakeRect("Body", s, {10, 10});
    // Leaves 30 at the sides and the bottom, and 124 + 24 = 148 at the top, so that the first card
    // starts clear of the title band.
    Fill(bodyRect, {kPad, kPad}, {-kPad, -(kBandHeight + 24)});
    auto& body = bodyRect.Owner().Add<VerticalLayoutGroup>();
    body.spacing = 16;
    // With both height flags off the cards keep the heights they are made with, so a row's height
    // is changed where its Card is made.
    body.childControlHeight = false;
    body.childForceExpandHeight = false;
    SceneObject& b = bodyRect.Owner();
    Greetings(b);
    PaceRow(b);
    SprayRow(b);
    DogList(b);
    ActionRow(b);
  }

 private:
  // The 10 by 10 size is only a start; the callers place or stretch the label through the
  // reference they get back. Shrinking lets a long text fit its box, with 28 as the smallest size.
  Text& Label(SceneObject& parent, const std::string& name, const std::string& text, float size,
              glm::vec4 color, TextAlign align = TextAlign::MiddleLeft) {
    Text& t = MakeLabel(name, parent, {10, 10}, text, font_, size, color);
    t.alignment = align;
    t.shrinkToFit = true;
    t.minSize = 28;
    return t;
  }

  // A pill at a top corner: an icon over its outer end and a number.
  Text& Counter(SceneObject& canvas, const std::string& name, float side, const std::string& value) {
    constexpr glm::vec2 kSize{300, 84};
    // A side of -1 means the left corner and 1 the right. The same point serves as anchor and
    // pivot, and -side turns the 56 units of offset inwards: +56 at the left, -56 at the right.
    glm::vec2 corner(side < 0 ? 0.0f : 1.0f, 1);
    UiImage& pill = MakeRounded(name, canvas, kSize, {kPaper.r, kPaper.g, kPaper.b, 0.94f}, 42);
    Place(pill.Rect(), corner, corner, {-side * (kMargin + 24), -kMargin - 10}, kSize);
    pill.raycastTarget = false;
    Text& number = Label(pill.Owner(), "TextValue", value, 46, kInk, TextAlign::MiddleCenter);
    // Centred in what the icon leaves of the pill.
    Fill(number.Rect(), side < 0 ? glm::vec2(64, 0) : glm::vec2(16, 0),
         side < 0 ? glm::vec2(-16, 0) : glm::vec2(-64, 0));
    // Hands back the number and not the pill; a caller that wants the pill goes through the text's
    // owner to its parent.
    return number;
  }

  void Counters(SceneObject& canvas) {
    Text& coins = Counter(canvas, "CoinCounter", -1, CoinText(kStartCoins));
    UiImage& coin = MakeRounded("IconCoin", *coins.Owner().Parent(), {96, 96}, Shade(kCoin, 0.8f), 48);
    // The negative offset hangs the icon out of the pill's end: its 96 units run from 24 outside
    // the left edge to 72 inside.
    AtLeft(coin.Rect(), -24, {96, 96});
    UiImage& face = MakeRounded("Face", coin.Owner(), {84, 84}, kCoin, 42);
    Place(face.Rect(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 5}, {84, 84});
    UiImage& rim = MakeRounded("Rim", face.Owner(), {52, 52}, Shade(kCoin, 0.88f), 26);
    rim.raycastTarget = face.raycastTarget = coin.raycastTarget = false;
    coins_ = &coins;

    Text& gems = Counter(canvas, "GemCounter", 1, "35");
    UiImage& gem = MakeRounded("IconGem", *gems.Owner().Parent(), {74, 74}, kGem, 18);
    AtRight(gem.Rect(), -14, {74, 74});
    // A rounded square turned by 45 degrees makes the gem. The shine is its child, so it turns
    // too, and its offset runs along the gem's tilted axes.
    gem.GetTransform().SetLocalEuler({0, 0, 45});
    UiImage& shine = MakeRounded("Shine", gem.Owner(), {30, 18}, {1, 1, 1, 0.6f}, 9);
    Place(shine.Rect(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-10, 14}, {30, 18});
    shine.raycastTarget = gem.raycastTarget = false;
  }

  SceneObject& Card(SceneObject& parent, const std::string& name, float height) {
    UiImage& card = MakeRounded(name, parent, {10, height}, kCard, kCardRadius);
    card.raycastTarget = false;
    return card.Owner();
  }

  void Band(SceneObject& sheet, float width) {
    // The corner radius matches the sheet's 56, so the two outlines agree at the top; the square
    // strip below is 56 high to cover that same radius.
    UiImage& band = MakeRounded("Band", sheet, {width, kBandHeight}, kBlue, 56);
    Place(band.Rect(), {0.5f, 1}, {0.5f, 1}, {0, 0}, {width, kBandHeight});
    // Squares the band's lower corners, so it reads as the sheet's head.
    UiImage& square = MakeImage("BandBottom", band.Owner(), {width, 56}, kBlue);
    Place(square.Rect(), {0.5f, 0}, {0.5f, 0}, {0, 0}, {width, 56});
    // A paw badge before the title.
    UiImage& badge = MakeRounded("Badge", band.Owner(), {88, 88}, kYellow, 44);
    AtLeft(badge.Rect(), 34, {88, 88});
    UiImage& pad = MakeRounded("Pad", badge.Owner(), {36, 30}, kInk, 15);
    Place(pad.Rect(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {36, 30});
    for (int i = 0; i < 4; ++i) {
      static constexpr glm::vec2 kToes[4] = {{-24, 12}, {-9, 24}, {9, 24}, {24, 12}};
      UiImage& toe = MakeRounded("Toe", badge.Owner(), {15, 17}, kInk, 8);
      Place(toe.Rect(), {0.5f, 0.5f}, {0.5f, 0.5f}, kToes[i], {15, 17});
    }
    show_.title = &Label(band.Owner(), "TextTitle", "Welcome to Dog Park!", 60, kWhite);
    // The title starts 26 units after the badge, which ends at 34 + 88 = 122.
    Fill(show_.title->Rect(), {148, 0}, {-30, 0});
  }

  void Greetings(SceneObject& body) {
    struct Line {
      const char* tag;
      const char* text;
      glm::vec4 color;
    };
    const Line lines[3] = {{"繁", "歡迎來到狗狗公園", kRed},
                           {"简", "欢迎来到狗狗公园", kBuy},
                           {"日", "ドッグパークへようこそ", kBlue}};
    constexpr float kRow = 58;
    SceneObject& card = Card(body, "CardGreetings", 3 * kRow + 20);
    for (int i = 0; i < 3; ++i) {
      RectTransform& row = MakeRect(std::string("Greeting") + std::to_string(i), card, {10, kRow});
      // Each row stretches across the card's top edge, so a width delta of 0 means full width. The
      // tops lie at -10, -68 and -126; the last row ends at -184, which leaves 10 of the card's
      // 194 units below it.
      row.SetAnchors({0, 1}, {1, 1});
      row.SetPivot({0.5f, 1});
      row.SetSizeDelta({0, kRow});
      row.SetAnchoredPosition({0, -10 - kRow * float(i)});
      UiImage& tag = MakeRounded("Tag", row.Owner(), {64, 50}, lines[i].color, 25);
      AtLeft(tag.Rect(), 24, {64, 50});
      Fill(Label(tag.Owner(), "TextTag", lines[i].tag, 34, kWhite, TextAlign::MiddleCenter).Rect());
      show_.greetings[i] = &Label(row.Owner(), "TextGreeting", lines[i].text, 44, kInk);
      Fill(show_.greetings[i]->Rect(), {112, 0}, {-24, 0});
    }
  }

  void PaceRow(SceneObject& body) {
    SceneObject& card = Card(body, "RowPace", 100);
    AtLeft(Label(card, "TextPace", "Pace", 40, kInk).Rect(), 28, {170, 60});
    UiImage& track = MakeRounded("TogglePace", card, {10, 76}, kTrack, 38);
    Fill(track.Rect(), {200, 14}, {-20, -14});
    track.raycastTarget = false;
    auto& row = track.Owner().Add<HorizontalLayoutGroup>();
    row.padding = {6, 6, 6, 6};
    row.spacing = 6;
    auto& group = track.Owner().Add<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      // The fully transparent image is there to take the pointer over the whole cell. The green
      // pill on top gives up its raycasts, so presses on it still reach the toggle's own graphic.
      UiImage& hit =
          MakeImage(std::string("Toggle") + kPaces[i].name, track.Owner(), {100, 64}, glm::vec4(0));
      UiImage& on = MakeRounded("On", hit.Owner(), {100, 64}, kBuy, 32);
      Fill(on.Rect());
      on.raycastTarget = false;
      Text& label = Label(hit.Owner(), "Label", kPaces[i].name, 36, kInk, TextAlign::MiddleCenter);
      Fill(label.Rect());
      Toggle& toggle = hit.Owner().Add<Toggle>();
      toggle.targetGraphic = &hit;
      toggle.graphic = &on;
      toggle.SetGroup(&group);
      const float speed = kPaces[i].speed;
      Ref<Text> text(&label);
      // Taken from show_ at build time, so the animator has to be set there before the panel is
      // built; one set later would not be seen by these listeners.
      Ref<Animator> animator(show_.animator);
      toggle.onValueChanged.AddListener([text, animator, speed](bool isOn) {
        if (Text* t = text.Get()) t->color = isOn ? kWhite : kInk;
        // Only the toggle that turns on sets the speed. The one that turns off just recolours its
        // label, so it makes no difference which of the two the group notifies first.
        if (Animator* a = animator.Get(); a && isOn) a->speed = speed;
      });
      show_.paces[i] = &toggle;
    }
    show_.paces[1]->SetIsOn(true);
    // Colours all three labels from the toggles' state, without relying on which of them raised a
    // change event above.
    for (Toggle* t : show_.paces) t->Owner().Find("Label")->Get<Text>()->color = t->IsOn() ? kWhite : kInk;
  }

  void SprayRow(SceneObject& body) {
    SceneObject& card = Card(body, "RowSpray", 88);
    AtLeft(Label(card, "TextSpray", "Spray", 40, kInk).Rect(), 28, {170, 60});
    Slider& slider = MakeSlider("SliderSpray", card, {10, 60}, kBlue, kTrack, kWhite);
    Fill(slider.Owner().Get<RectTransform>()[0], {200, 14}, {-28, -14});
    // More spray, more drops a second.
    Ref<ParticleSystem> fountain(show_.fountain);
    // At 0 the fountain keeps 15 drops a second; at 1 it gives 125, and with lives of up to 1.25
    // seconds that is about 156 drops at once, below the 220 BuildFountainSpray allows.
    slider.onValueChanged.AddListener([fountain](float v) {
      if (ParticleSystem* f = fountain.Get()) f->rateOverTime = 15 + 110 * v;
    });
    // Set after the listener is added, so that a change raised here reaches the fountain: 15 + 110
    // * 0.5 = 70 drops a second.
    slider.SetValue(0.5f);
    show_.spray = &slider;
  }

  void DogList(SceneObject& body) {
    // Tall enough for two rows and the top of a third, which shows that the list scrolls.
    SceneObject& card = Card(body, "CardDogs", 272);
    ScrollRect& list = MakeScrollList("ScrollDogs", card, {10, 10}, 10, 10);
    Fill(list.Owner().Get<RectTransform>()[0], {8, 8}, {-8, -8});
    struct Breed {
      const char* name;
      glm::vec4 coat;
      int price;
    };
    const Breed breeds[] = {{"Beagle", Ui(palette::kWood), 150},
                            {"Corgi", Ui(palette::kCoat), 320},
                            {"Poodle", kWhite, 640},
                            {"Husky", ColorFromHex(0x9AA3B5), 1200},
                            {"Shiba Inu", ColorFromHex(0xE8904A), 2500},
                            {"Dalmatian", ColorFromHex(0x4A4A5C), 4800}};
    for (const Breed& breed : breeds) {
      UiImage& row =
          MakeRounded(std::string("Element") + breed.name, list.content->Owner(), {10, 92}, kPaper, 24);
      UiImage& coat = MakeRounded("Coat", row.Owner(), {64, 64}, breed.coat, 32);
      AtLeft(coat.Rect(), 16, {64, 64});
      UiImage& eye = MakeRounded("Eye", coat.Owner(), {12, 14}, kInk, 6);
      Place(eye.Rect(), {0.5f, 0.5f}, {0.5f, 0.5f}, {12, 6}, {12, 14});
      AtLeft(Label(row.Owner(), "TextName", breed.name, 38, kInk).Rect(), 100, {380, 60});
      // Prices from 1000 up are cut to one decimal, so 2500 reads 2.5K while 640 stays 640. A
      // price like 1240 would show as 1.2K.
      std::string price =
          breed.price >= 1000 ? fmt::format("{0:.1f}K", breed.price / 1000.0) : std::to_string(breed.price);
      Text& priceText = Label(row.Owner(), "TextPrice", price, 38, kSoftInk, TextAlign::MiddleRight);
      // Ends 12 units short of the coin, which takes up the 22 + 44 = 66 units nearest the right
      // edge.
      AtRight(priceText.Rect(), 78, {180, 60});
      UiImage& coin = MakeRounded("Coin", row.Owner(), {44, 44}, kCoin, 22);
      AtRight(coin.Rect(), 22, {44, 44});
      UiImage& rim = MakeRounded("Rim", coin.Owner(), {26, 26}, Shade(kCoin, 0.85f), 13);
      rim.raycastTarget = false;
      coin.raycastTarget = false;
    }
    show_.list = &list;
  }

  void ActionRow(SceneObject& body) {
    SceneObject& card = Card(body, "RowAction", 144);
    auto& sprites = Runtime::Current().Service<ShapeSprites>();
    UiImage& back = MakeImage("RingBack", card, {124, 124}, kTrack);
    back.sprite = sprites.Ring(128, 18);
    AtLeft(back.Rect(), 20, {124, 124});
    UiImage& ring = MakeImage("ImageRing", back.Owner(), {124, 124}, kGem);
    // Uses the same ring shape and size as the track behind it, so the filled part covers the
    // track exactly.
    ring.sprite = sprites.Ring(128, 18);
    ring.type = UiImage::Type::Filled;
    ring.fillMethod = UiImage::FillMethod::Radial360;
    ring.fillAmount = 0.68f;
    show_.ring = &ring;
    Text& percent = Label(back.Owner(), "TextPercent", "68%", 30, kInk, TextAlign::MiddleCenter);
    Fill(percent.Rect());

    show_.status = &Label(card, "TextStatus", "Tap the button!", 38, kInk);
    // Fits the text between the ring, which ends at 20 + 124 = 144, and the button, which begins
    // 18 + 310 = 328 from the right.
    Fill(show_.status->Rect(), {164, 0}, {-360, 0});

    ChunkyButton button = MakeChunkyButton(kButtonName, card, {310, 122}, kBuy, 34, 12);
    AtRight(button.root->Get<RectTransform>()[0], 18, {310, 122});
    Fill(Label(button.face->Owner(), "Label", "Tap me!", 48, kWhite, TextAlign::MiddleCenter).Rect());
    show_.button = button.button;

    // The ring goes round, a full turn every few seconds, and says how far it is.
    Ref<UiImage> ringRef(&ring);
    Ref<Text> percentRef(&percent);
    Runtime::Current().EveryFrame(
        [ringRef, percentRef] {
          UiImage* r = ringRef.Get();
          if (!r) return;
          // Worked out from the clock instead of added up frame by frame, so the pace does not
          // depend on the frame rate. A turn takes 6 seconds and starts at the 68% set above: at 3
          // seconds 0.68 + 0.5 = 1.18 wraps to 0.18.
          double t = Runtime::Current().Time().time;
          r->fillAmount = float(std::fmod(0.68 + t / 6.0, 1.0));
          if (Text* p = percentRef.Get()) p->text = fmt::format("{0}%", int(r->fillAmount * 100));
        },
        &ring);

    Ref<Text> status(show_.status), coins(coins_);
    // The count and the displayed amount are on the heap because they must outlast this call, and
    // because copies of the listener have to share them.
    auto clicks = std::make_shared<int>(0);
    auto shown = std::make_shared<float>(kStartCoins);
    button.button->onClick.AddListener([status, coins, clicks, shown, print = options_.print] {
      ++*clicks;
      // Each click pays, and the counter counts up to it.
      if (Text* c = coins.Get()) {
        // Counts from the number of clicks and not from the amount on display, so a click during
        // the count loses nothing: after two clicks the target is 12480 + 500 = 12980.
        float target = kStartCoins + kCoinsPerClick * float(*clicks);
        Ref<Text> counter(c);
        // Starts from the amount now on display, so a click in mid-count carries on from there
        // instead of jumping back.
        Tween::To([shown] { return *shown; },
                  [shown, counter](float v) {
                    *shown = v;
                    if (Text* t = counter.Get()) t->text = CoinText(v);
                  },
                  target, 0.6f)
            .SetTarget(c);
      }
      if (Text* t = status.Get()) {
        t->text =
            *clicks == 1 ? "Clicked ButtonShowcase!" : fmt::format("Clicked ButtonShowcase ×{0}", *clicks);
        t->color = Shade(kBuy, 0.8f);
        // A little pop, so the change is seen.
        t->GetTransform().SetLocalScale(glm::vec3(1.15f));
        // The scale is set to 1.15 first, so each click starts the pop afresh; OutBack runs
        // slightly past 1 before it settles.
        Tween::Scale(t->GetTransform(), 1.0f, 0.3f).SetEase(Ease::OutBack);
      }
      // The callback is optional, and calling an empty std::function would throw.
      if (print) print(kClickedLine);
    });
  }

  Showcase& show_;
  Text* coins_ = nullptr;
  std::shared_ptr<Font> font_;
  ShowcaseOptions options_;
};

}  // namespace

// Reads the animator and the fountain from show, so both must be there already, and fills in its
// pointers to the panel's widgets. The builder is gone when this returns; the scene objects and
// their listeners stay.
void BuildPanel(Showcase& show, std::shared_ptr<Font> font, ShowcaseOptions options) {
  PanelBuilder(show, std::move(font), std::move(options)).Build();
}

}  // namespace showcase::parts
