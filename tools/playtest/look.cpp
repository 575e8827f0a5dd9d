/*
 * Gathers what a player could see and tap at this moment into a View, and offers lookups on it by
 * the end of an object's path. Look walks the visible UI graphics first and the world's colliders
 * second, and asks the event system's raycast whether a tap at each centre would really arrive.
 * Button and TextOf then search that snapshot, which does not follow later changes in the game.
 */
#include "playtest/look.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/camera.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/singleton.h"
#include "playtest/targets.h"
#include "ui/station/gui_base.h"
#include "ui/station/ui_station.h"

namespace playtest {
namespace {

// A button drawn greyed takes no tap; the player sees that and leaves it.
bool Usable(const engine::SceneObject& obj) {
  // The nearest button at or above the object decides, and the walk ends there. An object with no
  // button above it counts as usable.
  for (const engine::SceneObject* o = &obj; o; o = o->Parent())
    if (auto* b = o->Get<engine::Button>()) return b->Interactable();
  return true;
}

// Always returns at least one name, even for an empty path, so callers may use back() unchecked.
std::vector<std::string> Names(const std::string& path) {
  std::vector<std::string> names;
  size_t from = 0;
  for (size_t slash; (slash = path.find('/', from)) != std::string::npos; from = slash + 1)
    names.push_back(path.substr(from, slash - from));
  names.push_back(path.substr(from));
  return names;
}

}  // namespace

// A hit on a descendant counts, such as a label on a button. Anything else lying on top, a popup
// for instance, makes this false.
bool Reaches(engine::EventSystem& events, glm::vec2 at, const engine::SceneObject& target) {
  engine::HitResult hit = events.Raycast(at);
  return hit.object && (hit.object == &target || hit.object->IsChildOf(&target));
}

std::vector<std::string> OpenPopups() {
  std::vector<std::string> popups;
  // Only direct children of the canvas are looked at. The name comes from the popup's dynamic
  // type, not from its scene object.
  if (engine::SceneObject* canvas = dogpark::UIStation::EnableCanvas())
    for (size_t i = 0; i < canvas->ChildCount(); ++i)
      if (auto* popup = canvas->Child(i)->Get<dogpark::GUIBase>())
        popups.push_back(dogpark::ShortTypeName(typeid(*popup)));
  return popups;
}

View Look(engine::Runtime& rt) {
  View v;
  engine::EventSystem& events = rt.Service<engine::EventSystem>();
  for (const engine::UiVisible& g : rt.Service<engine::CanvasSystem>().VisibleGraphics()) {
    const engine::SceneObject& obj = g.graphic->Owner();
    glm::vec2 centre = g.screenRect.Center();
    // A tip scaled away, or a greyed button, is not there for the player.
    if (g.screenRect.size.x < 1 || g.screenRect.size.y < 1) continue;
    if (auto* text = dynamic_cast<engine::Text*>(g.graphic); text && !text->text.empty() && g.alpha > 0)
      v.texts.push_back({obj.Path(), text->text, centre});
    else if (g.alpha > 0)
      v.images.push_back(obj.Path());
    if (auto* image = dynamic_cast<engine::UiImage*>(g.graphic); image && image->sprite && g.alpha > 0)
      v.sprites.push_back({obj.Path(), image->sprite->name});
    // Alpha is not asked here: a fully transparent graphic that takes raycasts still yields a
    // button, though no text or image.
    if (!g.graphic->raycastTarget || !Reaches(events, centre, obj)) continue;
    // A button's face is often what takes the tap: the player sees the button.
    const engine::SceneObject* button = &obj;
    while (button && !button->Get<engine::Button>()) button = button->Parent();
    const engine::SceneObject* seen = button ? button : &obj;
    std::vector<SeenButton>& list = Usable(obj) ? v.buttons : v.greyed;
    // A button's face and its label can both lead to the same button; the first keeps its place,
    // and its centre is where a tap would go.
    if (std::none_of(list.begin(), list.end(), [&](const SeenButton& b) { return b.object == seen; }))
      list.push_back({seen->Path(), centre, seen});
  }
  engine::Camera* camera = engine::Camera::Main();
  for (engine::Collider* c : rt.FindAll<engine::Collider>()) {
    // Mirrors what a tap in the world can hit: solid, enabled colliders on a layer the event
    // system listens to.
    if (c->isTrigger || !c->IsActiveAndEnabled() || !(events.worldEventMask & (1u << c->Owner().Layer())))
      continue;
    std::optional<glm::vec2> at = ScreenPositionOf(c->Owner(), camera);
    if (!at) continue;
    glm::vec2 size = engine::CanvasSystem::ScreenSize();
    if (at->x < 0 || at->y < 0 || at->x >= size.x || at->y >= size.y) continue;
    // The same raycast covers UI and world, so an object hidden behind a panel is left out.
    if (Reaches(events, *at, c->Owner())) v.buttons.push_back({c->Owner().Path(), *at, &c->Owner()});
  }
  v.popups = OpenPopups();
  return v;
}

// The last names must be equal; the pattern's earlier names must occur in order above it, with
// gaps allowed. "Shop/Buy" fits "Canvas/Shop/Panel/Buy", but "Shop" alone does not.
bool EndsWith(const std::string& path, const std::string& pattern) {
  std::vector<std::string> have = Names(path), want = Names(pattern);
  if (have.back() != want.back()) return false;
  size_t i = 0;
  for (size_t j = 0; j + 1 < want.size(); ++j) {
    while (i + 1 < have.size() && have[i] != want[j]) ++i;
    // The path's last name is reserved for the pattern's last, so "Buy/Buy" does not fit
    // "Shop/Buy".
    if (i + 1 >= have.size()) return false;
    ++i;
  }
  return true;
}

// Gives the first match, UI before world objects, and ignores greyed buttons. The pointer leads
// into `v` and is valid only as long as that view's list is.
const SeenButton* Button(const View& v, const std::string& end) {
  for (const SeenButton& b : v.buttons)
    if (EndsWith(b.path, end)) return &b;
  return nullptr;
}

std::optional<std::string> TextOf(const View& v, const std::string& end) {
  for (const SeenText& t : v.texts)
    if (EndsWith(t.path, end)) return t.text;
  return std::nullopt;
}

}  // namespace playtest
