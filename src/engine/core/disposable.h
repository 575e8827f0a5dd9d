#pragma once
// A handle to scheduled work (routine, timer, subscription, tween). Copies share the work;
// overwriting or dropping a handle does not cancel it, only Dispose does.
#include <functional>
#include <memory>

namespace engine {

struct HandleState {
  bool disposed = false;
  bool finished = false;
  std::function<void()> onDispose;  // run once, on the first Dispose of unfinished work
};

class Disposable {
 public:
  Disposable() = default;
  explicit Disposable(std::shared_ptr<HandleState> state) : state_(std::move(state)) {}

  void Dispose() {
    if (!state_ || state_->disposed) return;
    state_->disposed = true;
    if (!state_->finished && state_->onDispose) {
      auto fn = std::move(state_->onDispose);
      state_->onDispose = nullptr;
      fn();
    }
  }
  // The work is scheduled and has neither finished nor been disposed.
  bool IsRunning() const { return state_ && !state_->disposed && !state_->finished; }
  bool IsEmpty() const { return !state_; }
  const std::shared_ptr<HandleState>& State() const { return state_; }

 private:
  std::shared_ptr<HandleState> state_;
};

}  // namespace engine
