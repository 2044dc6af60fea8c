#pragma once

namespace engine {

// Monotonic seconds. Manual in tests and fast runs, real in the app.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() const = 0;
};

}  // namespace engine
