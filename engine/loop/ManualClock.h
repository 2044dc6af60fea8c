/*
 * A clock that starts at zero and moves only when Advance is called.
 */
#pragma once

#include "engine/loop/Clock.h"

namespace engine {

class ManualClock : public Clock {
 public:
  double Now() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0.0;
};

}  // namespace engine
