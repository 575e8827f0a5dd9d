#pragma once
// A widget's listeners (a button's onClick, a toggle's onValueChanged). Listeners run in the
// order they were added. One that throws is logged and ends only its own call. A listener
// may add or remove listeners while the event runs: an added one waits for the next Invoke,
// a removed one that has not run yet is skipped.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/disposable.h"

namespace engine {

void GuardListener(const std::function<void()>& call);  // Runtime::Guard, without the header

template <typename... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Dispose the handle to remove the listener; dropping it keeps the listener.
  Disposable AddListener(Listener fn) {
    auto handle = std::make_shared<HandleState>();
    listeners_.push_back({std::move(fn), handle});
    return Disposable(handle);
  }
  void RemoveAllListeners() {
    for (auto& l : listeners_) l.handle->disposed = true;
    listeners_.clear();
  }
  size_t ListenerCount() const {
    size_t n = 0;
    for (auto& l : listeners_) n += l.handle->disposed ? 0 : 1;
    return n;
  }

  void Invoke(Args... args) {
    // A copy: listeners may change the list while they run.
    std::vector<Entry> now = listeners_;
    for (auto& l : now) {
      if (l.handle->disposed) continue;
      GuardListener([&] { l.fn(args...); });
    }
    std::erase_if(listeners_, [](const Entry& e) { return e.handle->disposed; });
  }

 private:
  struct Entry {
    Listener fn;
    std::shared_ptr<HandleState> handle;
  };
  std::vector<Entry> listeners_;
};

}  // namespace engine
