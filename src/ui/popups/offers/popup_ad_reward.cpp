/*
 * Presents one rewarded offer and carries the player's answer back to whoever queued it. PopShow
 * checks the argument list, Open waits for the popup, and Show stores the two callbacks while
 * SetupUI fills in the picture and texts for the kind. Accepting runs DoAds and then, through the
 * ad record's close event, DoAdsCallBack; refusing runs DoClose. Both answers share answered_,
 * which only Show clears.
 */
#include "ui/popups/offers/popup_ad_reward.h"

#include <string>

#include "data/localization/text_localization.h"
#include "data/tables/localization_table.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/assets/atlas_station.h"
#include "foundation/assets/resource_station.h"
#include "foundation/audio/music_system.h"
#include "foundation/game_system.h"
#include "services/ads_system.h"
#include "services/analytics_system.h"

namespace dogpark {
namespace {

using Action = std::function<void()>;

void Shown(engine::SceneObject* object, bool show) {
  if (object) object->SetActive(show);
}

// A label that looks its key up at its own start learns the key too, so it cannot fall
// back to an earlier showing's text.
void SetLocalText(engine::Text* text, const dogpark::LocalizationTable& table, const std::string& key) {
  if (!text) return;
  if (auto* local = dynamic_cast<TextLocalization*>(text)) local->LocalizationID = key;
  text->text = table.LocalizationText(key);
}

}  // namespace

void PopupADReward::PopShow(PopupArgList args) {
  const auto* type = PopupArg<ePopupADRewardType>(args, 0);
  const auto* accept = PopupArg<Action>(args, 1);
  const auto* refuse = PopupArg<Action>(args, 2);
  const size_t count = args ? args->size() : 0;
  // The fourth entry is read only from a list of exactly four. Three entries leave dogs null and
  // pass with a bonus of 0; four entries whose last is not an int also leave it null, but fail the
  // test below.
  const int* dogs = count == 4 ? PopupArg<int>(args, 3) : nullptr;
  if (!type || !accept || !refuse || (count != 3 && !dogs)) {
    UIStation::RemoveAction(eUI::ADReward);
    return;
  }
  Open(*type, *accept, *refuse, dogs ? *dogs : 0);
}

engine::Task<void> PopupADReward::Open(ePopupADRewardType type, Action accept, Action refuse, int bonusDog) {
  engine::Task<PopupADReward*> fetch = UIStation::Canvas<PopupADReward>();
  PopupADReward* popup = co_await fetch;
  if (popup)
    popup->Show(type, std::move(accept), std::move(refuse), bonusDog);
  else
    UIStation::RemoveAction(eUI::ADReward);
}

void PopupADReward::Awake() { GUIBase::Awake(); }

void PopupADReward::Start() {
  engine::Ref<PopupADReward> self(this);
  if (ButtonAds)
    ButtonAds->onClick.AddListener([self] {
      if (self) self->DoAds();
    });
  if (ButtonX)
    ButtonX->onClick.AddListener([self] {
      if (self) self->DoClose();
    });
}

void PopupADReward::Show(ePopupADRewardType type, Action adsCallBack, Action closeCallBack, int bonusDog) {
  GUIBase::Show();
  ShowPopupMoveUp(PopupGroup, nullptr, 0);
  SetupUI(engine::Ref<PopupADReward>(this), type, bonusDog);
  AdsCallBack = std::move(adsCallBack);
  CloseCallBack = std::move(closeCallBack);
  // The popup object is kept between showings, so without this both buttons would stay dead after
  // the first answer.
  answered_ = false;
}

engine::Task<void> PopupADReward::SetupUI(engine::Ref<PopupADReward> self, ePopupADRewardType type,
                                          int bonusDog) {
  // Stored before any wait, since DoAds and DoAdsCallBack report this kind and a press may come
  // while the table or icon is still loading.
  self->ADRewardType = type;
  if (!self->LocalizationTable) {
    engine::Task<std::shared_ptr<dogpark::LocalizationTable>> load =
        ResourceStation::LoadJson<dogpark::LocalizationTable>();
    std::shared_ptr<dogpark::LocalizationTable> table = co_await load;
    // The popup may have been destroyed during the wait, so self has to be tested after each
    // co_await before it is used again.
    if (!self) co_return;
    self->LocalizationTable = table;
  }
  const std::string name = ePopupADRewardTypeName(type);
  if (self->ImageIcon) {
    // The kind's name builds the sprite name and both text keys, so a new kind needs an Icon_, an
    // AdTitle_ and an AdContent_ entry ending in that same name.
    engine::Task<std::shared_ptr<engine::Sprite>> icon =
        AtlasStation::GetSprite(eBundle::IconSpriteAtlas, "Icon_" + name);
    std::shared_ptr<engine::Sprite> sprite = co_await icon;
    if (!self) co_return;
    if (sprite) {
      self->ImageIcon->sprite = sprite;
      self->ImageIcon->color = glm::vec4(1);
    }
  }
  if (self->TextBonusDog) self->TextBonusDog->text = "+" + std::to_string(bonusDog);
  // Each of the three objects is set on or off at every showing, which clears what an earlier kind
  // left; at most one stays on.
  Shown(self->ObjectBonusDog, type == ePopupADRewardType::BonusDog);
  Shown(self->ObjectSkipTraining, type == ePopupADRewardType::SkipTraining);
  Shown(self->ObjectSkipGate, type == ePopupADRewardType::SkipGate);
  if (self->LocalizationTable) {
    SetLocalText(self->TextTitle, *self->LocalizationTable, "AdTitle_" + name);
    SetLocalText(self->TextContent, *self->LocalizationTable, "AdContent_" + name);
  }
}

void PopupADReward::Hide() { SlideOutAndPark(PopupGroup, eUI::ADReward); }

void PopupADReward::DoAds() {
  if (answered_) return;
  answered_ = true;
  AnalyticsSystem::WatchAds_Others(ADRewardType);
  MusicSystem::Instance().PlaySound(SoundName::ButtonYes);
  GameSystem::Vibrate();
  std::shared_ptr<AdsRewardVideoCallBack> record = AdsSystem::Instance().NewAdsRewardVideoCallBack();
  engine::Ref<PopupADReward> self(this);
  // The event must be in place before ShowRewardVideo, which can pay at once. The Ref covers a
  // popup destroyed before the event comes.
  record->CloseEvent = [self] {
    if (self) self->DoAdsCallBack();
  };
  AdsSystem::Instance().ShowRewardVideo(record);
}

void PopupADReward::DoAdsCallBack() {
  AnalyticsSystem::FinishAds_Others(ADRewardType);
  MusicSystem::Instance().PlaySound(SoundName::AdsFinish);
  if (AdsCallBack) AdsCallBack();
  Hide();
}

void PopupADReward::DoClose() {
  if (answered_) return;
  answered_ = true;
  MusicSystem::Instance().PlaySound(SoundName::ButtonNo);
  GameSystem::Vibrate();
  // Hide goes first here, while DoAdsCallBack pays before hiding: the refusal runs with the slide
  // out already asked for.
  Hide();
  if (CloseCallBack) CloseCallBack();
}

}  // namespace dogpark
