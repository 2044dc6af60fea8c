/*
 * Checks that a moment is written and read as ISO 8601 text with its UTC offset, and that it
 * survives in the player preferences. The tests share kMorning, one fixed instant, so texts with
 * different offsets have to lead to the same value. Where the device's zone matters, a test sets
 * TZ through InZone and a fixed clock through TimeUtils. Both belong to the whole process, so they
 * are undone before the next test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Data/DateTimeText.h"
#include "Scripts/Data/PlayerPrefsExtension.h"
#include "core/Runtime/Utils/TimeUtils.h"
#include "tests/Scripts/Data/StoreFixture.h"
#include "tests/core/Runtime/Utils/FixedLocalClock.h"

namespace {

using namespace std::chrono;
using Instant = DateTimeText::Instant;

// 2026-03-01 09:00:00 UTC.
const Instant kMorning = sys_days{year{2026} / 3 / 1} + hours{9};

// The written time is UTC plus the offset. 09:00 with 60 minutes gives 10:00, while -570 minutes
// goes back past midnight to 23:30 on 28 February, as 2026 has no leap day.
TEST(DateTimeText, WritesLocalTimeWithItsOffset) {
  EXPECT_EQ(DateTimeText::Format(kMorning, minutes{60}), "2026-03-01T10:00:00+01:00");
  EXPECT_EQ(DateTimeText::Format(kMorning, minutes{0}), "2026-03-01T09:00:00+00:00");
  EXPECT_EQ(DateTimeText::Format(kMorning, -minutes{9 * 60 + 30}), "2026-02-28T23:30:00-09:30");
  EXPECT_EQ(DateTimeText::Format(kMorning + seconds{7}, minutes{330}), "2026-03-01T14:30:07+05:30");
}

TEST(DateTimeText, Readings) {
  struct Case {
    std::string text;
    std::optional<Instant> expected;
  };
  // The first four are accepted, with Z meaning offset zero. The rest are refused, even where the
  // digits fit the pattern: 29 February exists in 2024 but not in 2026, and hour 24, minute 60 and
  // an offset of 15 hours are out of range.
  const std::vector<Case> cases = {
      {"2026-03-01T10:00:00+01:00", kMorning},
      {"2026-03-01T09:00:00Z", kMorning},
      {"2026-02-28T23:30:00-09:30", kMorning},
      {"2024-02-29T00:00:00+00:00", sys_days{year{2024} / 2 / 29}},
      {"", std::nullopt},
      {"yesterday", std::nullopt},
      {"3/1/2026 10:00:00 AM", std::nullopt},
      {"2026-03-01 10:00:00+01:00", std::nullopt},
      {"2026-03-01T10:00:00", std::nullopt},
      {"2026-03-01T10:00", std::nullopt},
      {"2026-03-01T10:00:00+01", std::nullopt},
      {"2026-03-01T10:00:00+01:00x", std::nullopt},
      {"2026-13-01T10:00:00+01:00", std::nullopt},
      {"2026-02-29T10:00:00+01:00", std::nullopt},
      {"2026-03-01T24:00:00+01:00", std::nullopt},
      {"2026-03-01T10:60:00+01:00", std::nullopt},
      {"2026-03-01T10:00:00+15:00", std::nullopt},
      {"99999-03-01T10:00:00+01:00", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DateTimeText::Parse(c.text), c.expected);
  }
}

// Two devices in different zones, or one that travelled, agree on which moment came first.
TEST(DateTimeText, ComparesAsInstantsAcrossOffsets) {
  const auto tokyo = DateTimeText::Parse("2026-03-01T17:59:00+09:00");
  const auto london = DateTimeText::Parse("2026-03-01T09:00:00+00:00");
  ASSERT_TRUE(tokyo && london);
  // 17:59 at +09:00 is 08:59 UTC, a minute before London's 09:00, although its text sorts later.
  EXPECT_LT(*tokyo, *london);
  EXPECT_EQ(*london - *tokyo, minutes{1});
}

TEST(DateTimeText, RoundTripsInTheDevicesZone) {
  // The second instant is on 29 June, when a zone with summer time can have another offset than in
  // March. Its 59 seconds must come back too.
  for (const Instant instant : {kMorning, kMorning + days{120} + seconds{59}}) {
    EXPECT_EQ(DateTimeText::Parse(DateTimeText::FormatLocal(instant)), instant);
  }
}

// The device's zone for one test, given as a POSIX TZ text (no zone files needed).
class InZone {
 public:
  // The old value is copied into a string because setenv may invalidate the pointer from getenv.
  // An unset TZ is kept as empty text, which tells the destructor to remove the variable.
  explicit InZone(const char* zone) : before_(std::getenv("TZ") ? std::getenv("TZ") : "") {
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~InZone() {
    if (before_.empty()) ::unsetenv("TZ");
    else ::setenv("TZ", before_.c_str(), 1);
    ::tzset();
  }
  // A copy would restore the zone a second time, possibly during a later test.
  InZone(const InZone&) = delete;
  InZone& operator=(const InZone&) = delete;

 private:
  std::string before_;
};

TEST(DateTimeText, NowIsTheFrameworksLocalTimeTakenBackByTheDevicesOffset) {
  struct Case {
    const char* zone;
    int hour, minute;  // the local time of kMorning there
    int day = 1;
  };
  // POSIX counts TZ hours westward, so the signs look reversed: EST5 is UTC-5 and turns 09:00 into
  // 04:00, IST-5:30 is UTC+5:30 and gives 14:30, and XXX+10 gives 23:00 on the day before.
  const std::vector<Case> cases = {{"UTC0", 9, 0}, {"EST5", 4, 0}, {"IST-5:30", 14, 30}, {"XXX+10", 23, 0, 28}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    const InZone zone(c.zone);
    // Day 1 is in March; another day is taken to be in February, as for the 28th above.
    const auto month = c.day == 1 ? year{2026} / 3 / c.day : year{2026} / 2 / c.day;
    ZorvGame::Core::Runtime::Utils::TimeUtils::SetClock(std::make_shared<FixedLocalClock>(
        ZorvGame::Core::Runtime::Utils::DateTime{local_days{month} + hours{c.hour} + minutes{c.minute}}));
    // The clock gives a local time without a zone, so Now() must take off the offset of the TZ set
    // above to arrive at kMorning.
    EXPECT_EQ(DateTimeText::Now(), kMorning);
  }
  ZorvGame::Core::Runtime::Utils::TimeUtils::SetClock(nullptr);
}

class StoredDateTime : public StoreFixture {};

TEST_F(StoredDateTime, AbsentOrUnreadableIsNothing) {
  EXPECT_EQ(PlayerPrefsExtension::GetDateTime("LastPlayedTime"), std::nullopt);
  // A key that was never stored is normal and logs nothing. This is counted before the unreadable
  // text is stored, which does log a warning.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  store.SetString("LastPlayedTime", "12/27/2026 2:03:05 PM");
  EXPECT_EQ(PlayerPrefsExtension::GetDateTime("LastPlayedTime"), std::nullopt);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Stored LastPlayedTime is no date: \"12/27/2026 2:03:05 PM\""));
  PlayerPrefsExtension::SetDateTime("LastPlayedTime", kMorning);
  EXPECT_EQ(PlayerPrefsExtension::GetDateTime("LastPlayedTime"), kMorning);
}

}  // namespace
