#pragma once
// The seam between the program and the game. A program (the player's or the play-test
// driver) makes a runtime, attaches a platform, and hands the runtime to a GameApp, which
// installs the engine and the game and loads the first scene. The game itself plugs in
// through TheGame(): its scenes and how to tell that it has finished booting.
#include <functional>
#include <string>

#include "engine/core/task.h"

namespace engine {
class Runtime;
}

namespace app {

struct Game {
  // Registers the game's scenes, templates and loaders on a fresh runtime.
  std::function<void(engine::Runtime&)> install;
  std::string firstScene;
  // True once the loading screen has gone and the game takes input. When empty, the game
  // counts as booted as soon as its first scene is loaded.
  std::function<bool(engine::Runtime&)> booted;
  // A reason why the boot cannot go on (shown instead of the game); empty while none.
  std::function<std::string(engine::Runtime&)> bootFailure;
  // What the boot asks the player before it goes on (shown on the loading screen, answered
  // with a tap); empty while it asks nothing.
  std::function<std::string(engine::Runtime&)> bootQuestion;
};

// The game that both programs run.
Game TheGame();

class GameApp {
 public:
  GameApp(engine::Runtime& runtime, Game game);
  // Installs the engine and the game and starts loading the first scene (on the next frame).
  void Start();
  bool Booted() const;
  // Empty while the boot goes on or when it succeeded.
  std::string BootFailure() const;
  // Empty unless the boot waits for the player's answer.
  std::string BootQuestion() const;

 private:
  engine::Runtime& runtime_;
  Game game_;
  engine::Task<void> firstLoad_;
};

}  // namespace app
