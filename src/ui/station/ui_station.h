#pragma once
// UIStation: the one place through which every popup is made, found, opened, closed and
// ordered.
//
//   UIStation::AddToLine(eUI::Training, {PopupTraining::PopShow, PopupArgs{std::string("T1")}});
//
// The station owns the popup catalogue (eUI: each kind names its class and its template,
// and its number is its priority in the queue), the registry (one live popup per kind,
// made on first use and kept), the queue (requests open one at a time, lowest kind first),
// and the popup-open subject (told true when the queue starts working, false when it runs
// empty). It also hands the back key to the topmost open popup, plays the spending
// buttons' burst and keeps the popup canvas's reference resolution in step with the
// screen's aspect class.
//
// Scene shape: the station sits on the visible canvas; its sibling "Disable" is the parking
// canvas (switched off, so parked popups are not drawn); the visible canvas's one permanent
// child is "RawImageBlock". An open popup is a direct child of the visible canvas.
#include <any>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/observer_list.h"
#include "engine/core/routine.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/assets/bundle.h"
#include "foundation/assets/resource_station.h"
#include "foundation/dpi_system.h"
#include "foundation/singleton.h"
#include "ui/station/ui_open_observer.h"

namespace engine {
class CanvasScaler;
class Transform;
}  // namespace engine

namespace dogpark {

class GUIBase;

// The popup catalogue. The numbers are the queue's priorities: a lower one opens first.
enum class eUI {
  None = 0,
  Option = 1,
  Manage = 2,
  Gate = 3,
  Training = 4,
  Renovate = 5,
  Achievements = 6,
  Exchange = 7,
  Offline = 8,
  NewDog = 9,
  ADReward = 13,
  ADSponsor = 14,
  ADX2 = 15,
  RateUs = 16,
  VipDog = 17,
  VipDogTraining = 18,
  RenovateDo = 100,
  Loading = 999,
};

// The catalogue record of a kind: its popup class (by class name) and its template name.
class aUIAttribute {
 public:
  aUIAttribute(std::string classType, std::string name)
      : classType_(std::move(classType)), name_(std::move(name)) {}
  const std::string& ClassType() const { return classType_; }
  const std::string& Name() const { return name_; }

  // Every kind, in ascending order.
  static const std::vector<eUI>& Kinds();
  // False when the kind has no record.
  static bool Retrieve(eUI kind, aUIAttribute& out);
  // "" when the kind has no record.
  static std::string GetClassType(eUI kind);
  static std::string GetFileName(eUI kind);

 private:
  std::string classType_;
  std::string name_;
};

// An opener's loosely typed argument list. Openers read it with PopupArg.
using PopupArgs = std::vector<std::any>;
using PopupArgList = std::optional<PopupArgs>;

// The value at index i when it is there and of type T, else null.
template <typename T>
const T* PopupArg(const PopupArgList& args, size_t i) {
  if (!args || i >= args->size()) return nullptr;
  return std::any_cast<T>(&(*args)[i]);
}

// A request: the popup class's static opener and the list it is opened with (none for no
// list). The opener shows its popup, or, when the list is unusable, withdraws the request
// at once with UIStation::RemoveAction and its own kind.
struct PopupRequest {
  void (*opener)(PopupArgList args) = nullptr;
  PopupArgList args;
};

// The queue: requests by kind, one opened at a time, lowest kind first. A pending request
// stays pending while its popup is on screen; the popup's hide removes it.
class UiLineUp {
 public:
  // Stores the request unless one of that kind is pending (the first one's arguments win).
  // An idle queue starts working: its observers are told true now, and the lowest request
  // opens after the next physics step.
  void AddToLine(eUI kind, PopupRequest request);
  // Drops the kind's request. When it was the one on screen the lowest remaining one opens
  // now; when it was only waiting, the one on screen stays; with none left the queue goes
  // idle and its observers are told false.
  void RemoveAction(eUI kind);
  // Opens the lowest pending request, if any, unless the one opened last is still pending.
  void ExecuteAction();
  bool IsLiningUp(eUI kind) const { return actions.count(int(kind)) > 0; }
  bool HasUILiningUp() const { return !actions.empty(); }

 private:
  static engine::Routine WaitAndExecute(UiLineUp* self, engine::Ref<engine::Component> owner);
  bool isLiningUp = false;
  std::map<int, PopupRequest> actions;
  std::optional<int> opened;  // the kind whose opener ran last
};

class UIStation : public SingletonMono<UIStation>, public IUIOpenSubject, public IDpiObserver {
 public:
  UIStation();
  ~UIStation() override;

  engine::CanvasScaler* canvasScaler = nullptr;
  // The application version text, empty unless the scene sets it.
  std::string AppVertion;

  void Awake() override;
  void OnDestroy() override;

  // ---- registry ----
  // The one instance of popup class T, made on first use (as the last child of the visible
  // canvas: callers that want it open call its Show right away).
  template <typename T>
  static engine::Task<T*> Canvas();
  // A new instance of the template under the visible canvas, and its component T.
  template <typename T>
  static engine::Task<T*> Load(std::string templateName);
  // The first kind whose record names the class; None when there is none.
  static eUI GetUIClassType(const std::string& className);
  template <typename T>
  static eUI GetUIClassType() {
    return GetUIClassType(ShortTypeName(typeid(T)));
  }
  static bool IsExist(eUI kind);
  static bool IsOpen(eUI kind);
  // An open popup slides away; a closed one's pending request is dropped.
  static void Hide(eUI kind);
  // A list row: a new instance of the Element template under parent, and its component T.
  template <typename T>
  static engine::Task<T*> LoadElement(std::string templateName, engine::SceneObject* parent);
  // The component T of root's child at path ("" for root itself); logs and gives null when
  // either is missing.
  template <typename T>
  static T* Find(engine::SceneObject* root, const std::string& path);
  template <typename T>
  static T* Find(engine::RectTransform* root, const std::string& path);

  // ---- queue ----
  static void AddToLine(eUI kind, PopupRequest request);
  static void RemoveAction(eUI kind);
  static bool IsLiningUp(eUI kind);
  // Some popup is on the visible canvas (from the queue or not), or a request is pending.
  static bool HaveAnyPopupOpen();

  // ---- popup-open subject ----
  // Adds the observer once; then tells every observer the current state.
  void RegisterUIOpen(IUIOpenObserver* observer) override;
  void UnRegisterUIOpen(IUIOpenObserver* observer) override;
  void NotifyUIOpen(bool haveAnyPopupOpen) override;

  // ---- other ----
  // The back key: the topmost open popup gets it. False when no popup is open.
  static bool EscapeDo();
  // The spending burst at a widget's world position (fire and forget).
  static void ShowButtonParticle(engine::Transform* transform);
  void UpdateDPI(DpiValue dpiValue) override;

  // The canvases, for the popups and tests.
  static engine::SceneObject* EnableCanvas();
  static engine::SceneObject* DisableCanvas();
  // The popup of a kind when it was ever made, else null.
  static GUIBase* Popup(eUI kind);

 private:
  static void RegisterPopup(eUI kind, GUIBase* popup);
  static GUIBase* Registered(eUI kind);
  static void HandCanvases(GUIBase* popup);
  static void LogMissingRoot(const char* typeName, bool rect);
  static void LogMissingChild(const std::string& path);
  static UiLineUp& LineUp();

  engine::ObserverList<IUIOpenObserver> observer;
  UiLineUp uiLineUp;
  bool dpiRegistered_ = false;
};

// ---- templates ----

template <typename T>
engine::Task<T*> UIStation::Canvas() {
  eUI kind = GetUIClassType<T>();
  if (GUIBase* existing = Registered(kind)) co_return static_cast<T*>(existing);
  T* made = co_await Load<T>(aUIAttribute::GetFileName(kind));
  if (!made) co_return nullptr;
  // A second request while the first was loading finds the first one made.
  if (GUIBase* existing = Registered(kind)) co_return static_cast<T*>(existing);
  HandCanvases(made);
  RegisterPopup(kind, made);
  co_return made;
}

template <typename T>
engine::Task<T*> UIStation::Load(std::string templateName) {
  engine::SceneObject* object =
      co_await ResourceStation::LoadInstance(eBundle::UI, templateName, EnableCanvas());
  co_return object ? object->Get<T>() : nullptr;
}

template <typename T>
engine::Task<T*> UIStation::LoadElement(std::string templateName, engine::SceneObject* parent) {
  engine::SceneObject* object =
      co_await ResourceStation::LoadInstance(eBundle::Element, templateName, parent);
  co_return object ? object->Get<T>() : nullptr;
}

template <typename T>
T* UIStation::Find(engine::SceneObject* root, const std::string& path) {
  if (!root) {
    LogMissingRoot(ShortTypeName(typeid(T)).c_str(), false);
    return nullptr;
  }
  engine::SceneObject* child = path.empty() ? root : root->Find(path);
  T* found = child ? child->Get<T>() : nullptr;
  if (!found) LogMissingChild(path);
  return found;
}

template <typename T>
T* UIStation::Find(engine::RectTransform* root, const std::string& path) {
  if (!root) {
    LogMissingRoot(ShortTypeName(typeid(T)).c_str(), true);
    return nullptr;
  }
  return Find<T>(&root->Owner(), path);
}

}  // namespace dogpark
