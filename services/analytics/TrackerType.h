#pragma once

#include <cstdint>

namespace ZorvGame::Tracking {

// An analytics backend the manager can build; only Firebase has one.
enum class TrackerType : std::uint8_t { Firebase = 0, ByteBrew = 1 };

}  // namespace ZorvGame::Tracking
