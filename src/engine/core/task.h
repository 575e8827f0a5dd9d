#pragma once
// Task<T>: an eager asynchronous procedure. It runs inside the call until its first
// co_await on something unfinished; with everything cached it has finished when the call
// returns. Continuations run on the main thread when the awaited work completes.
// A failure that nobody ever reads goes to the log.
//
// Coroutines take their parameters by value and are never capturing lambdas (see
// design notes on temporaries inside co_await).
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

void LogUnobservedTaskFailure(std::exception_ptr error);

namespace detail {

struct TaskStateBase {
  bool done = false;
  bool observed = false;
  std::exception_ptr error;
  std::coroutine_handle<> continuation;          // an awaiting Task coroutine
  std::vector<std::function<void()>> callbacks;  // other waiters (routines, Then)

  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;
  ~TaskStateBase() {
    if (done && error && !observed) LogUnobservedTaskFailure(error);
    // A waiter that can never be resumed is freed with the work it waited for.
    if (!done && continuation) continuation.destroy();
  }
  void Complete() {
    done = true;
    auto cbs = std::move(callbacks);
    callbacks.clear();
    for (auto& cb : cbs) cb();
    if (continuation) {
      auto c = std::exchange(continuation, nullptr);
      observed = true;
      c.resume();
    }
  }
  void Rethrow() {
    observed = true;
    if (error) std::rethrow_exception(error);
  }
  // Nothing can complete this any more. A waiting frame usually holds its own Task of this
  // state (a load in a list it awaits one by one), so neither would ever free the other:
  // the frame is freed now, and with it the frames that wait on it.
  void Abandon() {
    if (!done && continuation) std::exchange(continuation, nullptr).destroy();
  }
};

template <typename T>
struct TaskState : TaskStateBase {
  std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

}  // namespace detail

template <typename T = void>
class Task;

namespace detail {
// Held by every copy of one TaskSource; the last copy to go abandons an unfinished state.
template <typename T>
struct SourceHold {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
  SourceHold() = default;
  SourceHold(const SourceHold&) = delete;
  SourceHold& operator=(const SourceHold&) = delete;
  ~SourceHold() { state->Abandon(); }
};
}  // namespace detail

// The producer side of a Task that some outside work (an asset load) completes. When the
// last copy of a source goes unfinished (the work was dropped, or the runtime ended before
// it ran), whatever awaits its task is freed.
template <typename T = void>
class TaskSource {
 public:
  TaskSource() : hold_(std::make_shared<detail::SourceHold<T>>()), state_(hold_->state.get()) {}
  template <typename U = T>
  requires(!std::is_void_v<U>) void SetResult(U value) {
    if (state_->done) return;
    state_->value = std::move(value);
    state_->Complete();
  }
  template <typename U = T>
  requires std::is_void_v<U>
  void SetResult() {
    if (state_->done) return;
    state_->Complete();
  }
  void SetException(std::exception_ptr e) {
    if (state_->done) return;
    state_->error = std::move(e);
    state_->Complete();
  }
  bool IsDone() const { return state_->done; }
  Task<T> GetTask() const;

 private:
  std::shared_ptr<detail::SourceHold<T>> hold_;
  detail::TaskState<T>* state_;  // owned through hold_
};

template <typename T>
class Task {
 public:
  using State = detail::TaskState<T>;

  struct PromiseBase {
    std::shared_ptr<State> state = std::make_shared<State>();
    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    // A frame freed before finishing (its own wait was abandoned) frees its waiter too.
    ~PromiseBase() {
      if (!state->done && state->continuation) std::exchange(state->continuation, nullptr).destroy();
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    // The frame frees itself once finished; the shared state carries the result.
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() {
      state->error = std::current_exception();
      state->Complete();
    }
  };
  struct PromiseValue : PromiseBase {
    Task get_return_object() { return Task(this->state); }
    template <typename U>
    void return_value(U&& v) {
      this->state->value = std::forward<U>(v);
      this->state->Complete();
    }
  };
  struct PromiseVoid : PromiseBase {
    Task get_return_object() { return Task(this->state); }
    void return_void() { this->state->Complete(); }
  };
  using promise_type = std::conditional_t<std::is_void_v<T>, PromiseVoid, PromiseValue>;

  Task() = default;
  explicit Task(std::shared_ptr<State> s) : state_(std::move(s)) {}

  template <typename U = T>
  requires(!std::is_void_v<U>) static Task FromResult(U value) {
    auto s = std::make_shared<State>();
    s->value = std::move(value);
    s->done = true;
    return Task(s);
  }
  template <typename U = T>
  requires std::is_void_v<U>
  static Task Completed() {
    auto s = std::make_shared<State>();
    s->done = true;
    return Task(s);
  }
  static Task FromException(std::exception_ptr e) {
    auto s = std::make_shared<State>();
    s->error = std::move(e);
    s->done = true;
    return Task(s);
  }

  bool IsValid() const { return state_ != nullptr; }
  bool IsDone() const { return state_ && state_->done; }
  bool IsFaulted() const { return IsDone() && state_->error; }
  // The result of a finished task; rethrows its failure.
  decltype(auto) Result() const {
    if (!IsDone()) throw std::logic_error("Task result read before completion");
    state_->Rethrow();
    if constexpr (!std::is_void_v<T>) return *state_->value;
  }
  // Calls fn on the main thread when the task is done (at once when it is).
  void Then(std::function<void()> fn) const {
    if (state_->done)
      fn();
    else
      state_->callbacks.push_back(std::move(fn));
  }
  // Marks a failure as seen, so dropping the task logs nothing.
  void MarkObserved() const {
    if (state_) state_->observed = true;
  }
  const std::shared_ptr<State>& GetState() const { return state_; }

  bool await_ready() const noexcept { return state_->done; }
  void await_suspend(std::coroutine_handle<> h) {
    if (state_->continuation) throw std::logic_error("Task awaited twice");
    state_->continuation = h;
  }
  decltype(auto) await_resume() const {
    state_->Rethrow();
    if constexpr (!std::is_void_v<T>) return std::move(*state_->value);
  }

 private:
  std::shared_ptr<State> state_;
};

template <typename T>
Task<T> TaskSource<T>::GetTask() const {
  return Task<T>(hold_->state);
}

// Awaits every task; fails with the first failure after all are done.
Task<void> WhenAll(std::vector<Task<void>> tasks);

}  // namespace engine
