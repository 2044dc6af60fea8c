#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Runtime/Utils/DateTime.h"
#include "core/Runtime/Utils/DayOfWeek.h"
#include "core/Runtime/Utils/LocalClock.h"

namespace ZorvGame::Core::Runtime::Utils {

// Times as whole seconds since 1 January 2015, local time, with an optional
// offset to a server's clock, and short duration texts. Seconds are cut
// towards zero.
class TimeUtils {
 public:
  static const DateTime Jan1st2015;
  static const std::string dateFormat;
  static const std::string timeFormat;
  static constexpr int secondsPerDay = 86400;
  static constexpr int secondsPerMinute = 60;
  static constexpr int secondsPerHour = 3600;
  static constexpr int secondPerWeek = 604800;

  // The clock "now" is read from; null goes back to the device's.
  static void SetClock(std::shared_ptr<const LocalClock> clock);

  // The server's clock minus the device's, in seconds.
  static int deltaSecondsWithServer();
  static void SetDeltaSecondsWithServer(int seconds);
  static void Setup(int currentTimeServer);

  // Dates before the epoch count as 0 here; the signed form gives them negative.
  static std::uint64_t ConvertToTimeInSecond(DateTime dateTime);
  static std::int64_t ConvertToTimeInSecondLong(DateTime dateTime);
  static DateTime ConvertToDateTime(int seconds);
  static DateTime ConvertToDateTimeLong(std::int64_t seconds);

  static int GetCurrentTimeInSecond();
  static std::int64_t GetCurrentTimeInMilisecond();
  static DateTime GetCurrentDateTime();
  static std::int64_t GetTodayMidnightTimeInSecond();
  static std::int64_t GetMidnightTimeOfDate(DateTime date);
  static std::string GetDateTimeFormat();

  // The next date strictly after from on that weekday, at the same time of day.
  static DateTime NextDayOfWeek(DateTime from, DayOfWeek dayOfWeek);
  static std::string GetDayOfWeekName(int day);
  // Weeks run Monday to Sunday: Sunday is the last day of the date's week.
  static DateTime GetThisWeekDay(DateTime date, DayOfWeek dow);
  static DateTime GetNextWeekDay(DateTime date, DayOfWeek dow);
  static DateTime GetPreviousWeekDay(DateTime date, DayOfWeek dow);
  static DateTime StartOfWeek(DateTime date, DayOfWeek startOfWeek);

  static std::string FormatTime(std::int64_t timeInSeconds);

 private:
  static DateTime Now();
  static int WeekdayOf(DateTime date);
};

}  // namespace ZorvGame::Core::Runtime::Utils
