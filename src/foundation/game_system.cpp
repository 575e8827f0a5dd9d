#include "foundation/game_system.h"

#include <algorithm>

#include "data/settings/player_prefs_system.h"
#include "data/state/player_data_system.h"
#include "data/wallet/value_system.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/device/devices.h"
#include "foundation/audio/music_system.h"
#include "foundation/boot/pre_load_system.h"
#include "foundation/dpi_system.h"

namespace dogpark {

namespace {
constexpr int VibrateMilliseconds = 10;
}

void GameSystem::Register(IInitialObserver* observer) {
  if (std::find(iniObservers.begin(), iniObservers.end(), observer) == iniObservers.end())
    iniObservers.push_back(observer);
}

void GameSystem::NotifyEnd() {
  for (size_t i = 0; i < iniObservers.size(); ++i) iniObservers[i]->OnInitialEnd();
}

bool GameSystem::IsActive() { return Owner().ActiveSelf(); }

void GameSystem::Start() { engine::Runtime::Current().StartRoutine(Startup(this), this); }

engine::Routine GameSystem::Startup(engine::Ref<GameSystem> self) {
  while (!PreLoadSystem::Preloaded()) co_await engine::NextFrame();
  co_await engine::NextFrame();

  co_await engine::NextFrame();

  DpiSystem::Instance().Init();
  co_await engine::NextFrame();

  ValueSystem::Instance().Init();
  co_await engine::NextFrame();

  if (!self) co_return;
  ValueSystem::Instance().RegisterMoney(self.Get());
  co_await engine::NextFrame();

  co_await engine::NextFrame();

  if (!self) co_return;
  self->Init();
  co_await engine::NextFrame();

  if (!self) co_return;
  self->offlineChecked_ = true;
  co_await engine::NextFrame();

  co_await engine::NextFrame();

  if (!self) co_return;
  self->startupDone_ = true;
  self->NotifyEnd();
}

void GameSystem::Init() {
  UpdateSystem::Instance().AddToList(this);
  MusicSystem::Instance().PlayBGM(BGMName::BGM, true);
}

void GameSystem::SaveData() { PlayerDataSystem::Instance().SaveData(); }

void GameSystem::UpdateDo() {
  if (engine::Runtime::Current().Service<engine::Input>().KeyDown(engine::Key::Back)) EscapeDo();
}

void GameSystem::EscapeDo() {}

void GameSystem::OnMoneyChange(const BigNumber&) {}

void GameSystem::Vibrate() {
  if (PlayerPrefsSystem::IsCloseVibration()) return;
  engine::Devices& devices = engine::Runtime::Current().Service<engine::Devices>();
  if (devices.HasDevice()) devices.Device().Vibrate(VibrateMilliseconds);
}

void GameSystem::OnApplicationPause(bool paused) {
  if (!offlineChecked_) return;
  if (paused) {
    SaveData();
  } else {
    OnResume();
  }
}

void GameSystem::OnResume() {}

void GameSystem::OnApplicationFocus(bool) {}

void GameSystem::OnApplicationQuit() {
  if (!offlineChecked_) return;
  SaveData();
}

}  // namespace dogpark
