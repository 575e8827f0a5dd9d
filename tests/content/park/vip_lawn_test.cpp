// The VIP lawn in the park plan: nothing walks across it and it takes no other place.
#include <gtest/gtest.h>

#include "content/park/park_map.h"
#include "content/park/scenery/park_layout.h"

namespace {

using dogpark::content::TheParkMap;
namespace scenery = dogpark::content::scenery;

// The area's world x and z become the rectangle's x and y, half the size to either side of the
// centre: centre (10, 20) with size (8, 6) gives corners (6, 17) and (14, 23).
scenery::Rect LawnRect() {
  const dogpark::content::Area& lawn = TheParkMap().VipLawn;
  const glm::vec2 centre{lawn.Centre.x, lawn.Centre.z};
  return {centre - lawn.Size * 0.5f, centre + lawn.Size * 0.5f, "VipLawn"};
}

// Walks the line in steps of a quarter unit and tests b on its own, since the steps may stop short
// of it: a length of 1.1 is sampled up to 1.0. When a equals b, the zero length is not divided by.
bool Crosses(glm::vec2 a, glm::vec2 b, const scenery::Rect& r, float margin) {
  const float len = glm::distance(a, b);
  for (float t = 0; t <= len; t += 0.25f)
    if (r.Contains(a + (b - a) * (len > 0 ? t / len : 0), margin)) return true;
  return r.Contains(b, margin);
}

TEST(VipLawn, NoWalkNoFenceAndNoOtherPlaceOfThePlanCrossesIt) {
  const scenery::Rect lawn = LawnRect();
  // An empty lawn would let the checks below pass without proving anything.
  ASSERT_GT(lawn.max.x - lawn.min.x, 10);
  for (const scenery::Segment& s : scenery::RouteSegments())
    EXPECT_FALSE(Crosses(s.a, s.b, lawn, scenery::kRouteClearance)) << s.from << "-" << s.to;
  for (int i = 0; i < scenery::kDecorationCount; ++i)
    for (const std::vector<glm::vec2>& line : scenery::FenceLines(i))
      for (size_t k = 1; k < line.size(); ++k)
        EXPECT_FALSE(Crosses(line[k - 1], line[k], lawn, scenery::kFenceClearance)) << "fence " << i;
  for (const scenery::Rect& r : scenery::ReservedAreas()) {
    // An area does not count as crossing itself.
    if (r.name == "VipLawn") continue;
    EXPECT_FALSE(r.Overlaps(lawn)) << r.name;
  }
}

}  // namespace
