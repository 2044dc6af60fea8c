/*
 * Counts down by one per gathered second, reports the count through TimedUpdate and terminates at
 * the end number. Whether the pause flag has any effect is settled at compile time by PauseHolds.
 */
#include "core/Runtime/Process/Sample/CountDownProcessPause.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace ZorvGame::Core::Runtime::Process {

constexpr bool CountDownProcessPause::PauseHolds() {
#if defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
  return true;
#else
  return false;
#endif
}

void CountDownProcessPause::SetInfo(int startNumber, int endNumber) {
  startNumber_ = startNumber;
  endNumber_ = endNumber;
}

void CountDownProcessPause::OnBegin() {
  timer_ = 0.0f;
  isPause_ = false;
  current_ = startNumber_;
  TimedUpdate();
}

void CountDownProcessPause::Update(float dt) {
  // Returning before timer_ grows keeps the part of a second already gathered, so the count goes
  // on from there after the pause.
  if (PauseHolds() && isPause_) return;
  timer_ += dt;
  if (timer_ < 1.0f) return;
  --current_;
  TimedUpdate();
  if (current_ > endNumber_) timer_ = 0.0f;
  else Terminate();
}

}  // namespace ZorvGame::Core::Runtime::Process
