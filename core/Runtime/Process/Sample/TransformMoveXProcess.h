#pragma once

#include "core/Runtime/Process/Sample/LinearInterpolateProcess.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"

namespace ZorvGame::Core::Runtime::Process {

// Slides a transform along world x at a fixed speed; y and z stay where they
// were when the process was made. It cancels itself once the transform is gone.
class TransformMoveXProcess : public LinearInterpolateProcess {
 public:
  static constexpr float kEpsilon = 0.2f;

  TransformMoveXProcess(engine::Transform* transform, float start, float end, float speed);

  // New ends, with the speed turned towards the new end.
  void SetInfo(float start, float end);
  // Starts again from where the transform stands.
  void Reset();

 protected:
  void TimedUpdate() override;

 private:
  engine::Handle<engine::Transform> transform_;
  engine::Vector3 position_;
};

}  // namespace ZorvGame::Core::Runtime::Process
