/*
 * Gathers step time and calls TimeUpdated until the duration is reached; OnTerminate sets the time
 * to the duration, so the last update sees a portion of 1.
 */
#include "core/Runtime/Process/Sample/TimedProcess.h"

namespace ZorvGame::Core::Runtime::Process {

void TimedProcess::Update(float dt) {
  t_ += dt;
  if (t_ >= duration_) Terminate();
  else TimeUpdated();
}

void TimedProcess::OnTerminate() {
  t_ = duration_;
  TimeUpdated();
}

float TimedProcess::TimePortion() const { return duration_ > 0.0f ? t_ / duration_ : 1.0f; }

}  // namespace ZorvGame::Core::Runtime::Process
