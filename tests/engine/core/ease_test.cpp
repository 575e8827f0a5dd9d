#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/curve.h"
#include "engine/core/ease.h"

using namespace engine;

namespace {

struct Family {
  const char* name;
  Ease in, out, inOut;
  bool inOutFromHalves;  // Back and Elastic shape their in-out with constants of its own
};

const Family kFamilies[] = {
    {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine, true},
    {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true},
    {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true},
    {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true},
    {"Quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, true},
    {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true},
    {"Circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, true},
    {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
    {"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
    {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, true},
};

}  // namespace

// The ends are exact (a tween must land on its end), out mirrors in, in-out is symmetric and
// (but for Back and Elastic) made of the two halves: a swapped or mistyped formula breaks one.
TEST(Ease, EveryFamilyHasExactEndsAndMirroredHalves) {
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(f.name);
    for (Ease e : {f.in, f.out, f.inOut}) {
      EXPECT_EQ(ApplyEase(e, 0), 0.0f);
      EXPECT_EQ(ApplyEase(e, 1), 1.0f);
      EXPECT_EQ(ApplyEase(e, -0.5f), 0.0f);
      EXPECT_EQ(ApplyEase(e, 1.5f), 1.0f);
    }
    for (float t = 0.05f; t < 1; t += 0.1f) {
      EXPECT_NEAR(ApplyEase(f.out, t), 1 - ApplyEase(f.in, 1 - t), 2e-5f) << t;
      EXPECT_NEAR(ApplyEase(f.inOut, t) + ApplyEase(f.inOut, 1 - t), 1.0f, 2e-5f) << t;
      if (!f.inOutFromHalves) continue;
      EXPECT_NEAR(ApplyEase(f.inOut, t / 2), ApplyEase(f.in, t) / 2, 2e-5f) << t;
      EXPECT_NEAR(ApplyEase(f.inOut, 0.5f + t / 2), 0.5f + ApplyEase(f.out, t) / 2, 2e-5f) << t;
    }
  }
}

TEST(Ease, KnownValues) {
  struct Case {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InCubic, 0.5f, 0.125f},
      {Ease::InQuint, 0.5f, 0.03125f},    {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::InCirc, 0.6f, 0.2f},
  };
  for (const Case& c : cases) EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 1e-5f) << c.t;
  // Back and Elastic overshoot their range.
  EXPECT_LT(ApplyEase(Ease::InBack, 0.3f), 0.0f);
  EXPECT_GT(ApplyEase(Ease::OutBack, 0.7f), 1.0f);
  EXPECT_GT(ApplyEase(Ease::OutElastic, 0.1f), 1.0f);
}

TEST(AnimationCurve, HermiteBetweenKeysAndClampedOutside) {
  AnimationCurve line = AnimationCurve::Linear(1, 10, 3, 20);
  EXPECT_FLOAT_EQ(line.Evaluate(2), 15);
  EXPECT_FLOAT_EQ(line.Evaluate(0), 10);
  EXPECT_FLOAT_EQ(line.Evaluate(5), 20);

  // Flat tangents: the smooth step 3s^2 - 2s^3.
  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);

  // Tangents in value per second: a key with slope 4 leaving (0, 0) towards (2, 0) with a
  // flat arrival rises to h10 * dt * m = 0.125 * 2 * 4 at s = 0.5.
  AnimationCurve bump({{0, 0, 0, 4}, {2, 0, 0, 0}});
  EXPECT_FLOAT_EQ(bump.Evaluate(1), 1);

  // Keys are exact at their times, whatever the order they were given in.
  AnimationCurve keys({{2, 5, 1, -3}, {0, 1, 0, 2}, {1, -2, 7, 7}});
  EXPECT_EQ(keys.Evaluate(0), 1);
  EXPECT_EQ(keys.Evaluate(1), -2);
  EXPECT_EQ(keys.Evaluate(2), 5);
}

TEST(AnimationCurve, StepsHoldAndAddKeyReplaces) {
  AnimationCurve steps = AnimationCurve::Steps({{0, 1}, {0.5f, 0}, {1, 1}});
  EXPECT_EQ(steps.Evaluate(0.49f), 1);
  EXPECT_EQ(steps.Evaluate(0.5f), 0);
  EXPECT_EQ(steps.Evaluate(0.99f), 0);
  EXPECT_EQ(steps.Evaluate(1), 1);

  AnimationCurve c = AnimationCurve::Constant(3);
  c.AddKey({0, 7, 0, 0});
  EXPECT_EQ(c.Keys().size(), 1u);
  EXPECT_EQ(c.Evaluate(10), 7);
}

TEST(AnimationCurve, SmoothLoopRunsOnAcrossTheSeam) {
  // A swing: its slope just before the end matches its slope just after the start.
  AnimationCurve swing = AnimationCurve::Smooth({{0, 0}, {0.25f, 30}, {0.5f, 0}, {0.75f, -30}, {1, 0}}, true);
  float h = 1e-3f;
  float slopeEnd = (swing.Evaluate(1) - swing.Evaluate(1 - h)) / h;
  float slopeStart = (swing.Evaluate(h) - swing.Evaluate(0)) / h;
  EXPECT_NEAR(slopeEnd, slopeStart, 1.0f);
  EXPECT_GT(slopeStart, 100.0f);
  EXPECT_FLOAT_EQ(swing.Evaluate(0.25f), 30);  // passes through its points

  AnimationCurve open = AnimationCurve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
  EXPECT_NEAR((open.Evaluate(h) - open.Evaluate(0)) / h, 0.0f, 0.05f);  // flat ends
}
