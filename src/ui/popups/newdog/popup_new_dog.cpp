/*
 * Shows the icons of newly arrived dogs in a popup and, separately, a loading overlay. A request
 * passes from PopShow through Open to Show, and SetupDog then fills the cards one sprite at a
 * time. Awake fetches the dog table early; SetupDog loads it itself if it has not come by then.
 * LoadTable and SetupDog hold a Ref to the popup and test it after a wait before touching members.
 */
#include "ui/popups/newdog/popup_new_dog.h"

#include "data/tables/park_tables.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/assets/atlas_station.h"
#include "foundation/assets/resource_station.h"
#include "foundation/audio/music_system.h"
#include "foundation/common.h"
#include "foundation/game_system.h"

namespace dogpark {
namespace {

// The card an icon sits on: the icon's parent's parent when the template has one.
engine::SceneObject& SlotOf(engine::UiImage& icon) {
  // Without a grandparent the icon's own object is the slot, so hiding it hides the picture alone.
  engine::SceneObject* halo = icon.Owner().Parent();
  engine::SceneObject* card = halo ? halo->Parent() : nullptr;
  return card ? *card : icon.Owner();
}

}  // namespace

// ---- new dog kinds ----

void PopupNewDog::PopShow(PopupArgList args) {
  const std::vector<std::string>* ids =
      args && args->size() == 1 ? PopupArg<std::vector<std::string>>(args, 0) : nullptr;
  if (!ids) {
    UIStation::RemoveAction(eUI::NewDog);
    return;
  }
  Open(*ids);
}

engine::Task<void> PopupNewDog::Open(std::vector<std::string> idList) {
  PopupNewDog* popup = co_await UIStation::Canvas<PopupNewDog>();
  if (popup) popup->Show(idList);
}

void PopupNewDog::Awake() {
  GUIBase::Awake();
  LoadTable(engine::Ref<PopupNewDog>(this));
}

engine::Task<void> PopupNewDog::LoadTable(engine::Ref<PopupNewDog> self) {
  std::shared_ptr<dogpark::DogTable> table = co_await ResourceStation::LoadJson<dogpark::DogTable>();
  if (self) self->DogTable = table;
}

void PopupNewDog::Start() {
  engine::Ref<PopupNewDog> self(this);
  if (ButtonX)
    ButtonX->onClick.AddListener([self] {
      if (self) self->DoClose();
    });
}

void PopupNewDog::Show(const std::vector<std::string>& idList) {
  GUIBase::Show();
  ShowPopupMoveUp(RectTransformPopup, nullptr, 0);
  // SetupDog takes its own copy of the list, because it can suspend and the caller's list may be
  // gone when it resumes.
  SetupDog(idList);
}

engine::Task<void> PopupNewDog::SetupDog(std::vector<std::string> idList) {
  engine::Ref<PopupNewDog> self(this);
  if (!DogTable) {
    std::shared_ptr<dogpark::DogTable> table = co_await ResourceStation::LoadJson<dogpark::DogTable>();
    if (!self) co_return;
    DogTable = table;
  }
  // A slot past the list would show a dog of an earlier showing as new: its card goes.
  for (size_t i = 0; i < ImageDogIcons.size(); ++i)
    if (engine::UiImage* image = ImageDogIcons[i]) SlotOf(*image).SetActive(i < idList.size());
  // The shorter list ends the loop: 3 ids with 2 images fill 2 cards, while 1 id with 3 images
  // fills one, the other two having been hidden above.
  for (size_t i = 0; i < idList.size() && i < ImageDogIcons.size(); ++i) {
    const std::string name = DogTable ? DogTable->Icon(idList[i]) : std::string();
    engine::Task<std::shared_ptr<engine::Sprite>> fetch =
        AtlasStation::GetSprite(eBundle::DogIconSpriteAtlas, name);
    std::shared_ptr<engine::Sprite> sprite = co_await fetch;
    if (!self) co_return;
    if (engine::UiImage* image = ImageDogIcons[i]) {
      image->sprite = sprite;
      // Alpha is written in both cases: 0 keeps an image without a sprite invisible, 1 brings back
      // one that an earlier miss made transparent.
      image->color = glm::vec4(1, 1, 1, sprite ? 1 : 0);
    }
  }
}

void PopupNewDog::Hide() { SlideOutAndPark(RectTransformPopup, eUI::NewDog); }

void PopupNewDog::DoClose() {
  MusicSystem::Instance().PlaySound(SoundName::ButtonNo);
  GameSystem::Vibrate();
  Hide();
}

// ---- loading ----

void PopupLoading::Show() {
  GUIBase::Show();
  if (CanvasThis) CanvasThis->SetEnabled(true);
  if (RawImageBlock) RawImageBlock->color = Common::HexToColor("00000080");
  if (ImageLoading) ImageLoading->color = glm::vec4(1);
  // Set after the hex colour, so 0.5 is the alpha that stands.
  if (RawImageBlock) RawImageBlock->color.a = 0.5f;
}

void PopupLoading::Hide() {
  // The canvas stays disabled until the next Show enables it again.
  if (CanvasThis) CanvasThis->SetEnabled(false);
  GUIBase::Hide();
}

}  // namespace dogpark
