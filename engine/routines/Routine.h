#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>

namespace engine {

// Names a started routine; stays safe to use after the routine has ended.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// A timed routine: a coroutine that waits with co_await on the waits of
// Waits.h or on another routine. Start it with Behaviour::StartRoutine; it
// belongs to that behaviour. Write routines as member or free functions taking
// their parameters by value (no capturing lambda coroutines).
class Routine {
 public:
  struct promise_type {
    std::uint64_t id = 0;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using CoroutineHandle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to the scheduler.
  CoroutineHandle Release() {
    CoroutineHandle handle = handle_;
    handle_ = nullptr;
    return handle;
  }

  // Waiting on a routine runs it as part of the waiting one.
  struct ChildAwaiter {
    CoroutineHandle child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(CoroutineHandle parent);
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

 private:
  explicit Routine(CoroutineHandle handle) : handle_(handle) {}
  CoroutineHandle handle_;
};

}  // namespace engine
