#include "platform/still_casters.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

using platform::StillCasters;
using Use = StillCasters::Use;

namespace {

StillCasters::Caster At(uint64_t mesh, float x, uint32_t version = 1) {
  return {mesh, version, glm::translate(glm::mat4(1), glm::vec3(x, 0, 0))};
}

// Frames at 60 a second that make a caster still.
const int kSteadyFrames = int(StillCasters::kSteadySeconds * 60) + 1;

struct Park {
  StillCasters still;
  int frames = 0;
  glm::mat4 sun{1};
  std::vector<StillCasters::Caster> casters{At(1, 0), At(2, 5), At(3, 9)};

  Use Frame() {
    still.Begin(++frames / 60.0, sun, 1024);
    for (const auto& c : casters) still.Add(c);
    return still.Decide();
  }
  void Settle() {
    for (int i = 0; i < kSteadyFrames + 2; ++i) Frame();
  }
};

TEST(StillCastersTest, KeptDepthIsMadeAgainWhenWhatItHoldsChanges) {
  struct Case {
    const char* name;
    void (*change)(Park&);
    Use first;  // in the frame of the change
  };
  // A new view is not kept at once: it may be a pan, which would make it again each frame.
  const Case cases[] = {
      {"moved", [](Park& p) { p.casters[1] = At(2, 6); }, Use::Build},
      {"removed", [](Park& p) { p.casters.pop_back(); }, Use::Build},
      {"mesh changed", [](Park& p) { p.casters[0] = At(1, 0, 2); }, Use::Build},
      {"new look", [](Park& p) { p.casters[2].look = 7; }, Use::Build},
      {"new view", [](Park& p) { p.sun = glm::translate(glm::mat4(1), glm::vec3(0, 0, 0.01f)); },
       Use::Direct},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Park park;
    EXPECT_EQ(park.Frame(), Use::Direct) << "nothing is still yet";
    park.Settle();
    ASSERT_EQ(park.Frame(), Use::Kept);
    EXPECT_EQ(park.still.StillCount(), 3u);
    c.change(park);
    Use first = park.Frame();
    EXPECT_EQ(first, c.first);
    if (first == Use::Direct) {
      EXPECT_EQ(park.Frame(), Use::Build);
    }
    EXPECT_EQ(park.Frame(), Use::Kept);
  }
}

TEST(StillCastersTest, AMeshSeenMovingStaysOutAndAnEverChangingViewKeepsNothing) {
  Park park;
  park.casters.push_back(At(7, 20));  // a dog, standing for now
  park.casters.push_back(At(7, 30));  // another of its breed
  park.Settle();
  ASSERT_EQ(park.Frame(), Use::Kept);
  ASSERT_EQ(park.still.StillCount(), 5u);

  // The first one trots off: every placement of its mesh leaves the kept set for good.
  for (int i = 0; i < 3 * kSteadyFrames; ++i) {
    park.casters[3] = At(7, 20 + 0.1f * float(i + 1));
    park.Frame();
  }
  EXPECT_TRUE(park.still.Restless(7));
  EXPECT_EQ(park.Frame(), Use::Kept);
  EXPECT_EQ(park.still.StillCount(), 3u);
  park.still.Forget(7);
  EXPECT_FALSE(park.still.Restless(7));

  // A pan: the kept depth is never made for a view that lasts one frame.
  for (int i = 0; i < 10; ++i) {
    park.sun = glm::translate(glm::mat4(1), glm::vec3(float(i + 1), 0, 0));
    EXPECT_EQ(park.Frame(), Use::Direct);
  }
}

TEST(StillCastersTest, SecondsBetweenDrawnFramesCountTowardsStandingStill) {
  Park park;
  park.casters.push_back(At(7, 20));  // a dog
  EXPECT_EQ(park.Frame(), Use::Direct);
  park.frames += 600;  // ten seconds go by undrawn, and the dog walks on
  park.casters.back() = At(7, 25);
  EXPECT_EQ(park.Frame(), Use::Build);
  EXPECT_EQ(park.still.StillCount(), 3u) << "only what stood in both frames";
  EXPECT_EQ(park.Frame(), Use::Kept);
}

TEST(StillCastersTest, APropThatComesAndGoesStopsMakingTheKeptDepthAgain) {
  Park park;
  const StillCasters::Caster prop = At(8, 40);
  park.casters.push_back(prop);
  park.Settle();
  ASSERT_EQ(park.Frame(), Use::Kept);
  // Hidden and shown, each long enough to settle: only its first going makes the depth again.
  auto blink = [&park, &prop](bool shown) {
    if (shown) {
      park.casters.push_back(prop);
    } else {
      std::erase(park.casters, prop);
    }
    int builds = 0;
    for (int i = 0; i < kSteadyFrames + 2; ++i) builds += park.Frame() == Use::Build;
    return builds;
  };
  EXPECT_EQ(blink(false), 1);
  EXPECT_TRUE(park.still.Restless(8));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(blink(true), 0);
    EXPECT_EQ(blink(false), 0);
  }
  EXPECT_EQ(park.still.StillCount(), 3u);
}

TEST(StillCastersTest, CastersThatSettleLaterJoinTheKeptDepthOnlyOnceTheyAreAQuarter) {
  Park park;
  for (int i = 0; i < 5; ++i) park.casters.push_back(At(uint64_t(20 + i), float(50 + i)));
  park.Settle();  // eight kept casters
  ASSERT_EQ(park.Frame(), Use::Kept);
  auto settle = [&park](uint64_t mesh) {
    park.casters.push_back(At(mesh, -float(mesh)));
    Use last = Use::Direct;
    int builds = 0;
    for (int i = 0; i < kSteadyFrames + 2; ++i) builds += (last = park.Frame()) == Use::Build;
    EXPECT_EQ(last, Use::Kept);
    return builds;
  };
  EXPECT_EQ(settle(40), 0);
  // It is still, but drawn with the moving ones: the depth was made before it settled.
  EXPECT_EQ(park.still.StillCount(), 9u);
  EXPECT_FALSE(park.still.InKeptDepth(8));
  EXPECT_TRUE(park.still.InKeptDepth(0));
  EXPECT_EQ(settle(41), 0);
  EXPECT_EQ(settle(42), 1) << "three of eleven are not kept";
  for (size_t i = 0; i < park.still.StillCount(); ++i) EXPECT_TRUE(park.still.InKeptDepth(i)) << i;
}

TEST(StillCastersTest, NeitherAFreedMeshNorAHiddenSceneMakesTheRestRestless) {
  struct Case {
    const char* name;
    void (*change)(Park&);
  };
  const Case cases[] = {
      {"freed",
       [](Park& p) {
         p.still.Forget(3);
         p.casters.pop_back();
       }},
      // Most of the set leaving at once is a changed scene, not one restless caster.
      {"hidden", [](Park& p) { p.casters.resize(1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Park park;
    park.Settle();
    const auto all = park.casters;
    c.change(park);
    EXPECT_EQ(park.Frame(), Use::Build);
    for (uint64_t mesh : {1, 2, 3}) EXPECT_FALSE(park.still.Restless(mesh)) << mesh;
    park.casters = all;
    park.Settle();
    EXPECT_EQ(park.Frame(), Use::Kept);
    EXPECT_EQ(park.still.StillCount(), 3u);
  }
}

}  // namespace
