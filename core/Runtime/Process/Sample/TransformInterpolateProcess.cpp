/*
 * Applies the vector worked out by the base class to a transform's position. The base calls
 * TimeUpdated both while running and on termination, so the final value reaches the transform too.
 */
#include "core/Runtime/Process/Sample/TransformInterpolateProcess.h"

namespace ZorvGame::Core::Runtime::Process {

void TransformInterpolateProcess::SetInfo(engine::Transform* transform, engine::Vector3 from, engine::Vector3 to,
                                          float duration, bool isWorldInterpolate, float delay, EaseCurve easeCurve,
                                          Completed onCompleted) {
  transform_ = transform;
  isWorldInterpolate_ = isWorldInterpolate;
  // Resolves to the base overload made visible by the using-declaration. It also calls
  // ClearAttached, so attach followers after SetInfo, not before.
  SetInfo(from, to, duration, delay, std::move(easeCurve), std::move(onCompleted));
}

void TransformInterpolateProcess::TimeUpdated() {
  engine::Transform* transform = transform_.Get();
  if (!transform) {
    Cancel();
    return;
  }
  // Refreshes Current(), so it has to come before the position is written.
  Vector3InterpolateProcess::TimeUpdated();
  if (isWorldInterpolate_) transform->SetPosition(Current());
  else transform->SetLocalPosition(Current());
}

}  // namespace ZorvGame::Core::Runtime::Process
