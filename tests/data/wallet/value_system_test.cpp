/*
 * The wallet keeps two figures for money and two for gems: the balance, which changes at once, and
 * the shown amount, which may count up over several frames. The tests start from a saved game,
 * change a balance, step the runtime and compare the notifications received with exact lists.
 * Animations add increments to the shown amount instead of setting it, so overlapping credits and
 * payments still end at the balance. Balances are written back to the player data, and gem changes
 * also save the game.
 */
#include "data/wallet/value_system.h"

#include <gtest/gtest.h>

#include "data/game_state_fixture.h"
#include "data/state/income_tables.h"
#include "data/state/meta_link.h"

using namespace dogpark;
using test_support::GameStateFixture;
using Texts = std::vector<std::string>;
using Counts = std::vector<int>;

namespace {
// One object listens on all four channels and keeps what it hears in order, so a test can catch an
// extra, missing or misplaced notification. Money is kept as text, which makes fractions and
// negative amounts visible.
struct Watcher : IMoneyObserver, IShowMoneyObserver, IGemObserver, IShowGemObserver {
  Texts money, shown;
  Counts gems, shownGems;
  void OnMoneyChange(const BigNumber& m) override { money.push_back(m.ToString()); }
  void OnShowMoneyChange(const BigNumber& m) override { shown.push_back(m.ToString()); }
  void OnGemChange(int32_t g) override { gems.push_back(g); }
  void OnShowGemChange(int32_t g) override { shownGems.push_back(g); }
};

struct Renovation : IRenovationState {
  bool running = false;
  bool DoingRenovate() const override { return running; }
};

// A wallet filled from a saved game with this money and these gems, watched from then on.
struct WalletRun : GameStateFixture {
  Watcher watch;
  ValueSystem& wallet = ValueSystem::Instance();
  PlayerDataSystem& game = Game();

  explicit WalletRun(const char* money = "200", int gems = 0) {
    game.PlayerData().Money = money;
    game.PlayerData().Gem = gems;
    wallet.Init();
    // Registering after Init keeps the opening notifications out of the lists, so a test sees only
    // what its own calls cause.
    wallet.RegisterMoney(&watch);
    wallet.RegisterShowMoney(&watch);
    wallet.RegisterGem(&watch);
    wallet.RegisterShowGem(&watch);
  }
  // One animation step is one wait of 0.025 s.
  void Wait(int steps) {
    for (int i = 0; i < steps; ++i) rt.Step(0.025f);
  }
  int Saves() const {
    // Writes are counted by key, so other settings being written do not disturb the number.
    int n = 0;
    for (const auto& key : settings.writes) n += key == "GameSave1";
    return n;
  }
};

Texts Range(int from, int to, int by) {
  Texts out;
  // Both ends are included, upwards or downwards depending on the sign of the step: Range(2, 20,
  // 2) gives ten entries. The step must not be 0.
  for (int v = from; by > 0 ? v <= to : v >= to; v += by) out.push_back(std::to_string(v));
  return out;
}
Texts Then(Texts a, const Texts& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
}  // namespace

TEST(ValueSystem, InitShowsTheSavedBalancesAndWritesNothing) {
  GameStateFixture run;
  PlayerDataSystem& game = run.Game();
  game.PlayerData().Money = "350";
  game.PlayerData().Gem = 9;
  Watcher early;
  ValueSystem& wallet = ValueSystem::Instance();
  // Here the watcher registers before Init, since the opening notifications are what is being
  // tested.
  wallet.RegisterMoney(&early);
  wallet.RegisterShowMoney(&early);
  wallet.RegisterGem(&early);
  wallet.RegisterShowGem(&early);
  wallet.Init();
  EXPECT_EQ(early.money, (Texts{"350"}));
  EXPECT_EQ(early.shown, (Texts{"350"}));
  EXPECT_EQ(early.gems, (Counts{9}));
  EXPECT_EQ(early.shownGems, (Counts{9}));
  EXPECT_TRUE(wallet.IsInit);
  EXPECT_TRUE(run.settings.writes.empty());
}

TEST(ValueSystem, ACreditTellsTheBalanceAtOnceAndCountsTheDisplayUp) {
  WalletRun run;
  run.wallet.AddMoney(BigNumber(16), true);
  EXPECT_EQ(run.watch.money, (Texts{"216"}));
  EXPECT_EQ(run.game.PlayerData().Money, "216");
  EXPECT_EQ(run.watch.shown, (Texts{"202"}));  // the first step shows at once
  run.Wait(9);
  EXPECT_EQ(run.watch.shown, Range(202, 220, 2));  // the tenth step after nine waits
  run.Wait(1);
  EXPECT_EQ(run.watch.shown, Then(Range(202, 220, 2), {"216"}));  // the remainder 0.25 s after the start
  run.Wait(3);
  // Ten steps and one remainder make 11, and the three further waits add nothing.
  EXPECT_EQ(run.watch.shown.size(), 11u);
  EXPECT_EQ(run.wallet.ShowMoney(), run.wallet.Money());
}

TEST(ValueSystem, MoneyAnimationStepsFollowTheDifference) {
  // A step is a tenth of the difference, rounded, but at least 1 for these positive amounts. For
  // 16 that is 2, so ten steps reach 20 and the last notification takes back 4. Below ten, the
  // steps of 1 number the whole part of the difference: 2.5 gives two steps and then the remaining
  // 0.5. Zero and negative differences still give one notification.
  struct Case {
    BigNumber diff;
    Texts shown;  // from 0
  } cases[] = {
      {BigNumber(16), Then(Range(2, 20, 2), {"16"})},  // step rounded up, remainder -4
      {BigNumber(15), Then(Range(2, 20, 2), {"15"})},  // a half goes up: remainder -5
      {BigNumber(14), Then(Range(1, 10, 1), {"14"})},  // remainder 4
      {BigNumber(10), Then(Range(1, 10, 1), {"10"})},
      {BigNumber(7), Then(Range(1, 7, 1), {"7"})},  // seven steps, then the remainder 0
      {BigNumber(0), {"0"}},
      {BigNumber(-3), {"0"}},                          // no steps for a negative difference
      {BigNumber::Fraction(5, 2), {"1", "2", "2.5"}},  // the fraction comes at the end
  };
  for (const Case& c : cases) {
    WalletRun run("0");
    run.wallet.ReadyMoneyTween(c.diff);
    // Twelve waits are more than the longest case needs, so a surplus notification would show up
    // in the list.
    run.Wait(12);
    EXPECT_EQ(run.watch.shown, c.shown) << c.diff.ToString();
  }
}

TEST(ValueSystem, ACreditWithoutAnimationLeavesTheDisplay) {
  WalletRun run;
  run.wallet.AddMoney(BigNumber(5), false);
  run.Wait(3);
  EXPECT_EQ(run.wallet.Money(), BigNumber(205));
  EXPECT_EQ(run.wallet.ShowMoney(), BigNumber(200));
  EXPECT_TRUE(run.watch.shown.empty());
}

TEST(ValueSystem, AnimationsOverlapAndTheDisplayMeetsTheBalance) {
  WalletRun run;
  run.wallet.AddMoney(BigNumber(30), true);
  run.Wait(4);
  run.wallet.AddMoney(BigNumber(25), true);
  // The second credit takes over this handle without cancelling the first animation. Both add
  // their full share: 200 + 30 + 25 = 255.
  EXPECT_TRUE(run.wallet.MoneyTweenRoutine.IsRunning());
  run.Wait(12);
  EXPECT_EQ(run.wallet.Money(), BigNumber(255));
  EXPECT_EQ(run.wallet.ShowMoney(), BigNumber(255));
}

TEST(ValueSystem, PayingNeverLeavesANegativeBalance) {
  WalletRun run("100");
  run.wallet.MinusMoney(BigNumber(150));
  // The overdrawn amount 100 - 150 is told first and the correction to 0 follows as a second
  // notification. Watchers of the shown amount hear only the first.
  EXPECT_EQ(run.watch.money, (Texts{"-50", "0"}));
  EXPECT_EQ(run.watch.shown, (Texts{"-50"}));
  EXPECT_EQ(run.game.PlayerData().Money, "0");
}

TEST(ValueSystem, PayingDuringACreditAnimationDipsTheDisplayThenMeetsTheBalance) {
  WalletRun run("100");
  run.wallet.AddMoney(BigNumber(100), true);  // shows 110, owes 90
  run.watch.shown.clear();
  run.wallet.MinusMoney(BigNumber(150));
  EXPECT_EQ(run.watch.money, (Texts{"200", "50"}));
  // The payment is taken from the shown amount at once: 110 - 150 = -40. The 90 still owed by the
  // credit then brings it to 50, which equals the balance 200 - 150.
  EXPECT_EQ(run.watch.shown, (Texts{"-40"}));
  run.Wait(10);
  EXPECT_EQ(run.wallet.ShowMoney(), BigNumber(50));
}

TEST(ValueSystem, ARenovationEndsTheMoneyAnimationItEmptied) {
  WalletRun run;
  Renovation renovation;
  MetaLink::Current().RenovateSystem = &renovation;
  run.wallet.AddMoney(BigNumber(100), true);
  run.Wait(2);
  renovation.running = true;
  run.wallet.SetMoney(BigNumber(0));
  // Clearing after SetMoney drops what came before, so anything recorded from here on would be a
  // step of the old animation.
  run.watch.shown.clear();
  run.Wait(10);
  EXPECT_TRUE(run.watch.shown.empty());
  EXPECT_EQ(run.wallet.ShowMoney(), BigNumber(0));
  EXPECT_FALSE(run.wallet.MoneyTweenRoutine.IsRunning());

  // A renovation with money left does not stop a new animation.
  run.wallet.AddMoney(BigNumber(10), true);
  // The renovation is still running here, so it takes an empty balance as well to end an
  // animation.
  run.Wait(11);
  EXPECT_EQ(run.wallet.ShowMoney(), BigNumber(10));
}

TEST(ValueSystem, GemChangesSaveTheRecordEachTime) {
  WalletRun run("200", 2);
  run.wallet.MinusGem(3);
  // Taking 3 from 2 is told as -1 and then corrected to 0. Each of the two changes saves, hence
  // two saves.
  EXPECT_EQ(run.watch.gems, (Counts{-1, 0}));
  EXPECT_EQ(run.watch.shownGems, (Counts{-1}));
  EXPECT_EQ(run.Saves(), 2);
  run.wallet.AddGem(4, false);
  EXPECT_EQ(run.Saves(), 3);
  EXPECT_EQ(run.game.GetGem(), 4);
  EXPECT_EQ(run.wallet.ShowGem(), -1);  // until the flying gems land
}

TEST(ValueSystem, GemAnimationStepsAreTruncated) {
  struct Case {
    int diff;
    Counts shown;
  } cases[] = {
      {25, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 25}},
      {19, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19}},
      {3, {1, 2, 3, 3}},
      {0, {0}},
  };
  for (const Case& c : cases) {
    WalletRun run;
    run.wallet.ReadyGemTween(c.diff);
    run.Wait(12);
    EXPECT_EQ(run.watch.shownGems, c.shown) << c.diff;
  }
}

TEST(ValueSystem, ExchangePaysMinutesOfIncomeForGemsTheBalanceHolds) {
  struct Case {
    uint32_t gems, minutes;
    int moneyAfter, gemsAfter;
  } cases[] = {
      {0, 60, 200, 4},
      {5, 60, 200, 4},
      {4, 60, 200 + 171 * 60, 0},
      {1, 2, 200 + 171 * 2, 3},
  };
  for (const Case& c : cases) {
    WalletRun run("200", 4);
    run.Tables(test_support::kIncomeTables);
    run.game.UnlockTraining("T1");  // 171 a minute
    engine::Task<void> exchange = run.wallet.ExchangeToMoney(c.gems, c.minutes);
    // The exchange finishes within the call, without a frame being stepped.
    ASSERT_TRUE(exchange.IsDone());
    exchange.Result();
    EXPECT_EQ(run.wallet.Money(), BigNumber(c.moneyAfter)) << c.gems;
    EXPECT_EQ(run.wallet.Gem(), c.gemsAfter) << c.gems;
  }
}
