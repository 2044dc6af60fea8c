/*
 * Gathers step time and lowers the count by one when at least a second has built up, reporting the
 * new number through TimedUpdate. Reaching the end number terminates the process, either in Update
 * or on resume.
 */
#include "core/Runtime/Process/Sample/CountDownProcess.h"

#include <algorithm>

#include "core/Runtime/Process/TamperResistantClock.h"

namespace ZorvGame::Core::Runtime::Process {

void CountDownProcess::SetInfo(int startNumber, int endNumber) {
  startNumber_ = startNumber;
  endNumber_ = endNumber;
}

void CountDownProcess::OnBegin() {
  timer_ = 0.0f;
  pauseStart_.reset();
  current_ = startNumber_;
  // Reports the start number before any time has been counted.
  TimedUpdate();
}

void CountDownProcess::Update(float dt) {
  timer_ += dt;
  if (timer_ < 1.0f) return;
  --current_;
  TimedUpdate();
  if (current_ > endNumber_) timer_ = 0.0f;
  else Terminate();
}

void CountDownProcess::Pause(bool isPause) {
  if (isPause) pauseStart_ = TamperResistantClock::NowInSeconds();
  else CatchUpPause();
}

// A resume without a remembered pause, or one the clock puts before its
// pause, takes nothing off.
void CountDownProcess::CatchUpPause() {
  if (!pauseStart_) return;
  const std::int64_t paused = std::max<std::int64_t>(0, TamperResistantClock::NowInSeconds() - *pauseStart_);
  // Forgotten here so that a second resume cannot take the same pause off again.
  pauseStart_.reset();
  // Held at the end number: from 10 down to 0, a pause of 4 seconds leaves 6 and one of 30 leaves
  // 0. The subtraction is done in 64 bits, so a long pause cannot overflow an int.
  const std::int64_t left = std::max<std::int64_t>(endNumber_, std::int64_t{current_} - paused);
  current_ = static_cast<int>(left);
  if (current_ <= endNumber_) Terminate();
}

void CountDownProcess::OnTerminate() { current_ = endNumber_; }

}  // namespace ZorvGame::Core::Runtime::Process
