/*
 * Converts between calendar time and seconds counted from the 2015 epoch, and derives weekdays,
 * week dates and short durations. The current time is read through one replaceable clock, and the
 * GetCurrent methods add one shared offset in seconds, which Setup computes from a server time.
 * Until that offset is set it is 0, so current times are the clock's own.
 */
#include "core/Runtime/Utils/TimeUtils.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/Runtime/Utils/SystemLocalClock.h"

namespace ZorvGame::Core::Runtime::Utils {

using std::chrono::days;
using std::chrono::duration_cast;
using std::chrono::floor;
using std::chrono::local_days;
using std::chrono::milliseconds;
using std::chrono::seconds;

const DateTime TimeUtils::Jan1st2015{local_days{std::chrono::year{2015} / std::chrono::January / 1}};
const std::string TimeUtils::dateFormat = "dd/MMM/yyyy";
const std::string TimeUtils::timeFormat = "HH:mm:ss";

namespace {

// Built on first use, so the clock exists even when another static initialiser asks for it.
std::shared_ptr<const LocalClock>& CurrentClock() {
  static std::shared_ptr<const LocalClock> clock = std::make_shared<SystemLocalClock>();
  return clock;
}

int& DeltaSeconds() {
  static int delta = 0;
  return delta;
}

}  // namespace

void TimeUtils::SetClock(std::shared_ptr<const LocalClock> clock) {
  CurrentClock() = clock ? std::move(clock) : std::make_shared<SystemLocalClock>();
}

DateTime TimeUtils::Now() { return CurrentClock()->Now(); }

int TimeUtils::deltaSecondsWithServer() { return DeltaSeconds(); }
void TimeUtils::SetDeltaSecondsWithServer(int seconds) { DeltaSeconds() = seconds; }

void TimeUtils::Setup(int currentTimeServer) {
  // If the clock gives 1000 and the server 1060, the offset becomes 60. Now() leaves the offset
  // out, so a repeated Setup replaces the old one instead of adding to it.
  DeltaSeconds() = static_cast<int>(currentTimeServer - ConvertToTimeInSecondLong(Now()));
}

std::uint64_t TimeUtils::ConvertToTimeInSecond(DateTime dateTime) {
  return static_cast<std::uint64_t>(std::max<std::int64_t>(0, ConvertToTimeInSecondLong(dateTime)));
}

std::int64_t TimeUtils::ConvertToTimeInSecondLong(DateTime dateTime) {
  return duration_cast<seconds>(dateTime - Jan1st2015).count();
}

DateTime TimeUtils::ConvertToDateTime(int seconds) { return ConvertToDateTimeLong(seconds); }

DateTime TimeUtils::ConvertToDateTimeLong(std::int64_t count) { return Jan1st2015 + seconds{count}; }

int TimeUtils::GetCurrentTimeInSecond() {
  return static_cast<int>(ConvertToTimeInSecondLong(Now()) + DeltaSeconds());
}

std::int64_t TimeUtils::GetCurrentTimeInMilisecond() {
  // The offset is in whole seconds; 1000LL scales it to milliseconds in 64-bit arithmetic, since
  // an int product could overflow.
  return duration_cast<milliseconds>(Now() - Jan1st2015).count() + 1000LL * DeltaSeconds();
}

DateTime TimeUtils::GetCurrentDateTime() { return Now() + seconds{DeltaSeconds()}; }

// The day is chosen after the offset is added, so near midnight it can differ from the device's
// own day.
std::int64_t TimeUtils::GetTodayMidnightTimeInSecond() { return GetMidnightTimeOfDate(GetCurrentDateTime()); }

std::int64_t TimeUtils::GetMidnightTimeOfDate(DateTime date) {
  // floor goes to the earlier day boundary even for negative counts, where duration_cast would
  // round towards zero and give the following midnight.
  return ConvertToTimeInSecondLong(floor<days>(date));
}

std::string TimeUtils::GetDateTimeFormat() { return dateFormat + " " + timeFormat; }

int TimeUtils::WeekdayOf(DateTime date) {
  return static_cast<int>(std::chrono::weekday{floor<days>(date)}.c_encoding());
}

DateTime TimeUtils::NextDayOfWeek(DateTime from, DayOfWeek dayOfWeek) {
  // Adding 7 keeps the remainder from going negative: from weekday 5 to weekday 1 gives 3 days.
  // The same weekday gives 0, which becomes a full week.
  int ahead = (static_cast<int>(dayOfWeek) - WeekdayOf(from) + 7) % 7;
  if (ahead == 0) ahead = 7;
  return from + days{ahead};
}

std::string TimeUtils::GetDayOfWeekName(int day) {
  static const std::array<const char*, 7> names = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
  if (day < 0 || day >= static_cast<int>(names.size())) return "";
  return names[static_cast<std::size_t>(day)];
}

DateTime TimeUtils::GetThisWeekDay(DateTime date, DayOfWeek dow) {
  // Sunday moves from 0 to 7 so that it ends the week: from a Wednesday (3), Sunday is 7 - 3 = 4
  // days ahead, not 3 days back.
  const auto mondayFirst = [](int weekday) { return weekday == 0 ? 7 : weekday; };
  return date + days{mondayFirst(static_cast<int>(dow)) - mondayFirst(WeekdayOf(date))};
}

DateTime TimeUtils::GetNextWeekDay(DateTime date, DayOfWeek dow) { return GetThisWeekDay(date + days{7}, dow); }

DateTime TimeUtils::GetPreviousWeekDay(DateTime date, DayOfWeek dow) {
  return GetThisWeekDay(date - days{7}, dow);
}

DateTime TimeUtils::StartOfWeek(DateTime date, DayOfWeek startOfWeek) {
  // From weekday 3 with a week starting on 1 this is 2 days back; the time of day is then cut to
  // midnight.
  const int back = (WeekdayOf(date) - static_cast<int>(startOfWeek) + 7) % 7;
  return DateTime{floor<days>(date)} - days{back};
}

std::string TimeUtils::FormatTime(std::int64_t timeInSeconds) {
  if (timeInSeconds <= 0) return "0s";
  const std::int64_t dayCount = timeInSeconds / secondsPerDay;
  const std::int64_t hourCount = timeInSeconds % secondsPerDay / secondsPerHour;
  const std::int64_t minuteCount = timeInSeconds % secondsPerHour / secondsPerMinute;
  const std::int64_t secondCount = timeInSeconds % secondsPerMinute;
  std::string text;
  if (dayCount > 0) text += fmt::format("{0}d:", dayCount);
  if (hourCount > 0) {
    text += fmt::format("{0}h", hourCount);
    // At most two units are written, so smaller ones are dropped: 90061 seconds gives "1d:1h",
    // without its minute and second.
    if (dayCount > 0) return text;
    text += ":";
  }
  if (minuteCount > 0) {
    text += fmt::format("{0}m", minuteCount);
    if (dayCount > 0 || hourCount > 0) return text;
    text += " ";
  }
  if (secondCount > 0) text += fmt::format("{0}s", secondCount);
  return text;
}

}  // namespace ZorvGame::Core::Runtime::Utils
