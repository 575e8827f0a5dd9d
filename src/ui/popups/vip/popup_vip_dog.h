#pragma once
// The VIP-dog popups.
//
// PopupVipDog (the list, queued by VipDogManager::OpenVipDog): one ElementVipDog row per VIP
// dog in table order, with its price and buy button, or, once bought, the buttons that open
// its training sheet. A purchase pays, places the dog in the park and closes the list.
//
// PopupVipDogTraining (the sheet, opened over the list by a row): the dog's four attribute
// values (table value plus trained levels), each with a training button. A training is free
// and one at a time per dog: while one runs, its attribute shows the skip button as a marker
// with the time left (it takes no gems and skips nothing), and the other training buttons
// are disabled. Every showing reads the buttons from the dog shown, and the sheet follows
// that dog's timer while it is open, so a training that ends shows its new value at once.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/save/player_data.h"
#include "data/wallet/value_observers.h"
#include "engine/core/disposable.h"
#include "engine/core/ref.h"
#include "foundation/big_number.h"
#include "meta/cooldown/cd_states.h"
#include "ui/station/gui_base.h"

namespace engine {
class Animator;
class Button;
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace dogpark {

class LocalizationTable;
class VipDogTable;
class VipDogTraingSystem;

class ElementVipDog;

class PopupVipDog : public GUIBase {
 public:
  static constexpr const char* ElementTemplate = "ElementVipDog";

  // ---- set in the template ----
  engine::RectTransform* RectTransformPopup = nullptr;
  engine::RectTransform* RectTransformElementGroup = nullptr;
  engine::Button* ButtonX = nullptr;

  std::shared_ptr<dogpark::VipDogTable> VipDogTable;
  std::vector<std::string> ListVipDogID;
  std::vector<ElementVipDog*> ElementVipDogs;

  // The queue's opener; the arguments are not read.
  static void PopShow(PopupArgList args);

  void Awake() override;
  void Start() override;
  void Show() override;
  void Hide() override;
  void DoClose();
  engine::Task<void> Init();

 private:
  static engine::Task<void> Open();
  static engine::Task<void> InitAsync(engine::Ref<PopupVipDog> self);
};

class ElementVipDog : public engine::Component, public IMoneyObserver {
 public:
  // ---- set in the template ----
  engine::UiImage* ImageIcon = nullptr;
  engine::Text* TextName = nullptr;
  engine::Text* TextInfo = nullptr;
  engine::Text* TextUnlcokCost = nullptr;
  engine::Button* ButtonQuestionMark = nullptr;
  engine::Button* ButtonTraining = nullptr;
  engine::Button* ButtonUnlock = nullptr;
  engine::Button* ButtonGemSkip = nullptr;

  std::string ID;
  std::shared_ptr<dogpark::VipDogTable> VipDogTable;
  std::shared_ptr<dogpark::LocalizationTable> LocalizationTable;

  const BigNumber& UnlockCost() const { return unlockCost; }
  void UnlockCost(const BigNumber& value);

  engine::Task<void> SetData(std::string id);
  void SetupElement();
  void OnMoneyChange(const BigNumber& money) override;
  engine::Task<void> UnlockVipDog();
  engine::Task<void> ShowVipDogTraining();

  void Start() override;
  void OnDestroy() override;

 private:
  static engine::Task<void> SetDataAsync(engine::Ref<ElementVipDog> self, std::string id);
  static engine::Task<void> UnlockAsync(engine::Ref<ElementVipDog> self);
  static engine::Task<void> ShowTrainingAsync(engine::Ref<ElementVipDog> self);
  void Register();
  BigNumber unlockCost;
  bool registered_ = false;
};

// The widgets of one attribute on the sheet.
struct VipDogAttributeUIGroup_Tools {
  engine::Text* TextAttribute = nullptr;
  engine::Button* ButtonTraining = nullptr;
  engine::Animator* AnimatorTraining = nullptr;
  engine::Button* ButtonGemSkip = nullptr;
  engine::Text* TextGemSkipCount = nullptr;  // the time left of the running training
};

class VipDogAttributeUIGroup {
 public:
  // Takes the training button over: its only handler is this group's DoTraining.
  VipDogAttributeUIGroup(std::string id, VipDogAttributeUIGroup_Tools tools,
                         std::shared_ptr<dogpark::VipDogTable> vipDogTable);
  virtual ~VipDogAttributeUIGroup() = default;
  VipDogAttributeUIGroup(const VipDogAttributeUIGroup&) = delete;
  VipDogAttributeUIGroup& operator=(const VipDogAttributeUIGroup&) = delete;

  virtual eVipDogAttribute Attribute() const = 0;
  // The value label: the table's value plus the saved level.
  virtual void UpgradeAttribute() = 0;
  // Starts this attribute's training through the VIP-dog service.
  void DoTraining();
  // The buttons from the dog's state: the skip marker on the attribute being trained, the
  // training buttons elsewhere, usable only while no training runs.
  void ShowTrainingState();
  void ShowTimeLeft(double seconds);

  std::string ID;
  VipDogAttributeUIGroup_Tools Tools;
  std::shared_ptr<dogpark::VipDogTable> VipDogTable;

 protected:
  void ShowValue(int base, int level);
};

class VipDogAttributeUIGroup_STR : public VipDogAttributeUIGroup {
 public:
  using VipDogAttributeUIGroup::VipDogAttributeUIGroup;
  eVipDogAttribute Attribute() const override { return eVipDogAttribute::STR; }
  void UpgradeAttribute() override;
};
class VipDogAttributeUIGroup_SPD : public VipDogAttributeUIGroup {
 public:
  using VipDogAttributeUIGroup::VipDogAttributeUIGroup;
  eVipDogAttribute Attribute() const override { return eVipDogAttribute::SPD; }
  void UpgradeAttribute() override;
};
class VipDogAttributeUIGroup_VIT : public VipDogAttributeUIGroup {
 public:
  using VipDogAttributeUIGroup::VipDogAttributeUIGroup;
  eVipDogAttribute Attribute() const override { return eVipDogAttribute::VIT; }
  void UpgradeAttribute() override;
};
class VipDogAttributeUIGroup_AGI : public VipDogAttributeUIGroup {
 public:
  using VipDogAttributeUIGroup::VipDogAttributeUIGroup;
  eVipDogAttribute Attribute() const override { return eVipDogAttribute::AGI; }
  void UpgradeAttribute() override;
};

class PopupVipDogTraining : public GUIBase, public ICoolDownObserver, public IActiveTimeObserver {
 public:
  // ---- set in the template ----
  engine::RectTransform* PopupGroup = nullptr;
  engine::UiImage* ImageIcon = nullptr;
  engine::Text* TextName = nullptr;
  engine::Text* TextInfo = nullptr;
  engine::Text* TextTrainingTimes = nullptr;  // the length of one training
  // STR, SPD, VIT, AGI.
  std::array<VipDogAttributeUIGroup_Tools, 4> VipDogAttributeUIGroup_Tools_All;
  engine::Button* ButtonX = nullptr;

  std::array<std::unique_ptr<VipDogAttributeUIGroup>, 4> UIGroups;
  std::string ID;
  std::shared_ptr<dogpark::VipDogTable> VipDogTable;

  // One element, the VIP dog id, opens the sheet; anything else withdraws the request.
  static void PopShow(PopupArgList args);

  void Awake() override;
  void Start() override;
  void Show(const std::string& id);
  void Hide() override;
  void DoClose();
  // While open: the buttons and values follow the shown dog's timer.
  void OnCD(eCoolDownStateNow stateNow, std::type_index type) override;
  void OnActTime(eCoolDownStateNow stateNow, double second, std::type_index type) override;
  void OnDestroy() override;

 private:
  static engine::Task<void> Open(std::string id);
  static engine::Task<void> LoadTable(engine::Ref<PopupVipDogTraining> self);
  static engine::Task<void> ShowTexts(engine::Ref<PopupVipDogTraining> self, std::string id);
  void Follow(VipDogTraingSystem* system);
  engine::Ref<CoolDownSystem> followed_;
};

}  // namespace dogpark
