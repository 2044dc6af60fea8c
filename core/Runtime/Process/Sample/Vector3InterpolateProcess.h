#pragma once

#include <functional>

#include "core/Runtime/Process/Process.h"
#include "core/Runtime/Process/Sample/DelayedTimeline.h"
#include "engine/math/Vector3.h"

namespace ZorvGame::Core::Runtime::Process {

// A vector that goes from one value to another over a duration after a
// delay, shaped by an ease curve (linear without one).
class Vector3InterpolateProcess : public Process {
 public:
  using EaseCurve = std::function<float(float)>;
  using Completed = std::function<void()>;

  virtual void SetInfo(engine::Vector3 from, engine::Vector3 to, float duration, float delay, EaseCurve easeCurve,
                       Completed onCompleted);

  engine::Vector3 Current() const { return current_; }
  void Reset() { timeline_.Restart(); }

  void Update(float dt) override;
  void Pause(bool /*isPause*/) override {}
  void OnBegin() override { timeline_.Restart(); }
  // Lands on the end value; a process cancelled on the way (its target went
  // away) does not report completion.
  void OnTerminate() override;

 protected:
  virtual void TimeUpdated();

 private:
  engine::Vector3 from_;
  engine::Vector3 to_;
  engine::Vector3 current_;
  EaseCurve easeCurve_;
  Completed onCompleted_;
  DelayedTimeline timeline_;
};

}  // namespace ZorvGame::Core::Runtime::Process
