// The two start-up sequences on the shipped assets, frame by frame, without a window.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/scenes/scenes.h"
#include "data/game_state_fixture.h"
#include "data/wallet/value_system.h"
#include "engine/engine.h"
#include "engine/graphics/text/font.h"
#include "engine/scene/camera.h"
#include "engine/ui/event_trigger.h"
#include "foundation/boot/pre_load_system.h"
#include "foundation/boot/scene_loader_async.h"
#include "foundation/debuger.h"
#include "foundation/game_system.h"
#include "platform/assets/asset_setup.h"

namespace dogpark {
namespace {

struct BootFixture : test_support::GameStateFixture {
  int frame = 0;
  BootFixture() {
    engine::InstallEngine(rt);
    auto& store = rt.Service<engine::AssetStore>();
    store.SetRoot(DOGPARK_ASSET_DIR);
    // The icon atlas is drawn from its pictures at load, as the player's program does.
    store.SetImageDecoder(platform::DecodeImage);
    engine::InstallFonts(store);
    content::RegisterScenes(rt);
    rt.LoadScene(content::BootSceneName);
  }
  void Step() {
    ++frame;
    rt.Step(1.0f / 60);
  }
  // The frame at which the line was first logged; -1 when never.
  int FrameOf(const std::string& line, const std::vector<std::pair<int, std::string>>& seen) {
    for (auto& [f, l] : seen)
      if (l == line) return f;
    return -1;
  }
};

}  // namespace

TEST(Boot, WalksOneStepAFrameAndHidesTheLoadingScreenAtTheEnd) {
  BootFixture f;
  std::vector<std::pair<int, std::string>> seen;
  size_t read = 0;
  SceneLoaderAsync* loader = f.rt.FindFirst<SceneLoaderAsync>();
  ASSERT_NE(loader, nullptr);
  bool parkHiddenWhileLoading = false;
  for (int i = 0; i < 600 && !(GameSystem::InstanceOrNull() && GameSystem::Instance().StartupDone()); ++i) {
    f.Step();
    for (; read < f.logs.lines.size(); ++read) seen.emplace_back(f.frame, f.logs.lines[read]);
    if (!loader->Ended() && GameSystem::InstanceOrNull())
      if (engine::Camera* camera = engine::Camera::Main()) parkHiddenWhileLoading |= camera->cullingMask == 0;
  }
  ASSERT_TRUE(GameSystem::InstanceOrNull() && GameSystem::Instance().StartupDone())
      << PreLoadSystem::Failure();
  EXPECT_TRUE(PreLoadSystem::Preloaded());
  EXPECT_EQ(PreLoadSystem::Attempts(), 1);
  // Steps 1 and 2 take a frame each before the saved game is loaded in step 3.
  EXPECT_EQ(f.FrameOf("PlayerDataSystem.Instance.Init()", seen), 3);
  EXPECT_TRUE(loader->Ended());
  EXPECT_FALSE(loader->Owner().ActiveSelf());
  // The opaque screen hides the park, which is not drawn under it, and drawn once it goes.
  EXPECT_TRUE(parkHiddenWhileLoading);
  ASSERT_NE(engine::Camera::Main(), nullptr);
  EXPECT_EQ(engine::Camera::Main()->cullingMask, 0xffffffffu);
  EXPECT_TRUE(f.logs.exceptions.empty()) << f.logs.exceptions.front();
}

TEST(Boot, APauseBeforeTheStartupsOfflineCheckKeepsTheLastCloseTime) {
  BootFixture f;
  for (int i = 0; i < 5; ++i) f.Step();
  ASSERT_FALSE(GameSystem::InstanceOrNull() && GameSystem::Instance().StartupDone());
  // The game root's own scene is not even there yet; then it is, but still starting.
  for (int i = 0; i < 600 && !GameSystem::InstanceOrNull(); ++i) f.Step();
  ASSERT_NE(GameSystem::InstanceOrNull(), nullptr);
  f.rt.SendPause(true);
  f.rt.SendPause(false);
  f.rt.SendQuit();
  EXPECT_FALSE(f.settings.HasKey("GameSave1")) << "nothing is saved before the start-up's check";

  for (int i = 0; i < 600 && !GameSystem::Instance().StartupDone(); ++i) f.Step();
  ASSERT_TRUE(GameSystem::Instance().StartupDone());
  f.rt.SendPause(true);
  EXPECT_TRUE(f.settings.HasKey("GameSave1"));
  EXPECT_TRUE(f.settings.HasKey("GameSave2"));
}

}  // namespace dogpark

namespace dogpark {

TEST(Debuger, TheMoneyButtonWorksOnlyWhenSwitchedOn) {
  for (bool on : {false, true}) {
    BootFixture f;
    for (int i = 0; i < 600 && !(GameSystem::InstanceOrNull() && GameSystem::Instance().StartupDone()); ++i)
      f.Step();
    engine::SceneObject& button = engine::SceneObject::Create("AddMoneyCheatButton");
    auto& debug = button.Add<Debuger>();
    debug.canCheat = on;
    debug.AddMoneyCheatButton = &button;
    // The new game's tutorial loads its overlay meanwhile; let it land before the run ends,
    // as a load still on its way at the end holds its routines for good.
    for (int i = 0; i < 30; ++i) f.Step();
    auto* trigger = button.Get<engine::EventTrigger>();
    ASSERT_EQ(trigger != nullptr, on);
    if (!on) continue;
    engine::PointerEventData tap;
    trigger->OnPointerClick(tap);
    EXPECT_EQ(ValueSystem::Instance().Money(), BigNumber(200) + BigNumber::Parse(std::string(64, '9')));
  }
}

}  // namespace dogpark
