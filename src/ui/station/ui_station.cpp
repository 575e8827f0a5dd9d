#include "ui/station/ui_station.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "foundation/pool/pool_system.h"
#include "park/effects/particle_with_text.h"
#include "ui/station/gui_base.h"

namespace dogpark {
namespace {

constexpr const char* DisableCanvasName = "Disable";
constexpr const char* BlockName = "RawImageBlock";
constexpr const char* ButtonParticle = "ParticleButton";

struct CatalogueEntry {
  eUI kind;
  const char* classType;
};

// The popup class of each kind; its template has the class's name.
const std::vector<CatalogueEntry>& Catalogue() {
  static const std::vector<CatalogueEntry> entries = {
      {eUI::None, "SceneObject"},
      {eUI::Option, "PopupOption"},
      {eUI::Manage, "PopupManage"},
      {eUI::Gate, "PopupGate"},
      {eUI::Training, "PopupTraining"},
      {eUI::Renovate, "PopupRenovate"},
      {eUI::Achievements, "PopupAchievements"},
      {eUI::Exchange, "PopupExchange"},
      {eUI::Offline, "PopupOffline"},
      {eUI::NewDog, "PopupNewDog"},
      {eUI::ADReward, "PopupADReward"},
      {eUI::ADSponsor, "PopupADSponsor"},
      {eUI::ADX2, "PopupADX2"},
      {eUI::RateUs, "PopupRateUs"},
      {eUI::VipDog, "PopupVipDog"},
      {eUI::VipDogTraining, "PopupVipDogTraining"},
      {eUI::RenovateDo, "PopupRenovateDo"},
      {eUI::Loading, "PopupLoading"},
  };
  return entries;
}

// What the whole game shares of the station: it outlives any one station object and ends
// with the runtime.
struct StationShared {
  std::map<eUI, engine::Ref<GUIBase>> collection;
  engine::Ref<engine::SceneObject> enableCanvas;
  engine::Ref<engine::SceneObject> disableCanvas;
  engine::Ref<engine::SceneObject> rawImageBlock;
};

StationShared& Shared() { return engine::Runtime::Current().Service<StationShared>(); }

}  // namespace

// ---- catalogue ----

const std::vector<eUI>& aUIAttribute::Kinds() {
  static const std::vector<eUI> kinds = [] {
    std::vector<eUI> all;
    for (const CatalogueEntry& e : Catalogue()) all.push_back(e.kind);
    std::sort(all.begin(), all.end(), [](eUI a, eUI b) { return int(a) < int(b); });
    return all;
  }();
  return kinds;
}

bool aUIAttribute::Retrieve(eUI kind, aUIAttribute& out) {
  for (const CatalogueEntry& e : Catalogue()) {
    if (e.kind != kind) continue;
    out = aUIAttribute(e.classType, kind == eUI::None ? "" : e.classType);
    return true;
  }
  return false;
}

std::string aUIAttribute::GetClassType(eUI kind) {
  aUIAttribute record("", "");
  return Retrieve(kind, record) ? record.ClassType() : std::string();
}

std::string aUIAttribute::GetFileName(eUI kind) {
  aUIAttribute record("", "");
  return Retrieve(kind, record) ? record.Name() : std::string();
}

// ---- queue ----

void UiLineUp::AddToLine(eUI kind, PopupRequest request) {
  actions.emplace(int(kind), std::move(request));
  if (isLiningUp) return;
  isLiningUp = true;
  UIStation* station = UIStation::InstanceOrNull();
  engine::Runtime::Current().StartRoutine(WaitAndExecute(this, station), station);
  if (station) station->NotifyUIOpen(true);
}

engine::Routine UiLineUp::WaitAndExecute(UiLineUp* self, engine::Ref<engine::Component> owner) {
  co_await engine::WaitFixedStep();
  if (!owner) co_return;
  self->ExecuteAction();
}

void UiLineUp::ExecuteAction() {
  if (actions.empty()) return;
  // The popup opened last is on screen while its request is pending. Opening it again
  // would show it twice (the offline earnings would be credited twice), and a lower
  // request that came meanwhile must wait for it.
  if (opened && actions.count(*opened)) return;
  // The map is ordered by kind: the first entry is the lowest pending one. Copy it, since
  // the opener may remove it.
  opened = actions.begin()->first;
  PopupRequest request = actions.begin()->second;
  if (request.opener) request.opener(request.args);
}

void UiLineUp::RemoveAction(eUI kind) {
  actions.erase(int(kind));
  if (actions.empty()) {
    isLiningUp = false;
    opened.reset();
    if (UIStation* station = UIStation::InstanceOrNull()) station->NotifyUIOpen(false);
    return;
  }
  ExecuteAction();
}

// ---- station ----

UIStation::UIStation() = default;
UIStation::~UIStation() = default;

void UIStation::Awake() {
  StationShared& shared = Shared();
  shared.enableCanvas = &Owner();
  canvasScaler = Owner().Get<engine::CanvasScaler>();
  if (engine::SceneObject* parent = Owner().Parent()) {
    if (engine::SceneObject* parking = parent->Find(DisableCanvasName)) {
      shared.disableCanvas = parking;
      if (auto* canvas = parking->Get<engine::Canvas>()) canvas->SetEnabled(false);
    }
  }
  if (!shared.disableCanvas) engine::Log::Error("{0} is null", DisableCanvasName);
  shared.rawImageBlock = Owner().Find(BlockName);
  if (!shared.rawImageBlock) engine::Log::Error("{0} is null", BlockName);
  DpiSystem::Instance().Register(this);
  dpiRegistered_ = true;
}

void UIStation::OnDestroy() {
  if (dpiRegistered_) {
    if (DpiSystem* dpi = engine::Runtime::Current().FindService<DpiSystem>()) dpi->UnRegister(this);
  }
}

UiLineUp& UIStation::LineUp() { return Instance().uiLineUp; }

engine::SceneObject* UIStation::EnableCanvas() { return Shared().enableCanvas.Get(); }
engine::SceneObject* UIStation::DisableCanvas() { return Shared().disableCanvas.Get(); }

GUIBase* UIStation::Registered(eUI kind) {
  StationShared& shared = Shared();
  auto it = shared.collection.find(kind);
  return it == shared.collection.end() ? nullptr : it->second.Get();
}

GUIBase* UIStation::Popup(eUI kind) { return Registered(kind); }

void UIStation::RegisterPopup(eUI kind, GUIBase* popup) { Shared().collection[kind] = popup; }

void UIStation::HandCanvases(GUIBase* popup) {
  auto* enable = EnableCanvas() ? EnableCanvas()->Get<engine::RectTransform>() : nullptr;
  auto* disable = DisableCanvas() ? DisableCanvas()->Get<engine::RectTransform>() : nullptr;
  popup->SetAbleCanvas(enable, disable);
}

eUI UIStation::GetUIClassType(const std::string& className) {
  for (eUI kind : aUIAttribute::Kinds())
    if (aUIAttribute::GetClassType(kind) == className) return kind;
  return eUI::None;
}

bool UIStation::IsExist(eUI kind) { return Registered(kind) != nullptr; }

bool UIStation::IsOpen(eUI kind) {
  GUIBase* popup = Registered(kind);
  return popup && popup->IsOpen();
}

void UIStation::Hide(eUI kind) {
  GUIBase* popup = Registered(kind);
  if (!popup) return;
  if (popup->IsOpen())
    popup->Hide();
  else
    RemoveAction(kind);
}

void UIStation::LogMissingRoot(const char* typeName, bool rect) {
  if (rect)
    engine::Log::Error("Find<{0}> rect is null", typeName);
  else
    engine::Log::Error("Find<{0}> root is null", typeName);
}

void UIStation::LogMissingChild(const std::string& path) { engine::Log::Error("{0} is null", path); }

void UIStation::AddToLine(eUI kind, PopupRequest request) { LineUp().AddToLine(kind, std::move(request)); }

void UIStation::RemoveAction(eUI kind) {
  UiLineUp& line = LineUp();
  if (line.IsLiningUp(kind)) line.RemoveAction(kind);
}

bool UIStation::IsLiningUp(eUI kind) { return LineUp().IsLiningUp(kind); }

bool UIStation::HaveAnyPopupOpen() {
  engine::SceneObject* canvas = EnableCanvas();
  if (canvas && canvas->ChildCount() > 1) return true;
  UIStation* station = InstanceOrNull();
  return station && station->uiLineUp.HasUILiningUp();
}

void UIStation::RegisterUIOpen(IUIOpenObserver* o) {
  observer.Add(o);
  NotifyUIOpen(HaveAnyPopupOpen());
}

void UIStation::UnRegisterUIOpen(IUIOpenObserver* o) { observer.Remove(o); }

void UIStation::NotifyUIOpen(bool haveAnyPopupOpen) {
  observer.Notify([haveAnyPopupOpen](IUIOpenObserver& o) { o.SwitchObserver(haveAnyPopupOpen); });
}

bool UIStation::EscapeDo() {
  engine::SceneObject* canvas = EnableCanvas();
  if (!canvas || !canvas->ActiveInHierarchy()) return false;
  std::vector<GUIBase*> popups;
  canvas->GetAllInChildren(popups);
  for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
    if (!(*it)->IsOpen()) continue;
    (*it)->EscapeDo();
    return true;
  }
  return false;
}

void UIStation::ShowButtonParticle(engine::Transform* transform) {
  if (!transform) return;
  const glm::vec3 at = transform->Position();
  engine::Task<Particle*> fetch = PoolSystem::Instance().Get<Particle>(eBundle::Particle, ButtonParticle,
                                                                       sFileExtension::Prefab, nullptr);
  fetch.Then([fetch, at] {
    if (fetch.IsFaulted()) return fetch.MarkObserved();
    if (Particle* burst = fetch.Result()) burst->SetPosition(at);
  });
}

void UIStation::UpdateDPI(DpiValue dpiValue) {
  if (canvasScaler) canvasScaler->referenceResolution = dpiValue.Resolutions;
}

}  // namespace dogpark
