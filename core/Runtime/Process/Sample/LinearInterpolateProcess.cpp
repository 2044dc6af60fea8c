/*
 * Moves a value by speed times dt and reports it; arrival is tested before moving, and OnTerminate
 * then sets the exact end and reports once more.
 */
#include "core/Runtime/Process/Sample/LinearInterpolateProcess.h"

#include <cmath>

namespace ZorvGame::Core::Runtime::Process {

void LinearInterpolateProcess::Update(float dt) {
  if (std::fabs(end_ - current_) <= epsilon_) {
    Terminate();
    return;
  }
  const float next = current_ + speed_ * dt;
  // From 9.5 towards 10 at speed 4, a dt of 0.25 gives 10.5, so the value stops at 10.
  const bool passesEnd = (current_ < end_ && next > end_) || (current_ > end_ && next < end_);
  current_ = passesEnd ? end_ : next;
  TimedUpdate();
}

void LinearInterpolateProcess::OnTerminate() {
  current_ = end_;
  TimedUpdate();
}

}  // namespace ZorvGame::Core::Runtime::Process
