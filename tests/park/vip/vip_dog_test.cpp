// VIP dogs in the whole game: buying from the list, training on the sheet, the timer's
// saved end across minimising and restarting, and the sheet of the dog being shown.
#include <gtest/gtest.h>

#include <string>

#include "data/state/player_data_system.h"
#include "data/wallet/value_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/game_system.h"
#include "meta/vip/vip_dog_traing_system.h"
#include "park/vip/vip_dog.h"
#include "park/vip/vip_dog_manager.h"
#include "support/game_session.h"
#include "ui/hud/canvas_main.h"
#include "ui/hud/side_canvases.h"
#include "ui/popups/vip/popup_vip_dog.h"
#include "ui/station/ui_station.h"

namespace {

using dogpark::eUI;
using dogpark::eVipDogAttribute;
using dogpark::UIStation;
using testing_support::GameSession;

constexpr const char* kNow = "2030-01-01T12:00:00Z";

// Builds the saved game as JSON text. vips is the inside of the object, without its outer braces;
// if it is empty the key is left out, which gives a player without saved VIP dogs. Money is
// written as a string, gems as a number.
std::string Save(const std::string& money, const std::string& vips = "") {
  std::string save = R"({"FeatureTip":31,"Money":")" + money + R"(","Gem":500)";
  if (!vips.empty()) save += R"(,"VipDogValueStates":{)" + vips + "}";
  return save + "}";
}

// Looked up anew on each call, so that code after a restart reaches the manager of the running
// game and not one kept from before.
dogpark::VipDogManager& Manager() { return *dogpark::GameSystem::Instance().VipDogManager; }
dogpark::VipDogValueState& State(const std::string& id) {
  return dogpark::PlayerDataSystem::Instance().GetVipDogValueState(id);
}
engine::DateTime Now() { return engine::Runtime::Current().WallClock().Now(); }

// Opens the list as a player does, through its button on the main canvas. It returns null unless
// the popup is really open with four rows, so callers may use rows 0 to 3 without checking the
// count.
dogpark::PopupVipDog* OpenList(GameSession& game) {
  game.Tap(dogpark::GameSystem::Instance().CanvasMain->CanvasBottomRight()->ButtonVipDog->Owner());
  game.Wait(1);
  auto* list = static_cast<dogpark::PopupVipDog*>(UIStation::Popup(eUI::VipDog));
  if (!list || !UIStation::IsOpen(eUI::VipDog) || list->ElementVipDogs.size() != 4) return nullptr;
  return list;
}

// The row counts from 0 and must belong to a bought dog, since the training button is what opens
// the sheet. Null means that either the list or the sheet did not open.
dogpark::PopupVipDogTraining* OpenSheet(GameSession& game, int row) {
  dogpark::PopupVipDog* list = OpenList(game);
  if (!list) return nullptr;
  game.Tap(list->ElementVipDogs[row]->ButtonTraining->Owner());
  game.Wait(0.5);
  auto* sheet = static_cast<dogpark::PopupVipDogTraining*>(UIStation::Popup(eUI::VipDogTraining));
  return sheet && UIStation::IsOpen(eUI::VipDogTraining) ? sheet : nullptr;
}

// STR, SPD, VIT, AGI on the sheet.
const dogpark::VipDogAttributeUIGroup_Tools& Tools(dogpark::PopupVipDogTraining& sheet, eVipDogAttribute a) {
  // The attributes count from 1 and the array from 0: VIT is 3 and sits at index 2. The result
  // refers into the sheet and must not be used once that is gone, and None may not be passed.
  return sheet.VipDogAttributeUIGroup_Tools_All[static_cast<int>(a) - 1];
}

TEST(VipDogPurchase, TheListSellsADogForItsPriceOnlyToAPlayerWhoCanPay) {
  struct Case {
    const char* what;
    const char* money;
    bool buys;
    const char* left;
  };
  // Champ costs 50,000.
  const Case cases[] = {{"exactly the price", "50000", true, "0"},
                        {"one coin short", "49999", false, "49999"}};
  for (const Case& c : cases) {
    GameSession game(Save(c.money));
    ASSERT_TRUE(game);
    game.Wait(1);
    dogpark::PopupVipDog* list = OpenList(game);
    ASSERT_NE(list, nullptr) << c.what;
    dogpark::ElementVipDog& row = *list->ElementVipDogs[0];
    // The button already tells whether the player can pay. The tap and the direct call below then
    // check that the purchase itself keeps to the same rule.
    EXPECT_EQ(row.ButtonUnlock->Interactable(), c.buys) << c.what;
    game.Tap(row.ButtonUnlock->Owner());
    // A call that still arrives at a disabled button buys nothing either.
    if (!c.buys) row.UnlockVipDog();
    game.Wait(1);
    EXPECT_EQ(dogpark::ValueSystem::Instance().Money().ToString(), c.left) << c.what;
    EXPECT_EQ(State("V1").IsUnlock, c.buys) << c.what;
    EXPECT_EQ(Manager().VipDogs.size(), c.buys ? 1u : 0u) << c.what;
    // A dog and its training timer are made together, so the two counts must match.
    EXPECT_EQ(Manager().VipDogTraingSystems.size(), c.buys ? 1u : 0u) << c.what;
    EXPECT_EQ(UIStation::IsOpen(eUI::VipDog), !c.buys) << c.what << ": a purchase closes the list";
    // The rest needs a dog that was bought.
    if (!c.buys) continue;
    // The dog stands on its podium with its own model, and the reopened row shows it bought.
    dogpark::VipDog& dog = *Manager().VipDogs.at("V1");
    EXPECT_EQ(dog.ID(), "V1");
    EXPECT_NE(dog.TransformDogRoot->Owner().Find("VipDog_Champ"), nullptr);
    EXPECT_LT(glm::distance(dog.GetTransform().Position(), Manager().VipDogPlaces[0]->Position()), 1e-4f);
    // The purchase closed the list, so it is opened again and its rows are fetched afresh; row
    // from above is not used any more.
    list = OpenList(game);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->ElementVipDogs[0]->ButtonUnlock->Owner().ActiveSelf());
    EXPECT_TRUE(list->ElementVipDogs[0]->ButtonTraining->Owner().ActiveSelf());
    // A second clone for the same id adds nothing.
    Manager().CloneVipDog("V1");
    // Gives a second clone time to turn up before the dogs are counted.
    game.Wait(0.2);
    EXPECT_EQ(Manager().VipDogs.size(), 1u);
  }
}

TEST(VipDogPurchase, BoughtDogsReturnAfterARestart) {
  GameSession game(Save("6000000"));
  ASSERT_TRUE(game);
  game.Wait(1);
  // A purchase closes the list, so each pass has to open it again.
  for (int row : {0, 1}) {
    dogpark::PopupVipDog* list = OpenList(game);
    ASSERT_NE(list, nullptr);
    game.Tap(list->ElementVipDogs[row]->ButtonUnlock->Owner());
    game.Wait(1);
  }
  game.Restart();
  ASSERT_TRUE(game);
  game.Wait(1);
  ASSERT_EQ(Manager().VipDogs.size(), 2u);
  EXPECT_TRUE(Manager().VipDogs.count("V1") && Manager().VipDogs.count("V2"));
  EXPECT_EQ(Manager().VipDogTraingSystems.size(), 2u);
  EXPECT_NE(Manager().VipDogs.at("V2")->TransformDogRoot->Owner().Find("VipDog_Comet"), nullptr);
  // Both prices are gone from the saved money: 6,000,000 - 50,000 for Champ - 5,000,000 for Comet
  // = 950,000.
  EXPECT_EQ(dogpark::ValueSystem::Instance().Money().ToString(), "950000");
}

class VipDogTrainingTest : public ::testing::Test {
 protected:
  // Champ and Comet bought; Comet with levels 2, 0, 1, 3 on its table values 3, 7, 4, 6.
  VipDogTrainingTest()
      : game(Save("1000",
                  R"("V1":{"IsUnlock":true},)"
                  R"("V2":{"IsUnlock":true,"Level_STR":2,"Level_SPD":0,"Level_VIT":1,"Level_AGI":3})")) {}
  // The checks are here and not in the constructor because ASSERT returns from its function, which
  // a constructor does not allow. Stopping here also keeps a test body from running on a game that
  // did not start.
  void SetUp() override {
    ASSERT_TRUE(game);
    game.Wait(1);
    ASSERT_EQ(Manager().VipDogs.size(), 2u);
  }
  GameSession game;
};

TEST_F(VipDogTrainingTest, ATrainingIsFreeOneAtATimeAndRaisesItsAttributeByOneWhenItEnds) {
  dogpark::PopupVipDogTraining* sheet = OpenSheet(game, 0);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(Tools(*sheet, eVipDogAttribute::SPD).TextAttribute->text, "4");
  // Taken before the tap, so the time measured from it includes the short delay until the training
  // starts. The tolerance of 0.05 minutes, three seconds, covers that.
  const engine::DateTime started = Now();
  game.Tap(Tools(*sheet, eVipDogAttribute::SPD).ButtonTraining->Owner());
  game.Wait(0.5);
  EXPECT_TRUE(Manager().IsTrainingAct("V1"));
  EXPECT_TRUE(State("V1").IsTraining);
  EXPECT_EQ(State("V1").TrainingAdd, eVipDogAttribute::SPD);
  const double minutes = (State("V1").TrainingEndTime - started).TotalMinutes();
  EXPECT_NEAR(minutes, 30, 0.05);
  EXPECT_EQ(dogpark::ValueSystem::Instance().Money().ToString(), "1000");

  // The skip button marks the running training; pressing it takes no gems and skips nothing.
  const auto& spd = Tools(*sheet, eVipDogAttribute::SPD);
  EXPECT_FALSE(spd.ButtonTraining->Owner().ActiveSelf());
  ASSERT_TRUE(spd.ButtonGemSkip->Owner().ActiveSelf());
  // It counts down the time left, rounded up: half a second in, then a second later.
  EXPECT_EQ(spd.TextGemSkipCount->text, "30:00");
  game.Wait(1);
  EXPECT_EQ(spd.TextGemSkipCount->text, "29:59");
  game.Tap(spd.ButtonGemSkip->Owner());
  game.Wait(0.2);
  EXPECT_EQ(dogpark::ValueSystem::Instance().Gem(), 500);
  EXPECT_TRUE(Manager().IsTrainingAct("V1"));

  // A second training waits for the first: its button is disabled, and a start that still
  // arrives changes nothing, not even the saved choice.
  const auto& str = Tools(*sheet, eVipDogAttribute::STR);
  EXPECT_FALSE(str.ButtonTraining->Interactable());
  // Goes past the disabled button straight to the manager. If the choice were saved before the
  // running timer is checked, the level would later be added to STR and not to SPD.
  Manager().DoTrainingAct("V1", eVipDogAttribute::STR);
  EXPECT_EQ(State("V1").TrainingAdd, eVipDogAttribute::SPD);
  EXPECT_EQ(State("V1").Level_STR, 0);
  // An id without a dog neither trains nor changes its saved choice.
  Manager().DoTrainingAct("V3", eVipDogAttribute::STR);
  EXPECT_FALSE(Manager().IsTrainingAct("V3"));
  EXPECT_EQ(State("V3").TrainingAdd, eVipDogAttribute::None);

  // Minimised past the end: the level rises on return, and the open sheet shows it.
  game->Away(31);
  game.Wait(0.5);
  EXPECT_FALSE(Manager().IsTrainingAct("V1"));
  EXPECT_FALSE(State("V1").IsTraining);
  EXPECT_EQ(State("V1").Level_SPD, 1);
  EXPECT_EQ(State("V1").Level_STR, 0);
  EXPECT_EQ(State("V1").TrainingAdd, eVipDogAttribute::None);
  // The sheet was never reopened: the 5 is the table value 4 plus the new level, so it has to
  // refresh itself when the training completes.
  EXPECT_EQ(spd.TextAttribute->text, "5");
  EXPECT_TRUE(spd.ButtonTraining->Owner().ActiveSelf());
  EXPECT_FALSE(spd.ButtonGemSkip->Owner().ActiveSelf());
  EXPECT_TRUE(str.ButtonTraining->Interactable());
}

TEST_F(VipDogTrainingTest, ARunningTrainingSurvivesARestart) {
  dogpark::PopupVipDogTraining* sheet = OpenSheet(game, 0);
  ASSERT_NE(sheet, nullptr);
  game.Tap(Tools(*sheet, eVipDogAttribute::AGI).ButtonTraining->Owner());
  game.Wait(0.5);
  const engine::DateTime end = State("V1").TrainingEndTime;
  game.Restart();
  ASSERT_TRUE(game);
  game.Wait(1);
  EXPECT_TRUE(Manager().IsTrainingAct("V1"));
  EXPECT_EQ(Manager().TrainingSystem("V1")->StateNow(), dogpark::eCoolDownStateNow::Active);
  // Exactly the same end and not a new half hour: the timer goes on from the saved time.
  EXPECT_EQ(State("V1").TrainingEndTime, end);
  EXPECT_EQ(State("V1").TrainingAdd, eVipDogAttribute::AGI);
  // Loading the running training must not count as finishing it, so the level has not risen yet.
  EXPECT_EQ(State("V1").Level_AGI, 0);
}

TEST(VipDogTraining, ATrainingThatEndedWhileTheGameWasClosedCompletesAtStartUp) {
  // The save has a training whose end has already passed. TrainingAdd is saved as the number of
  // the attribute, here 3 for VIT, so the level must go from 2 to 3.
  GameSession game(Save("1000", R"("V1":{"IsUnlock":true,"IsTraining":true,"Level_VIT":2,)"
                                R"("TrainingEndTime":"2030-01-01T11:40:00+00:00","TrainingAdd":3})"));
  ASSERT_TRUE(game);
  game.Wait(1);
  EXPECT_EQ(State("V1").Level_VIT, 3);
  EXPECT_FALSE(State("V1").IsTraining);
  EXPECT_EQ(State("V1").TrainingAdd, eVipDogAttribute::None);
  // The timer must be ready for the next training and not be left running on an end that has
  // passed.
  EXPECT_EQ(Manager().TrainingSystem("V1")->StateNow(), dogpark::eCoolDownStateNow::Available);
}

TEST_F(VipDogTrainingTest, TheSheetShowsTheDogBeingShownNotAnEarlierOne) {
  dogpark::PopupVipDogTraining* sheet = OpenSheet(game, 0);
  ASSERT_NE(sheet, nullptr);
  // Champ is left with a running training on purpose, so that anything the sheet keeps from him
  // would show on Comet's.
  game.Tap(Tools(*sheet, eVipDogAttribute::VIT).ButtonTraining->Owner());
  game.Wait(0.5);
  // The first Back closes the sheet and uncovers the list, the second closes the list. OpenSheet
  // starts from the main screen, so both must be gone.
  game->Back();
  game.Wait(0.2);
  ASSERT_FALSE(UIStation::IsOpen(eUI::VipDogTraining));
  game->Back();
  game.Wait(1);
  ASSERT_FALSE(UIStation::IsOpen(eUI::VipDog));

  sheet = OpenSheet(game, 1);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->TextName->text, "Comet");
  // Table value plus level for each attribute: 3 + 2, 7 + 0, 4 + 1 and 6 + 3.
  const char* values[] = {"5", "7", "5", "9"};
  for (int a = 1; a <= 4; ++a) {
    const auto& tools = Tools(*sheet, eVipDogAttribute(a));
    EXPECT_EQ(tools.TextAttribute->text, values[a - 1]) << a;
    EXPECT_TRUE(tools.ButtonTraining->Owner().ActiveSelf()) << a;
    // A button locked here would mean that Champ's running training also blocks Comet; the lock
    // belongs to a single dog.
    EXPECT_TRUE(tools.ButtonTraining->Interactable()) << a;
    EXPECT_FALSE(tools.ButtonGemSkip->Owner().ActiveSelf()) << a;
  }
  // Comet trains on its own while Champ's training runs.
  game.Tap(Tools(*sheet, eVipDogAttribute::STR).ButtonTraining->Owner());
  game.Wait(0.2);
  EXPECT_TRUE(Manager().IsTrainingAct("V2"));
  EXPECT_EQ(State("V1").TrainingAdd, eVipDogAttribute::VIT);
}

TEST(VipDogSheet, OpenerWithAnUnusableListWithdrawsItsRequest) {
  // The opener takes a list with exactly one element, a string id. The other three cases break
  // that in one way each: no list, one element too many and a wrong type.
  struct Case {
    const char* what;
    dogpark::PopupArgList args;
    bool opens;
  };
  const Case cases[] = {{"the id", dogpark::PopupArgs{std::string("V1")}, true},
                        {"no list", std::nullopt, false},
                        {"two elements", dogpark::PopupArgs{std::string("V1"), std::string("V2")}, false},
                        {"not an id", dogpark::PopupArgs{1}, false}};
  // One game serves all the cases, so a request left over from one would also disturb the next.
  GameSession game(Save("1000", R"("V1":{"IsUnlock":true})"));
  ASSERT_TRUE(game);
  game.Wait(1);
  for (const Case& c : cases) {
    UIStation::AddToLine(eUI::VipDogTraining, {dogpark::PopupVipDogTraining::PopShow, c.args});
    game.Wait(0.5);
    EXPECT_EQ(UIStation::IsOpen(eUI::VipDogTraining), c.opens) << c.what;
    // It is not enough that the sheet stays closed: a refused request may not leave any popup open
    // either.
    EXPECT_EQ(UIStation::HaveAnyPopupOpen(), c.opens) << c.what;
    if (c.opens) {
      // Closes the sheet again, so that the cases after it start with nothing open.
      game->Back();
      game.Wait(0.5);
    }
  }
}

}  // namespace
