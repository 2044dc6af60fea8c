/*
 * Checks duration text, weekday names, conversion between dates and seconds counted from
 * 2015-01-01, the current time corrected by a server offset, and week arithmetic. The formatting,
 * conversion and week tests pass their input as arguments, while the tests on the fixture read the
 * time through a clock that the fixture installs. That clock and the offset are static state of
 * TimeUtils, so the fixture sets both before each of its tests and resets both afterwards. Dates
 * on either side of a comparison are built with At.
 */
#include "core/Runtime/Utils/TimeUtils.h"

#include <memory>

#include <gtest/gtest.h>

#include "tests/core/Runtime/Utils/FixedLocalClock.h"

namespace {

using namespace std::chrono;
using ZorvGame::Core::Runtime::Utils::DateTime;
using ZorvGame::Core::Runtime::Utils::DayOfWeek;
using ZorvGame::Core::Runtime::Utils::TimeUtils;

// Parts left out are zero, so At(2015, 1, 5) is midnight at the start of that day.
DateTime At(int y, unsigned m, unsigned d, int hour = 0, int minute = 0, int second = 0) {
  return DateTime{local_days{year{y} / month{m} / day{d}}} + hours{hour} + minutes{minute} + seconds{second};
}

class TimeUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock goes in before the offset is zeroed, so each test starts with the server and local
    // time equal.
    TimeUtils::SetClock(clock);
    TimeUtils::SetDeltaSecondsWithServer(0);
  }
  void TearDown() override {
    TimeUtils::SetClock(nullptr);
    TimeUtils::SetDeltaSecondsWithServer(0);
  }

  // One day and 30 seconds after the epoch, so the tests start at 86400 + 30 = 86430 seconds.
  std::shared_ptr<FixedLocalClock> clock = std::make_shared<FixedLocalClock>(At(2015, 1, 2, 0, 0, 30));
};

TEST(TimeUtilsFormat, FormatsDurations) {
  // The text holds the largest unit and at most one smaller unit, the next that is not zero: 3661
  // is 1h 1m 1s and loses its second, while 86405 skips hours and minutes to give "1d:5s". The
  // separator stays when nothing follows it, as in "2m " and "1h:". Zero and negative durations
  // both read "0s".
  const struct {
    long long seconds;
    const char* text;
  } cases[] = {{45, "45s"},     {90, "1m 30s"},    {120, "2m "},      {3600, "1h:"},    {3605, "1h:5s"},
               {3661, "1h:1m"}, {86460, "1d:1m"}, {90000, "1d:1h"}, {0, "0s"},        {-5, "0s"},
               {86405, "1d:5s"}};
  for (const auto& c : cases) EXPECT_EQ(TimeUtils::FormatTime(c.seconds), c.text) << c.seconds;
}

TEST(TimeUtilsFormat, NamesWeekdaysAndPatterns) {
  const char* names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  for (int day = 0; day < 7; ++day) EXPECT_EQ(TimeUtils::GetDayOfWeekName(day), names[day]);
  // Indexes run from 0 for Sunday to 6 for Saturday, and one on either side gives an empty string.
  EXPECT_EQ(TimeUtils::GetDayOfWeekName(7), "");
  EXPECT_EQ(TimeUtils::GetDayOfWeekName(-1), "");
  EXPECT_EQ(TimeUtils::GetDateTimeFormat(), "dd/MMM/yyyy HH:mm:ss");
}

TEST(TimeUtilsConvert, CountsSecondsFromTheEpoch) {
  EXPECT_EQ(TimeUtils::ConvertToTimeInSecond(At(2015, 1, 1)), 0u);
  // One full day plus 1 minute 5 seconds: 86400 + 65 = 86465.
  EXPECT_EQ(TimeUtils::ConvertToTimeInSecond(At(2015, 1, 2, 0, 1, 5)), 86465u);
  EXPECT_EQ(TimeUtils::ConvertToTimeInSecondLong(At(2014, 12, 31, 23, 59, 0)), -60);
  EXPECT_EQ(TimeUtils::ConvertToDateTime(86465), At(2015, 1, 2, 0, 1, 5));
  EXPECT_EQ(TimeUtils::ConvertToDateTimeLong(-60), At(2014, 12, 31, 23, 59, 0));
  // Part seconds are cut towards zero on both sides of the epoch.
  EXPECT_EQ(TimeUtils::ConvertToTimeInSecondLong(At(2015, 1, 1) + milliseconds{1999}), 1);
  // Here -1.999 seconds gives -1, where rounding down would give -2.
  EXPECT_EQ(TimeUtils::ConvertToTimeInSecondLong(At(2015, 1, 1) - milliseconds{1999}), -1);
}

// The unsigned count used to wrap to a huge number before the epoch.
TEST(TimeUtilsConvert, UnsignedCountClampsDatesBeforeTheEpoch) {
  // The signed count gives -60 for this same date.
  EXPECT_EQ(TimeUtils::ConvertToTimeInSecond(At(2014, 12, 31, 23, 59, 0)), 0u);
}

TEST_F(TimeUtilsTest, NowFollowsTheClockAndTheServerOffset) {
  EXPECT_EQ(TimeUtils::GetCurrentTimeInSecond(), 86430);
  EXPECT_EQ(TimeUtils::GetCurrentTimeInMilisecond(), 86430000);
  // Setup takes the server's time and stores its distance from the clock: 86530 - 86430 = 100. The
  // seconds, milliseconds and date read afterwards all include it.
  TimeUtils::Setup(86530);
  EXPECT_EQ(TimeUtils::deltaSecondsWithServer(), 100);
  EXPECT_EQ(TimeUtils::GetCurrentTimeInSecond(), 86530);
  EXPECT_EQ(TimeUtils::GetCurrentTimeInMilisecond(), 86530000);
  EXPECT_EQ(TimeUtils::GetCurrentDateTime(), At(2015, 1, 2, 0, 2, 10));
}

TEST_F(TimeUtilsTest, MidnightsUseTheDateAfterTheServerOffset) {
  clock->Set(At(2015, 1, 2, 23, 59, 0));
  EXPECT_EQ(TimeUtils::GetTodayMidnightTimeInSecond(), 86400);
  // Two minutes on from 23:59 is 00:01 on January 3, so the midnight that starts today moves from
  // 86400 to 172800. Taking midnight first and adding the offset later would give 86520.
  TimeUtils::SetDeltaSecondsWithServer(120);
  EXPECT_EQ(TimeUtils::GetTodayMidnightTimeInSecond(), 2 * 86400);
  EXPECT_EQ(TimeUtils::GetMidnightTimeOfDate(At(2015, 1, 3, 17, 30, 0)), 2 * 86400);
}

// 2015-01-05 is a Monday.
TEST(TimeUtilsWeek, WeekdayHelpers) {
  // The three dates carry different times of day, which shows that the day helpers keep the time
  // while StartOfWeek resets it to midnight.
  const DateTime monday = At(2015, 1, 5, 10, 30, 0);
  const DateTime wednesday = At(2015, 1, 7, 8, 0, 0);
  const DateTime sunday = At(2015, 1, 11, 18, 0, 0);
  // NextDayOfWeek moves at least one day, so Monday to Monday goes from the 5th to the 12th. The
  // next and previous week helpers shift this week's day by seven: Tuesday the 6th becomes the
  // 13th, Thursday the 8th becomes the 1st. StartOfWeek takes the first day of the week as an
  // argument, so Wednesday the 7th belongs to a week starting on the 4th when Sunday comes first.
  const struct {
    const char* what;
    DateTime got;
    DateTime want;
  } cases[] = {
      {"next Monday from a Monday", TimeUtils::NextDayOfWeek(monday, DayOfWeek::Monday), At(2015, 1, 12, 10, 30, 0)},
      {"next Friday from a Monday", TimeUtils::NextDayOfWeek(monday, DayOfWeek::Friday), At(2015, 1, 9, 10, 30, 0)},
      {"next Sunday from a Sunday", TimeUtils::NextDayOfWeek(sunday, DayOfWeek::Sunday), At(2015, 1, 18, 18, 0, 0)},
      {"this week's Monday", TimeUtils::GetThisWeekDay(wednesday, DayOfWeek::Monday), At(2015, 1, 5, 8, 0, 0)},
      {"this week's Friday", TimeUtils::GetThisWeekDay(wednesday, DayOfWeek::Friday), At(2015, 1, 9, 8, 0, 0)},
      {"this week's Monday from a Sunday", TimeUtils::GetThisWeekDay(sunday, DayOfWeek::Monday),
       At(2015, 1, 5, 18, 0, 0)},
      {"next week's Tuesday", TimeUtils::GetNextWeekDay(wednesday, DayOfWeek::Tuesday), At(2015, 1, 13, 8, 0, 0)},
      {"last week's Thursday", TimeUtils::GetPreviousWeekDay(wednesday, DayOfWeek::Thursday),
       At(2015, 1, 1, 8, 0, 0)},
      {"week start of a Sunday", TimeUtils::StartOfWeek(sunday, DayOfWeek::Monday), At(2015, 1, 5)},
      {"week start of a Monday", TimeUtils::StartOfWeek(monday, DayOfWeek::Monday), At(2015, 1, 5)},
      {"Sunday-first week start", TimeUtils::StartOfWeek(wednesday, DayOfWeek::Sunday), At(2015, 1, 4)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// Weeks run Monday to Sunday, so this week's Sunday comes after its Monday;
// counting Sunday as 0 gave the Sunday before.
TEST(TimeUtilsWeek, ThisWeeksSundayIsTheLastDayOfTheWeek) {
  const DateTime wednesday = At(2015, 1, 7, 8, 0, 0);
  EXPECT_EQ(TimeUtils::GetThisWeekDay(wednesday, DayOfWeek::Sunday), At(2015, 1, 11, 8, 0, 0));
  // A Sunday already is the last day of its week, so asking for Sunday does not move it.
  EXPECT_EQ(TimeUtils::GetThisWeekDay(At(2015, 1, 11, 8, 0, 0), DayOfWeek::Sunday), At(2015, 1, 11, 8, 0, 0));
  EXPECT_EQ(TimeUtils::GetNextWeekDay(wednesday, DayOfWeek::Sunday), At(2015, 1, 18, 8, 0, 0));
}

}  // namespace
