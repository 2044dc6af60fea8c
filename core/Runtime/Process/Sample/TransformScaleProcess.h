#pragma once

#include "core/Runtime/Process/Sample/Vector3InterpolateProcess.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"

namespace ZorvGame::Core::Runtime::Process {

// Scales a transform locally. It cancels itself once the transform is gone.
class TransformScaleProcess : public Vector3InterpolateProcess {
 public:
  using Vector3InterpolateProcess::SetInfo;
  void SetInfo(engine::Transform* transform, engine::Vector3 fromScale, engine::Vector3 toScale, float duration,
               float delay, EaseCurve easeCurve, Completed onCompleted);

 protected:
  void TimeUpdated() override;

 private:
  engine::Handle<engine::Transform> transform_;
};

}  // namespace ZorvGame::Core::Runtime::Process
