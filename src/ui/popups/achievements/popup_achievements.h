#pragma once
// PopupAchievements: the running achievements, one row each, with title, description,
// progress bar, gem reward and a claim button that works only while the reward waits.
// A claim flies a gem from the button to the gem counter and hands the claim to the
// achievement manager, which pays, lets the next achievement in and re-binds the rows.
//
//   UIStation::AddToLine(eUI::Achievements, {PopupAchievements::PopShow, std::nullopt});
#include <string>
#include <vector>

#include "data/tables/economy_tables.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "meta/achievement/achievement_manager.h"
#include "ui/station/gui_base.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

namespace dogpark {

// One row; made from the template "ElementAchievements".
class ElementAchievements : public engine::Component {
 public:
  static constexpr const char* TemplateName = "ElementAchievements";

  // ---- set on the template ----
  engine::Text* title = nullptr;
  engine::Text* info = nullptr;
  engine::Slider* bar = nullptr;
  engine::Text* progress = nullptr;  // "{0}/{1}"
  engine::Button* button = nullptr;  // the claim
  engine::Text* profit = nullptr;    // the gems paid

  std::string ID;
  AchievementData data;

  void Start() override;
  void SetData(const std::string& id, const AchievementData& row);
  // Progress and claim button from the manager's record and state.
  void Refresh();
  // The claim button.
  void GetReward();
  void ShowParticle();
};

class PopupAchievements : public GUIBase {
 public:
  // ---- set on the template ----
  engine::RectTransform* RectTransformPopup = nullptr;
  engine::RectTransform* RectTransformContent = nullptr;
  engine::SceneObject* ObjectNoMission = nullptr;
  engine::SceneObject* ObjectButtonX = nullptr;

  // Absent until the first frame has started the rows.
  std::vector<ElementAchievements*>* achievements() { return hasRows_ ? &achievements_ : nullptr; }

  // The queue's opener; its arguments are ignored.
  static void PopShow(PopupArgList args);

  void Start() override;
  void Show() override;
  void Hide() override;
  void EscapeDo() override;
  void DoClose();

  // Re-binds the rows to a running list, in list order.
  void Refresh(const AchievementManager::List& list);
  void Refresh();

 private:
  static engine::Routine SetupAchievement(engine::Ref<PopupAchievements> self);
  ElementAchievements* NewAchievement(const std::string& id, const AchievementData& row);

  std::vector<ElementAchievements*> achievements_;
  bool hasRows_ = false;
};

}  // namespace dogpark
