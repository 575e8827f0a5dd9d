#pragma once
// Routine: a frame-stepped coroutine. Its first step runs inside the call that creates it;
// each later step runs once per frame, in the routines phase, when its wait is over.
// Start it with Runtime::StartRoutine, which returns the handle that stops it.
//
//   Routine Blink(Ref<SceneObject> light) {
//     for (;;) { light->SetActive(!light->ActiveSelf()); co_await WaitSeconds(0.5f); }
//   }
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/task.h"

namespace engine {

enum class WaitKind { NextFrame, Seconds, RealSeconds, Until, While, FixedStep, EndOfFrame, Task };

struct RoutineWait {
  WaitKind kind = WaitKind::NextFrame;
  float seconds = 0;                // remaining, for Seconds and RealSeconds
  std::function<bool()> predicate;  // Until, While
  std::shared_ptr<detail::TaskStateBase> task;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    bool done = false;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    // Suspends at the end so the scheduler, which owns the frame, frees it.
    std::suspend_always final_suspend() noexcept {
      done = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    // Any awaitable value type: a RoutineWait, or a Task.
    // By reference: no parameter object lives inside the co_await expression.
    std::suspend_always await_transform(const RoutineWait& w) {
      wait = w;
      return {};
    }
    template <typename T>
    auto await_transform(Task<T>& task) {
      return TaskAwaiter<T>{this, task};
    }
    template <typename T>
    auto await_transform(Task<T>&& task) {
      return TaskAwaiter<T>{this, task};
    }
  };

  template <typename T>
  struct TaskAwaiter {
    promise_type* promise;
    Task<T> task;
    bool await_ready() const { return task.IsDone(); }
    void await_suspend(std::coroutine_handle<>) {
      promise->wait = RoutineWait{WaitKind::Task, 0, nullptr, task.GetState()};
    }
    decltype(auto) await_resume() { return task.await_resume(); }
  };

  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, nullptr);
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Gives the frame to the scheduler.
  Handle Release() { return std::exchange(handle_, nullptr); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = nullptr;
  }
  Handle handle_;
};

// Waits: co_await one of these inside a Routine. A wait with a predicate is made in a
// statement of its own (auto w = WaitUntil(ready); co_await w;): g++ 12 destroys argument
// temporaries inside a co_await expression twice.
inline RoutineWait NextFrame() { return {WaitKind::NextFrame}; }
inline RoutineWait WaitSeconds(float s) { return {WaitKind::Seconds, s}; }
inline RoutineWait WaitRealSeconds(float s) { return {WaitKind::RealSeconds, s}; }
inline RoutineWait WaitUntil(std::function<bool()> p) { return {WaitKind::Until, 0, std::move(p)}; }
inline RoutineWait WaitWhile(std::function<bool()> p) { return {WaitKind::While, 0, std::move(p)}; }
inline RoutineWait WaitFixedStep() { return {WaitKind::FixedStep}; }
inline RoutineWait WaitEndOfFrame() { return {WaitKind::EndOfFrame}; }

}  // namespace engine
