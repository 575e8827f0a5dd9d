/*
 * Describes the game at one moment as JSON, without stepping a frame. ReportState first sets most
 * members to null and then lets the helpers overwrite those they can provide, so a null means
 * there is no such value now. Helpers that need the player's data run only once it is loaded,
 * while the interface is reported from the start. Whether something is tappable is settled by
 * asking the event system where a tap would land, not by visibility alone.
 */
#include "playtest/report.h"
#include "engine/scene/transform.h"
#include "foundation/game_system.h"
#include "park/camera/camera_drag.h"
#include "park/dog/dog_manager.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cmath>
#include <fstream>

#include "data/save/player_data_json.h"
#include "data/state/player_data_system.h"
#include "data/wallet/value_system.h"
#include "engine/core/log.h"
#include "engine/core/observer_list.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/core/tween.h"
#include "engine/scene/camera.h"
#include "engine/scene/physics.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "foundation/singleton.h"
#include "meta/tutorial/finger.h"
#include "meta/tutorial/tutorial_actions.h"
#include "playtest/look.h"
#include "playtest/session.h"
#include "ui/station/ui_station.h"

namespace playtest {
namespace {

// Screen pixels from the bottom left to the driver's pixels from the top left.
nlohmann::ordered_json At(glm::vec2 screen, int height) {
  // On a screen 960 high, (100, 900) from the bottom becomes [100, 60] from the top.
  return {int(std::lround(screen.x)), int(std::lround(float(height) - screen.y))};
}

void ReportWallet(nlohmann::ordered_json& out) {
  dogpark::ValueSystem& wallet = dogpark::ValueSystem::Instance();
  // Written as text because the money is a BigNumber; the shown figure can lag behind it while it
  // counts up.
  out["money"] = wallet.Money().ToString();
  out["shownMoney"] = wallet.ShowMoney().ToString();
  out["gems"] = wallet.Gem();
  out["shownGems"] = wallet.ShowGem();
}

void ReportInterface(engine::Runtime& rt, nlohmann::ordered_json& out) {
  int height = rt.Service<engine::Screen>().Height();
  engine::EventSystem& events = rt.Service<engine::EventSystem>();
  nlohmann::ordered_json texts = nlohmann::ordered_json::array(), tappable = nlohmann::ordered_json::array();
  for (const engine::UiVisible& v : rt.Service<engine::CanvasSystem>().VisibleGraphics()) {
    const engine::SceneObject& obj = v.graphic->Owner();
    // Empty and fully transparent texts are passed over, since the player sees nothing of them.
    if (auto* text = dynamic_cast<engine::Text*>(v.graphic); text && !text->text.empty() && v.alpha > 0)
      texts.push_back(nlohmann::ordered_json{{"path", obj.Path()}, {"text", text->text}});
    glm::vec2 center = v.screenRect.Center();
    // A graphic behind a popup gets no tap, so its centre must lead to it or to something inside
    // it. Only the centre is tried: a button covered there is left out even if its edge is free.
    if (v.graphic->raycastTarget && Reaches(events, center, obj))
      tappable.push_back(nlohmann::ordered_json{{"path", obj.Path()}, {"at", At(center, height)}});
  }
  // World objects that take taps through the camera, where their middle shows.
  if (engine::Camera* camera = engine::Camera::Main()) {
    for (engine::Collider* c : rt.FindAll<engine::Collider>()) {
      // The mask has one bit per layer: layer 3 is tested with 1 << 3 = 8.
      if (c->isTrigger || !c->IsActiveAndEnabled() || !(events.worldEventMask & (1u << c->Owner().Layer())))
        continue;
      glm::vec3 center;
      float radius;
      c->WorldSphere(center, radius);
      glm::vec3 screen = camera->WorldToScreenPoint(center);
      glm::vec2 at(screen.x, screen.y);
      if (at.x < 0 || at.y < 0 || at.x >= engine::CanvasSystem::ScreenSize().x ||
          at.y >= engine::CanvasSystem::ScreenSize().y)
        continue;
      if (Reaches(events, at, c->Owner()))
        tappable.push_back(nlohmann::ordered_json{{"path", c->Owner().Path()}, {"at", At(at, height)}});
    }
  }
  out["texts"] = texts;
  out["tappable"] = tappable;
}

// The live dogs, and where the park camera looks (its follow point and lens size).
void ReportPark(nlohmann::ordered_json& out) {
  out["dogs"] = dogpark::DogManager::Instance().Dogs.size();
  dogpark::GameSystem* root = dogpark::GameSystem::InstanceOrNull();
  // Without the camera this member is absent rather than null, since ReportState does not preset
  // it.
  if (!root || !root->CameraDrag || !root->CameraDrag->VirtualCamera) return;
  const dogpark::CameraDrag& drag = *root->CameraDrag;
  const glm::vec3 at = drag.FollowPoint().Position();
  out["camera"] = {{"x", at.x}, {"z", at.z}, {"size", drag.LensSize()}};
}

void ReportPopups(nlohmann::ordered_json& out) {
  // Returning here leaves the null from ReportState, which differs from the empty list given when
  // nothing is open.
  if (!dogpark::UIStation::EnableCanvas()) return;
  out["popups"] = OpenPopups();
}

// Whether a tutorial step is current, and where the pointing hand's fingertip is.
void ReportTutorial(engine::Runtime& rt, nlohmann::ordered_json& out) {
  out["teaching"] = dogpark::TutorialSystem::Instance().IsTeaching();
  dogpark::Finger* hand = dogpark::TutorialActions::Instance().FingerOrNull();
  // The hand stays null when there is no finger or its tip has no place on screen.
  if (auto tip = hand ? hand->TipOnScreen() : std::nullopt)
    out["hand"] = At(*tip, rt.Service<engine::Screen>().Height());
}

// Resident memory in kilobytes, 0 where the system does not tell.
long ResidentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  // The second number is the resident part, in pages: 2500 pages of 4096 bytes make 2500 * 4 =
  // 10000 kilobytes.
  if (!(statm >> pages >> resident)) return 0;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

nlohmann::ordered_json LiveCounts(engine::Runtime& rt) {
  return {{"objects", engine::SceneObject::LiveCount()},
          {"components", engine::Component::LiveCount()},
          {"routines", rt.RoutineCount()},
          {"scheduled", rt.ScheduledCount()},
          {"tweens", engine::Tweens::Count()},
          {"observers", engine::ObserverCount()},
          {"rssKB", ResidentKilobytes()}};
}

void ReportState(Session& session, nlohmann::ordered_json& out) {
  engine::Runtime& rt = session.Runtime();
  // The order of the driver's documented members; those the game does not have yet are null.
  for (const char* member : {"money", "shownMoney", "gems", "shownGems", "dogs", "popups", "teaching", "hand",
                             "texts", "tappable"})
    out[member] = nullptr;
  // The presets above also fix the order, because an ordered_json keeps a key's place when its
  // value is set again.
  dogpark::PlayerDataSystem& game = dogpark::PlayerDataSystem::Instance();
  if (game.IsLoaded()) ReportWallet(out);
  ReportInterface(rt, out);
  ReportPopups(out);
  if (game.IsLoaded()) ReportPark(out);
  if (game.IsLoaded()) ReportTutorial(rt, out);
  out["exceptions"] = engine::Log::ExceptionCount();
  out["counts"] = LiveCounts(rt);
  out["save"] = nullptr;
  // Parsed back from the writer's text, so that the save appears in the answer as an object and
  // not as a quoted string.
  if (game.IsLoaded())
    out["save"] = nlohmann::ordered_json::parse(
        dogpark::WritePlayerData(game.PlayerData(), rt.WallClock().LocalOffsetMinutes()));
}

}  // namespace playtest
