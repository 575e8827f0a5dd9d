/*
 * Sorts the screen into one of six aspect classes and hands the matching layout values to
 * observers. SetDPI measures the screen and stores the class, which GetDpiValue uses to look up a
 * row in the table. Observers receive the current row when they register and again through Notify,
 * while SetDPI itself notifies nobody. SetDPI should therefore run before observers depend on the
 * value.
 */
#include "foundation/dpi_system.h"

#include <cfenv>
#include <cmath>
#include <string>

#include "data/settings/player_prefs_system.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"

namespace dogpark {
namespace {
const std::string kRule(44, '=');

// Rounds to two places with midpoints to even, as the classification has always done.
double RoundTwoPlacesToEven(double value) {
  // nearbyint follows the thread's current rounding mode, so the mode is set for this one call and
  // then put back for other code. A value of 1.125 becomes 112.5, then 112, and returns as 1.12.
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  double rounded = std::nearbyint(value * 100.0) / 100.0;
  std::fesetround(mode);
  return rounded;
}
}  // namespace

const char* DpiName(eDPI dpi) {
  switch (dpi) {
    case eDPI::DPI_4_3:
      return "DPI_4_3";
    case eDPI::DPI_16_10:
      return "DPI_16_10";
    case eDPI::DPI_16_9:
      return "DPI_16_9";
    case eDPI::DPI_18_9:
      return "DPI_18_9";
    case eDPI::DPI_195_90:
      return "DPI_195_90";
    case eDPI::DPI_21_9:
      return "DPI_21_9";
  }
  return "";
}

// Every class needs a row, because GetDpiValue uses at(), which throws for a missing key. In each
// row the first number is the second size component divided by 200, as in 1920 / 200 = 9.6.
const std::map<eDPI, DpiValue>& DpiSystem::DpiValues() {
  static const std::map<eDPI, DpiValue> values = {
      {eDPI::DPI_4_3, {9.6f, {1440, 1920}}},     {eDPI::DPI_16_10, {9.6f, {1200, 1920}}},
      {eDPI::DPI_16_9, {9.6f, {1080, 1920}}},    {eDPI::DPI_18_9, {11.5f, {1150, 2300}}},
      {eDPI::DPI_195_90, {11.7f, {1080, 2340}}}, {eDPI::DPI_21_9, {13.43f, {1150, 2686}}},
  };
  return values;
}

namespace {
// Height over width, so a portrait screen gives more than 100: 1080 by 2340 is 2.1667, rounded to
// 2.17, and yields about 217.
float AspectTimes100(int width, int height) {
  float ratio = static_cast<float>(height) / static_cast<float>(width);
  float rounded = static_cast<float>(RoundTwoPlacesToEven(static_cast<double>(ratio)));
  return rounded * 100.0f;
}

// The tests run upwards, so each class takes what lies above the previous limit. 1080 by 1920
// gives 178 and is still DPI_16_9, while 217 falls through to DPI_195_90.
eDPI ClassOf(float x) {
  if (x <= 133) return eDPI::DPI_4_3;
  if (x <= 160) return eDPI::DPI_16_10;
  if (x <= 178) return eDPI::DPI_16_9;
  if (x <= 200) return eDPI::DPI_18_9;
  if (x < 233) return eDPI::DPI_195_90;
  return eDPI::DPI_21_9;  // also when the ratio is not a number
}
}  // namespace

eDPI DpiSystem::Classify(int width, int height) { return ClassOf(AspectTimes100(width, height)); }

void DpiSystem::SetDPI() {
  const engine::ScreenInfo& screen = engine::Runtime::Current().Service<engine::Screen>().Info();
  engine::Log::Info("{0}", kRule);
  engine::Log::Info("safeArea: {0} : {1}", screen.safeArea.w, screen.safeArea.z);
  engine::Log::Info("normal: {0} : {1}", screen.height, screen.width);
  float x = AspectTimes100(screen.width, screen.height);
  eDPI found = ClassOf(x);
  Instance().nowDPI = found;
  engine::Log::Info("{0}, @dpi = {1}", x, DpiName(found));
  engine::Log::Info("{0}", kRule);
}

DpiValue DpiSystem::GetDpiValue() { return DpiValues().at(NowDPI()); }

void DpiSystem::Register(IDpiObserver* observer) {
  // Only an observer that was really added gets the immediate call, so it need not wait for the
  // next Notify.
  if (DpiObservers.Add(observer)) observer->UpdateDPI(GetDpiValue());
}

void DpiSystem::Notify(DpiValue dpiValue) {
  DpiObservers.Notify([&](IDpiObserver& o) { o.UpdateDPI(dpiValue); });
}

// Checks once a frame until the boot has flagged the start of the game scene's loading, then sends
// the current values to all registered observers.
engine::Routine DpiSystem::DelayInit() {
  while (!PlayerPrefsSystem::IsLoading()) co_await engine::NextFrame();
  Instance().Notify(GetDpiValue());
}

}  // namespace dogpark
