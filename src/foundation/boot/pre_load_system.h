#pragma once
// One preload attempt loads the 19 asset groups of the boot together into the asset
// loader's caches. The attempt passes when both the asset and the template cache hold
// something; an attempt that leaves them empty starts another. A failed load is retried up
// to MaxAttempts in all; after that the loading screen says which file failed and why, and
// nothing of the saved game is touched. Every design table is built once at the end, so a
// malformed table is reported the same way, by file, row and field.
#include <string>

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace dogpark {

class PreLoadSystem : public engine::Component {
 public:
  static constexpr int MaxAttempts = 3;

  // Set once an attempt has filled the caches; never reset during the run.
  static bool Preloaded();
  // Empty while loading goes on; the reason once the attempts are used up.
  static const std::string& Failure();
  static int Attempts();
  // 0..1: the share of this attempt's groups that have arrived (1 once preloaded).
  static float Progress();

  // One attempt, fire-and-forget: nobody awaits it.
  void Preload();
  // The caches passed; otherwise a new attempt has been started.
  bool Check();

 private:
  static engine::Task<void> PreloadAttempt(engine::Ref<PreLoadSystem> self);
};

}  // namespace dogpark
