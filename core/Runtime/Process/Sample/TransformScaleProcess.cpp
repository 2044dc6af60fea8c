/*
 * Writes the base class's interpolated vector to a transform's local scale, on each running step
 * and once more on termination.
 */
#include "core/Runtime/Process/Sample/TransformScaleProcess.h"

namespace ZorvGame::Core::Runtime::Process {

void TransformScaleProcess::SetInfo(engine::Transform* transform, engine::Vector3 fromScale, engine::Vector3 toScale,
                                    float duration, float delay, EaseCurve easeCurve, Completed onCompleted) {
  transform_ = transform;
  SetInfo(fromScale, toScale, duration, delay, std::move(easeCurve), std::move(onCompleted));
}

void TransformScaleProcess::TimeUpdated() {
  engine::Transform* transform = transform_.Get();
  if (!transform) {
    Cancel();
    return;
  }
  // Must run first: it works out Current() for this step, and without it the previous value would
  // be written.
  Vector3InterpolateProcess::TimeUpdated();
  transform->SetLocalScale(Current());
}

}  // namespace ZorvGame::Core::Runtime::Process
