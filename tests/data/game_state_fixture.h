#pragma once
// A run with the devices the game state needs: settings in memory, a device with its own
// data folder, a simulated clock at 2024-05-01T13:45:10.25+08:00, and design tables that a
// test registers and preloads as the boot would.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/state/player_data_system.h"
#include "engine/assets/asset_store.h"
#include "engine/core/runtime.h"
#include "engine/device/devices.h"
#include "foundation/assets/resource_station.h"
#include "foundation/log_capture.h"

namespace dogpark::test_support {

// Keeps values like the platform's store; a key in `refuse` keeps its old value, as a
// store does whose write failed.
class MemorySettings : public engine::ISettingsStore {
 public:
  struct Value {
    bool isInt = false;
    int number = 0;
    std::string text;
  };
  std::map<std::string, Value> values;
  std::set<std::string> refuse;
  std::vector<std::string> writes;  // keys in the order they were set

  int GetInt(const std::string& key, int defaultValue = 0) override {
    auto it = values.find(key);
    return it != values.end() && it->second.isInt ? it->second.number : defaultValue;
  }
  std::string GetString(const std::string& key, const std::string& defaultValue = "") override {
    auto it = values.find(key);
    return it != values.end() && !it->second.isInt ? it->second.text : defaultValue;
  }
  void SetInt(const std::string& key, int value) override {
    writes.push_back(key);
    if (!refuse.count(key)) values[key] = {true, value, ""};
  }
  void SetString(const std::string& key, const std::string& value) override {
    writes.push_back(key);
    if (!refuse.count(key)) values[key] = {false, 0, value};
  }
  std::string Text(const std::string& key) { return GetString(key, "<absent>"); }
  bool HasKey(const std::string& key) override { return values.count(key) != 0; }
  void DeleteKey(const std::string& key) override { values.erase(key); }
  bool Flush() override { return true; }
  bool HasPending() const override { return false; }
};

class FakeDevice : public engine::IDevice {
 public:
  std::string language = "English";
  std::string version = "1.4.2";
  std::string folder;
  bool editor = false;

  std::string Language() const override { return language; }
  std::string DeviceId() const override { return "test-device"; }
  std::string AppVersion() const override { return version; }
  std::string AppIdentifier() const override { return "com.example.dogpark"; }
  engine::ScreenInfo Screen() const override { return {}; }
  std::string DataFolder() const override { return folder; }
  void Vibrate(int) override {}
  bool OpenLink(const std::string&) override { return false; }
  bool IsEditor() const override { return editor; }
};

// 2024-05-01T13:45:10.25 at +08:00.
inline engine::DateTime TestNow() {
  return *engine::DateTime::FromCivil(2024, 5, 1, 13, 45, 10, 8 * 60) + engine::TimeSpan{2'500'000};
}
inline constexpr const char* kTestNowText = "2024-05-01T13:45:10.25+08:00";

struct GameStateFixture {
  engine::Runtime rt;
  MemorySettings settings;
  FakeDevice device;
  LogCapture logs;
  std::filesystem::path folder;

  GameStateFixture() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "run";
    for (char& c : name)
      if (c == '/') c = '_';
    folder = std::filesystem::temp_directory_path() / ("dogpark-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    device.folder = folder.string();
    rt.Service<engine::Devices>().Set(&device, &settings, nullptr);
    rt.WallClock().SetSimulated(TestNow());
    rt.WallClock().SetLocalOffsetMinutes(8 * 60);
  }
  ~GameStateFixture() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  std::string Path(const std::string& file) const { return (folder / file).string(); }

  // The game state of a loaded save (a new game when the settings hold none).
  PlayerDataSystem& Game() {
    PlayerDataSystem& game = PlayerDataSystem::Instance();
    if (!game.IsLoaded()) game.Init();
    return game;
  }

  // Registers Table/<name>.json for each pair and preloads the table group, as the boot does.
  void Tables(const std::vector<std::pair<std::string, std::string>>& tables) {
    auto& store = rt.Service<engine::AssetStore>();
    for (const auto& [name, text] : tables) {
      auto asset = std::make_shared<engine::TextAsset>();
      asset->text = text;
      store.RegisterAsset("Table/" + name + ".json", asset);
    }
    engine::Task<void> preload = ResourceStation::asyncPreLoadAllAsset<engine::TextAsset>(eBundle::Table);
    for (int i = 0; i < 5 && !preload.IsDone(); ++i) rt.Step(0.016f);
    ASSERT_TRUE(preload.IsDone());
    preload.Result();
  }
};

}  // namespace dogpark::test_support
