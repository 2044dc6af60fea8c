#pragma once

#include <cstdint>

namespace ZorvGame::Core::Runtime::Utils {

// How many digits a number may show in full before it is scaled to a unit.
enum class NumberLengthType : std::uint8_t { Short = 1, Medium = 2, Long = 3, VeryLong = 4 };

}  // namespace ZorvGame::Core::Runtime::Utils
