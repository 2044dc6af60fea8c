#pragma once

#include "engine/routines/Waits.h"

namespace ZorvGame::Core::Runtime::Utils {

// One wait that every routine can co_await again and again: a number of
// scaled game seconds, or the end of the current frame.
class CachedWait {
 public:
  static constexpr CachedWait Seconds(float seconds) { return CachedWait(seconds, false); }
  static constexpr CachedWait EndOfFrame() { return CachedWait(0.0f, true); }

  constexpr float seconds() const { return seconds_; }
  constexpr bool waitsForEndOfFrame() const { return endOfFrame_; }

  auto operator co_await() const { return endOfFrame_ ? engine::EndOfFrame() : engine::WaitForSeconds(seconds_); }

 private:
  constexpr CachedWait(float seconds, bool endOfFrame) : seconds_(seconds), endOfFrame_(endOfFrame) {}

  float seconds_;
  bool endOfFrame_;
};

}  // namespace ZorvGame::Core::Runtime::Utils
