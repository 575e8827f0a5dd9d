/*
 * Checks the static helpers of Common, mostly through tables of inputs and expected results: money
 * and time text, tap detection, random picks, colours and curves. The timer and random tests
 * create an engine::Runtime first, and the timer moves on only as they step it. Text, colour and
 * curve checks need no runtime.
 */
#include "foundation/common.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/event_system.h"
#include "foundation/log_capture.h"

using dogpark::BigNumber;
using dogpark::Common;

namespace {
// Builds the power as a BigNumber, since amounts such as 10^564 are far beyond what a double can
// hold.
BigNumber Ten(int exponent) { return BigNumber(10).Pow(exponent); }
}  // namespace

// Amounts below 10000 are written out in full. Above that the text is cut, not rounded, to three
// digits and a zero decimal is dropped: 99999 gives 99.9K and 1050000 gives 1M. Each suffix covers
// three powers of ten. Double letters start at 10^18 with aa and reach zz at 10^93, 25 steps
// later; then the capitals move in from the left, Aa and AA, before a third letter is added at
// 10^252.
TEST(MoneyText, ThreeDigitsWithSuffix) {
  struct Case {
    BigNumber amount;
    const char* text;
  } cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1000"},
      {9999, "9999"},
      {10000, "10K"},
      {10500, "10.5K"},
      {12345, "12.3K"},
      {99999, "99.9K"},
      {100000, "100K"},
      {123456, "123K"},
      {999999, "999K"},
      {1000000, "1M"},
      {1050000, "1M"},
      {1500000, "1.5M"},
      {1234567, "1.2M"},
      {Ten(15), "1Q"},
      {BigNumber(999) * Ten(15), "999Q"},
      {Ten(18), "1aa"},
      {BigNumber(2) * Ten(18), "2aa"},
      {Ten(21), "1bb"},
      {Ten(93), "1zz"},
      {Ten(96), "1Aa"},
      {Ten(174), "1AA"},
      {Ten(249), "1ZZ"},
      {Ten(252), "1aaa"},
      {Ten(330), "1Aaa"},
      {Ten(486), "1AAA"},
      {Ten(564), "1aaaa"},
      // Floored first.
      {BigNumber::Parse("12345.99"), "12.3K"},
      {BigNumber::Parse("0.5"), "0"},
      // A negative amount is its magnitude with a minus sign.
      {-123456, "-123K"},
      {-1500000, "-1.5M"},
      {-999, "-999"},
      {BigNumber::Parse("-0.5"), "-1"},
  };
  for (auto& c : cases) EXPECT_EQ(Common::BigNumberString3Digit(c.amount), c.text) << c.amount.ToString();
}

// Always four digits once a suffix is used, with zeros kept: 10000 is 10.00K and 1500000 is
// 1.500M. Extra digits are cut, so 12345 gives 12.34K.
TEST(MoneyText, FourDigitVariantKeepsZeros) {
  struct Case {
    BigNumber amount;
    const char* text;
  } cases[] = {
      {0, "0"},           {9999, "9999"},      {10000, "10.00K"},    {12345, "12.34K"},
      {123456, "123.4K"}, {1500000, "1.500M"}, {Ten(18), "1.000aa"}, {-12345, "-12.34K"},
  };
  for (auto& c : cases) EXPECT_EQ(Common::BigNumberString(c.amount), c.text) << c.amount.ToString();
  EXPECT_EQ(Common::BigNumberFix3Digit("0.0"), "0");
  EXPECT_EQ(Common::BigNumberFix("0.0"), "0");
}

TEST(TimeText, CountdownsAndClock) {
  struct Case {
    int seconds;
    const char* hms;
  } countdowns[] = {
      {0, "00s"},        {5, "05s"},         {65, "01m:05s"},    {3599, "59m:59s"},    {3600, "01h:00m"},
      {3725, "01h:02m"}, {35999, "09h:59m"}, {36000, "10h:00m"}, {360000, "100h:00m"}, {-5, "00s"},
  };
  // Shows at most two units, so seconds vanish from one hour on: 3725 is 1 h 2 min 5 s and reads
  // 01h:02m. Negative time reads as zero, and hours may grow past two digits.
  for (auto& c : countdowns) EXPECT_EQ(Common::TimeStringHMS(c.seconds), c.hms) << c.seconds;
  struct Clock {
    int seconds;
    const char* text;
  } clocks[] = {{65, "01:05"}, {5, "00:05"}, {600, "10:00"}, {3725, "1:02:05"}, {36000, "10:00:00"}};
  // Unlike the countdown, the clock keeps seconds beyond an hour, and its hours are not padded.
  for (auto& c : clocks) EXPECT_EQ(Common::TimeString(c.seconds), c.text) << c.seconds;
}

TEST(Common, TapOrDragByPlanarDistance) {
  struct Case {
    glm::vec2 press, now;
    bool drag;
  } cases[] = {
      {{100, 100}, {100, 100}, false}, {{100, 100}, {110, 100}, false},  // exactly the limit is still a tap
      {{100, 100}, {106, 108}, false}, {{100, 100}, {110.01f, 100}, true}, {{100, 100}, {108, 107}, true},
  };
  // The limit is a straight-line distance of 10, not a limit per axis. A move of (6, 8) is exactly
  // 10 and still a tap; (8, 7) is about 10.6 and a drag, though neither axis reaches 10.
  for (auto& c : cases) {
    engine::PointerEventData e;
    e.pressPosition = c.press;
    e.position = c.now;
    EXPECT_EQ(Common::IsClickMoveOver(e), c.drag) << c.now.x << "," << c.now.y;
  }
  EXPECT_FLOAT_EQ(Common::Distance({0, 0, 0}, {3, 4, 100}), 5.0f);  // z plays no part
  EXPECT_EQ(Common::LAYERMASK_ClickObject(), 256u);
  EXPECT_EQ(Common::LAYERMASK_Tutorial(), 512u);
}

TEST(Common, TimerRunsOnceOnGameTimeUnlessDisposed) {
  engine::Runtime rt;
  int fired = 0, cancelled = 0;
  // The returned handle is dropped here and the action still has to run, so losing the handle does
  // not cancel a timer.
  Common::Timer(0.5f, [&] { ++fired; });
  engine::Disposable handle = Common::Timer(0.5f, [&] { ++cancelled; });
  Common::Timer(0.1f, nullptr);  // an empty action is allowed
  // Four steps reach about 0.4 s, short of the 0.5 s delay, so the second timer can still be
  // cancelled. The timer with the empty action falls due within this loop.
  for (int i = 0; i < 4; ++i) rt.Step(0.1f);
  EXPECT_EQ(fired, 0);
  handle.Dispose();
  for (int i = 0; i < 10; ++i) rt.Step(0.1f);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(cancelled, 0);
}

TEST(Common, RandomSortSwapsTheFirstElementCountTimes) {
  engine::Runtime rt;
  rt.Rng().Seed(7);
  // Seeded like the runtime's generator, so it yields the same draws as long as nothing else draws
  // from that one before RandomSort.
  engine::Random twin(7);
  std::vector<int> list{1, 2, 3, 4, 5, 6};
  std::vector<int> expected = list;
  for (size_t i = 0; i < expected.size(); ++i) std::swap(expected[0], expected[twin.Range(0, 6)]);
  EXPECT_EQ(&Common::RandomSort(list), &list);
  EXPECT_EQ(list, expected);

  // Unlike a fair shuffle (1 in 6), three elements come back unchanged 7 times in 27.
  int unchanged = 0;
  const int trials = 6000;
  for (int i = 0; i < trials; ++i) {
    std::vector<int> three{0, 1, 2};
    // Three swaps with index 0 to 2 give 27 equally likely sequences. The order survives 0,0,0 and
    // the six sequences with one 0 and the same other index twice, which makes 7.
    unchanged += Common::RandomSort(three) == std::vector<int>{0, 1, 2};
  }
  EXPECT_NEAR(unchanged / double(trials), 7.0 / 27.0, 0.03);
}

TEST(Common, RandomPicksAndClamps) {
  engine::Runtime rt;
  // An empty container yields the element type's default value instead of failing.
  EXPECT_EQ(Common::GetRandomElement(std::vector<std::string>{}), "");
  EXPECT_EQ(Common::GetRandomElement(std::array<int, 0>{}), 0);
  std::vector<int> seen(3, 0);
  for (int i = 0; i < 300; ++i) ++seen[Common::GetRandomElement(std::vector<int>{0, 1, 2})];
  // About 100 hits are expected for each value; the low bound leaves room for chance, as the
  // generator is not seeded here.
  for (int n : seen) EXPECT_GT(n, 50);
  for (int i = 0; i < 200; ++i) {
    float r = Common::GetRandom(1.0f, 2.0f, 0);
    EXPECT_TRUE(Common::InRangeEqual(r, 1.0f, 2.0f));
    // The result must lie on a step of 0.01, so a hundred times the value is a whole number.
    EXPECT_FLOAT_EQ(r * 100.0f, std::round(r * 100.0f));
  }
  EXPECT_EQ(Common::CheckValid_Int(5, 10, 3), 3);  // min above max: max wins
  EXPECT_EQ(Common::CheckValid_Int(-1, 0, 9), 0);
  EXPECT_FLOAT_EQ(Common::CheckValid_Float(9.5f, 0, 9), 9.0f);
  EXPECT_FALSE(Common::InRangeNoEqual(1.0f, 1.0f, 2.0f));
  EXPECT_TRUE(Common::IsFlagTrue(0b1011, 0b0011));
  // All bits of the second argument have to be set; 1001 has just one of the two in 0011.
  EXPECT_FALSE(Common::IsFlagTrue(0b1001, 0b0011));
}

TEST(Common, ColoursFromAndToHex) {
  dogpark::test_support::LogCapture logs;
  struct Case {
    const char* hex;
    glm::vec4 color;
  } cases[] = {
      {"FF8000", {1, 128 / 255.0f, 0, 1}},
      {"ff800040", {1, 128 / 255.0f, 0, 64 / 255.0f}},
      {"#00FF00", {0, 1, 0, 1}},
      {"12345", {1, 1, 1, 1}},   // too short
      {"GG0000", {1, 1, 1, 1}},  // not hexadecimal
  };
  for (auto& c : cases) EXPECT_EQ(Common::HexToColor(c.hex), c.color) << c.hex;
  // The two malformed rows each log one error and fall back to opaque white.
  EXPECT_EQ(logs.errors.size(), 2u);
  EXPECT_EQ(Common::ColorToHex({1, 128 / 255.0f, 0, 64 / 255.0f}), "FF800040");
  // Channels are clamped to 0..1 before scaling: 2 becomes FF and -1 becomes 00. Half is 127.5,
  // which rounds up to 80.
  EXPECT_EQ(Common::ColorToHex({2, -1, 0.5f, 1}), "FF0080FF");
  EXPECT_EQ(Common::SetColorAlpha({0.1f, 0.2f, 0.3f, 1}, 0.5f), glm::vec4(0.1f, 0.2f, 0.3f, 0.5f));
}

TEST(Common, CurvePoints) {
  glm::vec3 a(0, 0, 0), c(1, 2, 0), b(2, 0, 0);
  std::vector<glm::vec3> list = Common::GetBeizerList(a, c, b, 4);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list.back(), b);  // the start is left out, the end is last
  // Four points lie at t = 0.25, 0.5, 0.75 and 1, so index 1 is the middle of the curve.
  EXPECT_EQ(list[1], Common::CalculateCubicBezierPoint(0.5f, a, c, b));
  EXPECT_EQ(list[1], glm::vec3(1, 1, 0));
  // With two control points the middle weights are 1/8, 3/8, 3/8 and 1/8: x is 0.75 * 1 + 0.125 *
  // 2 = 1 and y is 0.75 * 2 = 1.5.
  EXPECT_EQ(Common::CalculateCubicBezierPoint(0.5f, a, c, c, b), glm::vec3(1, 1.5f, 0));
  EXPECT_EQ(Common::CubicBezierCurves({0, 0}, {0, 1}, {1, 1}, {1, 0}, 0.5f), glm::vec2(0.5f, 0.75f));
}
