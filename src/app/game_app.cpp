/*
 * Installs the engine and then the game on a borrowed runtime, starts the first scene's load, and
 * answers questions about the boot from that task and the game's optional callbacks.
 */
#include "app/game_app.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/engine.h"

namespace app {

GameApp::GameApp(engine::Runtime& runtime, Game game) : runtime_(runtime), game_(std::move(game)) {}

void GameApp::Start() {
  engine::InstallEngine(runtime_);
  if (game_.install) game_.install(runtime_);
  firstLoad_ = runtime_.LoadSceneAsync(game_.firstScene);
}

bool GameApp::Booted() const {
  // A failure the game reports also counts here, even when the scene itself loaded.
  if (!firstLoad_.IsDone() || firstLoad_.IsFaulted() || !BootFailure().empty()) return false;
  return !game_.booted || game_.booted(runtime_);
}

std::string GameApp::BootFailure() const {
  if (firstLoad_.IsFaulted()) {
    // Result() is called for its exception, whose text becomes the reason.
    try {
      firstLoad_.Result();
    } catch (const std::exception& e) {
      return std::string("the first scene did not load: ") + e.what();
    }
  }
  if (firstLoad_.IsDone() && game_.bootFailure) return game_.bootFailure(runtime_);
  return {};
}

std::string GameApp::BootQuestion() const {
  if (!firstLoad_.IsDone() || !game_.bootQuestion) return {};
  return game_.bootQuestion(runtime_);
}

}  // namespace app
