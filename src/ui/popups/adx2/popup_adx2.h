#pragma once
// PopupADX2: where the player takes the doubled-profit boost and claims its gem reward. It
// shows the boost's remaining time with a bar, six marks for the takes counted towards the
// reward, the reward's gems and, by the reward's state, the counting hint, the claim button
// or the reward's cool-down.
//
//   UIStation::AddToLine(eUI::ADX2, {PopupADX2::PopShow, std::nullopt});
//
// A take runs the rewarded-offer service, which pays at once; the popup stays open.
#include <array>
#include <memory>

#include "meta/cooldown/cd_states.h"
#include "ui/station/gui_base.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace dogpark {

class ValueTable;

class PopupADX2 : public GUIBase, public ICoolDownObserver, public IActiveTimeObserver {
 public:
  static constexpr int MarkCount = 6;

  // ---- set in the template ----
  engine::RectTransform* PopupGroup = nullptr;
  engine::Text* TextTime = nullptr;
  engine::UiImage* ImageBar = nullptr;
  engine::SceneObject* ObjectCounting = nullptr;  // shown while takes are being counted
  std::array<engine::SceneObject*, MarkCount> ObjectMarks{};
  engine::SceneObject* ObjectCoolDown = nullptr;  // shown while the reward cools down
  engine::Text* TextGemCD = nullptr;
  engine::Text* TextGemReward = nullptr;
  engine::Button* ButtonAds = nullptr;
  engine::Button* ButtonGetGem = nullptr;
  engine::Button* ButtonX = nullptr;
  std::shared_ptr<dogpark::ValueTable> ValueTable;

  // The queue's opener; the list is not read.
  static void PopShow(PopupArgList args);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Show() override;
  void Hide() override;

  void DoAds();
  void DoAdsCallBack();
  // Pays the reward, then saves at once: the claim and its reset reach storage together,
  // so a crash cannot leave a reward that pays twice.
  void DoGetGem();
  void DoClose();
  void CheckGemOn();
  void ShowGemParticle(int addValue);

  void OnCD(eCoolDownStateNow stateNow, std::type_index type) override;
  void OnActTime(eCoolDownStateNow stateNow, double second, std::type_index type) override;

 private:
  static engine::Task<void> LoadValueTable(engine::Ref<PopupADX2> self);
  static engine::Task<void> Open();
  static engine::Task<void> FlyGemFrom(glm::vec3 start, int addValue);
  bool started_ = false;
};

}  // namespace dogpark
