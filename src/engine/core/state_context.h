#pragma once
// One state machine: switching ends the old state, stores the new one, then starts it.
// A state may switch the machine from inside its own method, so a replaced state is kept
// alive until the end of the frame rather than freed while that method is still running.
#include <memory>

#include "engine/core/runtime_hooks.h"

namespace engine {

template <typename IState>
class StateContext {
 public:
  StateContext() = default;
  StateContext(const StateContext&) = delete;
  StateContext& operator=(const StateContext&) = delete;
  ~StateContext() { RetireLater(std::move(current_)); }

  // Ends the current state, stores next, starts next. next->Start may switch again.
  void SetState(std::shared_ptr<IState> next) {
    std::shared_ptr<IState> old = current_;
    if (old) old->End();
    current_ = next;
    RetireLater(std::move(old));
    if (next) next->Start();
  }
  template <typename S, typename... Args>
  void SetState(Args&&... args) {
    SetState(std::shared_ptr<IState>(std::make_shared<S>(std::forward<Args>(args)...)));
  }

  // Runs the current state's per-frame step, keeping it alive for the call.
  void Update() {
    std::shared_ptr<IState> keep = current_;
    if (keep) keep->Update();
  }

  IState* State() const { return current_.get(); }
  const std::shared_ptr<IState>& StatePtr() const { return current_; }

 private:
  std::shared_ptr<IState> current_;
};

}  // namespace engine
