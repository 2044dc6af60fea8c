#pragma once

#include "core/Runtime/Process/MulticastCallback.h"
#include "core/Runtime/Process/Process.h"

namespace ZorvGame::Core::Runtime::Process {

// Moves a number towards its end at a fixed speed until it is within epsilon.
// A step that would carry it past the end stops on the end. The speed must
// carry the sign that leads towards the end; one pointing away never arrives.
class LinearInterpolateProcess : public Process {
 public:
  using OnTimeUpdate = MulticastCallback<float>;

  LinearInterpolateProcess(float start, float end, float speed, float epsilon)
      : start_(start), end_(end), speed_(speed), epsilon_(epsilon), current_(start) {}

  OnTimeUpdate& TimeUpdateCallback() { return timeUpdateCallback_; }
  float Current() const { return current_; }

  void Update(float dt) override;
  void Pause(bool /*isPause*/) override {}
  void OnBegin() override {}
  void OnTerminate() override;

 protected:
  virtual void TimedUpdate() { timeUpdateCallback_.Invoke(current_); }

  float start_;
  float end_;
  float speed_;
  float epsilon_;
  float current_;

 private:
  OnTimeUpdate timeUpdateCallback_;
};

}  // namespace ZorvGame::Core::Runtime::Process
