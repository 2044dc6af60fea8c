/*
 * Owns a suspended coroutine until Release hands it over, destroying it otherwise, and passes a
 * co_awaited child to the scheduler.
 */
#include "engine/routines/Routine.h"

#include "engine/routines/RoutineScheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::ChildAwaiter::await_suspend(CoroutineHandle parent) {
  // False lets the parent run on without suspending.
  return RoutineScheduler::Current().StartChild(parent.promise().id, child);
}

}  // namespace engine
