#pragma once

#include "core/Runtime/Process/Sample/TimedProcess.h"

namespace ZorvGame::Core::Runtime::Process {

// A number that goes linearly from its start to its end over the duration.
class InterpolateProcess : public TimedProcess {
 public:
  InterpolateProcess(float duration, float startValue, float endValue)
      : TimedProcess(duration), startValue_(startValue), difference_(endValue - startValue) {}

  float CurrentValue() const { return startValue_ + difference_ * TimePortion(); }

 private:
  float startValue_;
  float difference_;
};

}  // namespace ZorvGame::Core::Runtime::Process
