#pragma once
// The start-up observer pair: the game root tells its observers once, at the end of its
// start-up; the boot loader is the one observer and then hides the loading screen.
namespace dogpark {

class IInitialObserver {
 public:
  virtual ~IInitialObserver() = default;
  virtual void OnInitialEnd() = 0;
};

class IInitialSubject {
 public:
  virtual ~IInitialSubject() = default;
  virtual void Register(IInitialObserver* observer) = 0;
  virtual void NotifyEnd() = 0;
};

}  // namespace dogpark
