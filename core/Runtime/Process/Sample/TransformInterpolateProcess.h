#pragma once

#include "core/Runtime/Process/Sample/Vector3InterpolateProcess.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"

namespace ZorvGame::Core::Runtime::Process {

// Moves a transform, in world or local space. It cancels itself once the
// transform is gone.
class TransformInterpolateProcess : public Vector3InterpolateProcess {
 public:
  using Vector3InterpolateProcess::SetInfo;
  void SetInfo(engine::Transform* transform, engine::Vector3 from, engine::Vector3 to, float duration,
               bool isWorldInterpolate, float delay, EaseCurve easeCurve, Completed onCompleted);

 protected:
  void TimeUpdated() override;

 private:
  engine::Handle<engine::Transform> transform_;
  bool isWorldInterpolate_ = true;
};

}  // namespace ZorvGame::Core::Runtime::Process
