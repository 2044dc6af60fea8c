#pragma once

#include "core/Runtime/Process/Process.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"

namespace ZorvGame::Core::Runtime::Process {

// Moves a transform in world space from one point to another at a fixed
// speed. Start and end at the same point arrive at once; it cancels itself
// once the transform is gone.
class TranformInterpolateProcess : public Process {
 public:
  void SetInfo(engine::Transform* transform, engine::Vector3 startPosition, engine::Vector3 endPosition, float speed);

  void Update(float dt) override;
  void Pause(bool /*isPause*/) override {}
  void OnBegin() override {}
  void OnTerminate() override {}

 private:
  float Fraction() const;

  engine::Handle<engine::Transform> transform_;
  engine::Vector3 startPosition_;
  engine::Vector3 endPosition_;
  float speed_ = 0.0f;
  float journeyLength_ = 0.0f;
  float timer_ = 0.0f;
};

}  // namespace ZorvGame::Core::Runtime::Process
