// The keeper's dialogue in the whole game, in each language and at a tall and a wide screen:
// every line fits its box at a readable size, and with DOGPARK_SHOT_DIR set the first and
// the last line of every act are kept as pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/tables/tutorial_tables.h"
#include "engine/graphics/text/font.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/assets/resource_station.h"
#include "meta/tutorial/theater/tutorial_theater.h"
#include "playtest/session.h"

namespace {

using dogpark::TutorialTheater;

struct Screen {
  const char* language;
  const char* size;
  int width, height;
};

class TheaterPictures : public ::testing::TestWithParam<Screen> {};

TEST_P(TheaterPictures, EveryLineFitsItsBoxAndTheActsCanBeLookedAt) {
  const Screen screen = GetParam();
  playtest::Options options;
  options.assetRoot = DOGPARK_ASSET_DIR;
  options.language = screen.language;
  options.width = screen.width;
  options.height = screen.height;
  options.now = engine::DateTime::ParseIso("2030-01-01T12:00:00Z");
  std::string error;
  auto session = playtest::Session::Boot(options, error);
  ASSERT_TRUE(session) << error;
  auto wait = [&](double s) { session->Step(playtest::Session::FramesOf(s)); };
  wait(1);
  auto made = dogpark::ResourceStation::Load<TutorialTheater>(dogpark::eBundle::Tutorial, "Theater",
                                                              ".prefab", nullptr);
  wait(0.5);
  ASSERT_TRUE(made.IsDone());
  TutorialTheater& theater = *made.Result();
  auto script = dogpark::ResourceStation::LoadJson<dogpark::TheaterTable>();
  auto lines = dogpark::ResourceStation::LoadJson<dogpark::DialogTable>();
  ASSERT_TRUE(script.IsDone() && lines.IsDone());

  // Each line shown whole: no line needs more room than the box, nor shrinks below the least
  // text size.
  for (const std::string& act : script.Result()->GetListID())
    for (const dogpark::DialogData& line : lines.Result()->Dialog(script.Result()->Data(act).DialogID)) {
      theater.Dialog(line.LocalizationID, true);
      wait(0.05);
      const engine::TextLayout& layout = theater.dialog->Layout();
      EXPECT_FALSE(layout.overflows) << line.LocalizationID;
      EXPECT_GE(layout.fontSize, theater.dialog->minSize) << line.LocalizationID;
    }

  // The keeper's name tag as well, on one line.
  engine::SceneObject* name = theater.Owner().FindDeep("TextName");
  ASSERT_NE(name, nullptr);
  engine::Text& tag = *name->Get<engine::Text>();
  EXPECT_FALSE(tag.text.empty());
  EXPECT_FALSE(tag.Layout().overflows);
  EXPECT_EQ(tag.Layout().lineCount, 1);
  EXPECT_GE(tag.Layout().fontSize, tag.minSize);

  const char* dir = std::getenv("DOGPARK_SHOT_DIR");
  if (!dir || !*dir) return;
  const glm::vec2 tapAt{screen.width / 2.0f, screen.height * 0.6f};
  auto tap = [&] {
    session->Down(0, tapAt);
    session->Step();
    session->Up(0, tapAt);
    session->Step();
  };
  auto shot = [&](const std::string& name) {
    int w = 0, h = 0;
    std::string why;
    EXPECT_TRUE(session->Shot(
        std::string(dir) + "/theater_" + screen.language + "_" + screen.size + "_" + name + ".png", why, w,
        h))
        << why;
  };
  for (const std::string& act : script.Result()->GetListID()) {
    const size_t count = lines.Result()->Dialog(script.Result()->Data(act).DialogID).size();
    theater.Act(act, false);
    // Half way through typing its first line, the box just risen.
    wait(script.Result()->Data(act).DelayTime + 0.4);
    if (act == script.Result()->GetListID().front()) shot(act + "_typing");
    wait(2.6);
    shot(act + "_first");
    for (size_t i = 1; i < count; ++i) {
      tap();
      wait(3);
    }
    if (count > 1) shot(act + "_last");
    tap();
    wait(0.5);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TheaterPictures,
    ::testing::Values(Screen{"en", "540x960", 540, 960}, Screen{"zh-TW", "540x960", 540, 960},
                      Screen{"zh-CN", "540x960", 540, 960}, Screen{"ja", "540x960", 540, 960},
                      Screen{"en", "720x960", 720, 960}, Screen{"zh-TW", "720x960", 720, 960},
                      Screen{"zh-CN", "720x960", 720, 960}, Screen{"ja", "720x960", 720, 960}),
    [](const ::testing::TestParamInfo<Screen>& info) {
      std::string name = std::string(info.param.language) + "_" + info.param.size;
      for (char& c : name)
        if (c == '-') c = '_';
      return name;
    });

}  // namespace
