#pragma once
// The income per minute of the training facilities, published by the game state.
#include <string>

namespace dogpark {

// Told that one facility's income per minute was recomputed.
class IMoneyPerObserver {
 public:
  virtual ~IMoneyPerObserver() = default;
  virtual void OnMoneyPerChange(const std::string& traingingID) = 0;
};

// Told that some facility's income per minute was recomputed: the total may have changed.
class IAllMoneyPerObserver {
 public:
  virtual ~IAllMoneyPerObserver() = default;
  virtual void OnAllMoneyPerChange() = 0;
};

// Register adds an observer once and does not call it; notify calls each in registration
// order, re-reading the list's length at every step.
class IMoneyPerSubject {
 public:
  virtual ~IMoneyPerSubject() = default;
  virtual void RegisterMoneyPer(IMoneyPerObserver* moneyPerObserver) = 0;
  virtual void UnRegisterMoneyPer(IMoneyPerObserver* moneyPerObserver) = 0;
  virtual void NotifyMoneyPer(const std::string& traingingID) = 0;
};

class IAllMoneyPerSubject {
 public:
  virtual ~IAllMoneyPerSubject() = default;
  virtual void RegisterAllMoneyPer(IAllMoneyPerObserver* allMoneyPerObserver) = 0;
  virtual void UnRegisterAllMoneyPer(IAllMoneyPerObserver* allMoneyPerObserver) = 0;
  virtual void NotifyAllMoneyPer() = 0;
};

}  // namespace dogpark
