/*
 * Places a transform by the share of the journey covered so far, worked out from the total time
 * rather than added up step by step. Update writes the position before it terminates, so the end
 * point is already set when OnTerminate runs.
 */
#include "core/Runtime/Process/Sample/TranformInterpolateProcess.h"

#include <algorithm>

namespace ZorvGame::Core::Runtime::Process {

void TranformInterpolateProcess::SetInfo(engine::Transform* transform, engine::Vector3 startPosition,
                                         engine::Vector3 endPosition, float speed) {
  transform_ = transform;
  startPosition_ = startPosition;
  endPosition_ = endPosition;
  speed_ = speed;
  journeyLength_ = engine::Vector3::Distance(startPosition, endPosition);
  timer_ = 0.0f;
}

// At speed 2 over a length of 10, 3 seconds give 0.6. A zero length gives 1, which avoids dividing
// by zero.
float TranformInterpolateProcess::Fraction() const {
  return journeyLength_ > 0.0f ? timer_ * speed_ / journeyLength_ : 1.0f;
}

void TranformInterpolateProcess::Update(float dt) {
  engine::Transform* transform = transform_.Get();
  if (!transform) {
    Cancel();
    return;
  }
  timer_ += dt;
  const float fraction = Fraction();
  // The clamp keeps a late step from overshooting the end; the unclamped fraction still decides
  // the finish below.
  transform->SetPosition(startPosition_ + (endPosition_ - startPosition_) * std::clamp(fraction, 0.0f, 1.0f));
  if (fraction >= 1.0f) Terminate();
}

}  // namespace ZorvGame::Core::Runtime::Process
