/*
 * Drives the playtest commands the way a script would, from a text line through ParseCommandLine
 * and Execute to a JSON answer. The tests then compare that answer with what really happened in
 * the session: the pointer events recorded frame by frame, the game and wall clocks, the app
 * events a component receives, and the files written to the data folder. Coordinates in commands
 * count from the top left, while the engine's count from the bottom left, so the expected heights
 * are flipped.
 */
#include "playtest/commands.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/device/devices.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/scene_object.h"
#include "tools/playtest/session_fixture.h"

using engine::PointerAction;
using nlohmann::json;
using playtest::ParseCommandLine;

namespace {

// Runs one line and returns its parsed answer, checking on the way what holds for all answers. A
// line without a command fails the test and gives a null JSON value.
json Answer(playtest::Session& s, const std::string& line) {
  auto command = ParseCommandLine(line);
  EXPECT_TRUE(command) << line;
  if (!command) return {};
  auto answer = playtest::Execute(s, *command);
  EXPECT_EQ(answer.json.find('\n'), std::string::npos) << "one line: " << answer.json;
  json j = json::parse(answer.json);
  // The default is the opposite of the expected value, so an answer that lacks the member fails
  // here too.
  EXPECT_EQ(j.value("ok", !answer.ok), answer.ok) << answer.json;
  return j;
}

// Sees the app events and saves in them, as the game's root will.
class AppEvents : public engine::Component {
 public:
  // Kept in order of arrival, because the test compares the whole sequence and not just which
  // events came.
  std::vector<std::string> seen;
  void OnApplicationPause(bool paused) override {
    seen.push_back(paused ? "pause" : "resume");
    // Leaves a mark in the settings during the pause, which the test later looks for as a file in
    // the data folder.
    if (paused) engine::Runtime::Current().Service<engine::Devices>().Settings().SetInt("SavedOnPause", 1);
  }
  void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
  void OnApplicationQuit() override {
    engine::Runtime::Current().Service<engine::Devices>().Settings().SetString("SavedOnQuit", "yes");
  }
};

}  // namespace

TEST(PlaytestCommands, LinesSplitIntoWordsAndCommentsAreDropped) {
  struct Case {
    const char* line;
    std::optional<std::vector<std::string>> words;
  } cases[] = {
      {"tap T1", std::vector<std::string>{"tap", "T1"}},
      {"  hold  ButtonX   2 # a comment", std::vector<std::string>{"hold", "ButtonX", "2"}},
      {"drag 1,2\t3,4", std::vector<std::string>{"drag", "1,2", "3,4"}},
      {"# only a comment", std::nullopt},
      {"   ", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    auto command = ParseCommandLine(c.line);
    // Once both sides agree on having a value, a parsed command guarantees that the expected words
    // can be dereferenced below.
    ASSERT_EQ(command.has_value(), c.words.has_value()) << c.line;
    if (!command) continue;
    // The name is put back in front of the arguments, so one list describes the whole line: "tap
    // T1" gives the name tap and the argument T1.
    std::vector<std::string> words{command->name};
    words.insert(words.end(), command->args.begin(), command->args.end());
    EXPECT_EQ(words, *c.words) << c.line;
  }
}

using PlaytestAnswers = testing_support::PlaytestSession;

// The rows run in order on one session, so the state row also shows that the commands before it,
// refused ones included, raised no exception.
TEST_F(PlaytestAnswers, EveryCommandAnswersWithOneLineOfJson) {
  struct Case {
    const char* line;
    bool ok;
    const char* contains;  // in the JSON text
  } cases[] = {
      {"wait 0.5", true, R"({"ok":true})"},
      {"wait", false, "usage: wait SECONDS"},
      {"wait soon", false, "SECONDS must be a number"},
      {"wait -1", false, "cannot be negative"},
      {"tap 10,20", true, R"("at":[10,20])"},
      {"tap Nowhere", false, "no such object"},
      {"tap 9999,1", false, "outside the screen"},
      {"hold 100,100 0.25", true, R"("at":[100,100])"},
      {"drag 10,10 200,300", true, R"("from":[10,10],"to":[200,300])"},
      {"wheel -2", true, R"({"ok":true})"},
      {"pinch 0", false, "RATIO must be above 0"},
      {"back", true, R"({"ok":true})"},
      {"back now", false, "usage: back"},
      {"away 30", true, R"({"ok":true})"},
      {"state", true, R"("exceptions":0)"},
      {"focus Nowhere", false, "no such object"},
      {"bench 0.1", true, R"("stepMicros":)"},
      {"tutorial", true, R"("done":true)"},
      {"tutorial A B", false, "usage: tutorial [STEP]"},
      {"fly away", false, "unknown command fly"},
  };
  for (const Case& c : cases) {
    auto command = ParseCommandLine(c.line);
    ASSERT_TRUE(command);
    auto answer = playtest::Execute(*session, *command);
    EXPECT_EQ(answer.ok, c.ok) << c.line << " -> " << answer.json;
    EXPECT_NE(answer.json.find(c.contains), std::string::npos) << c.line << " -> " << answer.json;
    EXPECT_NO_THROW(json::parse(answer.json)) << answer.json;
  }
}

TEST_F(PlaytestAnswers, StateNamesEveryMemberAndNullsWhatTheGameHasNotYet) {
  json state = Answer(*session, "state");
  // A member that is present but null passes this check; leaving the member out does not.
  for (const char* member : {"money", "shownMoney", "gems", "shownGems", "dogs", "popups", "teaching", "hand",
                             "texts", "tappable", "exceptions", "save"})
    EXPECT_TRUE(state.contains(member)) << member;
  EXPECT_EQ(state["exceptions"], 0);
  // A new game: the wallet and the live record, as decimal text and as an object.
  EXPECT_EQ(state["money"], "200");
  EXPECT_EQ(state["shownMoney"], "200");
  EXPECT_EQ(state["gems"], 0);
  EXPECT_EQ(state["save"]["Money"], "200");
  EXPECT_TRUE(state["texts"].is_array());
  EXPECT_TRUE(state["tappable"].is_array());
}

TEST_F(PlaytestAnswers, InputGoesThroughTheRawPointerPath) {
  // Turns a command's y into the engine's: on a screen 960 high, 200 from the top becomes 760 from
  // the bottom.
  const float h = float(session->ScreenHeight());
  Answer(*session, "tap 100,200");
  auto events = AllEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].action, PointerAction::Down);
  EXPECT_EQ(events[1].action, PointerAction::Up);
  EXPECT_EQ(events[0].position, glm::vec2(100, h - 200));  // engine pixels from the bottom left
  EXPECT_EQ(events[1].position, events[0].position);
  EXPECT_EQ(events[0].id, 0);

  // Emptied so that the events examined next come from the following command alone.
  frames.clear();
  Answer(*session, "drag 10,10 110,10");
  events = AllEvents();
  // A press, at least one move and a release; a drag without moves would not pass.
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events.front().action, PointerAction::Down);
  EXPECT_EQ(events.back().action, PointerAction::Up);
  EXPECT_EQ(events.back().position, glm::vec2(110, h - 10));
  // The event just before the release must already be at the end point, so the drag does not cover
  // its last stretch by the release itself.
  EXPECT_EQ(events[events.size() - 2].position, glm::vec2(110, h - 10)) << "the last move reaches the end";

  frames.clear();
  Answer(*session, "pinch 2");
  events = AllEvents();
  // The two fingers' events may be interleaved, so they are sorted by pointer id before their
  // distances are compared.
  std::map<int, std::pair<glm::vec2, glm::vec2>> firstLast;  // pointer -> down, up
  for (const auto& e : events) {
    if (e.action == PointerAction::Down) firstLast[e.id].first = e.position;
    if (e.action == PointerAction::Up) firstLast[e.id].second = e.position;
  }
  ASSERT_EQ(firstLast.size(), 2u);
  ASSERT_TRUE(firstLast.count(1) && firstLast.count(2)) << "two touch pointers";
  float before = glm::distance(firstLast[1].first, firstLast[2].first);
  float after = glm::distance(firstLast[1].second, firstLast[2].second);
  // The ratio is that of the finger distances: with "pinch 2", fingers pressed 100 pixels apart
  // have to be released 200 apart.
  EXPECT_NEAR(after / before, 2.0f, 1e-4f);

  frames.clear();
  Answer(*session, "wheel 3");
  Answer(*session, "back");
  // Added up over the frames, so the test holds whether the wheel turn arrives in one frame or
  // several. The frames are not cleared between the two commands, so this one pass covers both.
  float wheel = 0;
  bool back = false;
  for (const auto& f : frames) {
    wheel += f.wheel;
    back = back || f.back;
  }
  EXPECT_EQ(wheel, 3.0f);
  EXPECT_TRUE(back);
}

TEST_F(PlaytestAnswers, WaitAndAwayMoveTheClocksAsAPlayerWould) {
  auto& rt = session->Runtime();
  auto& events = engine::SceneObject::Create("GameRoot").Add<AppEvents>();
  engine::DateTime wallBefore = rt.WallClock().Now();
  double gameBefore = rt.Time().time;
  Answer(*session, "wait 2");
  EXPECT_NEAR(rt.Time().time - gameBefore, 2.0, 1e-4);
  // The wall clock is compared exactly, in ticks, while the game time above, a sum of frame steps,
  // gets a tolerance.
  EXPECT_EQ((rt.WallClock().Now() - wallBefore).Ticks, 2 * engine::TimeSpan::TicksPerSecond);

  gameBefore = rt.Time().time;
  // The argument is in minutes: with the 2 seconds waited before, the wall clock is then 2 + 90 *
  // 60 = 5402 seconds ahead.
  Answer(*session, "away 90");
  EXPECT_EQ(rt.Time().time, gameBefore) << "nothing is stepped in the background";
  EXPECT_EQ((rt.WallClock().Now() - wallBefore).Ticks, (2 + 90 * 60) * engine::TimeSpan::TicksPerSecond);
  // Focus is lost before the pause and comes back after the resume.
  EXPECT_EQ(events.seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
  EXPECT_TRUE(std::filesystem::exists(data / "SavedOnPause")) << "settings are written before the pause ends";

  Answer(*session, "away -30");  // the clock goes back
  // Still measured from the first reading: 90 minutes forward and 30 back leave 60, so 3602
  // seconds with the wait.
  EXPECT_EQ((rt.WallClock().Now() - wallBefore).Ticks, (2 + 60 * 60) * engine::TimeSpan::TicksPerSecond);

  // Quitting has to deliver the quit event and also write out what its handler stored, since the
  // file is read straight afterwards.
  session->Quit();
  EXPECT_NE(testing_support::ReadAll(data / "SavedOnQuit").find("yes"), std::string::npos);
}

TEST_F(PlaytestAnswers, ShotWritesTheScreenAsAPng) {
  std::string file = data / "park.png";
  json answer = Answer(*session, "shot " + file);
  EXPECT_EQ(answer["size"], json::array({540, 960}));
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_TRUE(loaded) << IMG_GetError();
  // Converted because the loaded surface's pixel layout depends on the PNG; on a little-endian
  // machine this format puts the bytes in the order red, green, blue, alpha.
  SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  EXPECT_EQ(png->w, 540);
  EXPECT_EQ(png->h, 960);
  // The picture is the screen as drawn: the middle pixel matches the renderer's frame.
  int width = 0, height = 0;
  std::vector<uint8_t> frame;
  ASSERT_TRUE(session->Runtime().Service<engine::Graphics>().Renderer()->ReadPixels(width, height, frame));
  // Column 270 of row 480 is the middle of 540 by 960. Surface rows are stepped by the pitch,
  // which may include padding, while the renderer's frame is indexed as packed rows of four bytes
  // a pixel.
  const auto* px = static_cast<const uint8_t*>(png->pixels) + 480 * png->pitch + 270 * 4;
  const uint8_t* drawn = frame.data() + (480 * size_t(width) + 270) * 4;
  // Alpha is left out, and a difference of up to 2 in a colour channel is accepted.
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(px[c], drawn[c], 2) << "channel " << c;
  SDL_FreeSurface(png);
  // A path whose folder does not exist must give an answer with ok false, not an exception.
  EXPECT_FALSE(Answer(*session, "shot " + data.Path() + "/no/such/folder/x.png")["ok"]);
}
