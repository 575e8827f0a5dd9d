/*
 * Loads the boot's asset groups together, builds every design table from them and publishes the
 * outcome through static getters. All results live in one BootState held by the runtime, so the
 * loading routine can poll them without a pointer to the component. Preload starts PreloadAttempt,
 * which on a failed load calls Preload again, and which on success builds the tables and then asks
 * Check about the caches. Either path may start another attempt, and both draw on the same attempt
 * counter.
 */
#include "foundation/boot/pre_load_system.h"

#include <exception>
#include <vector>

#include "data/tables/economy_tables.h"
#include "data/tables/localization_table.h"
#include "data/tables/park_tables.h"
#include "data/tables/route_tables.h"
#include "data/tables/training_tables.h"
#include "data/tables/tutorial_tables.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/device/audio.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text/font.h"
#include "foundation/assets/resource_station.h"

namespace dogpark {
namespace {

// Per run, so that a restarted game in the same process boots afresh.
struct BootState {
  bool preloaded = false;
  std::string failure;
  // Counts attempts begun, whether they were repeated for a failed load or for empty caches;
  // nothing sets it back during a run.
  int attempts = 0;
  // Both describe the current attempt only and are set again when a new one has queued its loads.
  int groupsDone = 0, groupsStarted = 0;
};
BootState& State() { return engine::Runtime::Current().Service<BootState>(); }

// An exception_ptr cannot be read directly, so it is thrown again here to reach the message.
// Anything not derived from std::exception gets a fixed text.
std::string What(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& x) {
    return x.what();
  } catch (...) {
    return "unknown failure";
  }
}

// Loads one table and lets its own pointer go: what matters is that the parsing runs and throws on
// bad data.
template <typename T>
engine::Task<void> Build() {
  std::shared_ptr<T> table = co_await ResourceStation::LoadJson<T>();
  (void)table;
}

// Builds every design table once, so that a malformed one stops the boot with its name,
// row and field instead of failing later in the middle of play.
engine::Task<void> BuildAllTables() {
  std::vector<engine::Task<void>> builds;
  builds.push_back(Build<TrainingTable>());
  builds.push_back(Build<TrainingValueTable>());
  builds.push_back(Build<TrainingRewardTable>());
  builds.push_back(Build<TrainingRewardRankTable>());
  builds.push_back(Build<TrainingRewardForeverTable>());
  builds.push_back(Build<TrainingSpaceTable>());
  builds.push_back(Build<TrainingTimeTable>());
  builds.push_back(Build<GateTable>());
  builds.push_back(Build<GateSpeedTable>());
  builds.push_back(Build<FoodTruckTable>());
  builds.push_back(Build<FoodTruckValueTable>());
  builds.push_back(Build<DogTable>());
  builds.push_back(Build<VipDogTable>());
  builds.push_back(Build<ValueTable>());
  builds.push_back(Build<MarketingTable>());
  builds.push_back(Build<MarketingAdsTable>());
  builds.push_back(Build<ExchangeCashTable>());
  builds.push_back(Build<AchievementTable>());
  builds.push_back(Build<RenovateTable>());
  builds.push_back(Build<TutorialTable>());
  builds.push_back(Build<TheaterTable>());
  builds.push_back(Build<DialogTable>());
  builds.push_back(Build<PathTable>());
  builds.push_back(Build<PathNodeTable>());
  builds.push_back(Build<LocalizationTable>());
  // The builds are awaited together, and an exception from one of them surfaces here and reaches
  // PreloadAttempt.
  co_await engine::WhenAll(std::move(builds));
}

}  // namespace

bool PreLoadSystem::Preloaded() { return State().preloaded; }
const std::string& PreLoadSystem::Failure() { return State().failure; }
int PreLoadSystem::Attempts() { return State().attempts; }
// With 10 of 19 groups done this gives about 0.53. Before the first attempt has queued its loads
// groupsStarted is 0, and the test avoids dividing by it. The bar can fall back when a retry
// resets the counters.
float PreLoadSystem::Progress() {
  const BootState& s = State();
  if (s.preloaded) return 1;
  return s.groupsStarted > 0 ? float(s.groupsDone) / float(s.groupsStarted) : 0;
}

// A failure that escapes an attempt goes to the log when its task is dropped.
void PreLoadSystem::Preload() { PreloadAttempt(this); }

// Static, with a Ref instead of this, because the component may be destroyed while the loads are
// awaited. State is reached through the runtime, so the outcome can still be recorded then.
engine::Task<void> PreLoadSystem::PreloadAttempt(engine::Ref<PreLoadSystem> self) {
  BootState& state = State();
  ++state.attempts;
  std::vector<engine::Task<void>> loads;
  loads.push_back(ResourceStation::asyncPreLoadAllAsset<engine::TextAsset>(eBundle::Table));
  loads.push_back(ResourceStation::asyncPreLoadAllAsset<engine::Asset>(eBundle::ScriptableObject));
  loads.push_back(ResourceStation::asyncPreLoadAllAsset<engine::AudioClipAsset>(eBundle::BGM));
  loads.push_back(ResourceStation::asyncPreLoadAllAsset<engine::AudioClipAsset>(eBundle::Sound));
  loads.push_back(ResourceStation::asyncPreLoadAllAsset<engine::Font>(eBundle::Font));
  loads.push_back(ResourceStation::asyncPreLoadAllAsset<engine::Font>(eBundle::TMFont));
  for (eBundle group : {eBundle::Game, eBundle::Dog, eBundle::LockTraining, eBundle::Training, eBundle::Coach,
                        eBundle::FlyingDisk, eBundle::UI, eBundle::Page, eBundle::Element, eBundle::Particle})
    loads.push_back(ResourceStation::asyncPreLoadAllPrefab(group));
  for (eBundle group :
       {eBundle::IconSpriteAtlas, eBundle::ActorSpriteAtlas, eBundle::TrainingIconSpriteAtlas})
    loads.push_back(ResourceStation::asyncPreLoadAllAsset<engine::SpriteAtlas>(group));

  // The counters are set before the callbacks are attached, so that no arrival is counted and then
  // wiped by the reset.
  state.groupsDone = 0;
  state.groupsStarted = int(loads.size());
  for (engine::Task<void>& load : loads) load.Then([] { ++State().groupsDone; });

  std::exception_ptr failed;
  try {
    co_await engine::WhenAll(std::move(loads));
  } catch (...) {
    failed = std::current_exception();
  }
  if (failed) {
    std::string why = What(failed);
    engine::Log::Error("Preload attempt {0} of {1} failed: {2}", state.attempts, MaxAttempts, why);
    // With MaxAttempts at 3, failures of attempts 1 and 2 start the next one, and the third falls
    // through to the failure text. So does any failure once the component is gone, as there is
    // nothing left to restart.
    if (state.attempts < MaxAttempts && self) {
      self->Preload();
      co_return;
    }
    state.failure = "A game file could not be loaded: " + why;
    co_return;
  }
  // Runs only after every group has loaded without error, so a failure caught here concerns the
  // content of a table and not its arrival.
  try {
    co_await BuildAllTables();
  } catch (const std::exception& e) {
    // The same file would fail again: no retry.
    state.failure = std::string("A design table is malformed: ") + e.what();
    co_return;
  }
  // The flag is set last, because the loading routine stops polling as soon as it sees it. If
  // Check returns false, it has either started a new attempt, which will set the flag itself, or
  // recorded the failure.
  if (self && self->Check()) state.preloaded = true;
}

// More than a query: when the caches are empty and attempts remain, it starts a new one before
// returning false. Calling it just to look would therefore use up an attempt.
bool PreLoadSystem::Check() {
  if (ResourceStation::Instance().Check()) return true;
  BootState& state = State();
  if (state.attempts >= MaxAttempts) {
    state.failure = "The game's files are incomplete: the asset folder holds no templates or no assets.";
    return false;
  }
  Preload();
  return false;
}

}  // namespace dogpark
