// The new-dog popup after an unlock, its silence at start-up, its opener's checks, and the
// loading overlay.
#include "ui/popups/newdog/popup_new_dog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/state/player_data_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/game_system.h"
#include "park/training/training_base_object.h"
#include "support/game_session.h"
#include "ui/station/ui_station.h"

namespace {

using dogpark::eUI;
using testing_support::GameSession;

// The cast is unchecked and the pointer may be null, so tests assert on it before they use it.
dogpark::PopupNewDog* NewDog() {
  return static_cast<dogpark::PopupNewDog*>(dogpark::UIStation::Popup(eUI::NewDog));
}

// The sprite names on the cards that show, in order.
std::vector<std::string> ShownIcons(const dogpark::PopupNewDog& popup) {
  std::vector<std::string> names;
  // Hidden cards are skipped, so the length of the result is the number of cards the player sees.
  // A shown card without a sprite gives an empty name, which fails a comparison instead of
  // crashing.
  for (engine::UiImage* icon : popup.ImageDogIcons)
    if (icon->Owner().ActiveInHierarchy()) names.push_back(icon->sprite ? icon->sprite->name : "");
  return names;
}

// DOGPARK_SHOT_DIR keeps a picture of the screen.
void Keep(GameSession& game, const std::string& file) {
  // Without the variable this does nothing, so the tests can call it unconditionally. A picture
  // that cannot be taken fails the test but does not stop it.
  const char* dir = std::getenv("DOGPARK_SHOT_DIR");
  if (!dir) return;
  std::string error;
  int width = 0, height = 0;
  EXPECT_TRUE(game->Shot(std::string(dir) + "/" + file, error, width, height)) << error;
}

bool HasDog(const std::string& id) { return dogpark::PlayerDataSystem::Instance().IsHaveDog(id); }

// Covers both sides of the rule: kinds that come with a facility already standing are recorded
// without a popup, and kinds that come with an unlock are announced once.
TEST(PopupNewDog, StandingFacilitiesAreMetSilentlyAndAnUnlockShowsItsNewKinds) {
  GameSession game;
  ASSERT_TRUE(game);
  game.Wait(1);
  EXPECT_FALSE(dogpark::UIStation::HaveAnyPopupOpen()) << "nothing at start-up";
  EXPECT_TRUE(HasDog("D01") && HasDog("D02") && HasDog("D03")) << "the first facility's kinds are met";

  // The task is held while the frames below run. The test judges the unlock by the popup it brings
  // up, not by the task's result.
  engine::Task<void> unlock = dogpark::GameSystem::Instance().TrainingBaseObject->UnlockTraining("T2");
  game.Wait(1);
  dogpark::PopupNewDog* popup = NewDog();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->IsOpen());
  EXPECT_EQ(ShownIcons(*popup), (std::vector<std::string>{"Dog_Dachshund", "Dog_BorderCollie"}))
      << "two kinds: the third card, which showed nothing new, is hidden";

  game.Tap(popup->ButtonX->Owner());
  game.Wait(1);
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_FALSE(dogpark::UIStation::HaveAnyPopupOpen());

  // The restart shows that the kinds were stored as met when announced; otherwise the popup would
  // come up again. The popup pointer from before is not used past this point.
  game.Restart();
  game.Wait(1);
  EXPECT_FALSE(dogpark::UIStation::HaveAnyPopupOpen()) << "met kinds are not news again";
}

// The ids are passed out of numeric order on purpose: the icons must come back as given, D03
// first, and not sorted.
TEST(PopupNewDog, ThreeIdsFillTheCardsInOrderAndTheBackKeyCloses) {
  GameSession game;
  ASSERT_TRUE(game);
  game.Wait(1);
  dogpark::TrainingBaseObject::CheckShowNewDog({"D03", "D01", "D02"});
  game.Wait(1);
  dogpark::PopupNewDog* popup = NewDog();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(ShownIcons(*popup), (std::vector<std::string>{"Dog_Labrador", "Dog_Beagle", "Dog_Corgi"}));
  // Extra time before the picture only; the checks do not depend on it.
  game.Wait(0.5);
  Keep(game, "popup-new-dog.png");
  game->Back();
  game.Wait(1);
  EXPECT_FALSE(popup->IsOpen());
}

// Both bad lists go through the same game: no list at all, then one with two elements, each itself
// a list of ids. A request that stayed in the queue would hold up whatever follows.
TEST(PopupNewDog, AnUnusableListIsWithdrawnAndTheQueueGoesOn) {
  GameSession game;
  ASSERT_TRUE(game);
  game.Wait(1);
  using Ids = std::vector<std::string>;
  for (const dogpark::PopupArgList& args :
       {dogpark::PopupArgList{}, dogpark::PopupArgList{dogpark::PopupArgs{Ids{"D01"}, Ids{"D02"}}}}) {
    dogpark::UIStation::AddToLine(eUI::NewDog, {dogpark::PopupNewDog::PopShow, args});
    game.Wait(1);
    EXPECT_FALSE(dogpark::UIStation::HaveAnyPopupOpen());
  }
  // A good request after the two refused ones opens only if they really left the queue.
  dogpark::TrainingBaseObject::CheckShowNewDog({"D01"});
  game.Wait(1);
  ASSERT_NE(NewDog(), nullptr);
  EXPECT_TRUE(NewDog()->IsOpen());
}

TEST(PopupLoading, BlocksUntilHiddenAndIgnoresTheBackKey) {
  GameSession game;
  ASSERT_TRUE(game);
  game.Wait(1);
  // The overlay is made by a task that may need frames to finish, so the test waits and checks
  // IsDone before it reads the result.
  engine::Task<dogpark::PopupLoading*> made = dogpark::UIStation::Canvas<dogpark::PopupLoading>();
  game.Wait(1);
  ASSERT_TRUE(made.IsDone());
  dogpark::PopupLoading* loading = made.Result();
  ASSERT_NE(loading, nullptr);
  // Shown directly and not through the queue, yet it must still count as an open popup below.
  loading->Show();
  game.Wait(1);
  EXPECT_TRUE(loading->IsOpen());
  EXPECT_TRUE(loading->CanvasThis->Enabled());
  EXPECT_FLOAT_EQ(loading->RawImageBlock->color.a, 0.5f);
  Keep(game, "popup-loading.png");
  EXPECT_TRUE(dogpark::UIStation::HaveAnyPopupOpen());
  game->Back();
  game.Wait(1);
  EXPECT_TRUE(loading->IsOpen());
  // Hiding it through the station is what takes it down, and its canvas must be switched off with
  // it.
  dogpark::UIStation::Hide(eUI::Loading);
  game.Wait(1);
  EXPECT_FALSE(loading->IsOpen());
  EXPECT_FALSE(loading->CanvasThis->Enabled());
}

}  // namespace
