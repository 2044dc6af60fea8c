/*
 * Names the two device classes with fixed 32-bit values.
 */
#pragma once

#include <cstdint>

namespace ZorvGame::Core::Runtime::Utils {

enum class DeviceType : std::int32_t {
  Phone = 0,
  Tablet = 1,
};

}  // namespace ZorvGame::Core::Runtime::Utils
