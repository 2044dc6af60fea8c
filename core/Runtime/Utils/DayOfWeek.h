#pragma once

namespace ZorvGame::Core::Runtime::Utils {

// Weekday numbers of the standard calendar.
enum class DayOfWeek : int { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

}  // namespace ZorvGame::Core::Runtime::Utils
