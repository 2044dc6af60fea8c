#pragma once

#include <cstdint>

#include "engine/loop/Clock.h"

namespace ZorvGame::Core::Runtime::Process {

// Seconds on a clock that keeps running while the game is paused and does not
// follow changes of the device's time setting. Tests put a manual one in.
class TamperResistantClock {
 public:
  // Null goes back to the steady clock of the device.
  static void Use(const engine::Clock* clock);
  static std::int64_t NowInSeconds();
};

}  // namespace ZorvGame::Core::Runtime::Process
