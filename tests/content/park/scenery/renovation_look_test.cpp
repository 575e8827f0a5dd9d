// The renovations from the second on keep one terrain and tell themselves apart by their
// light and dressing: the look follows the count through the frame loop, shows only the
// dressing of that count, and gives the day's light back when the count has none of its own.
#include "content/park/scenery/renovation_look.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/runtime.h"
#include "engine/engine.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/scene_object.h"

namespace dogpark::content {
namespace {
using engine::SceneObject;

TEST(RenovationLook, FollowsTheCountWithItsOwnDressingAndLight) {
  engine::Runtime runtime;
  engine::InstallEngine(runtime);
  engine::LightSettings& light = runtime.Service<engine::Graphics>().light;
  const engine::LightSettings day = light;
  SceneObject& root = SceneObject::Create("Looks");
  RenovationLook& look = root.Add<RenovationLook>();
  for (int count : {3, 4, 5}) {
    SceneObject& d = SceneObject::Create("Renovation" + std::to_string(count), &root);
    d.SetActive(false);
    look.Dressings[size_t(count)] = &d;
  }
  int count = 0;
  look.Count = [&] { return count; };
  const struct {
    int count;
    int shown;  // the dressing that shows, or -1
    bool dayLight;
  } rows[] = {{0, -1, true},  {4, 4, false}, {1, -1, true}, {3, 3, false},
              {2, -1, false}, {5, 5, false}, {9, 5, false}};
  glm::vec3 seen[6];
  for (const auto& row : rows) {
    SCOPED_TRACE(row.count);
    count = row.count;
    runtime.Step(1.0f / 60);
    for (int i : {3, 4, 5}) EXPECT_EQ(look.Dressings[size_t(i)]->ActiveSelf(), i == row.shown) << i;
    EXPECT_EQ(light.color == day.color && light.ambient == day.ambient, row.dayLight);
    EXPECT_EQ(light.direction, day.direction);
    seen[std::min(row.count, 5)] = light.color + light.ambient;
  }
  // Each later renovation is lit its own way.
  for (int a = 2; a <= 5; ++a)
    for (int b = a + 1; b <= 5; ++b) EXPECT_NE(seen[a], seen[b]) << a << " and " << b;
}

}  // namespace
}  // namespace dogpark::content
