/*
 * Plays tutorial acts on the overlay: a table row sets the curtain, and its dialogue is read line
 * by line until the act's id is reported to TutorialSystem. Two routines share the work.
 * DialogLines walks through DialogIDs and listens for taps, while SetDialogText types the current
 * line and is watched or cut short through SetterDialogText. The tables load in the background, so
 * code that reads one tests first that it is there.
 */
#include "meta/tutorial/theater/tutorial_theater.h"

#include <fmt/format.h>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text/font.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/assets/atlas_station.h"
#include "foundation/assets/resource_station.h"
#include "foundation/audio/music_system.h"
#include "meta/tutorial/tutorial_steps.h"
#include "meta/tutorial/tutorial_system.h"

namespace dogpark {
namespace {

// What stays unread keeps its place in the layout, drawn clear, so the typed part never
// moves while it grows.
constexpr const char* TypedFormat = "{0}<color=#00000000>{1}</color>";

// The code point at i and its length in bytes; {0, 1} for a byte that starts no valid
// sequence (a stray continuation, a cut-off or overlong sequence).
std::pair<char32_t, size_t> Decode(const std::string& s, size_t i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  // The lead byte's high bits give the length: 0xE4 is 1110 0100, so its top four bits are 0xE and
  // the sequence has three bytes. Continuation bytes, 0x80 to 0xBF, match no pattern and give 0.
  size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || i + len > s.size()) return {0, 1};
  // Keeps the payload bits of the lead byte; each continuation byte then adds six. For E4 BD A0
  // that is 0x4, then 0x13D, then 0x4F60.
  char32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
  for (size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return {0, 1};
    cp = (cp << 6) | (b & 0x3F);
  }
  // The smallest code point that needs each length, indexed by len. C0 80 decodes to 0, which is
  // below 0x80, so it is refused as overlong.
  static constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < Least[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0, 1};
  return {cp, len};
}

// Marks that belong to the character before them and would look broken alone.
bool Joins(char32_t cp) {
  return (cp >= 0x0300 && cp <= 0x036F) ||  // combining accents
         (cp >= 0x3099 && cp <= 0x309A) ||  // combining kana voicing marks
         (cp >= 0xFE00 && cp <= 0xFE0F) ||  // variation selectors
         (cp >= 0x1F3FB && cp <= 0x1F3FF);  // skin tones
}
constexpr char32_t ZeroWidthJoiner = 0x200D;

}  // namespace

TutorialTheater::TutorialTheater() = default;

std::vector<size_t> TutorialTheater::CharacterEnds(const std::string& text) {
  // Each pass takes at least one byte and Decode never reports a length past the end, so the loop
  // ends and the last offset equals text.size(). An empty text gives no offsets.
  std::vector<size_t> ends;
  size_t i = 0;
  while (i < text.size()) {
    auto [cp, len] = Decode(text, i);
    i += len;
    bool joinNext = false;
    while (i < text.size()) {
      auto [next, nextLen] = Decode(text, i);
      // A byte that cannot be decoded starts a character of its own, unless a joiner stands right
      // before it. A NUL byte decodes to the same pair and is treated alike.
      if (next == 0 && nextLen == 1 && !joinNext) break;
      if (!joinNext && !Joins(next) && next != ZeroWidthJoiner) break;
      // A joiner pulls in whatever follows it, once. Two four-byte emoji with a three-byte joiner
      // between them give the single offset 11, and "e" with a two-byte combining accent gives 3.
      joinNext = next == ZeroWidthJoiner;
      i += nextLen;
    }
    ends.push_back(i);
  }
  return ends;
}

// ---- life cycle

void TutorialTheater::Awake() {
  if (!graphicRaycaster) graphicRaycaster = Owner().Get<engine::GraphicRaycaster>();
  LoadTables();
  engine::Task<std::shared_ptr<engine::Font>> fetch = ResourceStation::LoadAsset<engine::Font>(
      eBundle::Font, LocalizationTable::DefaultFont(), sFileExtension::Font);
  // The font can arrive after the label is gone, so the callback holds a reference it can test. A
  // failed load leaves the label's font as it was.
  engine::Ref<engine::Text> label(dialog);
  fetch.Then([fetch, label] {
    if (fetch.IsFaulted()) return fetch.MarkObserved();
    if (label) label->font = fetch.Result();
  });
}

void TutorialTheater::Start() {
  blocking = Blocking::All;
  DpiSystem::Instance().Register(this);
  registered_ = true;
  UpdateDPI(DpiSystem::GetDpiValue());
}

void TutorialTheater::OnDestroy() {
  // Unregisters only what Start registered, since the component can be destroyed before Start has
  // run.
  if (registered_) DpiSystem::Instance().UnRegister(this);
  registered_ = false;
  SetterDialogText.Dispose();
  dialogRoutine_.Dispose();
}

void TutorialTheater::UpdateDPI(DpiValue dpiValue) {
  if (canvasScaler) canvasScaler->referenceResolution = dpiValue.Resolutions;
}

void TutorialTheater::LoadTables() {
  // The loads can finish after this component is gone, so the callbacks test self. They also test
  // the table again: calls made before the first load is done each start a load of their own, and
  // the first result to arrive is kept.
  engine::Ref<TutorialTheater> self(this);
  if (!theaterTable) {
    engine::Task<std::shared_ptr<TheaterTable>> load = ResourceStation::LoadJson<TheaterTable>();
    load.Then([load, self] {
      if (load.IsFaulted()) return load.MarkObserved();
      if (self && !self->theaterTable) self->theaterTable = load.Result();
    });
  }
  if (!dialogTable) {
    engine::Task<std::shared_ptr<DialogTable>> load = ResourceStation::LoadJson<DialogTable>();
    load.Then([load, self] {
      if (load.IsFaulted()) return load.MarkObserved();
      if (self && !self->dialogTable) self->dialogTable = load.Result();
    });
  }
  if (!localizationTable) {
    engine::Task<std::shared_ptr<LocalizationTable>> load = ResourceStation::LoadJson<LocalizationTable>();
    load.Then([load, self] {
      if (load.IsFaulted()) return load.MarkObserved();
      if (self && !self->localizationTable) self->localizationTable = load.Result();
    });
  }
}

// ---- acts

void TutorialTheater::Act(const std::string& id, bool autoDoneStep) {
  LoadTables();
  TheaterData row;
  if (theaterTable)
    row = theaterTable->Data(id);
  else
    engine::Log::Error("Not ContainsKey : {0}", id);
  // The row is copied into the callback, so it stays valid through the delay. ID changes only when
  // the delay is over, so an act still playing until then reports under its own id.
  engine::Runtime::Current().Timer(
      row.DelayTime,
      [this, id, autoDoneStep, row] {
        ID = id;
        Act(autoDoneStep, row);
      },
      this);
}

void TutorialTheater::Act(const std::string& id, bool autoDoneStep, const TheaterData& act) {
  ID = id;
  Act(autoDoneStep, act);
}

void TutorialTheater::Act(bool autoDoneStep, const TheaterData& act) {
  SetCurtain(act.EnanleCurtain, act.CurtainAlpha);
  LoadTables();
  // One dialogue at a time: an older one would read these lines too and report twice.
  dialogRoutine_.Dispose();
  DialogIDs =
      act.DialogID.empty() || !dialogTable ? std::vector<DialogData>{} : dialogTable->Dialog(act.DialogID);
  // An act without lines is done at once. The empty id makes Dialog stop the typewriter, clear the
  // text and play the hide state.
  if (DialogIDs.empty()) {
    ReportAct();
    Dialog("", true);
    return;
  }
  dialogRoutine_ = engine::Runtime::Current().StartRoutine(DialogLines(autoDoneStep), this);
}

void TutorialTheater::Do(const std::string& action) {
  if (action == TutorialStep::Darken)
    Darken();
  else if (action == TutorialStep::Brighten)
    Brighten();
}

void TutorialTheater::Darken() {
  FadeCurtain(1, DarkenFade, [] { TutorialSystem::Instance().DoneStep(TutorialStep::Darken); });
}

void TutorialTheater::Brighten() {
  FadeCurtain(0, DarkenFade, [] { TutorialSystem::Instance().DoneStep(TutorialStep::Brighten); });
}

void TutorialTheater::ReportAct() { TutorialSystem::Instance().DoneStep(ID); }

// ---- curtain

void TutorialTheater::FadeCurtain(float to, float seconds, std::function<void()> done) {
  if (!curtain) return;
  // A fade cut off by the next one ends at once, with its switch or report: a lost
  // "Darken" would leave its tutorial step waiting for ever.
  curtainTween_.Kill(true);
  engine::Ref<engine::UiImage> image(curtain);
  // The getter and setter test the reference each time, because the tween can outlive the image.
  curtainTween_ = engine::Tween::To([image] { return image ? image->color.a : 0.0f; },
                                    [image](float a) {
                                      if (image) image->color.a = a;
                                    },
                                    to, seconds)
                      .SetTarget(curtain)
                      .OnComplete(std::move(done));
}

void TutorialTheater::SetCurtain(bool enanleCurtain, float curtainAlpha) {
  if (!curtain) return;
  // Switched on before the fade, or a fade in would not be seen. A fade out leaves the image on
  // until the tween ends, and only then does the callback switch it off.
  if (enanleCurtain) curtain->SetEnabled(true);
  engine::Ref<engine::UiImage> image(curtain);
  FadeCurtain(enanleCurtain ? curtainAlpha : 0.0f, CurtainFade, [image, enanleCurtain] {
    if (image) image->SetEnabled(enanleCurtain);
  });
}

void TutorialTheater::SetMask(bool enanleMask, int maskNo) {
  if (maskNo < 0 || static_cast<size_t>(maskNo) >= ObjectMasks.size()) return;
  if (ObjectMasks[size_t(maskNo)]) ObjectMasks[size_t(maskNo)]->SetActive(enanleMask);
}

void TutorialTheater::EnableGraphicRaycaster(bool enable) {
  if (graphicRaycaster) graphicRaycaster->SetEnabled(enable);
}

// ---- lines

bool TutorialTheater::AnyDown() {
  // Reads the events without consuming them, so a second call in the same frame would see the same
  // tap again. Callers must let time pass between two taps they want to tell apart. The Back key
  // counts as a tap.
  const engine::Input& input = engine::Runtime::Current().Service<engine::Input>();
  for (const engine::PointerInput& e : input.Events())
    if (e.action == engine::PointerAction::Down) return true;
  return input.KeyDown(engine::Key::Back);
}

engine::Routine TutorialTheater::DialogLines(bool autoDoneStep) {
  size_t i = 0;
  for (;;) {
    if (ObjectArrow) ObjectArrow->SetActive(false);
    // Reached after the tap on the last line: with two lines i runs 0, 1, 2 and the act is
    // reported at 2.
    if (i >= DialogIDs.size()) {
      ReportAct();
      co_return;
    }
    // A copy, because the line is used again after the waits below.
    const DialogData line = DialogIDs[i];
    Dialog(line.LocalizationID, false);
    SetActor(line.Asset);
    co_await engine::WaitSeconds(LineLead);
    // A line of ten characters types for about 0.1 + 10 × 0.02 = 0.3 s. The wait above covers the
    // first 0.1 s, in which taps are not read; the rest is polled here frame by frame.
    while (SetterDialogText.IsRunning()) {
      if (AnyDown()) {
        Dialog(line.LocalizationID, true);
        break;
      }
      co_await engine::NextFrame();
    }
    // Also keeps the tap that completed the line from counting as the tap that goes on to the
    // next.
    co_await engine::WaitSeconds(LineLead);
    if (ObjectArrow) ObjectArrow->SetActive(true);
    if (autoDoneStep && i + 1 == DialogIDs.size()) {
      if (ObjectArrow) ObjectArrow->SetActive(false);
      ReportAct();
      co_return;
    }
    while (!AnyDown()) co_await engine::NextFrame();
    MusicSystem::Instance().PlaySound(SoundName::ButtonNo);
    ++i;
  }
}

void TutorialTheater::Dialog(const std::string& dialogID, bool end) {
  LoadTables();
  std::string text =
      dialogID.empty() || !localizationTable ? "" : localizationTable->LocalizationText(dialogID);
  const char* state = dialogID.empty() ? HideState : ShowState;
  // The state is played only when it changes, so the box does not repeat its entrance for each
  // line of a dialogue.
  if (StateName != state) {
    StateName = state;
    if (subtitle) subtitle->Play(StateName, 0, 0);
  }
  // The old typewriter must stop before new text is set, or its next step would write the old line
  // over it.
  SetterDialogText.Dispose();
  SetterDialogText = engine::Disposable();
  if (end || dialogID.empty()) {
    if (dialog) dialog->text = text;
    if (ObjectArrow) ObjectArrow->SetActive(false);
    return;
  }
  SetterDialogText = engine::Runtime::Current().StartRoutine(SetDialogText(std::move(text)), this);
}

// The text is taken by value, as the routine goes on after its caller has returned.
engine::Routine TutorialTheater::SetDialogText(std::string context) {
  if (dialog) dialog->text.clear();
  co_await engine::WaitSeconds(LineLead);
  for (size_t end : CharacterEnds(context)) {
    // "Hi" has the offsets 1 and 2: first "H" is visible with "i" drawn clear, then "Hi" with an
    // empty clear part.
    if (dialog) dialog->text = fmt::format(TypedFormat, context.substr(0, end), context.substr(end));
    co_await engine::WaitSeconds(CharStep);
  }
}

void TutorialTheater::SetActor(const std::string& asset) {
  if (!actor) return;
  engine::Task<std::shared_ptr<engine::Sprite>> fetch =
      AtlasStation::GetSprite(eBundle::ActorSpriteAtlas, asset);
  engine::Ref<engine::UiImage> image(actor);
  fetch.Then([fetch, image] {
    // With the portrait gone there is nothing to set, but the task is still marked as observed. A
    // failed fetch continues with a null sprite and ends as an empty frame.
    if (!image) return fetch.MarkObserved();
    std::shared_ptr<engine::Sprite> sprite;
    if (fetch.IsFaulted())
      fetch.MarkObserved();
    else
      sprite = fetch.Result();
    image->sprite = sprite;
    // An image without a sprite would draw a plain box.
    image->color.a = sprite ? 1.0f : 0.0f;
  });
}

}  // namespace dogpark
