#pragma once

#include <chrono>

namespace ZorvGame::Core::Runtime::Utils {

// A local date and time of day, to the millisecond. Arithmetic on it is plain
// calendar arithmetic, with no time zone involved.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

}  // namespace ZorvGame::Core::Runtime::Utils
