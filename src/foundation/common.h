#pragma once
// Common: the small shared utilities of the whole game. Every amount of money on screen goes
// through BigNumberString3Digit; countdowns through TimeStringHMS. Also the one-shot timer,
// the tap-versus-drag test of world objects, the layers of tappable objects, clamps, random
// picks and the game's own shuffle, colours and curve points. Chance comes only from the
// runtime's generator.
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/disposable.h"
#include "engine/core/runtime.h"
#include "foundation/big_number.h"

namespace engine {
struct PointerEventData;
}

namespace dogpark {

class Common {
 public:
  static constexpr const char* SortingLayer_FlyObject = "FlyObject";
  static constexpr int LAYER_ClickObject = 8;  // tappable world objects
  static constexpr int LAYER_Tutorial = 9;     // the tutorial's tap targets
  // The largest pointer movement, in screen pixels, that still counts as a tap.
  static constexpr float MoveLimit = 10.0f;
  static constexpr int SECONDS_PER_MINUTE = 60;
  static constexpr int MINUTES_PER_HOUR = 60;
  static constexpr int Lower_A = 97;    // 'a', the first lower-case suffix letter
  static constexpr int Capital_A = 65;  // 'A', the first upper-case suffix letter

  static unsigned LAYERMASK_ClickObject() { return 1u << LAYER_ClickObject; }
  static unsigned LAYERMASK_Tutorial() { return 1u << LAYER_Tutorial; }

  // ---- money and time as text ----
  // Up to three significant digits, cut (never rounded), and a unit suffix: 9999, 10K,
  // 10.5K, 1.2M, 1Q, 1aa ... Amounts are floored first; a negative amount is the minus
  // sign and the text of its magnitude.
  static std::string BigNumberString3Digit(const BigNumber& amount);
  // The four-digit variant, zeros kept: 12.34K, 1.500M.
  static std::string BigNumberString(const BigNumber& amount);
  // The digit parts and the suffix, from the floored amount's integer digits.
  static std::string BigNumberFix3Digit(const std::string& bigNumberFullString);
  static std::string BigNumberFix(const std::string& bigNumberFullString);
  static std::string BigNumberDigitFor3(const std::string& bigNumberFullString);
  static std::string BigNumberDigit(const std::string& bigNumberFullString);
  // Countdown text: "05s", "01m:05s", "01h:02m", "100h:00m". Seconds are never shown once
  // an hour is left.
  static std::string TimeStringHMS(int totalSecond);
  // Clock text: "01:05", "1:02:05".
  static std::string TimeString(int totalSecond);

  // ---- timing and input ----
  // Runs action once after `second` seconds of game time (which stands still in the
  // background). Disposing the handle first cancels it.
  static engine::Disposable Timer(float second, std::function<void()> action);
  // True when the pointer moved more than MoveLimit between press and now: a drag, not a tap.
  static bool IsClickMoveOver(const engine::PointerEventData& eventData);
  // Distance in x and y only.
  static float Distance(glm::vec3 pos1, glm::vec3 pos2);

  // ---- clamps and tests ----
  // Raised to min, then lowered to max (so max wins when min > max).
  static int CheckValid_Int(int num, int min, int max);
  static float CheckValid_Float(float num, float min, float max);
  static bool InRangeEqual(float num, float min, float max) { return min <= num && num <= max; }
  static bool InRangeNoEqual(float num, float min, float max) { return min < num && num < max; }
  static bool IsFlagTrue(int flags, int value) { return (flags & value) == value; }

  // ---- random picks ----
  // The empty value for an empty collection, else a uniformly drawn element.
  template <typename T>
  static T GetRandomElement(const std::vector<T>& list) {
    return list.empty() ? T{} : list[RandomIndex(list.size())];
  }
  template <typename T, size_t N>
  static T GetRandomElement(const std::array<T, N>& array) {
    return N == 0 ? T{} : array[RandomIndex(N)];
  }
  // The game's shuffle, in place: Count times, swap the first element with one drawn
  // uniformly (possibly itself). It is not Fisher-Yates, and the dogs' plans depend on it.
  template <typename T>
  static std::vector<T>& RandomSort(std::vector<T>& list) {
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) std::swap(list[0], list[RandomIndex(count)]);
    return list;
  }
  // A value from min to max, rounded to 2 places with midpoints away from zero. The third
  // argument is not used.
  static float GetRandom(float min, float max, int digits);

  // ---- swaps ----
  template <typename T>
  static void SwapData(T& a, T& b) {
    std::swap(a, b);
  }
  template <typename T>
  static std::vector<T>& SwapList(std::vector<T>& list, int index1, int index2) {
    std::swap(list.at(index1), list.at(index2));
    return list;
  }
  template <typename T, size_t N>
  static std::array<T, N>& SwapArray(std::array<T, N>& array, int index1, int index2) {
    std::swap(array.at(index1), array.at(index2));
    return array;
  }

  // ---- colours (channels 0 to 1) ----
  // "RRGGBB" or "RRGGBBAA" (alpha 255 otherwise); a leading '#' is allowed. Text that is no
  // colour logs an error and gives opaque white.
  static glm::vec4 HexToColor(const std::string& hex);
  static glm::vec4 SetColorAlpha(glm::vec4 color, float a) { return {color.r, color.g, color.b, a}; }
  // Upper-case "RRGGBBAA", each channel clamped to 0..1 and rounded to 0..255, so that
  // HexToColor reads it back.
  static std::string ColorToHex(glm::vec4 color);

  // ---- curve points ----
  static glm::vec2 CubicBezierCurves(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, float t);
  // Quadratic.
  static glm::vec3 CalculateCubicBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2);
  // Cubic.
  static glm::vec3 CalculateCubicBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3);
  // segmentNum quadratic points at t = 1/n .. n/n: the start is left out, the end is last.
  static std::vector<glm::vec3> GetBeizerList(glm::vec3 startPoint, glm::vec3 controlPoint,
                                              glm::vec3 endPoint, int segmentNum);

 private:
  // A uniform index below count, clamped to the range.
  static size_t RandomIndex(size_t count);
};

}  // namespace dogpark
