#pragma once
// The wallet's four subject/observer pairs: the real balances of money and gems, told at
// every change, and the displayed ones, told at every step of their counting animation and
// whenever they are set directly.
#include <cstdint>

#include "foundation/big_number.h"

namespace dogpark {

class IMoneyObserver {
 public:
  virtual ~IMoneyObserver() = default;
  virtual void OnMoneyChange(const BigNumber& money) = 0;
};
class IShowMoneyObserver {
 public:
  virtual ~IShowMoneyObserver() = default;
  virtual void OnShowMoneyChange(const BigNumber& showMoney) = 0;
};
class IGemObserver {
 public:
  virtual ~IGemObserver() = default;
  virtual void OnGemChange(int32_t gem) = 0;
};
class IShowGemObserver {
 public:
  virtual ~IShowGemObserver() = default;
  virtual void OnShowGemChange(int32_t showGem) = 0;
};

// Register adds an observer once and does not call it; unregister removes it if listed;
// notify calls each in registration order, re-reading the list's length at every step (an
// observer added meanwhile is called in that pass; after a removal the one that moves
// into its place is skipped).
class IMoneySubject {
 public:
  virtual ~IMoneySubject() = default;
  virtual void RegisterMoney(IMoneyObserver* observer) = 0;
  virtual void UnRegisterMoney(IMoneyObserver* observer) = 0;
  virtual void NotifyMoney(const BigNumber& money) = 0;
};
class IShowMoneySubject {
 public:
  virtual ~IShowMoneySubject() = default;
  virtual void RegisterShowMoney(IShowMoneyObserver* observer) = 0;
  virtual void UnRegisterShowMoney(IShowMoneyObserver* observer) = 0;
  virtual void NotifyShowMoney(const BigNumber& showMoney) = 0;
};
class IGemSubject {
 public:
  virtual ~IGemSubject() = default;
  virtual void RegisterGem(IGemObserver* observer) = 0;
  virtual void UnRegisterGem(IGemObserver* observer) = 0;
  virtual void NotifyGem(int32_t gem) = 0;
};
class IShowGemSubject {
 public:
  virtual ~IShowGemSubject() = default;
  virtual void RegisterShowGem(IShowGemObserver* observer) = 0;
  virtual void UnRegisterShowGem(IShowGemObserver* observer) = 0;
  virtual void NotifyShowGem(int32_t showGem) = 0;
};

}  // namespace dogpark
