/*
 * Implements the timer, tap test, clamps, random picks, colour conversions and curve points that
 * the game shares. Nothing here keeps state of its own: the timer and the random draws go through
 * the current runtime, and the rest work from their arguments alone. Some build on each other: the
 * tap test measures with Distance, and GetBeizerList samples the quadratic curve function.
 */
#include "foundation/common.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/event_system.h"

namespace dogpark {

// An empty action is accepted: the timer still runs, and nothing happens when it fires.
engine::Disposable Common::Timer(float second, std::function<void()> action) {
  return engine::Runtime::Current().Timer(second, [action = std::move(action)] {
    if (action) action();
  });
}

float Common::Distance(glm::vec3 pos1, glm::vec3 pos2) {
  float dx = pos1.x - pos2.x;
  float dy = pos1.y - pos2.y;
  return std::sqrt(dx * dx + dy * dy);
}

// The comparison is strict: a move of 6 by 8 pixels measures exactly 10 and is still a tap.
bool Common::IsClickMoveOver(const engine::PointerEventData& eventData) {
  glm::vec3 press(eventData.pressPosition, 0.0f);
  glm::vec3 now(eventData.position, 0.0f);
  return Distance(press, now) > MoveLimit;
}

int Common::CheckValid_Int(int num, int min, int max) {
  if (num < min) num = min;
  if (num > max) num = max;
  return num;
}

float Common::CheckValid_Float(float num, float min, float max) {
  if (num < min) num = min;
  if (num > max) num = max;
  return num;
}

// The clamp turns a draw equal to count into the last index. Count must be at least 1, since
// std::clamp needs a lower bound no greater than its upper one; the callers in the header never
// pass 0.
size_t Common::RandomIndex(size_t count) {
  int drawn = engine::Runtime::Current().Rng().Range(0, static_cast<int>(count));
  return static_cast<size_t>(std::clamp(drawn, 0, static_cast<int>(count) - 1));
}

float Common::GetRandom(float min, float max, int /*digits*/) {
  double value = engine::Runtime::Current().Rng().Range(min, max);
  return static_cast<float>(std::round(value * 100.0) / 100.0);  // std::round: halves away from zero
}

namespace {
// Gives 0 to 15, or -1 for any other character, which HexToColor takes as invalid input.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

glm::vec4 Common::HexToColor(const std::string& hex) {
  std::string digits = !hex.empty() && hex[0] == '#' ? hex.substr(1) : hex;
  const size_t pairs = digits.size() == 8 ? 4 : 3;
  // Starting from ones leaves alpha opaque when only three pairs are read. "#FF8000" gives 1,
  // about 0.502, 0 and 1, the middle value being (8 * 16 + 0) / 255.
  glm::vec4 color(1.0f);
  bool valid = digits.size() >= 6;
  for (size_t i = 0; valid && i < pairs; ++i) {
    int high = HexDigit(digits[2 * i]);
    int low = HexDigit(digits[2 * i + 1]);
    valid = high >= 0 && low >= 0;
    if (valid) color[static_cast<int>(i)] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  if (!valid) {
    engine::Log::Error("HexToColor: \"{0}\" is not a colour", hex);
    return glm::vec4(1.0f);
  }
  return color;
}

std::string Common::ColorToHex(glm::vec4 color) {
  auto byte = [](float channel) {
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
  };
  return fmt::format("{0:02X}{1:02X}{2:02X}{3:02X}", byte(color.r), byte(color.g), byte(color.b),
                     byte(color.a));
}

// The four weights add up to 1: at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125. The curve
// starts at p0 and ends at p3, and is only pulled towards p1 and p2.
glm::vec2 Common::CubicBezierCurves(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, float t) {
  float u = 1.0f - t;
  return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

glm::vec3 Common::CalculateCubicBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2) {
  float u = 1.0f - t;
  return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

glm::vec3 Common::CalculateCubicBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3) {
  float u = 1.0f - t;
  return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

std::vector<glm::vec3> Common::GetBeizerList(glm::vec3 startPoint, glm::vec3 controlPoint, glm::vec3 endPoint,
                                             int segmentNum) {
  std::vector<glm::vec3> points;
  // With segmentNum 4, t takes 0.25, 0.5, 0.75 and 1. Zero or less skips the loop, so the list is
  // empty and nothing is divided by zero.
  for (int i = 1; i <= segmentNum; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(segmentNum);
    points.push_back(CalculateCubicBezierPoint(t, startPoint, controlPoint, endPoint));
  }
  return points;
}

}  // namespace dogpark
