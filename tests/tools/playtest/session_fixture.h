#pragma once
// A booted play-test session on a fresh data folder and the shipped assets, with the
// raw input of every frame recorded as the event system would read it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "playtest/session.h"
#include "support/temp_folder.h"

namespace testing_support {

struct FrameInput {
  std::vector<engine::PointerInput> events;
  float wheel = 0;
  bool back = false;
};

class PlaytestSession : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::ResetCounts();
    playtest::Options options;
    options.dataFolder = data.Path();
    options.assetRoot = DOGPARK_ASSET_DIR;
    options.now = engine::DateTime::ParseIso("2030-01-01T12:00:00Z");
    std::string error;
    session = playtest::Session::Boot(options, error);
    ASSERT_TRUE(session) << error;
    recorder = session->Runtime().AddPhaseHook(engine::Phase::Input, [this] {
      auto& input = session->Runtime().Service<engine::Input>();
      frames.push_back({input.Events(), input.Wheel(), input.KeyDown(engine::Key::Back)});
    });
  }
  void TearDown() override {
    recorder.Dispose();
    session.reset();
  }
  // Every pointer event recorded so far, in order.
  std::vector<engine::PointerInput> AllEvents() const {
    std::vector<engine::PointerInput> all;
    for (const auto& f : frames) all.insert(all.end(), f.events.begin(), f.events.end());
    return all;
  }

  TempFolder data;
  std::unique_ptr<playtest::Session> session;
  engine::Disposable recorder;
  std::vector<FrameInput> frames;
};

}  // namespace testing_support
