#pragma once
// ValueSystem: the wallet. Every credit and payment of the game goes through it.
//
// Money (a BigNumber) and gems (a 32-bit count) each have two values: the real balance,
// which changes at once and decides what the player can afford, and the displayed value,
// which the head-up display shows and which catches up with a credit in a short counting
// animation. Four observer pairs publish the four values (value_observers.h).
//
// Once Init has filled it from the saved game, every money change is copied into the
// record (memory only) and every gem change saves the record.
//
// Counting animations are frame-stepped routines of SpaceCount steps 0.025 s apart:
//   money  diff >= 10: steps of diff / 10 rounded (half up), then the remainder, which is
//          negative when the step went up (16: 2 x 10, then -4); smaller: diff steps of 1.
//          It stops when a renovation runs and money is 0.
//   gems   diff >= 10: steps of diff / 10 truncated, then the remainder 0 to 9; smaller:
//          diff steps of 1.
// Its first step shows at once; a later animation does not stop an earlier one, and the
// display reaches the balance when all have ended.
#include <cstdint>

#include "data/wallet/value_observers.h"
#include "engine/core/disposable.h"
#include "engine/core/observer_list.h"
#include "engine/core/routine.h"
#include "engine/core/task.h"
#include "foundation/big_number.h"
#include "foundation/singleton.h"

namespace dogpark {

class ValueSystem : public Singleton<ValueSystem>,
                    public IMoneySubject,
                    public IShowMoneySubject,
                    public IGemSubject,
                    public IShowGemSubject {
 public:
  static constexpr int SpaceCount = 10;

  // ---- properties ----
  const BigNumber& Money() const { return money; }
  // Stores, tells the money observers, then (after Init) copies it into the record.
  void Money(const BigNumber& value);
  const BigNumber& ShowMoney() const { return showMoney; }
  void ShowMoney(const BigNumber& value);
  int32_t Gem() const { return gem; }
  // Stores, tells the gem observers, then (after Init) stores it in the record and saves.
  void Gem(int32_t value);
  int32_t ShowGem() const { return showGem; }
  void ShowGem(int32_t value);

  // ---- operations ----
  // Money and gems from the saved game, both shown at once; writes and saves nothing.
  void Init();
  // Without the animation the display stays until its owner calls ReadyMoneyTween.
  void AddMoney(const BigNumber& addMoney, bool withTween);
  // Never leaves a negative balance (observers then hear the negative value and then 0);
  // the display drops by the full amount at once.
  void MinusMoney(const BigNumber& minusMoney);
  // Balance and display both; the renovation sets 0 this way.
  void SetMoney(const BigNumber& money);
  // The game passes false: the display follows as each flying gem lands.
  void AddGem(int32_t addGem, bool withTween);
  void MinusGem(int32_t minusGem);
  void ReadyMoneyTween(const BigNumber& diff);
  void ReadyGemTween(int32_t diff);

  // The park's total income per minute times `minute`.
  engine::Task<BigNumber> ProfitOfExchange(uint32_t minute);
  // Gems for money: nothing when `gem` is 0 or more than the balance; otherwise credits
  // ProfitOfExchange(minute) with the animation, then takes the gems. The balance is
  // checked again once the amount is known, so two exchanges that waited together cannot
  // both spend the same gems.
  engine::Task<void> ExchangeToMoney(uint32_t gem, uint32_t minute);

  void RegisterMoney(IMoneyObserver* observer) override { MoneyObservers.Add(observer); }
  void UnRegisterMoney(IMoneyObserver* observer) override { MoneyObservers.Remove(observer); }
  void NotifyMoney(const BigNumber& value) override;
  void RegisterShowMoney(IShowMoneyObserver* observer) override { ShowMoneyObservers.Add(observer); }
  void UnRegisterShowMoney(IShowMoneyObserver* observer) override { ShowMoneyObservers.Remove(observer); }
  void NotifyShowMoney(const BigNumber& value) override;
  void RegisterGem(IGemObserver* observer) override { GemObservers.Add(observer); }
  void UnRegisterGem(IGemObserver* observer) override { GemObservers.Remove(observer); }
  void NotifyGem(int32_t value) override;
  void RegisterShowGem(IShowGemObserver* observer) override { ShowGemObservers.Add(observer); }
  void UnRegisterShowGem(IShowGemObserver* observer) override { ShowGemObservers.Remove(observer); }
  void NotifyShowGem(int32_t value) override;

  bool IsInit = false;
  // The animations started last; an earlier one keeps running when these are replaced.
  engine::Disposable MoneyTweenRoutine;
  engine::Disposable GemTweenRoutine;
  const float waitseconds = 0.025f;

 private:
  engine::Routine MoneyTween(int spaceCount, BigNumber step, BigNumber remainder);
  engine::Routine GemTween(int spaceCount, int32_t step, int32_t remainder);
  bool RenovationEmptiedMoney() const;
  bool CanPayGems(uint32_t cost) const;

  BigNumber money;
  BigNumber showMoney;
  int32_t gem = 0;
  int32_t showGem = 0;
  engine::ObserverList<IMoneyObserver> MoneyObservers;
  engine::ObserverList<IShowMoneyObserver> ShowMoneyObservers;
  engine::ObserverList<IGemObserver> GemObservers;
  engine::ObserverList<IShowGemObserver> ShowGemObservers;
};

}  // namespace dogpark
