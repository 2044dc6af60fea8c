/*
 * Puts the value stepped by the linear base class on a transform's x. The base calls TimedUpdate
 * after each move and on termination, and the position is written there.
 */
#include "core/Runtime/Process/Sample/TransformMoveXProcess.h"

#include <cmath>

namespace ZorvGame::Core::Runtime::Process {

TransformMoveXProcess::TransformMoveXProcess(engine::Transform* transform, float start, float end, float speed)
    : LinearInterpolateProcess(start, end, speed, kEpsilon), transform_(transform) {
  if (transform) position_ = transform->position();
}

void TransformMoveXProcess::SetInfo(float start, float end) {
  Reset();
  start_ = start;
  end_ = end;
  current_ = start;
  // The sign is taken from the direction and the size is kept: a speed of 3 becomes -3 when going
  // from 8 to 2.
  speed_ = end >= start ? std::fabs(speed_) : -std::fabs(speed_);
}

void TransformMoveXProcess::Reset() {
  if (engine::Transform* transform = transform_.Get()) {
    start_ = transform->position().x;
    current_ = start_;
  }
}

void TransformMoveXProcess::TimedUpdate() {
  engine::Transform* transform = transform_.Get();
  if (!transform) {
    Cancel();
    return;
  }
  // Writes back the y and z captured at construction, so changes made to them elsewhere in the
  // meantime are overwritten.
  transform->SetPosition({current_, position_.y, position_.z});
}

}  // namespace ZorvGame::Core::Runtime::Process
