#pragma once
// The whole game booted from a saved game past the tutorial, with helpers to open the
// training and gate popups as the park's taps do and to read their pages.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/state/player_data_system.h"
#include "data/wallet/value_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/game_system.h"
#include "park/gate/gate_object.h"
#include "park/training/training_object.h"
#include "playtest/session.h"
#include "ui/popups/gate/element_gate.h"
#include "ui/popups/gate/popup_gate.h"
#include "ui/popups/training/page_training_common.h"
#include "ui/popups/training/page_training_forever.h"
#include "ui/popups/training/popup_training.h"
#include "ui/station/ui_station.h"

namespace dogpark::test_support {

struct PopupGame {
  static constexpr int Second = playtest::Session::StepsPerSecond;
  std::filesystem::path folder;
  std::unique_ptr<playtest::Session> session;

  // Extra members of the saved game go in `save` ("\"Money\":\"100\"").
  explicit PopupGame(const std::string& save = "\"Money\":\"0\"") {
    static int runs = 0;
    folder = std::filesystem::temp_directory_path() /
             ("dogpark-popups-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string text = "{\"FeatureTip\":31," + save + "}";
    for (const char* slot : {"GameSave1", "GameSave2"}) std::ofstream(folder / slot) << text;
    playtest::Options o;
    o.dataFolder = folder.string();
    o.assetRoot = DOGPARK_ASSET_DIR;
    o.now = engine::DateTime::ParseIso("2030-01-01T12:00:00Z");
    std::string error;
    session = playtest::Session::Boot(o, error);
    if (!session) ADD_FAILURE() << error;
  }
  ~PopupGame() {
    session.reset();
    std::filesystem::remove_all(folder);
  }
  void Frames(int n) { session->Step(n); }
  void Seconds(double s) { session->Step(playtest::Session::FramesOf(s)); }

  static ValueSystem& Wallet() { return ValueSystem::Instance(); }
  static PlayerDataSystem& Save() { return PlayerDataSystem::Instance(); }
  static void SetMoney(const BigNumber& amount) { Wallet().SetMoney(amount); }

  // Opens the training popup on a facility as its tap does, and lets the slide end.
  PopupTraining* OpenTraining(const std::string& id) {
    UIStation::AddToLine(eUI::Training, {PopupTraining::PopShow, PopupArgs{id}});
    Seconds(1);
    return static_cast<PopupTraining*>(UIStation::Popup(eUI::Training));
  }
  PopupGate* OpenGate() {
    UIStation::AddToLine(eUI::Gate, {PopupGate::PopShow, std::nullopt});
    Seconds(1);
    return static_cast<PopupGate*>(UIStation::Popup(eUI::Gate));
  }
  static bool Shown(engine::Button* button) { return button && button->Owner().ActiveSelf(); }
  static bool Usable(engine::Button* button) { return button && button->Interactable(); }
};

}  // namespace dogpark::test_support
