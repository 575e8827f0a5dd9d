#pragma once
// TutorialTheater: the tutorial's full-screen overlay. A dimming curtain, the park keeper's
// portrait, a subtitle box whose text types itself out and a small arrow that asks for a
// tap. It plays acts of the theater table: an act waits its delay, sets the curtain, shows
// the lines of its dialogue one after the other and, when the last has been read, reports
// its id to the tutorial (TutorialSystem::DoneStep). Darken and Brighten fade the curtain
// to black or clear and report "Darken" or "Brighten".
//
// A line: typed for 0.1 s + 0.02 s a character; a tap while typing shows it whole; 0.1 s
// after it is whole the arrow shows; the next tap (ButtonNo) goes on. With autoDoneStep the
// act is reported 0.1 s after its last line is whole, without a tap, and that line stays.
//
// The typewriter steps by whole characters (a code point with the marks that join it), so
// a line in Chinese or Japanese never shows a broken half of one.
//
// One instance, made from the template "Theater" of the group Tutorial on first use and kept
// for the run. Buttons and the pointing hand that a step offers are made children of its
// root, above the curtain. All on the main thread.
#include <memory>
#include <string>
#include <vector>

#include "data/tables/localization_table.h"
#include "data/tables/tutorial_tables.h"
#include "engine/core/disposable.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "engine/scene/component.h"
#include "foundation/dpi_system.h"

namespace engine {
class Animator;
class Canvas;
class CanvasScaler;
class GraphicRaycaster;
class RectTransform;
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace dogpark {

class TutorialTheater : public engine::Component, public IDpiObserver {
 public:
  // ---- timing, seconds
  static constexpr float LineLead = 0.1f;   // before a line's first character, and after its last
  static constexpr float CharStep = 0.02f;  // per character
  static constexpr float CurtainFade = 0.1f;
  static constexpr float DarkenFade = 0.5f;
  static constexpr const char* ShowState = "Show";
  static constexpr const char* HideState = "Hide";

  TutorialTheater();

  // ---- wired by the template
  engine::RectTransform* rectTransform = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::CanvasScaler* canvasScaler = nullptr;
  engine::UiImage* curtain = nullptr;
  std::vector<engine::SceneObject*> ObjectMasks;
  engine::UiImage* actor = nullptr;
  engine::Animator* subtitle = nullptr;  // states "Show" and "Hide"
  engine::Text* dialog = nullptr;
  engine::SceneObject* ObjectArrow = nullptr;
  engine::GraphicRaycaster* graphicRaycaster = nullptr;

  // ---- state
  std::string ID;                     // the act being played
  std::vector<DialogData> DialogIDs;  // its lines
  std::shared_ptr<LocalizationTable> localizationTable;
  std::string StateName;                // the subtitle state last played
  engine::Disposable SetterDialogText;  // the running typewriter
  std::shared_ptr<TheaterTable> theaterTable;
  std::shared_ptr<DialogTable> dialogTable;

  // ---- acts
  // Plays the act's row after its delay; a missing row plays as an act with nothing in it.
  void Act(const std::string& id, bool autoDoneStep);
  // Plays the row at once under id.
  void Act(const std::string& id, bool autoDoneStep, const TheaterData& act);
  // Plays the row at once under the current ID. A dialogue still running from an earlier
  // act stops first, so each act is reported once.
  void Act(bool autoDoneStep, const TheaterData& act);
  // "Darken" or "Brighten"; any other text does nothing.
  void Do(const std::string& action);
  void Darken();
  void Brighten();

  // ---- pieces
  // Enables the curtain and fades it to curtainAlpha, or fades it out and then disables it.
  void SetCurtain(bool enanleCurtain, float curtainAlpha);
  // Shows the line of dialogID, typed or (end) at once; an empty id clears and hides the box.
  void Dialog(const std::string& dialogID, bool end);
  // The portrait from the actor atlas; a name it lacks leaves the frame empty.
  void SetActor(const std::string& asset);
  // Switches one mask; an index past the masks does nothing.
  void SetMask(bool enanleMask, int maskNo);
  void UpdateDPI(DpiValue dpiValue) override;
  // Takes each table from the loader unless it is already held.
  void LoadTables();

  engine::RectTransform* RectTransform() const { return rectTransform; }
  void EnableGraphicRaycaster(bool enable);
  // What the UI hit testing lets block it; the park's taps reach the world beneath through
  // the tutorial layer, so this is kept only as a setting.
  enum class Blocking { None, TwoD, All };
  void BlockingNone() { blocking = Blocking::None; }
  void Blocking2D() { blocking = Blocking::TwoD; }
  Blocking blocking = Blocking::All;

  // Byte offsets just past each whole character of a UTF-8 text: a code point together
  // with the combining marks, variation selectors and joined code points that follow it.
  // A byte that starts no valid sequence counts as a character of its own.
  static std::vector<size_t> CharacterEnds(const std::string& text);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine DialogLines(bool autoDoneStep);
  engine::Routine SetDialogText(std::string context);
  void FadeCurtain(float to, float seconds, std::function<void()> done);
  void ReportAct();
  static bool AnyDown();

  engine::Disposable dialogRoutine_;
  engine::TweenHandle curtainTween_;
  bool registered_ = false;
};

}  // namespace dogpark
