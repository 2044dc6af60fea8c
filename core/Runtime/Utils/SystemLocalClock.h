#pragma once

#include "core/Runtime/Utils/LocalClock.h"

namespace ZorvGame::Core::Runtime::Utils {

// The device's clock in its own time zone, as the C library reads it.
class SystemLocalClock : public LocalClock {
 public:
  DateTime Now() const override;
};

}  // namespace ZorvGame::Core::Runtime::Utils
