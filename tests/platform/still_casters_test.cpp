#include "platform/still_casters.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

using platform::StillCasters;
using Use = StillCasters::Use;

namespace {

StillCasters::Caster At(uint64_t mesh, float x, uint32_t version = 1) {
  return {mesh, version, glm::translate(glm::mat4(1), glm::vec3(x, 0, 0))};
}

struct Park {
  StillCasters still;
  glm::mat4 sun{1};
  std::vector<StillCasters::Caster> casters{At(1, 0), At(2, 5), At(3, 9)};

  Use Frame() {
    still.Begin(sun, 1024);
    for (const auto& c : casters) still.Add(c);
    return still.Decide();
  }
  void Settle() {
    for (int i = 0; i < StillCasters::kSteadyFrames + 2; ++i) Frame();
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
    if (first == Use::Direct) EXPECT_EQ(park.Frame(), Use::Build);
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
  for (int i = 0; i < 3 * StillCasters::kSteadyFrames; ++i) {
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

}  // namespace
