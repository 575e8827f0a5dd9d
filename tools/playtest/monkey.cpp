/*
 * Plays random input into a running session, then tests that the game still works. Run draws
 * weighted actions from a generator started with the session's seed and sends them through the
 * session's input calls, while the private Step moves the game on and counts the frames. After the
 * last action it writes the statistics and goes through the checks in a fixed order, since the
 * later ones need a park that the tutorial and popup checks have cleared. A check returns an empty
 * string for a pass, or else what went wrong.
 */
#include "playtest/monkey.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/wallet/value_system.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/text.h"
#include "foundation/common.h"
#include "foundation/game_system.h"
#include "meta/tutorial/tutorial_system.h"
#include "park/camera/camera_drag.h"
#include "playtest/look.h"
#include "playtest/session.h"
#include "playtest/tutorial_play.h"
#include "ui/hud/canvas_top.h"
#include "ui/station/ui_station.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

constexpr int MousePointer = 0;
constexpr int Second = Session::StepsPerSecond;

// Shares of the actions, out of 100.
enum Kind { TapKind, DoubleTapKind, HoldKind, DragKind, BackKind, WaitKind, AwayKind, WheelKind, Kinds };
// Indexed by Kind, as KindShares is, so a new kind needs its entry at the same place in both.
constexpr const char* KindNames[Kinds] = {"taps",  "doubleTaps", "holds", "drags",
                                          "backs", "waits",      "aways", "wheels"};
constexpr int KindShares[Kinds] = {50, 8, 6, 12, 8, 10, 2, 4};
// Taps and holds that aim at something that would take a tap; the rest land anywhere.
constexpr float AimedShare = 0.8f;
// Between two actions a hand rests up to this long; a press lasts up to the tap's frames.
// Quick hands, so that a long run fits in its time: most of the game time is in the waits.
constexpr int MostRestFrames = Second / 10;
// The gap adds to the frame that Press steps after letting go, so the second press of a double tap
// begins 1 to 11 frames after the first ends.
constexpr int MostTapFrames = 6, MostDoubleTapGapFrames = 10;
constexpr float LeastHoldSeconds = 0.3f, MostHoldSeconds = 2.0f;
constexpr int LeastDragFrames = 4, MostDragFrames = 40;
// Most waits are short; a few are long enough for trucks, ships and cooldowns.
constexpr float MostShortWaitSeconds = 1.5f, MostLongWaitSeconds = 30;
constexpr float LongWaitShare = 0.03f;
// An absence is up to half a day; one in ten sets the clock back instead.
constexpr float MostAwayMinutes = 720, MostBackMinutes = 120;
constexpr float BackInTimeShare = 0.1f;

// The checks afterwards.
constexpr int CloseTries = 24;
constexpr double CloseSettleSeconds = 1.0;
constexpr double DragSettleSeconds = 1.0;
constexpr double EarnSeconds = 60;
constexpr double WalletSettleSeconds = 30;

// Holds the state of one run: Monkey builds a new player each time, so the counts start at zero
// and the generator starts over from the same seed.
class RandomPlayer {
 public:
  RandomPlayer(Session& s, Json& out) : s_(s), out_(out), rng_(s.Seed()) {}

  bool Run(int actions) {
    // Taken before the first action, so that exceptions from the boot or earlier commands are not
    // counted against this run.
    const int exceptionsAtStart = engine::Log::ExceptionCount();
    int total = 0;
    for (int share : KindShares) total += share;
    for (int i = 0; i < actions; ++i) {
      // Range leaves out its upper end, so pick is 0 to 99 with these shares. The walk takes off
      // one share after another until the rest fits: 57 becomes 7 after the taps' 50 and, being
      // below 8, is a double tap, while 58 ends as 0 among the holds.
      int pick = rng_.Range(0, total), kind = 0;
      while (pick >= KindShares[kind]) pick -= KindShares[kind++];
      Act(Kind(kind));
      ++done_[kind];
      // Counted after each action, so a popup that stays open through five actions adds five.
      for (const std::string& popup : OpenPopups()) ++popups_[popup];
      Step(rng_.Range(0, MostRestFrames + 1));
    }
    Json counts = Json::object();
    for (int k = 0; k < Kinds; ++k) counts[KindNames[k]] = done_[k];
    out_["actions"] = counts;
    out_["aimed"] = aimed_;
    // Rounding ten times the value keeps one decimal: 12.34 becomes 12.3. Absences move the clock
    // without frames and are not part of this figure.
    out_["minutes"] = std::round(double(frames_) / Second / 60 * 10) / 10;
    out_["awayMinutes"] = std::round(awayMinutes_);
    Json seen = Json::object();
    for (const auto& [popup, times] : popups_) seen[popup] = times;
    out_["popups"] = seen;

    Check("tutorial", FinishTutorial());
    Check("popups", CloseAll());
    Check("camera", CameraMoves());
    Check("earns", Earns());
    Check("wallet", Wallet());
    // Read last, so that what the game throws during the other checks counts too.
    int thrown = engine::Log::ExceptionCount() - exceptionsAtStart;
    Check("exceptions", thrown == 0 ? "" : std::to_string(thrown) + " thrown, see the log");
    out_["checks"] = checks_;
    if (!failures_.empty()) out_["failures"] = failures_;
    return failures_.empty();
  }

 private:
  engine::Runtime& Rt() { return s_.Runtime(); }
  void Step(int frames) {
    s_.Step(frames);
    frames_ += frames;
  }
  void Pass(double seconds) { Step(Session::FramesOf(seconds)); }

  glm::vec2 Anywhere() {
    glm::vec2 size = engine::CanvasSystem::ScreenSize();
    return {rng_.Range(0.0f, size.x - 1), rng_.Range(0.0f, size.y - 1)};
  }
  // Mostly something that would take a tap now; a random point otherwise or when nothing would.
  glm::vec2 Aim() {
    // Looks afresh for each aim, because the last action may have changed what is on screen. Drag
    // starts come through here too and raise aimed_, while a double tap raises it once.
    if (rng_.Value() < AimedShare) {
      View v = Look(Rt());
      if (!v.buttons.empty()) {
        ++aimed_;
        return v.buttons[size_t(rng_.Range(0, int(v.buttons.size())))].at;
      }
    }
    return Anywhere();
  }

  void Press(glm::vec2 at, int frames) {
    s_.Down(MousePointer, at);
    // At least one frame separates down from up, so the game does not get both in the same step.
    Step(std::max(1, frames));
    s_.Up(MousePointer, at);
    Step(1);
  }

  void Act(Kind kind) {
    switch (kind) {
      case TapKind:
        Press(Aim(), rng_.Range(1, MostTapFrames + 1));
        break;
      case DoubleTapKind: {
        glm::vec2 at = Aim();
        Press(at, rng_.Range(1, MostTapFrames + 1));
        Step(rng_.Range(0, MostDoubleTapGapFrames + 1));
        Press(at, rng_.Range(1, MostTapFrames + 1));
        break;
      }
      case HoldKind:
        Press(Aim(), Session::FramesOf(rng_.Range(LeastHoldSeconds, MostHoldSeconds)));
        break;
      // Aim itself picks a random point a fifth of the time, so about 0.5 * 0.8 = 40% of drags are
      // aimed at a button.
      case DragKind: {
        // Half start on something (a list, a facility), half anywhere.
        glm::vec2 from = rng_.Value() < 0.5f ? Aim() : Anywhere(), to = Anywhere();
        int frames = rng_.Range(LeastDragFrames, MostDragFrames + 1);
        s_.Down(MousePointer, from);
        Step(1);
        // The moves are evenly spaced: with 4 frames they go to 25, 50, 75 and 100 percent of the
        // way.
        for (int i = 1; i <= frames; ++i) {
          s_.Move(MousePointer, from + (to - from) * (float(i) / float(frames)));
          Step(1);
        }
        s_.Up(MousePointer, to);
        Step(1);
        break;
      }
      case BackKind:
        s_.Back();
        Step(1);
        break;
      case WaitKind:
        // The 3% chance raises only the upper limit, so a long wait can still turn out short.
        Pass(rng_.Range(0.0f, rng_.Value() < LongWaitShare ? MostLongWaitSeconds : MostShortWaitSeconds));
        break;
      case AwayKind: {
        float minutes = rng_.Value() < BackInTimeShare ? -rng_.Range(1.0f, MostBackMinutes)
                                                       : rng_.Range(1.0f, MostAwayMinutes);
        s_.Away(minutes);
        // A net sum: 600 minutes away and 90 back are reported as 510.
        awayMinutes_ += minutes;
        Step(1);
        break;
      }
      case WheelKind:
        s_.Wheel(float(rng_.Range(-3, 4)), Anywhere());
        Step(2);
        break;
      case Kinds:
        break;
    }
  }

  // Stores true for a pass and the reason as text for a failure; an entry in failures_ is what
  // makes Run return false.
  void Check(const char* name, const std::string& failure) {
    if (failure.empty()) {
      checks_[name] = true;
      return;
    }
    checks_[name] = failure;
    failures_.push_back(std::string(name) + ": " + failure);
  }

  std::string FinishTutorial() {
    if (!dogpark::TutorialSystem::Instance().IsTeaching()) return "";
    Json played;
    if (PlayTutorial(s_, played)) return "";
    return "left stuck: " + played.value("error", std::string("it did not end"));
  }

  // Closes what is open, topmost first, with its close button where one shows.
  std::string CloseAll() {
    // Looks again on each try, since closing one popup can bring up the next. With a second to
    // settle each time, the tries take some 24 seconds of game time.
    for (int tries = 0; tries < CloseTries; ++tries) {
      View v = Look(Rt());
      // Both are asked, because the station can count a popup as open that the view does not list,
      // such as a queued one.
      if (v.popups.empty() && !dogpark::UIStation::HaveAnyPopupOpen()) return "";
      // An earlier name in the list wins over a later one. The pointer leads into v, which
      // therefore has to live until the press.
      const SeenButton* close = nullptr;
      for (const char* name : {"ButtonClose", "ButtonX", "ObjectButtonX"})
        if (!close) close = Button(v, name);
      if (close) {
        Press(close->at, 1);
      } else {
        s_.Back();
        Step(1);
      }
      Pass(CloseSettleSeconds);
    }
    std::vector<std::string> open = OpenPopups();
    std::string names;
    for (const std::string& p : open) names += (names.empty() ? "" : ", ") + p;
    return "still open after " + std::to_string(CloseTries) +
           " tries: " + (names.empty() ? "a queued one" : names);
  }

  // Without a park camera this gives the origin each time, so CameraMoves finds no movement and
  // fails.
  static glm::vec3 CameraAt() {
    dogpark::GameSystem* root = dogpark::GameSystem::InstanceOrNull();
    if (!root || !root->CameraDrag) return glm::vec3(0);
    return root->CameraDrag->FollowPoint().Position();
  }

  // A drag across the middle of the park, and back if the camera sat at an edge. A tip that
  // began meanwhile (the money reached the next facility) holds the park until it is played.
  std::string CameraMoves() {
    if (std::string stuck = FinishTutorial(); !stuck.empty()) return stuck;
    // ... and what it built may greet the player with a popup.
    if (std::string open = CloseAll(); !open.empty()) return open;
    glm::vec2 size = engine::CanvasSystem::ScreenSize(), centre = size * 0.5f;
    // On a 540x960 screen the first drag goes by (162, 192) around the centre, from (189, 384) to
    // (351, 576); the second runs the same line backwards.
    for (glm::vec2 by : {size * glm::vec2(0.3f, 0.2f), size * glm::vec2(-0.3f, -0.2f)}) {
      glm::vec3 before = CameraAt();
      glm::vec2 from = centre - by * 0.5f;
      s_.Down(MousePointer, from);
      Step(1);
      for (int i = 1; i <= 20; ++i) {
        s_.Move(MousePointer, from + by * (float(i) / 20));
        Step(1);
      }
      s_.Up(MousePointer, from + by);
      Pass(DragSettleSeconds);
      if (glm::length(CameraAt() - before) > 0.5f) return "";
    }
    return "a drag across the park does not move it";
  }

  std::string Earns() {
    dogpark::BigNumber before = dogpark::ValueSystem::Instance().Money();
    Pass(EarnSeconds);
    dogpark::BigNumber after = dogpark::ValueSystem::Instance().Money();
    // Unchanged money fails as well, since it has to be strictly more.
    if (before < after) return "";
    return "the money went from " + before.ToString() + " to " + after.ToString() + " in a minute";
  }

  std::string Wallet() {
    dogpark::ValueSystem& wallet = dogpark::ValueSystem::Instance();
    // Leaves as soon as the shown figures have caught up. If they have not when the time is over,
    // the comparisons below report the difference.
    for (int f = 0; f < Session::FramesOf(WalletSettleSeconds); ++f) {
      if (wallet.ShowMoney() == wallet.Money() && wallet.ShowGem() == wallet.Gem()) break;
      Step(1);
    }
    std::string wrong;
    auto add = [&](const std::string& what) { wrong += (wrong.empty() ? "" : "; ") + what; };
    if (wallet.Money().Sign() < 0) add("money is " + wallet.Money().ToString());
    if (wallet.Gem() < 0) add("gems are " + std::to_string(wallet.Gem()));
    if (!(wallet.ShowMoney() == wallet.Money()))
      add("money " + wallet.Money().ToString() + " shows as " + wallet.ShowMoney().ToString());
    if (wallet.ShowGem() != wallet.Gem())
      add("gems " + std::to_string(wallet.Gem()) + " show as " + std::to_string(wallet.ShowGem()));
    if (auto* bar = Rt().FindFirst<dogpark::CanvasTop>(true)) {
      // The bar is compared with the shortened form of the money, not with the full number that
      // the messages above use.
      std::string money = dogpark::Common::BigNumberString3Digit(wallet.Money());
      if (bar->TextCoin && bar->TextCoin->text != money)
        add("the bar shows money " + bar->TextCoin->text + ", not " + money);
      if (bar->TextGem && bar->TextGem->text != std::to_string(wallet.Gem()))
        add("the bar shows gems " + bar->TextGem->text + ", not " + std::to_string(wallet.Gem()));
    }
    return wrong;
  }

  Session& s_;
  // Belongs to the caller and is first written after the last action, so a quit signal thrown
  // during the actions leaves it without statistics.
  Json& out_;
  engine::Random rng_;
  int64_t frames_ = 0;
  int done_[Kinds] = {};
  int aimed_ = 0;
  double awayMinutes_ = 0;
  std::map<std::string, int> popups_;
  Json checks_ = Json::object();
  std::vector<std::string> failures_;
};

}  // namespace

bool Monkey(Session& session, int actions, Json& out) { return RandomPlayer(session, out).Run(actions); }

}  // namespace playtest
