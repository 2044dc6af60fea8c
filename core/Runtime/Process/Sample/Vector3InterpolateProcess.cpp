/*
 * Interpolates between two vectors, with the timeline deciding what each Update does: wait, work
 * out a new value or terminate. Subclasses override TimeUpdated to pass the value on to a target.
 */
#include "core/Runtime/Process/Sample/Vector3InterpolateProcess.h"

#include <utility>

namespace ZorvGame::Core::Runtime::Process {

void Vector3InterpolateProcess::SetInfo(engine::Vector3 from, engine::Vector3 to, float duration, float delay,
                                        EaseCurve easeCurve, Completed onCompleted) {
  from_ = from;
  to_ = to;
  // Current() gives the start value until the first running step.
  current_ = from;
  easeCurve_ = std::move(easeCurve);
  onCompleted_ = std::move(onCompleted);
  timeline_.Set(duration, delay);
  ClearAttached();
}

void Vector3InterpolateProcess::Update(float dt) {
  switch (timeline_.Advance(dt)) {
    case DelayedTimeline::Step::Delaying: return;
    case DelayedTimeline::Step::Finished: Terminate(); return;
    case DelayedTimeline::Step::Running: TimeUpdated(); return;
  }
}

void Vector3InterpolateProcess::TimeUpdated() {
  const float portion = timeline_.Portion();
  // The curve's result is not clamped: going from 0 to 10, a result of 1.1 gives 11.
  const float k = easeCurve_ ? easeCurve_(portion) : portion;
  current_ = from_ + (to_ - from_) * k;
}

void Vector3InterpolateProcess::OnTerminate() {
  // Makes the portion 1, so with a curve the value lands on to_ only if the curve maps 1 to 1.
  timeline_.Finish();
  TimeUpdated();
  // The state is tested after TimeUpdated because an override may cancel in that call.
  if (State() != ProcessState::CANCELLED && onCompleted_) onCompleted_();
}

}  // namespace ZorvGame::Core::Runtime::Process
