/*
 * Runs the park's short-lived effects frame by frame at 60 frames a second: icons that fly to a
 * point, coin texts that rise and fade, and particle bursts. Each run sets up an engine with a
 * main camera and cached templates, takes effects from the pool within the call, starts them and
 * steps the runtime. The checks rest on a shared life cycle, in which an effect that has finished
 * switches its object off and goes back to the pool, where it can be taken again. Sizes depend on
 * the camera's lens, so tests change it before or during a flight.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/park/effects/effect_templates.h"
#include "engine/assets/asset_store.h"
#include "engine/core/runtime.h"
#include "engine/engine.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/text/font.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/widget_builders.h"
#include "foundation/assets/resource_station.h"
#include "foundation/common.h"
#include "foundation/log_capture.h"
#include "foundation/pool/pool_system.h"
#include "park/effects/fly_object.h"
#include "park/effects/particle_with_text.h"

using namespace dogpark;
using engine::SceneObject;

namespace {

constexpr float kStep = 1.0f / 60;

// The park camera at lens 50 and the effect templates, preloaded as the boot does.
struct EffectRun {
  // The runtime has to exist before anything else here, since the engine, the camera and the
  // pooled effects all live in it.
  engine::Runtime rt;
  test_support::LogCapture logs;
  engine::Camera* camera = nullptr;

  EffectRun() {
    engine::InstallEngine(rt);
    SceneObject& cameraObject = SceneObject::Create("Main Camera");
    cameraObject.GetTransform().SetEuler({33.5f, -130, 0});
    camera = &cameraObject.Add<engine::Camera>();
    camera->isMain = true;
    camera->orthographicSize = 50;
    content::RegisterEffectTemplates(rt);
    for (eBundle bundle : {eBundle::Game, eBundle::Particle}) {
      // Loading may take a few frames. Once the templates are cached, a take finishes within its
      // call, which Take relies on.
      engine::Task<void> load = ResourceStation::asyncPreLoadAllPrefab(bundle);
      for (int i = 0; i < 5 && !load.IsDone(); ++i) rt.Step(kStep);
      EXPECT_TRUE(load.IsDone());
    }
  }
  // Fetches a pooled effect without running a frame, so the caller's frame counts start at zero.
  // This works only for templates of the bundles preloaded above.
  template <typename T>
  T* Take(eBundle bundle, const char* name) {
    engine::Task<T*> fetch = PoolSystem::Instance().Get<T>(bundle, name, sFileExtension::Prefab, nullptr);
    EXPECT_TRUE(fetch.IsDone()) << name << " comes from the cache within the call";
    return fetch.Result();
  }
  FlyGem* Gem() { return Take<FlyGem>(eBundle::Game, FlyGem::TemplateName); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Step(kStep);
  }
  // Frames until the icon has landed, at most limit.
  int FramesToLand(FlyObject& icon, int limit = 600) {
    // Landing is read from the object being switched off. The limit of 600 frames, ten seconds,
    // turns a flight that never lands into a failed check instead of an endless loop.
    int frames = 0;
    while (icon.Owner().ActiveSelf() && frames < limit) {
      rt.Step(kStep);
      ++frames;
    }
    return frames;
  }
};

void ExpectVec(glm::vec3 a, glm::vec3 b, const std::string& what) {
  EXPECT_FLOAT_EQ(a.x, b.x) << what;
  EXPECT_FLOAT_EQ(a.y, b.y) << what;
  EXPECT_FLOAT_EQ(a.z, b.z) << what;
}

const glm::vec3 kFrom{100, 20, 40}, kTo{80, 30, 10};

// An orthographic camera shows more of the world as its lens grows, so the icon has to grow in
// proportion to keep its size on screen. A gem's scale is (0.8, 0.8, 1) x lens / 10: at lens 65
// that makes (5.2, 5.2, 6.5).
TEST(FlyObject, AnIconKeepsItsSizeOnScreenAtAnyLens) {
  struct Case {
    const char* what;
    bool gem;
    float lens;
    glm::vec3 scale;
  };
  const Case cases[] = {
      {"gem at the park's lens", true, 50, {4, 4, 5}},
      {"plain icon at the park's lens", false, 50, {3, 3, 3}},
      {"gem zoomed in", true, 40, {3.2f, 3.2f, 4}},
      {"gem zoomed out", true, 65, {5.2f, 5.2f, 6.5f}},
  };
  for (const Case& c : cases) {
    EffectRun run;
    run.camera->orthographicSize = c.lens;
    // The plain icon is built by hand, without template or pool, to show the scale FlyObject uses
    // by itself.
    FlyObject* icon = c.gem ? run.Gem() : &SceneObject::Create("Icon").Add<FlyObject>();
    icon->Fly(kFrom, kTo, Common::SortingLayer_FlyObject);
    run.Frames(1);
    ExpectVec(icon->GetTransform().LocalScale(), c.scale, c.what);
  }
}

TEST(FlyObject, AZoomInMidFlightRescalesAtOnceAndTheIconStillLandsOnTime) {
  struct Case {
    const char* what;
    float zoomAt;  // seconds into the flight; 0 for none
    float lens;
  };
  // The case without a zoom has to stay first, because its frame count is what the others are
  // measured against. Both zooms must come before the landing, since the frames run up to them are
  // added to the total in any case.
  const Case cases[] = {{"no zoom", 0, 50}, {"zoom in", 0.4f, 40}, {"zoom out late", 0.8f, 60}};
  int planned = -1;
  for (const Case& c : cases) {
    EffectRun run;
    FlyGem* gem = run.Gem();
    gem->Fly(3, kFrom, kTo, Common::SortingLayer_FlyObject);
    EXPECT_EQ(gem->AddValue(), 3);
    int frames = 0;
    if (c.zoomAt > 0) {
      frames = static_cast<int>(c.zoomAt / kStep);
      run.Frames(frames);
      run.camera->orthographicSize = c.lens;
      // One frame is enough for the icon to notice the new lens. It is counted with the rest, so
      // the totals stay comparable.
      run.Frames(1);
      ++frames;
      ExpectVec(gem->GetTransform().LocalScale(), glm::vec3(0.8f, 0.8f, 1) * c.lens / 10.0f, c.what);
    }
    frames += run.FramesToLand(*gem);
    if (planned < 0) planned = frames;
    EXPECT_EQ(frames, planned) << c.what << ": lands in the frame it would have";
    EXPECT_NEAR(frames * kStep, content::kFlyGemSeconds, 3 * kStep) << c.what;
    // Compared exactly: the flight must end on the point itself, not just near it.
    EXPECT_EQ(gem->GetTransform().Position(), kTo) << c.what;
    EXPECT_FALSE(UpdateSystem::Instance().Contains(gem)) << c.what;
    EXPECT_EQ(PoolSystem::Instance().IdleCount(FlyGem::TemplateName), 1u) << c.what;
  }
}

TEST(FlyObject, ARetargetedFlightLandsOnTheNewPointOnTime) {
  EffectRun run;
  FlyGem* gem = run.Gem();
  gem->Fly(1, kFrom, kTo, Common::SortingLayer_FlyObject);
  run.Frames(20);
  const glm::vec3 moved = kTo + glm::vec3(0, -12, 6);  // the gem counter slid
  // Only the end point moves. The clock of the flight runs on, so the 20 frames already flown
  // count towards the same total time.
  gem->ChangeEndValue(moved);
  const int frames = 20 + run.FramesToLand(*gem);
  EXPECT_NEAR(frames * kStep, content::kFlyGemSeconds, 3 * kStep);
  EXPECT_EQ(gem->GetTransform().Position(), moved);
}

TEST(FlyObject, AReusedIconIsRescaledOnlyWhenTheLensDiffersFromItsLastFlight) {
  EffectRun run;
  FlyGem* gem = run.Gem();
  gem->Fly(1, kFrom, kTo, Common::SortingLayer_FlyObject);
  run.FramesToLand(*gem);
  // A scale that no lens in this test would give, used as a marker. If it survives the next
  // flight, the icon was not rescaled, which shows that it remembers the lens of its last flight
  // even while it lies in the pool.
  gem->GetTransform().SetLocalScale(glm::vec3(1));
  FlyGem* again = run.Gem();
  ASSERT_EQ(again, gem) << "the pool hands out the idle gem";
  again->Fly(1, kFrom, kTo, Common::SortingLayer_FlyObject);
  run.Frames(2);
  ExpectVec(again->GetTransform().LocalScale(), glm::vec3(1), "same lens: left as it is");
  run.camera->orthographicSize = 45;
  run.Frames(1);
  ExpectVec(again->GetTransform().LocalScale(), {3.6f, 3.6f, 4.5f}, "a new lens");
}

// The two texts start 30 frames apart, and each must keep its own clock. The checks look at the
// first text six frames before and six frames after the end of its rise, to leave room for
// rounding. At the second look the other text still has 24 frames to go.
TEST(ParticleWithText, EachCoinTextReturnsAtTheEndOfItsOwnRise) {
  EffectRun run;
  ParticleWithText* first = run.Take<ParticleWithText>(eBundle::Particle, "ParticleCoinText");
  first->SetPosition({10, 5, 10});
  first->SetContent("90");
  run.Frames(30);
  ParticleWithText* second = run.Take<ParticleWithText>(eBundle::Particle, "ParticleCoinText");
  ASSERT_NE(first, second);
  second->SetContent("1.2K");
  const SceneObject* rise = first->Owner().Find("Rise");
  EXPECT_GT(rise->GetTransform().LocalPosition().y, 2.0f) << "it rises";
  EXPECT_FLOAT_EQ(first->text->color.a, 1.0f);

  const int riseFrames = static_cast<int>(content::kCoinTextRiseSeconds / kStep);
  run.Frames(riseFrames - 30 - 6);
  EXPECT_TRUE(first->Owner().ActiveSelf());
  EXPECT_LT(first->text->color.a, 0.3f) << "and fades";
  run.Frames(12);
  EXPECT_FALSE(first->Owner().ActiveSelf());
  EXPECT_TRUE(second->Owner().ActiveSelf());
  EXPECT_EQ(PoolSystem::Instance().IdleCount("ParticleCoinText"), 1u);
  run.Frames(30);
  EXPECT_FALSE(second->Owner().ActiveSelf());
  EXPECT_EQ(PoolSystem::Instance().IdleCount("ParticleCoinText"), 2u);

  // Shown again, the oldest idle one starts its rise afresh, fully opaque.
  ParticleWithText* reused = run.Take<ParticleWithText>(eBundle::Particle, "ParticleCoinText");
  // The pool hands out the text that was returned first, not the one returned last.
  EXPECT_EQ(reused, first);
  run.Frames(1);
  EXPECT_EQ(reused->animator->CurrentStateName(), "ParticleCoinRise");
  EXPECT_FLOAT_EQ(reused->text->color.a, 1.0f);
  run.Frames(riseFrames + 6);
  EXPECT_FALSE(reused->Owner().ActiveSelf());
  EXPECT_TRUE(run.logs.errors.empty());
}

// Dogs finishing at one shared spot pay one after another: their amounts must never print
// over each other while both are still readable.
TEST(ParticleWithText, PaysAtOneSpotNeverPrintOverEachOther) {
  // Frames between one pay and the next; 0 shows all three in the same frame.
  for (int apart : {0, 3, 10, 30}) {
    EffectRun run;
    // The real font, so that each amount has its real width.
    engine::AssetStore& store = run.rt.Service<engine::AssetStore>();
    store.SetRoot(DOGPARK_ASSET_DIR);
    engine::InstallFonts(store);
    const glm::vec3 spot{10, 5, 10};
    std::vector<ParticleWithText*> shown;
    for (int i = 0; i < 3; ++i) {
      shown.push_back(run.Take<ParticleWithText>(eBundle::Particle, "ParticleCoinText"));
      shown.back()->Show(spot, "1.2K");
      run.Frames(apart);
    }
    // The camera looks down at an angle, so the distance on screen is measured along its own up
    // axis and not along world y.
    const glm::vec3 up = run.camera->GetTransform().Rotation() * glm::vec3(0, 1, 0);
    // The height of a digit, taken as 0.7 of the font size: texts at least this far apart do not
    // overlap.
    const float digits = 0.7f * shown[0]->text->size;
    float closest = 1e9f;
    for (int frame = 0; frame < 90; ++frame, run.Frames(1))
      for (ParticleWithText* a : shown)
        for (ParticleWithText* b : shown) {
          // Comparing the pointers skips a text paired with itself and takes each pair once.
          if (a >= b || !a->Owner().ActiveSelf() || !b->Owner().ActiveSelf()) continue;
          // A text that has faded below 0.3 no longer counts as readable and may be overlapped.
          if (a->text->color.a < 0.3f || b->text->color.a < 0.3f) continue;
          const glm::vec3 d = a->text->GetTransform().Position() - b->text->GetTransform().Position();
          closest = std::min(closest, std::abs(glm::dot(d, up)));
        }
    EXPECT_GE(closest, digits) << "pays " << apart << " frames apart";
  }
}

// A round button at the screen's edge: a coin text rising into it fades away under it, one
// rising beside it stays.
TEST(ParticleWithText, ARiseFadesUnderTheInterfaceItMeets) {
  EffectRun run;
  engine::AssetStore& store = run.rt.Service<engine::AssetStore>();
  store.SetRoot(DOGPARK_ASSET_DIR);
  engine::InstallFonts(store);
  const glm::vec2 screen = engine::CanvasSystem::ScreenSize();
  SceneObject& hud = engine::MakeCanvas("Hud", screen);
  engine::MakeImage("Button", hud, {120, 120}, glm::vec4(1));
  // Gives the canvas a frame with the button in it before the texts start to rise.
  run.Frames(1);
  // With an orthographic camera the depth of 100 does not change where the point appears on
  // screen; it only places it in front of the camera.
  auto worldAt = [&](glm::vec2 pixels) { return run.camera->ScreenToWorldPoint({pixels.x, pixels.y, 100}); };
  ParticleWithText* under = run.Take<ParticleWithText>(eBundle::Particle, "ParticleCoinText");
  // Both starts are measured from the middle of the screen: 90 pixels lets the text rise into the
  // button, while 300 keeps it clear of it for the 30 frames of this test.
  under->Show(worldAt(screen / 2.0f - glm::vec2(0, 90)), "1.2K");
  ParticleWithText* beside = run.Take<ParticleWithText>(eBundle::Particle, "ParticleCoinText");
  beside->Show(worldAt(screen / 2.0f - glm::vec2(0, 300)), "1.2K");
  run.Frames(30);
  // After 30 frames a text in the open is still fully opaque, so this fade cannot be the one at
  // the end of the rise.
  EXPECT_LT(under->text->color.a, 0.05f) << "faded under the button";
  EXPECT_FLOAT_EQ(beside->text->color.a, 1.0f);
}

TEST(Particle, EveryBurstReturnsToThePoolWhenItsSparklesAreGone) {
  for (const char* name : {"ParticleDone", "ParticleButton", "ParticleCoinUI"}) {
    EffectRun run;
    Particle* burst = run.Take<Particle>(eBundle::Particle, name);
    ASSERT_NE(burst, nullptr) << name;
    burst->SetPosition({5, 2, 5});
    run.Frames(2);
    EXPECT_GT(burst->Owner().Get<engine::ParticleSystem>()->ParticleCount(), 0u) << name;
    // Two seconds, enough for the last sparkles to die; the burst goes back to the pool by itself.
    run.Frames(120);
    EXPECT_FALSE(burst->Owner().ActiveSelf()) << name;
    EXPECT_EQ(PoolSystem::Instance().IdleCount(name), 1u) << name;
    // And plays again when it is taken again.
    Particle* again = run.Take<Particle>(eBundle::Particle, name);
    // It is the only idle burst of its name, so it must come back, and switching it on again has
    // to start new sparkles.
    EXPECT_EQ(again, burst) << name;
    run.Frames(2);
    EXPECT_GT(again->Owner().Get<engine::ParticleSystem>()->ParticleCount(), 0u) << name;
  }
}

}  // namespace
