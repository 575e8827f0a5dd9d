// The timed offers in the whole game, through real taps: each bar offer by its rules, the
// offer popups' accept, refuse and back key, and what each offer does in the park; the
// sponsor with its helicopter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>

#include "data/wallet/value_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/game_system.h"
#include "meta/offers/bonus_dog_system.h"
#include "meta/offers/skip_systems.h"
#include "meta/offers/sponsor_system.h"
#include "park/dog/dog.h"
#include "park/dog/dog_manager.h"
#include "park/dog/dog_state.h"
#include "park/helicopter/helicopter_object.h"
#include "park/ship/ship_object.h"
#include "support/game_session.h"
#include "ui/hud/canvas_main.h"
#include "ui/hud/side_canvases.h"
#include "ui/popups/offers/popup_ad_reward.h"
#include "ui/popups/offers/popup_ad_sponsor.h"
#include "ui/station/ui_station.h"

namespace {

using dogpark::CoolDownSystem;
using dogpark::eCoolDownStateNow;
using dogpark::eUI;
using dogpark::GameSystem;
using S = eCoolDownStateNow;
using testing_support::GameSession;

// Plays the timed offers as a player would: an offer leaves its cool-down, its button slides into
// the right column, a tap opens a popup, and the popup's buttons or the back key decide what
// follows. Accepting starts the effect in the park, refusing starts a new cool-down, and the back
// key leaves the offer asked so that its button works again. The offer systems are shared through
// GameSystem, so loops over several offers put each back into cool-down before the next one. A
// button has to finish its slide before it is tapped.
dogpark::CanvasRight& Right() { return *GameSystem::Instance().CanvasMain->canvasRight; }
dogpark::CanvasLeft& Left() { return *GameSystem::Instance().CanvasMain->canvasLeft; }

// The cast is unchecked and relies on this popup kind being registered with this class. Null
// passes through it unchanged, and Open below treats that as closed.
dogpark::PopupADReward* RewardPopup() {
  return static_cast<dogpark::PopupADReward*>(dogpark::UIStation::Popup(eUI::ADReward));
}
dogpark::PopupADSponsor* SponsorPopup() {
  return static_cast<dogpark::PopupADSponsor*>(dogpark::UIStation::Popup(eUI::ADSponsor));
}
bool Open(dogpark::GUIBase* popup) { return popup && popup->IsOpen(); }
// Unlike a check of the object's own flag, this also needs the parents to be active, so a note
// inside a closed popup or a button in a hidden column does not count as shown.
bool Shown(const engine::SceneObject* object) { return object && object->ActiveInHierarchy(); }

class OffersInTheGame : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game);
    game.Wait(1);
  }
  // Offers the bar offer on its button, as the end of its cool-down would.
  void Offer(CoolDownSystem& offer) {
    // Setting the state directly skips the question whether the park needs the offer, so the gate
    // skip can be shown even when nobody queues.
    offer.SetState(S::Available);
    game.Wait(1);  // the column slides the button into its place
  }
  GameSession game;
};

// The cool-down's end offers an offer when the park needs it, unless both others show. The
// fresh park has few dogs arriving and few training places (both not at their best) and no
// queue at its gate (at its best).
TEST_F(OffersInTheGame, ACoolDownEndOffersByTheParkMetricUnlessBothOthersShow) {
  auto& dogs = GameSystem::BonusDogSystem();
  auto& training = GameSystem::TrainingSkipSystem();
  auto& gate = GameSystem::GateSkipSystem();
  // The tested offer has the narrower type because CoolDownEnd is called on it; the ones that
  // merely show need nothing beyond their state.
  struct Case {
    const char* what;
    dogpark::BarOfferSystem* offer;
    std::vector<CoolDownSystem*> showing;
    S expected;
  };
  // One other offer on show does not block, two do, even when the park needs the third. The gate
  // skip stays in cool-down with no other showing, so there the park metric alone decides.
  const Case cases[] = {
      {"bonus dogs, park needs it", &dogs, {}, S::Available},
      {"bonus dogs, one other shows", &dogs, {&gate}, S::Available},
      {"bonus dogs, both others show", &dogs, {&gate, &training}, S::CoolDown},
      {"training skip, park needs it", &training, {}, S::Available},
      {"training skip, both others show", &training, {&gate, &dogs}, S::CoolDown},
      {"gate skip, nobody queues", &gate, {}, S::CoolDown},
      {"gate skip, both others show", &gate, {&dogs, &training}, S::CoolDown},
  };
  for (const Case& c : cases) {
    // All three go back to cool-down first, or an offer made in an earlier case would count as
    // showing. The casts give the list one common pointer type.
    for (CoolDownSystem* s : {static_cast<CoolDownSystem*>(&dogs), static_cast<CoolDownSystem*>(&training),
                              static_cast<CoolDownSystem*>(&gate)})
      s->SetState(S::CoolDown);
    for (CoolDownSystem* s : c.showing) s->SetState(S::Available);
    c.offer->CoolDownEnd();
    game.Wait(0.1);
    EXPECT_EQ(c.offer->StateNow(), c.expected) << c.what;
  }
}

TEST_F(OffersInTheGame, TheFirstOffersComeByThemselvesAfterTheFirstCoolDown) {
  // Long enough for the first cool-downs to run out with no test code touching any state.
  game.Wait(50);
  EXPECT_EQ(GameSystem::BonusDogSystem().StateNow(), S::Available);
  EXPECT_EQ(GameSystem::TrainingSkipSystem().StateNow(), S::Available);
  EXPECT_EQ(GameSystem::GateSkipSystem().StateNow(), S::CoolDown) << "nobody queues";
  EXPECT_TRUE(Shown(Right().Ship));
  EXPECT_TRUE(Shown(Right().SpeedUp));
  EXPECT_FALSE(Shown(Right().Gate));
}

TEST_F(OffersInTheGame, EachBarOfferShowsItsOwnPictureTextAndNote) {
  // The note is fetched by a function because the popup is only looked up after the tap, when the
  // case table already exists.
  struct Case {
    const char* what;
    CoolDownSystem* offer;
    engine::Button* button;
    std::string title;
    std::function<engine::SceneObject*(dogpark::PopupADReward&)> note;
  };
  const Case cases[] = {
      {"bonus dogs", &GameSystem::BonusDogSystem(), Right().ButtonShip, "More dogs!",
       [](dogpark::PopupADReward& p) { return p.ObjectBonusDog; }},
      {"training skip", &GameSystem::TrainingSkipSystem(), Right().ButtonSpeedUp, "Faster training",
       [](dogpark::PopupADReward& p) { return p.ObjectSkipTraining; }},
      {"gate skip", &GameSystem::GateSkipSystem(), Right().ButtonGate, "Open gates",
       [](dogpark::PopupADReward& p) { return p.ObjectSkipGate; }},
  };
  for (const Case& c : cases) {
    Offer(*c.offer);
    game.Tap(c.button->Owner());
    game.Wait(0.5);
    dogpark::PopupADReward* popup = RewardPopup();
    ASSERT_TRUE(Open(popup)) << c.what;
    EXPECT_EQ(popup->TextTitle->text, c.title) << c.what;
    // The same popup serves all three offers. Counting the visible notes catches one left over
    // from the previous case, which checking the expected note alone would miss.
    int notes = 0;
    for (engine::SceneObject* n : {popup->ObjectBonusDog, popup->ObjectSkipTraining, popup->ObjectSkipGate})
      notes += Shown(n) ? 1 : 0;
    EXPECT_EQ(notes, 1) << c.what;
    EXPECT_TRUE(Shown(c.note(*popup))) << c.what;
    EXPECT_NE(popup->ImageIcon->sprite, nullptr) << c.what;
    game->Back();
    game.Wait(1);
    EXPECT_FALSE(Open(popup)) << c.what;
    EXPECT_EQ(c.offer->StateNow(), S::Asking) << c.what << ": the back key leaves it asked";
    EXPECT_TRUE(Shown(&c.button->Owner())) << c.what;
    // The back key left this offer asked, so it is put into cool-down to take its button out of
    // the column before the next case.
    c.offer->SetState(S::CoolDown);
  }
}

TEST_F(OffersInTheGame, AfterTheBackKeyItsButtonAsksAgainAndCloseRefuses) {
  auto& training = GameSystem::TrainingSkipSystem();
  Offer(training);
  game.Tap(Right().ButtonSpeedUp->Owner());
  game.Wait(0.5);
  game->Back();
  game.Wait(1);
  game.Tap(Right().ButtonSpeedUp->Owner());
  game.Wait(0.5);
  dogpark::PopupADReward* popup = RewardPopup();
  ASSERT_TRUE(Open(popup)) << "asked again";
  game.Tap(popup->ButtonX->Owner());
  // Read straight after the tap: refusing changes the state at once, while the panel still needs
  // time to close.
  EXPECT_EQ(training.StateNow(), S::CoolDown);
  EXPECT_FALSE(training.IsAct());
  game.Wait(1);
  EXPECT_FALSE(Open(popup));
  EXPECT_FALSE(Shown(Right().SpeedUp));
  EXPECT_FALSE(dogpark::UIStation::IsLiningUp(eUI::ADReward)) << "the queue moved on";
}

TEST_F(OffersInTheGame, BonusDogsComeAshoreFromTheFerry) {
  auto& offer = GameSystem::BonusDogSystem();
  Offer(offer);
  game.Tap(Right().ButtonShip->Owner());
  game.Wait(0.5);
  ASSERT_EQ(offer.StateNow(), S::Asking);
  dogpark::PopupADReward* popup = RewardPopup();
  ASSERT_TRUE(Open(popup)) << dogpark::UIStation::IsLiningUp(eUI::ADReward);
  // Taken before accepting and then used three times: for the popup's text, for the ship's load
  // and for the dogs that land.
  const int count = offer.CloneCount();
  EXPECT_EQ(popup->TextBonusDog->text, "+" + std::to_string(count));

  // Remembers the dogs already in the park, so that only newcomers are counted at the landing.
  std::set<const dogpark::Dog*> before(dogpark::DogManager::Instance().Dogs.begin(),
                                       dogpark::DogManager::Instance().Dogs.end());
  game.Tap(popup->ButtonAds->Owner());
  dogpark::ShipObject& ship = *GameSystem::Instance().ShipObject;
  EXPECT_EQ(ship.StateNow(), dogpark::eShipObjectState::MoveIn);
  EXPECT_EQ(ship.CloneCount, count);
  // This offer has no running time of its own: accepting sends the ship and goes straight back
  // into cool-down.
  EXPECT_EQ(offer.StateNow(), S::CoolDown);
  // Every dog that appears at the ferry's landing during the visit is one of the bonus.
  std::set<const dogpark::Dog*> ashore;
  // Steps frame by frame because a dog may stand at the landing node only briefly, and a longer
  // wait could miss it. The set counts a dog once however many frames it stays there. The loop
  // ends when the ship is idle again, or after 40 seconds.
  for (int frame = 0; frame < 40 * GameSession::Second; ++frame) {
    game->Step();
    for (const dogpark::Dog* dog : dogpark::DogManager::Instance().Dogs)
      if (!before.count(dog) && dog->CurrentNodeKey == "Start2") ashore.insert(dog);
    if (ship.StateNow() == dogpark::eShipObjectState::Idle) break;
  }
  EXPECT_EQ(int(ashore.size()), count);
  EXPECT_FALSE(Open(popup));
}

TEST_F(OffersInTheGame, TheTrainingSkipRunsTrainingsTwiceAsFast) {
  // The degrees a training dog's ring runs in half a second.
  auto rate = [this](const dogpark::Dog*& dog) {
    dog = nullptr;
    for (int tries = 0; tries < 120 && !dog; ++tries) {
      for (const dogpark::Dog* d : dogpark::DogManager::Instance().Dogs) {
        auto* state = dynamic_cast<dogpark::DogState_CD*>(d->DogStateContext.DogState());
        // A timer below 120 leaves room for the measurement. The state pointer is read again after
        // the wait, so the training must not end in between, not even at double speed.
        if (d->DogStateContext.GetState() == dogpark::eDogState::DoTraining && state && state->Timer < 120) {
          dog = d;
          break;
        }
      }
      if (!dog) game.Wait(0.5);
    }
    if (!dog) return 0.0f;
    auto* state = static_cast<dogpark::DogState_CD*>(dog->DogStateContext.DogState());
    const float start = state->Timer;
    game.Wait(0.5);
    return state->Timer - start;
  };
  const dogpark::Dog* dog = nullptr;
  // Each call picks a dog anew, so the second measurement may come from a different one.
  const float plain = rate(dog);
  // A zero would also ruin the division at the end.
  ASSERT_GT(plain, 0) << "a dog trains";

  auto& skip = GameSystem::TrainingSkipSystem();
  Offer(skip);
  game.Tap(Right().ButtonSpeedUp->Owner());
  game.Wait(0.5);
  game.Tap(RewardPopup()->ButtonAds->Owner());
  EXPECT_TRUE(skip.IsAct());
  // A second press during the slide takes nothing more: the running skip is not restarted.
  const dogpark::ICDState* running = skip.CDStateContext().CDState();
  game.Tap(RewardPopup()->ButtonAds->Owner());
  EXPECT_EQ(skip.CDStateContext().CDState(), running);
  EXPECT_FALSE(Shown(Right().SpeedUp));
  game.Wait(0.5);
  // The offer moves from the right column, where it was asked, to the left one, where its
  // remaining time is shown.
  EXPECT_TRUE(Shown(Left().SpeedUp)) << "the running boost shows its time";
  const float fast = rate(dog);
  // Allows ratios from 1.85 to 2.15, since time advances in whole frames and the half-second
  // samples are not exact.
  EXPECT_NEAR(fast / plain, 2.0f, 0.15f);
}

TEST_F(OffersInTheGame, TheGateSkipServesTheDogsAtTheGatesAtOnce) {
  // Let a dog or two reach the gate and start its wait.
  auto servedWaiting = [] {
    int waiting = 0;
    for (const dogpark::Dog* d : dogpark::DogManager::Instance().Dogs) {
      auto* state = dynamic_cast<dogpark::DogState_CD*>(d->DogStateContext.DogState());
      if (d->DogStateContext.GetState() == dogpark::eDogState::WaitGateCD && state && state->CD > 0)
        ++waiting;
    }
    return waiting;
  };
  // Tries for up to 30 seconds, 120 x 0.25. Without a waiting dog the later zero would show
  // nothing.
  for (int i = 0; i < 120 && servedWaiting() == 0; ++i) game.Wait(0.25);
  ASSERT_GT(servedWaiting(), 0) << "a dog is served at a gate";

  auto& skip = GameSystem::GateSkipSystem();
  Offer(skip);
  game.Tap(Right().ButtonGate->Owner());
  game.Wait(0.5);
  game.Tap(RewardPopup()->ButtonAds->Owner());
  EXPECT_TRUE(skip.IsAct());
  // No wait comes before this check: accepting must release dogs that were already waiting, not
  // just spare those that arrive later.
  EXPECT_EQ(servedWaiting(), 0) << "the dog at the head passes at once";
  // Samples ten seconds, in which further dogs can reach the gate.
  for (int i = 0; i < 20; ++i) {
    game.Wait(0.5);
    EXPECT_EQ(servedWaiting(), 0) << "nobody waits while the skip runs";
  }
}

TEST_F(OffersInTheGame, AMalformedRequestIsWithdrawn) {
  using dogpark::PopupArgs;
  // Declared as std::function so that the list entries have that type rather than the lambda's
  // own; the requests then fail for their length and not for a wrong callback type.
  std::function<void()> none = [] {};
  struct Case {
    const char* what;
    eUI kind;
    // A plain function pointer fits the static openers of both popup classes.
    void (*opener)(dogpark::PopupArgList);
    dogpark::PopupArgList args;
  };
  // Entries of suitable kinds in the wrong number must be refused as a whole, not read as far as
  // they fit.
  const Case cases[] = {
      {"reward, no list", eUI::ADReward, dogpark::PopupADReward::PopShow, std::nullopt},
      {"reward, two entries", eUI::ADReward, dogpark::PopupADReward::PopShow,
       PopupArgs{dogpark::ePopupADRewardType::SkipGate, none}},
      {"reward, five entries", eUI::ADReward, dogpark::PopupADReward::PopShow,
       PopupArgs{dogpark::ePopupADRewardType::BonusDog, none, none, 3, 4}},
      {"sponsor, three entries", eUI::ADSponsor, dogpark::PopupADSponsor::PopShow,
       PopupArgs{none, none, dogpark::BigNumber(5)}},
  };
  for (const Case& c : cases) {
    dogpark::UIStation::AddToLine(c.kind, {c.opener, c.args});
    game.Wait(0.2);
    EXPECT_FALSE(dogpark::UIStation::IsLiningUp(c.kind)) << c.what;
    EXPECT_FALSE(dogpark::UIStation::IsOpen(c.kind)) << c.what;
  }
}

// ---- the sponsor ----

class SponsorInTheGame : public OffersInTheGame {
 protected:
  dogpark::HelicopterObject& Helicopter() { return *GameSystem::Instance().HelicopterObject; }
  // Lets the first visit arrive: 35 to 49 seconds, then the flight in.
  void Arrive() {
    // Gives up after 100 seconds, well beyond the longest first cool-down of 49 seconds and the
    // flight. A failed assertion leaves only this helper; the calling test goes on.
    for (int i = 0; i < 200 && GameSystem::SponsorSystem().StateNow() != S::Available; ++i) game.Wait(0.5);
    ASSERT_EQ(GameSystem::SponsorSystem().StateNow(), S::Available);
    game.Wait(1);  // the column slides the button into its place
  }
  // Asks through the bar button with the given amounts.
  dogpark::PopupADSponsor* Ask(int money, int gems) {
    auto& sponsor = GameSystem::SponsorSystem();
    // The visit's own amounts are replaced before the tap, so that the popup shows figures the
    // test knows.
    sponsor.RewardMoney = dogpark::BigNumber(money);
    sponsor.RewardGem = gems;
    game.Tap(Right().ButtonSponsor->Owner());
    game.Wait(0.5);
    return SponsorPopup();
  }
};

TEST_F(SponsorInTheGame, TheHelicopterLandsAndWaitsUntilAsked) {
  // The offer is tied to the helicopter: as long as it has not landed, the column has no sponsor
  // button.
  EXPECT_EQ(Helicopter().StateNow(), dogpark::eHelicopterState::Idle);
  EXPECT_FALSE(Shown(Right().Sponsor));
  Arrive();
  EXPECT_EQ(Helicopter().StateNow(), dogpark::eHelicopterState::Wait);
  EXPECT_TRUE(Shown(Right().Sponsor));
  auto& sponsor = GameSystem::SponsorSystem();
  // Written as "not both", so a visit that brings neither would pass as well.
  EXPECT_FALSE(!sponsor.RewardMoney.IsZero() && sponsor.RewardGem != 0) << "at most one of the two";
  game.Wait(120);
  EXPECT_EQ(sponsor.StateNow(), S::Available) << "no time limit";
}

TEST_F(SponsorInTheGame, AcceptingPaysTheVisitsAmountAndSendsTheHelicopterAway) {
  Arrive();
  dogpark::ValueSystem& wallet = dogpark::ValueSystem::Instance();
  struct Case {
    const char* what;
    int money, gems;
    std::string moneyText;
    bool moneyShown, gemShown;
  };
  // 12,345 is shortened to three digits, 12.3K. The gem case leaves the money text empty because
  // that branch never compares it.
  const Case cases[] = {{"money", 12345, 0, "12.3K", true, false}, {"gems", 0, 9, "", false, true}};
  for (const Case& c : cases) {
    // After the first case the sponsor is cooling down. Setting the remaining seconds to 0 brings
    // the next visit at once; a full later cool-down of about 120 seconds would outlast the 100
    // that Arrive allows.
    if (GameSystem::SponsorSystem().StateNow() != S::Available) {
      GameSystem::SponsorSystem().SetState(S::CoolDown);
      GameSystem::SponsorSystem().CDStateContext().CDState()->CDSecond = 0;
      Arrive();
    }
    const dogpark::BigNumber money = wallet.Money();
    const int gems = wallet.Gem();
    dogpark::PopupADSponsor* popup = Ask(c.money, c.gems);
    ASSERT_TRUE(Open(popup)) << c.what;
    EXPECT_EQ(Shown(&popup->TextProfitMoney->Owner()), c.moneyShown) << c.what;
    EXPECT_EQ(Shown(&popup->TextProfitGem->Owner()), c.gemShown) << c.what;
    if (c.moneyShown) {
      EXPECT_EQ(popup->TextProfitMoney->text, c.moneyText) << c.what;
    } else {
      EXPECT_EQ(popup->TextProfitGem->text, "9") << c.what;
    }

    game.Tap(popup->ButtonAds->Owner());
    // Short on purpose: the payment is made, but the panel is still open for the checks below.
    game.Wait(0.1);
    EXPECT_EQ(wallet.Money(), money + dogpark::BigNumber(c.money)) << c.what;
    EXPECT_EQ(wallet.Gem(), gems + c.gems) << c.what;
    EXPECT_TRUE(Open(popup)) << c.what << ": the panel stays a moment";
    // A disabled button keeps a second tap on the open panel from paying twice.
    EXPECT_FALSE(popup->ButtonAds->Interactable()) << c.what;
    EXPECT_EQ(Helicopter().StateNow(), dogpark::eHelicopterState::MoveOut) << c.what;
    EXPECT_EQ(GameSystem::SponsorSystem().StateNow(), S::CoolDown) << c.what;

    // A close in that half second neither refuses the paid offer nor restarts its cool-down.
    const dogpark::ICDState* cooling = GameSystem::SponsorSystem().CDStateContext().CDState();
    game.Tap(popup->ButtonX->Owner());
    EXPECT_EQ(GameSystem::SponsorSystem().CDStateContext().CDState(), cooling) << c.what;
    game.Wait(1);
    EXPECT_FALSE(Open(popup)) << c.what;
    EXPECT_FALSE(Shown(Right().Sponsor)) << c.what;
    // The wallet's total rises on accepting, but the displayed count waits for the flying gems, so
    // it is compared only after their flight.
    if (c.gems) {
      game.Wait(2);
      EXPECT_EQ(wallet.ShowGem(), gems + c.gems) << "the counter follows the flying gems";
    }
  }
}

TEST_F(SponsorInTheGame, TheBackKeyKeepsTheHelicopterAndRefusingSendsItOff) {
  Arrive();
  dogpark::PopupADSponsor* popup = Ask(0, 7);
  ASSERT_TRUE(Open(popup));
  game->Back();
  game.Wait(1);
  EXPECT_FALSE(Open(popup));
  EXPECT_EQ(GameSystem::SponsorSystem().StateNow(), S::Asking);
  // The back key only puts the question off, so the helicopter must still be there for the next
  // tap.
  EXPECT_EQ(Helicopter().StateNow(), dogpark::eHelicopterState::Wait);

  // Asked again, the same amounts; then refused.
  game.Tap(Right().ButtonSponsor->Owner());
  game.Wait(0.5);
  ASSERT_TRUE(Open(popup));
  EXPECT_EQ(popup->TextProfitGem->text, "7");
  // Read just before refusing, to show that a refusal pays nothing.
  const int gems = dogpark::ValueSystem::Instance().Gem();
  game.Tap(popup->ButtonX->Owner());
  EXPECT_EQ(GameSystem::SponsorSystem().StateNow(), S::CoolDown);
  EXPECT_EQ(Helicopter().StateNow(), dogpark::eHelicopterState::MoveOut);
  EXPECT_EQ(dogpark::ValueSystem::Instance().Gem(), gems);
  game.Wait(40);
  EXPECT_EQ(Helicopter().StateNow(), dogpark::eHelicopterState::Idle);
  // The cool-down starts at 120 and about 40 seconds have passed; the extra second allows for
  // frames and taps, so at least 79 must remain.
  EXPECT_GE(GameSystem::SponsorSystem().CDStateContext().CDState()->CDSecond, 120 - 41);
}

// ---- pictures ----

// Every variant of both popups, for looking at; kept only when DOGPARK_SHOT_DIR is set.
TEST_F(SponsorInTheGame, PicturesOfEveryVariant) {
  // An unset and an empty variable both skip the test, so an ordinary run writes no pictures.
  const char* dir = std::getenv("DOGPARK_SHOT_DIR");
  if (!dir || !*dir) GTEST_SKIP() << "DOGPARK_SHOT_DIR keeps the pictures";
  // Uses an expectation rather than an assertion, so one picture that fails does not stop the
  // others.
  auto shot = [&](const std::string& name) {
    std::string error;
    int width = 0, height = 0;
    EXPECT_TRUE(game->Shot(std::string(dir) + "/" + name, error, width, height)) << error;
  };
  struct Bar {
    CoolDownSystem* offer;
    engine::Button* button;
    const char* file;
  };
  const Bar bars[] = {{&GameSystem::BonusDogSystem(), Right().ButtonShip, "offer_bonus_dog.png"},
                      {&GameSystem::TrainingSkipSystem(), Right().ButtonSpeedUp, "offer_skip_training.png"},
                      {&GameSystem::GateSkipSystem(), Right().ButtonGate, "offer_skip_gate.png"}};
  for (const Bar& b : bars) {
    Offer(*b.offer);
    game.Tap(b.button->Owner());
    // A full second lets the popup come to rest before the picture is taken.
    game.Wait(1);
    shot(b.file);
    game->Back();
    game.Wait(1);
    b.offer->SetState(S::CoolDown);
  }
  Arrive();
  struct Gift {
    int money, gems;
    const char* file;
  };
  // One arrival serves both pictures: the back key leaves the offer asked and the button in place,
  // so the second Ask only writes new amounts and taps again.
  for (const Gift& g : {Gift{1234567, 0, "offer_sponsor_money.png"}, Gift{0, 12, "offer_sponsor_gems.png"}}) {
    Ask(g.money, g.gems);
    game.Wait(1);
    shot(g.file);
    game->Back();
    game.Wait(1);
  }
}

}  // namespace
