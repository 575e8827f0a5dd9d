// The renovation popup and its overlay in the whole game, through real taps: the page it
// opens on, the rows of done, next and hidden renovations, the button following the wallet,
// the arrows, the back key, and a renovation from the head-up button to the reopened popup.
//
// The game runs on a copy of the shipped assets whose renovation table is a small fixture
// with round prices, so the cases do not move when the shipped balance does.
#include "ui/popups/renovate/popup_renovate.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/state/player_data_system.h"
#include "data/wallet/value_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/big_number.h"
#include "foundation/game_system.h"
#include "meta/renovate/renovate_system.h"
#include "playtest/session.h"
#include "ui/hud/canvas_main.h"
#include "ui/hud/side_canvases.h"
#include "ui/popups/renovate/element_renovate.h"
#include "ui/popups/renovate/popup_renovate_do.h"
#include "ui/station/ui_station.h"
#include "ui/widgets/scroll_snap.h"

namespace {

namespace fs = std::filesystem;
using dogpark::eUI;
using dogpark::UIStation;

// Four renovations, the fourth not offered yet.
constexpr const char* FixtureTable = R"({
  "R1": {"Asset": "Re_1", "LocalName": "Renovate_R1_Name", "LocalInfo": "Renovate_R1_Info",
         "Times": 1, "CanUse": true, "Cost": "1000", "Rate": 2},
  "R2": {"Asset": "Re_2", "LocalName": "Renovate_R2_Name", "LocalInfo": "Renovate_R2_Info",
         "Times": 2, "CanUse": true, "Cost": "2000", "Rate": 3},
  "R3": {"Asset": "Re_3", "LocalName": "Renovate_R3_Name", "LocalInfo": "Renovate_R3_Info",
         "Times": 3, "CanUse": true, "Cost": "3000", "Rate": 4},
  "R4": {"Asset": "Re_4", "LocalName": "Renovate_R4_Name", "LocalInfo": "Renovate_R4_Info",
         "Times": 4, "CanUse": false, "Cost": "4000", "Rate": 5}
})";

// The shipped assets with the fixture table, made once per run and removed at its end.
const std::string& FixtureAssets() {
  // A function-local static of this type makes the copy on the first call and removes it when the
  // process ends. The process id in the name keeps test runs in parallel from sharing a folder.
  struct Copy {
    fs::path dir = fs::temp_directory_path() / ("dogpark-renovate-assets-" + std::to_string(::getpid()));
    Copy() {
      // A leftover folder of the same name has to go first, since the copy does not overwrite
      // existing files and would throw.
      fs::remove_all(dir);
      fs::copy(DOGPARK_ASSET_DIR, dir, fs::copy_options::recursive);
      // Replaces the copied table. The stream is a temporary, so the file is flushed and closed by
      // the end of the statement, before a game can read it.
      std::ofstream(dir / "Table" / "RenovateTable.json", std::ios::trunc) << FixtureTable;
    }
    ~Copy() {
      // The overload with an error code is used because an exception leaving a destructor would
      // end the program.
      std::error_code ignored;
      fs::remove_all(dir, ignored);
    }
  };
  static const Copy copy;
  static const std::string root = copy.dir.string();
  return root;
}

// What the game runs on and how it is seen.
struct Look {
  // Evaluated only when a Look is made without its own assets, so a test that names another folder
  // does not trigger the copy.
  std::string assets = FixtureAssets();
  std::string language = "en";
  int width = 540, height = 960;
};

// A player past the tutorial with `times` renovations done and `money`.
class RenovateGame {
 public:
  // Writes a save, then boots a session on it. A constructor cannot use the ASSERT macros, so a
  // failed boot is recorded and leaves the session null; each test has to check the game before it
  // uses it.
  RenovateGame(int times, const std::string& money, const Look& look = Look()) {
    // The counter gives every game its own folder. One test keeps two games alive at once, and
    // with a shared folder the second would wipe the save of the first.
    folder_ = fs::temp_directory_path() /
              ("dogpark-renovate-" + std::to_string(::getpid()) + "-" + std::to_string(++made_));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    const std::string save = R"({"FeatureTip":31,"Gem":500,"Money":")" + money + R"(","RenovateTimes":)" +
                             std::to_string(times) + "}";
    // Both slots get the same save, so the result does not depend on which one the game reads.
    for (const char* slot : {"GameSave1", "GameSave2"}) std::ofstream(folder_ / slot) << save;
    playtest::Options options;
    options.dataFolder = folder_.string();
    options.assetRoot = look.assets;
    options.language = look.language;
    options.width = look.width;
    options.height = look.height;
    // A fixed clock keeps the run independent of the day it is made on.
    options.now = engine::DateTime::ParseIso("2030-01-01T12:00:00Z");
    std::string error;
    session_ = playtest::Session::Boot(options, error);
    EXPECT_TRUE(session_) << error;
  }
  ~RenovateGame() {
    // The session ends before its data folder is deleted, so that nothing is still using the
    // files.
    session_.reset();
    fs::remove_all(folder_);
  }
  explicit operator bool() const { return session_ != nullptr; }
  playtest::Session* operator->() { return session_.get(); }

  // Time passes only through steps: the seconds are turned into a number of frames, and these are
  // run at once.
  void Wait(double seconds) { session_->Step(playtest::Session::FramesOf(seconds)); }
  // Press and release fall on the same point, each followed by a frame, so the game sees a click
  // and not a drag. The target needs a RectTransform, and a tap lasts two frames in all.
  void Tap(const engine::SceneObject& target) {
    glm::vec2 at = target.Get<engine::RectTransform>()->ScreenRect().Center();
    session_->Down(0, at);
    session_->Step();
    session_->Up(0, at);
    session_->Step();
  }
  // The head-up button, as the player opens the popup.
  dogpark::PopupRenovate* Open() {
    Tap(dogpark::GameSystem::Instance().CanvasMain->CanvasTopRight()->ButtonRenovate->Owner());
    Wait(0.5);
    return Popup();
  }
  // Asks the station on every call, so it gives the popup of the game now running. It can be null,
  // and the cast is unchecked.
  static dogpark::PopupRenovate* Popup() {
    return static_cast<dogpark::PopupRenovate*>(UIStation::Popup(eUI::Renovate));
  }
  static dogpark::PopupRenovateDo* Overlay() {
    return static_cast<dogpark::PopupRenovateDo*>(UIStation::Popup(eUI::RenovateDo));
  }

 private:
  static inline int made_ = 0;
  fs::path folder_;
  std::unique_ptr<playtest::Session> session_;
};

// A null object counts as not shown. The whole hierarchy is considered, so an active object under
// a hidden parent is not shown either.
bool Shown(const engine::SceneObject* object) { return object && object->ActiveInHierarchy(); }
bool Shown(const engine::Button* button) { return button && Shown(&button->Owner()); }
int Count() { return dogpark::PlayerDataSystem::Instance().GetRenovateTimes(); }
// Null counts as closed, so a test may ask about an overlay that was never made.
bool Open(const dogpark::GUIBase* popup) { return popup && popup->IsOpen(); }

// Pages count from 0, so with n renovations done the next one is page n and the last one done is
// page n - 1. The rows number n + 1, the extra one being the next renovation or its teaser.
TEST(RenovatePopup, OpensOnTheNextRenovationWhenAffordableElseOnTheOneDoneLast) {
  struct Case {
    const char* what;
    int times;
    const char* money;
    size_t rows;
    int page;
  };
  // With two done, the third costs 3000: a balance of 3000 opens page 2, and 2000 falls back to
  // page 1. With three done, the balance far exceeds the fourth's 4000, but it is not offered, so
  // the popup stays on page 2.
  const Case cases[] = {
      {"before any renovation, too poor", 0, "0", 1, 0},
      {"before any renovation, rich", 0, "5000", 1, 0},
      {"two done, the third affordable", 2, "3000", 3, 2},
      {"two done, too poor for the third", 2, "2000", 3, 1},
      {"three done, the fourth not offered", 3, "9000000", 4, 2},
  };
  for (const Case& c : cases) {
    RenovateGame game(c.times, c.money);
    ASSERT_TRUE(game) << c.what;
    game.Wait(1);
    dogpark::PopupRenovate* popup = game.Open();
    ASSERT_TRUE(Open(popup)) << c.what;
    EXPECT_EQ(popup->ElementRenovates.size(), c.rows) << c.what;
    EXPECT_EQ(popup->ScrollSnapRenovate->NowIndex(), c.page) << c.what;
    // Where the scroll rests, from 0 at the first page to 1 at the last: page 1 of 3 rows gives 1
    // / 2 = 0.5. A single row is handled apart, as it would divide by zero.
    const float rest = c.rows > 1 ? float(c.page) / float(c.rows - 1) : 0.0f;
    EXPECT_NEAR(popup->ScrollSnapRenovate->HorizontalNormalizedPosition(), rest, 1e-3) << c.what;
    // An arrow shows only when there is a page on its side, so a popup with one row has neither.
    EXPECT_EQ(Shown(popup->ButtonPref), c.page > 0) << c.what;
    EXPECT_EQ(Shown(popup->ButtonNext), c.page + 1 < int(c.rows)) << c.what;
  }
}

// Two renovations done give rows 0 and 1 as done and row 2 as the next. The rate is the table's
// figure with an x before it, 2 becoming "x2".
TEST(RenovatePopup, DoneNextAndHiddenRowsShowWhatTheyAre) {
  RenovateGame game(2, "0");
  ASSERT_TRUE(game);
  game.Wait(1);
  dogpark::PopupRenovate* popup = game.Open();
  ASSERT_TRUE(Open(popup));
  ASSERT_EQ(popup->ElementRenovates.size(), 3u);
  struct Case {
    const char* what;
    size_t row;
    const char* rate;
    const char* name;
    bool button, tick;
  };
  for (const Case& c : {Case{"done", 0, "x2", "Garden Makeover", false, true},
                        Case{"next", 2, "x4", "Grand Park", true, true}}) {
    dogpark::ElementRenovate& row = *popup->ElementRenovates[c.row];
    EXPECT_EQ(row.TextRate->text, c.rate) << c.what;
    EXPECT_EQ(row.TextName->text, c.name) << c.what;
    EXPECT_EQ(Shown(row.ButtonRenovate), c.button) << c.what;
    EXPECT_EQ(Shown(row.ObjectImageTick), c.tick) << c.what;
  }
  EXPECT_EQ(popup->ElementRenovates[2]->TextCost->text, "3000");

  // The fourth is not offered: a teaser, with neither button nor tick.
  RenovateGame later(3, "9000000");
  ASSERT_TRUE(later);
  later.Wait(1);
  // The pointer is taken anew from the second game; the first game is still alive, and its rows
  // are not looked at again.
  popup = later.Open();
  ASSERT_TRUE(Open(popup));
  ASSERT_EQ(popup->ElementRenovates.size(), 4u);
  dogpark::ElementRenovate& hidden = *popup->ElementRenovates[3];
  EXPECT_EQ(hidden.TextRate->text, "x?");
  EXPECT_EQ(hidden.TextName->text, "Top secret");
  EXPECT_NE(hidden.TextInfo->text.find("under wraps"), std::string::npos) << hidden.TextInfo->text;
  EXPECT_FALSE(Shown(hidden.ButtonRenovate));
  EXPECT_FALSE(Shown(hidden.ObjectImageTick));
}

TEST(RenovatePopup, TheButtonFollowsTheWalletAndRefusesBelowThePriceOrOnADoneRow) {
  RenovateGame game(1, "0");
  ASSERT_TRUE(game);
  game.Wait(1);
  dogpark::PopupRenovate* popup = game.Open();
  ASSERT_TRUE(Open(popup));
  ASSERT_EQ(popup->ElementRenovates.size(), 2u);
  // With one renovation done, row 1 is the second in the table, at 2000.
  dogpark::ElementRenovate& next = *popup->ElementRenovates[1];
  ASSERT_TRUE(Shown(next.ButtonRenovate));
  EXPECT_FALSE(next.ButtonRenovate->Interactable());

  // A press below the price: nothing starts.
  game.Tap(next.ButtonRenovate->Owner());
  // The tap meets a disabled button, so on its own it would prove little. The direct call goes
  // past the button and shows that the row checks the balance itself.
  next.DoRenovate();
  game.Wait(0.2);
  EXPECT_FALSE(Open(RenovateGame::Overlay()));
  EXPECT_FALSE(dogpark::GameSystem::Instance().RenovateSystem->DoingRenovate());

  // The price reached while the popup is open.
  dogpark::ValueSystem::Instance().SetMoney(dogpark::BigNumber(2000));
  // No frame runs after the change of money, so the button must follow within that call. 2000 is
  // exactly the price and enables it; 1999 is one short and disables it again.
  EXPECT_TRUE(next.ButtonRenovate->Interactable());
  dogpark::ValueSystem::Instance().SetMoney(dogpark::BigNumber(1999));
  EXPECT_FALSE(next.ButtonRenovate->Interactable());

  // The row done already refuses whatever the balance.
  dogpark::ValueSystem::Instance().SetMoney(dogpark::BigNumber(50000));
  // A done row shows no button to tap, so the call is direct. The balance covers every price in
  // the fixture, which leaves the row's own state as the only ground for refusing.
  popup->ElementRenovates[0]->DoRenovate();
  game.Wait(0.2);
  EXPECT_FALSE(dogpark::GameSystem::Instance().RenovateSystem->DoingRenovate());
  EXPECT_EQ(Count(), 1);
}

// Two done and no money open the popup on the middle of three pages, the only start from which
// both arrows have somewhere to go.
TEST(RenovatePopup, ArrowsTurnThePagesAndHideAtTheEnds) {
  RenovateGame game(2, "0");
  ASSERT_TRUE(game);
  game.Wait(1);
  dogpark::PopupRenovate* popup = game.Open();
  ASSERT_TRUE(Open(popup));
  dogpark::ScrollSnap& pages = *popup->ScrollSnapRenovate;
  ASSERT_EQ(pages.NowIndex(), 1);
  game.Tap(popup->ButtonNext->Owner());
  // The page needs this time to slide into place. The position is compared closely, so it must be
  // at rest, and the next tap must find the arrows up to date.
  game.Wait(0.4);
  EXPECT_EQ(pages.NowIndex(), 2);
  EXPECT_NEAR(pages.HorizontalNormalizedPosition(), 1, 1e-3);
  EXPECT_FALSE(Shown(popup->ButtonNext));
  EXPECT_TRUE(Shown(popup->ButtonPref));
  // Two steps back from page 2, through page 1 to page 0, where the left arrow has to hide.
  for (int i = 0; i < 2; ++i) {
    game.Tap(popup->ButtonPref->Owner());
    game.Wait(0.4);
  }
  EXPECT_EQ(pages.NowIndex(), 0);
  EXPECT_NEAR(pages.HorizontalNormalizedPosition(), 0, 1e-3);
  EXPECT_FALSE(Shown(popup->ButtonPref));
  EXPECT_TRUE(Shown(popup->ButtonNext));
}

// The first part closes the popup with no renovation started; the second starts one and closes its
// overlay. Only the view goes away then: the renovation itself must still finish.
TEST(RenovatePopup, TheBackKeyClosesThePopupAndTheOverlayWhileTheRenovationGoesOn) {
  RenovateGame game(0, "1500");
  ASSERT_TRUE(game);
  game.Wait(1);
  dogpark::PopupRenovate* popup = game.Open();
  ASSERT_TRUE(Open(popup));
  game->Back();
  game.Wait(0.6);
  EXPECT_FALSE(Open(popup));
  EXPECT_FALSE(UIStation::IsLiningUp(eUI::Renovate)) << "its request went with it";

  popup = game.Open();
  ASSERT_TRUE(Open(popup));
  // 1500 covers the first price of 1000, so the tap starts the renovation. The overlay is expected
  // at once, within the frames of the tap.
  game.Tap(popup->ElementRenovates[0]->ButtonRenovate->Owner());
  ASSERT_TRUE(Open(RenovateGame::Overlay()));
  game->Back();
  // Kept short so that the overlay is seen closed by the back key, well before the renovation
  // would end and close it.
  game.Wait(0.1);
  EXPECT_FALSE(Open(RenovateGame::Overlay()));
  EXPECT_FALSE(RenovateGame::Overlay()->CanvasThis->Enabled());
  // Longer than a renovation takes, so the count has risen by now, and an overlay that came back
  // at the end would be noticed.
  game.Wait(4);
  EXPECT_EQ(Count(), 1) << "the renovation went on behind";
  EXPECT_FALSE(Open(RenovateGame::Overlay()));
}

// Follows one renovation in order: the overlay covers the popup, the reset raises the count and
// closes the popup, the overlay leaves later, and the reopened popup has gained a row.
TEST(RenovatePopup, ARenovationFromTheHeadUpButtonClosesThePopupWhichReopensWithOneMoreRow) {
  RenovateGame game(0, "1500");
  ASSERT_TRUE(game);
  game.Wait(1);
  dogpark::PopupRenovate* popup = game.Open();
  ASSERT_TRUE(Open(popup));
  ASSERT_EQ(popup->ElementRenovates.size(), 1u);
  dogpark::ElementRenovate& first = *popup->ElementRenovates[0];
  ASSERT_TRUE(first.ButtonRenovate->Interactable());

  game.Tap(first.ButtonRenovate->Owner());
  dogpark::PopupRenovateDo* overlay = RenovateGame::Overlay();
  ASSERT_TRUE(Open(overlay));
  EXPECT_TRUE(overlay->CanvasThis->Enabled());
  EXPECT_EQ(overlay->TextName->text, "Garden Makeover");
  EXPECT_EQ(overlay->TextRate->text, "x2");
  EXPECT_TRUE(UIStation::HaveAnyPopupOpen());
  EXPECT_TRUE(Open(popup)) << "the popup waits behind the overlay until the reset";

  // About two seconds bring the reset; the added duration lets the popup finish closing, so it can
  // be checked as closed while the overlay is still up.
  game.Wait(2.1 + dogpark::GUIBase::MoveDownDuration);
  EXPECT_EQ(Count(), 1);
  EXPECT_FALSE(Open(popup)) << "the reset closed it";
  EXPECT_FALSE(UIStation::IsLiningUp(eUI::Renovate));
  // The overlay outlasts the popup and goes within the next two seconds.
  EXPECT_TRUE(Open(overlay));
  game.Wait(2);
  EXPECT_FALSE(Open(overlay));
  EXPECT_FALSE(overlay->CanvasThis->Enabled());

  // Reopened: the second renovation has its page, and the popup shows the one done, as the
  // whole balance went with the first.
  ASSERT_EQ(game.Open(), popup);
  ASSERT_TRUE(Open(popup));
  ASSERT_EQ(popup->ElementRenovates.size(), 2u);
  // One done and the next out of reach, so the popup opens on page 1 - 1 = 0, the renovation just
  // made.
  EXPECT_EQ(popup->ScrollSnapRenovate->NowIndex(), 0);
  EXPECT_TRUE(Shown(popup->ButtonNext));
  // The reference was taken before the renovation and is still used: the reopened popup is the
  // same object, and its first row now shows as done.
  EXPECT_FALSE(Shown(first.ButtonRenovate));
  EXPECT_TRUE(Shown(first.ObjectImageTick));
  dogpark::ElementRenovate& second = *popup->ElementRenovates[1];
  EXPECT_EQ(second.TextName->text, "Seaside Resort");
  EXPECT_TRUE(Shown(second.ButtonRenovate));
  EXPECT_FALSE(second.ButtonRenovate->Interactable());
}

// ---- pictures ----

// The popup's first, middle and hidden pages and the overlay, with the shipped table, in
// every language and at a wide aspect; kept only when DOGPARK_SHOT_DIR is set.
TEST(RenovatePopup, PicturesInEveryLanguage) {
  const char* dir = std::getenv("DOGPARK_SHOT_DIR");
  // An empty value is treated like a missing one, so the test is skipped instead of writing to a
  // path without a folder.
  if (!dir || !*dir) GTEST_SKIP() << "DOGPARK_SHOT_DIR keeps the pictures";
  struct Screen {
    const char* language;
    int width, height;
  };
  const Screen screens[] = {
      {"en", 540, 960}, {"zh-TW", 540, 960}, {"zh-CN", 540, 960}, {"ja", 540, 960}, {"en", 720, 960}};
  for (const Screen& s : screens) {
    // Language and size go into the file name, as in "zh-TW_540x960", so that the two English
    // screens do not overwrite each other.
    const std::string tag =
        std::string(s.language) + "_" + std::to_string(s.width) + "x" + std::to_string(s.height);
    auto shot = [&](RenovateGame& game, const std::string& what) {
      std::string error;
      int w = 0, h = 0;
      EXPECT_TRUE(game->Shot(std::string(dir) + "/renovate_" + what + "_" + tag + ".png", error, w, h))
          << error;
    };
    // Naming the shipped assets here keeps the fixture table out: the pictures show the real rows
    // and prices.
    Look look{DOGPARK_ASSET_DIR, s.language, s.width, s.height};
    {
      // The balance has to cover the first price of the shipped table, or the tap below would
      // start nothing. Each block ends its game before the next one boots.
      RenovateGame game(0, "2000000000", look);
      ASSERT_TRUE(game);
      game.Wait(1);
      ASSERT_TRUE(Open(game.Open()));
      shot(game, "first");
      game.Tap(game.Popup()->ElementRenovates[0]->ButtonRenovate->Owner());
      // The first picture catches the overlay soon after it appears. The second comes 1.5 seconds
      // after the tap, still ahead of the reset at about two seconds.
      game.Wait(0.3);
      shot(game, "overlay_in");
      game.Wait(1.2);
      shot(game, "overlay");
    }
    {
      RenovateGame game(2, "0", look);
      ASSERT_TRUE(game);
      game.Wait(1);
      ASSERT_TRUE(Open(game.Open()));
      shot(game, "middle");
    }
    {
      RenovateGame game(5, "0", look);
      ASSERT_TRUE(game);
      game.Wait(1);
      dogpark::PopupRenovate* popup = game.Open();
      ASSERT_TRUE(Open(popup));
      shot(game, "fifth");
      // The right arrow hides on the last page, which ends the loop whatever the number of rows.
      // The wait lets each turn finish before the arrow is looked at again.
      while (Shown(popup->ButtonNext)) {
        game.Tap(popup->ButtonNext->Owner());
        game.Wait(0.4);
      }
      shot(game, "last");
    }
  }
}

}  // namespace
