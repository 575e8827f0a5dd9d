#pragma once
// Told when the popup queue starts working (true) and when it runs empty (false).
namespace dogpark {

class IUIOpenObserver {
 public:
  virtual ~IUIOpenObserver() = default;
  virtual void SwitchObserver(bool haveAnyPopupOpen) = 0;
};

class IUIOpenSubject {
 public:
  virtual ~IUIOpenSubject() = default;
  virtual void RegisterUIOpen(IUIOpenObserver* observer) = 0;
  virtual void UnRegisterUIOpen(IUIOpenObserver* observer) = 0;
  virtual void NotifyUIOpen(bool haveAnyPopupOpen) = 0;
};

}  // namespace dogpark
