// The game as both programs run it: the boot scene first, which loads the park.
#include "app/game_app.h"
#include "content/scenes/scenes.h"
#include "engine/assets/asset_store.h"
#include "engine/core/runtime.h"
#include "engine/graphics/text/font.h"
#include "foundation/boot/loading_screen.h"
#include "foundation/boot/pre_load_system.h"
#include "foundation/boot/scene_loader_async.h"

namespace app {

Game TheGame() {
  Game game;
  game.install = [](engine::Runtime& runtime) {
    engine::InstallFonts(runtime.Service<engine::AssetStore>());
    dogpark::content::RegisterScenes(runtime);
  };
  game.firstScene = dogpark::content::BootSceneName;
  // Asked every frame until it holds: the loader is looked for once, not in the whole park
  // each time.
  game.booted = [loader = engine::Ref<dogpark::SceneLoaderAsync>()](engine::Runtime& runtime) mutable {
    if (!loader) loader = runtime.FindFirst<dogpark::SceneLoaderAsync>(true);
    return loader && loader->Ended();
  };
  game.bootFailure = [](engine::Runtime&) { return dogpark::PreLoadSystem::Failure(); };
  game.bootQuestion = [](engine::Runtime& runtime) {
    auto* screen = runtime.FindFirst<dogpark::LoadingScreen>();
    return screen && screen->HasProblem() && screen->CanAnswer() ? screen->Problem() : std::string();
  };
  return game;
}

}  // namespace app
