#pragma once

#include "core/Runtime/Process/Process.h"

namespace ZorvGame::Core::Runtime::Process {

// Runs for a fixed duration. A duration of zero or less finishes at the first
// step, counting as wholly done.
class TimedProcess : public Process {
 public:
  explicit TimedProcess(float duration) : duration_(duration) {}

  void Update(float dt) override;
  void Pause(bool /*isPause*/) override {}
  void OnBegin() override {}
  void OnTerminate() override;

  // Done fraction, t / duration.
  float TimePortion() const;
  float Time() const { return t_; }
  float Duration() const { return duration_; }

 protected:
  virtual void TimeUpdated() {}

 private:
  float duration_;
  float t_ = 0.0f;
};

}  // namespace ZorvGame::Core::Runtime::Process
