/*
 * Checks how a screen size is sorted into an eDPI class and how observers hear about it. Classify
 * works from width and height alone, while SetDPI reads the engine's screen, keeps the result for
 * NowDPI and GetDpiValue, and logs it. Register and Init then hand the value to observers, so the
 * observer test calls SetDPI first.
 */
#include "foundation/dpi_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/settings/player_prefs_system.h"
#include "engine/core/screen.h"
#include "foundation/log_capture.h"

using namespace dogpark;

// The ratio is height over width, so a landscape 1920 x 1080 gives 0.56 and lands in the lowest
// class. A zero width goes to the widest class, even when the height is zero too.
TEST(DpiSystem, ClassifiesByTheRoundedRatio) {
  struct Case {
    int width, height;
    eDPI dpi;
  } cases[] = {
      {1536, 2048, eDPI::DPI_4_3},
      {1200, 1920, eDPI::DPI_16_10},
      {1080, 1920, eDPI::DPI_16_9},
      {750, 1334, eDPI::DPI_16_9},
      {1440, 2560, eDPI::DPI_16_9},
      {1080, 2160, eDPI::DPI_18_9},
      {1080, 2280, eDPI::DPI_195_90},
      {1080, 2340, eDPI::DPI_195_90},
      {1080, 2400, eDPI::DPI_195_90},
      {1080, 2520, eDPI::DPI_21_9},
      {1920, 1080, eDPI::DPI_4_3},
      {540, 960, eDPI::DPI_16_9},
      // Exactly on a bound falls into the lower class; 2.33 is the first of the widest.
      {100, 133, eDPI::DPI_4_3},
      {100, 160, eDPI::DPI_16_10},
      {100, 178, eDPI::DPI_16_9},
      {100, 200, eDPI::DPI_18_9},
      {100, 201, eDPI::DPI_195_90},
      {100, 232, eDPI::DPI_195_90},
      {100, 233, eDPI::DPI_21_9},
      // Rounded to two places first: 1.334 is 1.33, while 1.335 (as a float just above it) is 1.34.
      {1000, 1334, eDPI::DPI_4_3},
      {1000, 1335, eDPI::DPI_16_10},
      {1000, 1604, eDPI::DPI_16_10},
      {1000, 1605, eDPI::DPI_16_9},
      {0, 960, eDPI::DPI_21_9},
      {0, 0, eDPI::DPI_21_9},
  };
  for (auto& c : cases)
    EXPECT_EQ(DpiSystem::Classify(c.width, c.height), c.dpi) << c.width << "x" << c.height;
}

TEST(DpiSystem, SetDpiReadsTheScreenAndLogsWhatItFound) {
  engine::Runtime rt;
  test_support::LogCapture logs;
  engine::ScreenInfo screen;
  screen.width = 1080;
  screen.height = 2340;
  screen.safeArea = {0, 60, 1080, 2220};
  rt.Service<engine::Screen>().Set(screen);
  DpiSystem::SetDPI();
  EXPECT_EQ(DpiSystem::NowDPI(), eDPI::DPI_195_90);
  EXPECT_EQ(DpiSystem::GetDpiValue().Resolutions, glm::vec2(1080, 2340));
  const std::string rule(44, '=');
  // The 217 is the ratio times 100, taken from the full height: 2340 / 1080 is 2.17, while the
  // safe area's 2220 would give 2.06.
  EXPECT_EQ(logs.lines, (std::vector<std::string>{rule, "safeArea: 2220 : 1080", "normal: 2340 : 1080",
                                                  "217, @dpi = DPI_195_90", rule}));
}

namespace {
struct Canvas : IDpiObserver {
  std::vector<glm::vec2> told;
  void UpdateDPI(DpiValue v) override { told.push_back(v.Resolutions); }
};
}  // namespace

TEST(DpiSystem, ObserversAreToldOnRegistrationOnceAndOnInit) {
  engine::Runtime rt;
  test_support::LogCapture logs;
  DpiSystem::SetDPI();  // the default 540 x 960 screen
  Canvas early, late;
  DpiSystem& dpi = DpiSystem::Instance();
  dpi.Register(&early);
  dpi.Init();
  dpi.Register(&late);
  dpi.Register(&late);
  // One call came from Register and one from Init. The late observer joined after Init and
  // registered twice, yet is told once.
  EXPECT_EQ(early.told.size(), 2u);
  ASSERT_EQ(late.told.size(), 1u);
  // Observers get the resolution that belongs to the class, not the 540 x 960 of the screen
  // itself.
  EXPECT_EQ(late.told[0], glm::vec2(1080, 1920));

  // The routine waits for the stored loading flag: the first step tells nobody, and the step after
  // the flag is set informs the observers again.
  rt.StartRoutine(DpiSystem::DelayInit());
  rt.Step(0.016f);
  EXPECT_EQ(late.told.size(), 1u);
  PlayerPrefsSystem::IsLoading(true);
  rt.Step(0.016f);
  EXPECT_EQ(late.told.size(), 2u);
  dpi.UnRegister(&late);
  dpi.Init();
  EXPECT_EQ(late.told.size(), 2u);
}
