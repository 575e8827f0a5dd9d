/*
 * Gives each balance one setter that stores the value, tells the observers and, once Init has run,
 * passes it to the player record; credits, payments and the gem exchange all change the balances
 * through these setters. The displayed values move separately. A payment lowers them at once,
 * while a credit splits its amount into steps that a routine adds over several frames. Balance and
 * display meet because those steps and the final remainder sum to the credited amount.
 */
#include "data/wallet/value_system.h"

#include <algorithm>
#include <limits>

#include "data/state/meta_link.h"
#include "data/state/player_data_system.h"
#include "engine/core/runtime.h"

namespace dogpark {

namespace {
// A whole count from a small difference, clamped to the 32-bit range.
int32_t CountOf(const BigNumber& diff) {
  // Reached only for differences below 10, so in practice the clamp matters for large negative
  // ones, which must stay negative to give a loop of no passes.
  int64_t n = diff.ToInt64();
  return static_cast<int32_t>(
      std::clamp<int64_t>(n, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
}  // namespace

// ---------------------------------------------------------------- properties

void ValueSystem::Money(const BigNumber& value) {
  money = value;
  NotifyMoney(value);
  // Passes the member, not the argument: if an observer set the balance again during the
  // notification, the record still ends with the latest one.
  if (IsInit) PlayerDataSystem::Instance().SetMoney(money);
}

void ValueSystem::ShowMoney(const BigNumber& value) {
  showMoney = value;
  NotifyShowMoney(value);
}

void ValueSystem::Gem(int32_t value) {
  gem = value;
  NotifyGem(value);
  if (IsInit) PlayerDataSystem::Instance().SetGem(gem);
}

void ValueSystem::ShowGem(int32_t value) {
  showGem = value;
  NotifyShowGem(value);
}

// ---------------------------------------------------------------- operations

void ValueSystem::Init() {
  PlayerDataSystem& state = PlayerDataSystem::Instance();
  Money(state.GetMoney());
  showMoney = money;
  NotifyShowMoney(showMoney);
  Gem(state.GetGem());
  showGem = gem;
  NotifyShowGem(showGem);
  // Raised last, because with it set the setter calls above would write the values just read back
  // into the record.
  IsInit = true;
}

void ValueSystem::AddMoney(const BigNumber& addMoney, bool withTween) {
  Money(money + addMoney);
  if (withTween) ReadyMoneyTween(addMoney);
}

void ValueSystem::MinusMoney(const BigNumber& minusMoney) {
  Money(money - minusMoney);
  // Uses the setter again so that the record, which has already received the negative value, is
  // corrected too.
  if (money.Sign() < 0) Money(BigNumber(0));
  // Subtracts instead of copying the balance, since a running animation still adds its steps. With
  // balance 100, display 80 and 20 left to count, paying 30 gives 70 and 50, and the count then
  // ends at 70.
  showMoney -= minusMoney;
  NotifyShowMoney(showMoney);
}

void ValueSystem::SetMoney(const BigNumber& value) {
  Money(value);
  showMoney = value;
  NotifyShowMoney(value);
}

void ValueSystem::AddGem(int32_t addGem, bool withTween) {
  Gem(gem + addGem);
  if (withTween) ReadyGemTween(addGem);
}

void ValueSystem::MinusGem(int32_t minusGem) {
  Gem(gem - minusGem);
  if (gem < 0) Gem(0);
  showGem -= minusGem;
  NotifyShowGem(showGem);
}

void ValueSystem::ReadyMoneyTween(const BigNumber& diff) {
  int spaceCount;
  BigNumber step, remainder;
  if (diff >= BigNumber(10)) {
    spaceCount = SpaceCount;
    step = (diff / BigNumber(SpaceCount)).Round();
    // For 25 the step is 2.5 rounded to 3, so ten steps overshoot to 30 and the remainder is -5.
    remainder = diff - step * BigNumber(SpaceCount);
  } else {
    // Every credit of the game is whole. A difference with a fraction counts its whole
    // part and adds the fraction at the end, so that the display still meets the balance.
    spaceCount = CountOf(diff);
    step = BigNumber(1);
    // 7.5 gives seven steps of 1 and a remainder of 0.5.
    if (diff.Sign() > 0) remainder = diff - BigNumber(spaceCount);
  }
  MoneyTweenRoutine = engine::Runtime::Current().StartRoutine(MoneyTween(spaceCount, step, remainder));
}

void ValueSystem::ReadyGemTween(int32_t diff) {
  // 27 gives ten steps of 2 and a remainder of 7. Zero or a negative difference gives no steps and
  // no remainder, leaving the display as it was.
  int spaceCount = diff >= 10 ? SpaceCount : diff;
  int32_t step = diff >= 10 ? diff / SpaceCount : 1;
  int32_t remainder = diff >= 10 ? diff - step * SpaceCount : 0;
  GemTweenRoutine = engine::Runtime::Current().StartRoutine(GemTween(spaceCount, step, remainder));
}

bool ValueSystem::CanPayGems(uint32_t cost) const {
  // Compared in 64 bits, as a negative balance converted to unsigned would pass for a huge one. A
  // cost that passes also fits in int32_t, which the cast in ExchangeToMoney relies on.
  return cost != 0 && static_cast<int64_t>(gem) >= int64_t{cost};
}

bool ValueSystem::RenovationEmptiedMoney() const {
  return MetaLink::Current().DoingRenovate() && money.IsZero();
}

// Takes its amounts by value: the coroutine outlives ReadyMoneyTween, whose locals would be gone
// after the first wait.
engine::Routine ValueSystem::MoneyTween(int spaceCount, BigNumber step, BigNumber remainder) {
  for (int i = 0; i < spaceCount; ++i) {
    showMoney += step;
    NotifyShowMoney(showMoney);
    co_await engine::WaitSeconds(waitseconds);
    // Money a renovation has taken is not shown any more.
    if (RenovationEmptiedMoney()) co_return;
  }
  // Matters when the loop made no pass, as for 0.5, because then nothing has checked yet.
  if (RenovationEmptiedMoney()) co_return;
  showMoney += remainder;
  NotifyShowMoney(showMoney);
}

engine::Routine ValueSystem::GemTween(int spaceCount, int32_t step, int32_t remainder) {
  for (int i = 0; i < spaceCount; ++i) {
    showGem += step;
    NotifyShowGem(showGem);
    co_await engine::WaitSeconds(waitseconds);
  }
  showGem += remainder;
  NotifyShowGem(showGem);
}

engine::Task<BigNumber> ValueSystem::ProfitOfExchange(uint32_t minute) {
  engine::Task<BigNumber> total = PlayerDataSystem::Instance().GetTrainingMoneyPer();
  BigNumber perMinute = co_await total;
  co_return perMinute* BigNumber(minute);
}

engine::Task<void> ValueSystem::ExchangeToMoney(uint32_t gemCost, uint32_t minute) {
  if (!CanPayGems(gemCost)) co_return;
  engine::Task<BigNumber> profit = ProfitOfExchange(minute);
  BigNumber amount = co_await profit;
  // Nothing is awaited from here to the debit, so the check still holds when the gems are taken.
  if (!CanPayGems(gemCost)) co_return;
  AddMoney(amount, true);
  MinusGem(static_cast<int32_t>(gemCost));
}

// ---------------------------------------------------------------- observers

void ValueSystem::NotifyMoney(const BigNumber& value) {
  MoneyObservers.Notify([&](IMoneyObserver& o) { o.OnMoneyChange(value); });
}
void ValueSystem::NotifyShowMoney(const BigNumber& value) {
  ShowMoneyObservers.Notify([&](IShowMoneyObserver& o) { o.OnShowMoneyChange(value); });
}
void ValueSystem::NotifyGem(int32_t value) {
  GemObservers.Notify([&](IGemObserver& o) { o.OnGemChange(value); });
}
void ValueSystem::NotifyShowGem(int32_t value) {
  ShowGemObservers.Notify([&](IShowGemObserver& o) { o.OnShowGemChange(value); });
}

}  // namespace dogpark
