#pragma once

#include "core/Runtime/Utils/DateTime.h"

namespace ZorvGame::Core::Runtime::Utils {

// The device's local date and time; tests put a fixed one in its place.
class LocalClock {
 public:
  virtual ~LocalClock() = default;
  virtual DateTime Now() const = 0;
};

}  // namespace ZorvGame::Core::Runtime::Utils
