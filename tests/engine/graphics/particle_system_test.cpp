/*
 * Steps a seeded engine in fixed frames and checks what particle systems emit, when they report
 * their end and in which space their particles live. Park owns the runtime, hands out systems with
 * common settings and advances time; each test then overrides the settings it depends on before
 * running. No test calls Play to begin, since a system starts emitting by itself. The generator is
 * seeded per Park, so runs can be repeated exactly.
 */
#include "engine/graphics/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

struct Park {
  Runtime rt;
  // The seed is set before the engine is installed, so any draw made from then on already follows
  // it.
  Park(uint64_t seed = 1) {
    rt.Rng().Seed(seed);
    InstallEngine(rt);
  }
  ParticleSystem& System(const char* name = "Fx") {
    ParticleSystem& p = SceneObject::Create(name).Add<ParticleSystem>();
    p.lifetime = {0.5f, 1.0f};
    p.startSpeed = {2, 4};
    p.gravity = {0, -9.8f, 0};
    p.rateOverTime = 30;
    return p;
  }
  void Run(float seconds) {
    // Rounds to the nearest whole step: 0.8 seconds is 48 frames, and cutting off instead could
    // lose one to float error.
    for (int i = 0, n = int(std::lround(seconds / kFrame)); i < n; ++i) rt.Step(kFrame);
  }
};

TEST(ParticleSystem, SameSeedSameParticlesOtherSeedOthers) {
  auto positions = [](uint64_t seed) {
    Park park(seed);
    ParticleSystem& p = park.System();
    p.bursts = {{0.2f, 15}};
    p.shape = ParticleSystem::Shape::Sphere;
    park.Run(0.8f);
    std::vector<glm::vec3> out;
    for (auto& q : p.Particles()) out.push_back(q.position);
    return out;
  };
  auto a = positions(7), b = positions(7), c = positions(8);
  // Guards the comparison below, as two empty lists would be equal too.
  ASSERT_GT(a.size(), 15u);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST(ParticleSystem, EffectsDoNotShiftTheGamesDraws) {
  // One draw seeds the effects; after that, bursts take nothing from the game's generator.
  auto nextGameDraw = [](int bursts) {
    Park park(3);
    ParticleSystem& p = park.System();
    // Makes the one seeding draw happen in both runs, including the one with no bursts. After it
    // the runs differ by 250 particles, and the game's next number must still match.
    p.Emit(1);
    for (int i = 0; i < bursts; ++i) p.Emit(50);
    return park.rt.Rng().NextU64();
  };
  EXPECT_EQ(nextGameDraw(0), nextGameDraw(5));
}

struct StopCase {
  const char* name;
  bool looping;
  float duration;
  float stopAt;  // < 0: never stopped by hand
  bool clear;
  float noticeAfter;  // seconds from the start when the notice is due, < 0: never within the run
};

class StopNotice : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopNotice, ComesOnceWhenTheLastParticleHasDied) {
  const StopCase& c = GetParam();
  Park park;
  ParticleSystem& p = park.System();
  // One fixed lifetime instead of a range, so the moment the last particle dies can be worked out.
  p.lifetime = 0.5f;
  p.looping = c.looping;
  p.duration = c.duration;
  int notices = 0;
  float heardAt = -1;
  p.stopped = [&] {
    ++notices;
    heardAt = float(park.rt.Time().time);
    EXPECT_EQ(p.ParticleCount(), 0u);
  };
  while (park.rt.Time().time < 4.0) {
    // Frames are kFrame apart, so a window of less than half a frame to either side picks a single
    // step; comparing floats for equality could miss it.
    if (c.stopAt >= 0 && std::abs(park.rt.Time().time - c.stopAt) < kFrame / 2) p.Stop(c.clear);
    park.rt.Step(kFrame);
  }
  if (c.noticeAfter < 0) {
    EXPECT_EQ(notices, 0);
    EXPECT_TRUE(p.IsEmitting());
  } else {
    EXPECT_EQ(notices, 1);
    // Emission and death fall on frame boundaries, so the notice may be off by a few frames but
    // not more.
    EXPECT_NEAR(heardAt, c.noticeAfter, 2.5f * kFrame);
    EXPECT_FALSE(p.IsAlive());
  }
}

// The notice is due when emission ends plus the lifetime of 0.5: 1.5 + 0.5 = 2.0 and 1.2 + 0.5 =
// 1.7. Stopped early at 0.4, a one-shot reports at 0.9 and does not wait for its duration of 3.
// Clearing leaves nothing to outlive, so only a frame passes.
INSTANTIATE_TEST_SUITE_P(Particles, StopNotice,
                         ::testing::Values(StopCase{"LoopingNeverStops", true, 1, -1, false, -1},
                                           StopCase{"LoopingStopped", true, 1, 1.5f, false, 2.0f},
                                           StopCase{"OneShotEnds", false, 1.2f, -1, false, 1.7f},
                                           StopCase{"StopAndClear", true, 1, 1.5f, true, 1.5f + kFrame},
                                           StopCase{"OneShotStoppedEarly", false, 3, 0.4f, false, 0.9f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParticleSystem, BurstsFireEveryCycleAndRateSpreadsOverTime) {
  Park park;
  ParticleSystem& p = park.System();
  // Outlives the run, so the live count equals everything emitted.
  p.lifetime = 10;
  p.gravity = {};
  p.duration = 0.5f;
  p.rateOverTime = 20;
  p.bursts = {{0, 3}, {0.5f, 2}};  // the second at the cycle's very end
  park.Run(2.0f);
  // Four whole cycles of 3 + 2, the first burst of the fifth that has just begun, and
  // 20 a second from the rate.
  EXPECT_NEAR(double(p.ParticleCount()), 4 * 5 + 3 + 40, 1.0);
}

TEST(ParticleSystem, LocalParticlesRideWithTheirObjectWorldOnesStayBehind) {
  Park park;
  ParticleSystem& local = park.System("Local");
  ParticleSystem& world = park.System("World");
  world.space = ParticleSystem::Space::World;
  for (ParticleSystem* p : {&local, &world}) {
    p->rateOverTime = 0;
    p->gravity = {};
    p->startSpeed = 0;
    p->lifetime = 5;
    p->radius = 0;
    // Emitted before the object moves; the other way round both particles would start at x = 10
    // and the spaces could not be told apart. With no speed, gravity or radius, nothing else
    // shifts them.
    p->Emit(1);
    p->GetTransform().SetLocalPosition({10, 0, 0});
  }
  park.Run(0.1f);
  Bounds a, b;
  ASSERT_TRUE(local.WorldBounds(a));
  ASSERT_TRUE(world.WorldBounds(b));
  EXPECT_NEAR(a.Center().x, 10, 1e-4f);
  EXPECT_NEAR(b.Center().x, 0, 1e-4f);
}

TEST(ParticleSystem, ANoticeThatPlaysAgainStartsAFreshCycle) {
  Park park;
  ParticleSystem& p = park.System();
  p.looping = false;
  p.duration = 0.2f;
  p.lifetime = 0.1f;
  int notices = 0;
  p.stopped = [&] {
    // Restarts the system from inside its own notice. A round takes about 0.2 + 0.1 seconds, so
    // three end within a second and the rest of the run would reveal a fourth.
    if (++notices < 3) p.Play();
  };
  park.Run(3);
  EXPECT_EQ(notices, 3);
}

}  // namespace
