/*
 * Builds the waits a routine can co_await. Each factory fills a RoutineWait, and the awaiter
 * around it moves that into the current scheduler, under the id in the routine's promise, for a
 * later pass to test.
 */
#pragma once

#include <functional>
#include <utility>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  // Suspends even when the condition already holds, so the scheduler decides every resumption.
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoroutineHandle routine) {
    RoutineScheduler::Current().Suspend(routine.promise().id, std::move(wait));
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Scaled game seconds.
inline detail::WaitAwaiter WaitForSeconds(float seconds) {
  return {RoutineWait{RoutineWait::Kind::ScaledSeconds, seconds, {}, {}}};
}
// Real seconds, whatever the time scale says.
inline detail::WaitAwaiter WaitForRealSeconds(float seconds) {
  return {RoutineWait{RoutineWait::Kind::RealSeconds, seconds, {}, {}}};
}
inline detail::WaitAwaiter NextFrame() { return {RoutineWait{RoutineWait::Kind::Frame, 0, {}, {}}}; }
// A routine suspended in the frame pass can resume in the same frame's end pass; one suspended
// during the end pass waits for the next.
inline detail::WaitAwaiter EndOfFrame() { return {RoutineWait{RoutineWait::Kind::EndOfFrame, 0, {}, {}}}; }
inline detail::WaitAwaiter NextFixedStep() { return {RoutineWait{RoutineWait::Kind::FixedStep, 0, {}, {}}}; }
// Checked once a frame, after Update.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  return {RoutineWait{RoutineWait::Kind::Until, 0, std::move(predicate), {}}};
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> predicate) {
  return {RoutineWait{RoutineWait::Kind::While, 0, std::move(predicate), {}}};
}
// Until a routine started elsewhere has ended.
inline detail::WaitAwaiter WaitForRoutine(RoutineHandle other) {
  // A handle whose routine has already ended, or an empty one, resumes the waiter in the next
  // frame's pass.
  return {RoutineWait{RoutineWait::Kind::Routine, 0, {}, other}};
}

}  // namespace engine
