#include <gtest/gtest.h>

#include "engine/core/runtime.h"

using namespace engine;

TEST(Runtime, RoutineFirstStepRunsInsideStart) {
  Runtime rt;
  int steps = 0;
  auto body = [](int* s) -> Routine {
    ++*s;
    co_await NextFrame();
    ++*s;
  };
  rt.StartRoutine(body(&steps));
  EXPECT_EQ(steps, 1);
  rt.Step(0.016f);
  EXPECT_EQ(steps, 2);
}
