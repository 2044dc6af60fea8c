/*
 * Counts seconds from its own construction on the steady clock, which changes to the system time
 * do not move.
 */
#pragma once

#include <chrono>

#include "engine/loop/Clock.h"

namespace engine {

class RealClock : public Clock {
 public:
  double Now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace engine
