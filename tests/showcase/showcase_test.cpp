// The showcase, end to end: its button through the engine's pointer path, its picture drawn
// off screen by the real program, and a real click on a real window under a virtual display.
// Where to look in a picture comes from the same scene built here without a window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <signal.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text/font.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui.h"
#include "showcase/showcase_palette.h"
#include "showcase/showcase_scene.h"
#include "support/offscreen_gl.h"
#include "support/run_program.h"
#include "support/temp_folder.h"

using namespace engine;
using testing_support::BuiltProgram;
using testing_support::ProgramRun;

namespace {

constexpr int kWidth = 540, kHeight = 960;
// The program's picture is taken after this many frames of a 60th of a second.
constexpr int kShotFrames = 60;

// The showcase without a window, stepped as the program steps it.
struct ShowcaseRun {
  Runtime rt;
  showcase::Showcase show;
  std::vector<std::string> printed;

  ShowcaseRun() {
    InstallEngine(rt);
    ScreenInfo info;
    info.width = kWidth;
    info.height = kHeight;
    info.safeArea = {0, 0, float(kWidth), float(kHeight)};
    rt.Service<Screen>().Set(info);
    AssetStore& store = rt.Service<AssetStore>();
    store.SetRoot(DOGPARK_ASSET_DIR);
    InstallFonts(store);
    show =
        showcase::BuildShowcase(rt, {.print = [this](const std::string& line) { printed.push_back(line); }});
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Step(1.0f / 60);
  }
  // A press and release in one frame, as a quick click arrives.
  void Click(glm::vec2 at) {
    rt.Service<Input>().Push({0, PointerAction::Down, at});
    rt.Service<Input>().Push({0, PointerAction::Up, at});
    Frames(1);
  }
  static UiRect ScreenRectOf(const Component& c) { return c.Owner().Get<RectTransform>()->ScreenRect(); }
};

struct Picture {
  Image image;
  // p in screen pixels from the bottom left.
  glm::ivec3 At(glm::vec2 p) const {
    int x = std::clamp(int(p.x), 0, image.width - 1),
        y = std::clamp(image.height - 1 - int(p.y), 0, image.height - 1);
    const uint8_t* c = &image.rgba[(size_t(y) * image.width + x) * 4];
    return {c[0], c[1], c[2]};
  }
  // Pixels inside the screen rectangle that pass the test.
  int Count(const UiRect& r, const std::function<bool(glm::ivec3)>& test) const {
    int n = 0;
    for (int y = int(r.Min().y); y < int(r.Max().y); ++y)
      for (int x = int(r.Min().x); x < int(r.Max().x); ++x) n += test(At({float(x) + 0.5f, float(y) + 0.5f}));
    return n;
  }
  static float Luma(glm::ivec3 c) { return 0.3f * float(c.r) + 0.59f * float(c.g) + 0.11f * float(c.b); }
};

Picture ReadPicture(const std::string& file) {
  return {test_support::DecodeImage(testing_support::ReadAll(file), ".png", 0, 0)};
}

bool Near(glm::ivec3 c, glm::u8vec4 want, int tolerance) {
  return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
         std::abs(c.b - want.b) <= tolerance;
}

bool Installed(const char* program) { return access(program, X_OK) == 0; }

// Waits for a line that starts with prefix in a growing file; the rest of that line, or
// nothing when it did not come in time.
std::optional<std::string> AwaitLine(const std::string& file, const std::string& prefix, double seconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    std::string text = testing_support::ReadAll(file);
    for (size_t at = 0; (at = text.find(prefix, at)) != std::string::npos; at += prefix.size())
      if (at == 0 || text[at - 1] == '\n') {
        size_t end = text.find('\n', at);
        if (end != std::string::npos) return text.substr(at + prefix.size(), end - at - prefix.size());
      }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return std::nullopt;
}

}  // namespace

TEST(Showcase, ItsButtonSaysOnceAClickWasMadeOnItsLabelAndOnItsOutput) {
  ShowcaseRun s;
  s.Frames(2);
  glm::vec2 button = ShowcaseRun::ScreenRectOf(*s.show.button).Center();
  s.Click(button);
  EXPECT_EQ(s.printed, std::vector<std::string>{showcase::kClickedLine});
  EXPECT_NE(s.show.status->text.find("Clicked ButtonShowcase"), std::string::npos) << s.show.status->text;
  // A press that slides off before it ends is no click.
  s.rt.Service<Input>().Push({0, PointerAction::Down, button});
  s.Frames(1);
  s.rt.Service<Input>().Push({0, PointerAction::Move, button + glm::vec2(0, 200)});
  s.rt.Service<Input>().Push({0, PointerAction::Up, button + glm::vec2(0, 200)});
  s.Frames(1);
  EXPECT_EQ(s.printed.size(), 1u);
}

TEST(Showcase, ThePaceTogglesSetTheDogsPace) {
  ShowcaseRun s;
  s.Frames(2);
  EXPECT_FLOAT_EQ(s.show.animator->speed, 1.0f);
  s.Click(ShowcaseRun::ScreenRectOf(*s.show.paces[2]).Center());
  EXPECT_GT(s.show.animator->speed, 1.0f);
  EXPECT_FALSE(s.show.paces[1]->IsOn());
  s.Click(ShowcaseRun::ScreenRectOf(*s.show.paces[0]).Center());
  EXPECT_LT(s.show.animator->speed, 1.0f);
}

// The real program off screen: a panel, a dog whose shadow darkens the ground, and text
// from both glyph bitmaps and distance fields.
TEST(Showcase, DrawsOffScreenWithItsPanelShadowAndText) {
  std::string why;
  if (!test_support::MakeOffscreenGl(why)) GTEST_SKIP() << "no GLES 3.0 context: " << why;
  testing_support::TempFolder folder;
  std::string shot = folder / "showcase.png";
  ProgramRun run;
  run.arguments = {BuiltProgram("showcase"),   "--offscreen", "--shot", shot, "--frames",
                   std::to_string(kShotFrames)};
  run.setEnv = {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}};
  run.timeoutSeconds = 30;
  auto r = testing_support::RunProgram(run);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find(std::string(showcase::kButtonName) + " at "), std::string::npos) << r.out;
  Picture pic = ReadPicture(shot);
  ASSERT_EQ(glm::ivec2(pic.image.width, pic.image.height), glm::ivec2(kWidth, kHeight));

  ShowcaseRun s;
  s.Frames(kShotFrames);
  // The paper of the panel, just inside its left edge.
  UiRect panel = s.show.panel->ScreenRect();
  EXPECT_TRUE(Near(pic.At({panel.Min().x + 7, panel.Center().y}), showcase::palette::kPaper, 6));

  // The shadow, against the same path in the sun.
  glm::vec2 shadow = showcase::ScreenPoint(s.show, showcase::DogShadowPoint(s.show));
  glm::vec2 sunny = showcase::ScreenPoint(s.show, showcase::DogTrailPoint(s.show));
  float dark = Picture::Luma(pic.At(shadow)), lit = Picture::Luma(pic.At(sunny));
  EXPECT_LT(dark, lit * 0.85f) << "shadow " << dark << " at " << shadow.x << "," << shadow.y << ", sunny "
                               << lit << " at " << sunny.x << "," << sunny.y;
  EXPECT_GT(dark, lit * 0.35f) << "a shadow is soft, never black";

  // Ink glyphs on the Chinese greeting's card, and the sign's gold in the park.
  auto ink = [](glm::ivec3 c) { return Near(c, showcase::palette::kInk, 50); };
  EXPECT_GT(pic.Count(ShowcaseRun::ScreenRectOf(*s.show.greetings[0]), ink), 150);
  glm::vec2 sign = showcase::ScreenPoint(s.show, s.show.sign->GetTransform().Position());
  UiRect signBox{sign - glm::vec2(120, 30), {240, 60}};
  EXPECT_GT(pic.Count(signBox, [](glm::ivec3 c) { return Near(c, showcase::palette::kCoin, 40); }), 400);

  if (const char* dir = std::getenv("DOGPARK_SHOT_DIR"))
    std::filesystem::copy_file(shot, std::string(dir) + "/showcase.png",
                               std::filesystem::copy_options::overwrite_existing);
}

// A real window on a virtual display, clicked by a real pointer.
TEST(Showcase, AClickOnTheRealWindowReachesTheButton) {
  if (!Installed("/usr/bin/xdotool")) GTEST_SKIP() << "xdotool is not installed";
  testing_support::VirtualDisplay display;
  if (display.Name().empty()) GTEST_SKIP() << "Xvfb is not installed";
  testing_support::TempFolder folder;
  std::string out = folder / "out.txt", shot = folder / "window.png";
  ProgramRun run;
  run.arguments = {BuiltProgram("showcase"), "--quit-after", "20", "--shot", shot};
  run.setEnv = {{"DISPLAY", display.Name()}, {"SDL_AUDIODRIVER", "dummy"}};
  run.unsetEnv = {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  run.outputFile = out;
  run.errorFile = folder / "err.txt";
  testing_support::BackgroundProgram program(run);

  auto place = AwaitLine(out, std::string(showcase::kButtonName) + " at ", 15);
  ASSERT_TRUE(place) << testing_support::ReadAll(folder / "err.txt");
  std::string x = place->substr(0, place->find(',')), y = place->substr(place->find(',') + 1);
  ProgramRun find;
  find.arguments = {"/usr/bin/xdotool", "search", "--sync", "--name", "Dog Park Showcase"};
  find.setEnv = {{"DISPLAY", display.Name()}};
  find.timeoutSeconds = 10;
  auto window = testing_support::RunProgram(find);
  ASSERT_EQ(window.status, 0) << window.err;
  std::string id = window.out.substr(0, window.out.find('\n'));
  ProgramRun click;
  click.arguments = {"/usr/bin/xdotool", "mousemove", "--window", id, x, y, "sleep", "0.1", "click", "1"};
  click.setEnv = find.setEnv;
  click.timeoutSeconds = 10;
  auto clicked = testing_support::RunProgram(click);
  ASSERT_EQ(clicked.status, 0) << clicked.err;

  EXPECT_TRUE(AwaitLine(out, showcase::kClickedLine, 10)) << testing_support::ReadAll(out);
  EXPECT_EQ(program.Stop(SIGTERM), 0) << testing_support::ReadAll(folder / "err.txt");
  // The window drew what the off-screen picture shows: the panel's paper is there.
  Picture pic = ReadPicture(shot);
  ASSERT_EQ(glm::ivec2(pic.image.width, pic.image.height), glm::ivec2(kWidth, kHeight));
  ShowcaseRun s;
  s.Frames(1);
  UiRect panel = s.show.panel->ScreenRect();
  EXPECT_TRUE(Near(pic.At({panel.Min().x + 7, panel.Center().y}), showcase::palette::kPaper, 6));
  if (const char* dir = std::getenv("DOGPARK_SHOT_DIR"))
    std::filesystem::copy_file(shot, std::string(dir) + "/showcase-window.png",
                               std::filesystem::copy_options::overwrite_existing);
}
