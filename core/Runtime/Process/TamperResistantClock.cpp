/*
 * Gives whole seconds, rounded down, from a replaceable clock that starts out as an
 * engine::RealClock.
 */
#include "core/Runtime/Process/TamperResistantClock.h"

#include <cmath>

#include "engine/loop/RealClock.h"

namespace ZorvGame::Core::Runtime::Process {

namespace {

const engine::Clock& SteadyClock() {
  static const engine::RealClock clock;
  return clock;
}

// Returns a reference to the stored pointer, so Use can assign through it; the static is set up on
// first call.
const engine::Clock*& Current() {
  static const engine::Clock* clock = &SteadyClock();
  return clock;
}

}  // namespace

// The clock is not owned and must outlive its use here; null goes back to the default.
void TamperResistantClock::Use(const engine::Clock* clock) { Current() = clock ? clock : &SteadyClock(); }

std::int64_t TamperResistantClock::NowInSeconds() {
  return static_cast<std::int64_t>(std::floor(Current()->Now()));
}

}  // namespace ZorvGame::Core::Runtime::Process
