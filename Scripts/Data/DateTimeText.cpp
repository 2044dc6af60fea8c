/*
 * Converts between instants in whole seconds and fixed-width local time text with a UTC offset.
 * Format adds the offset before splitting the instant into calendar fields, and Parse undoes this
 * by subtracting it. LocalOffset asks the system's time zone rules for the offset at a given
 * instant; FormatLocal and Now depend on it.
 */
#include "Scripts/Data/DateTimeText.h"

#include <ctime>

#include <fmt/format.h>

#include "core/Runtime/Utils/TimeUtils.h"

namespace {
using namespace std::chrono;

// Reads exactly `width` digits at `at`.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t width) {
  if (at + width > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = at; i < at + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// A position past the end is simply no match, so Parse can test separators before knowing the
// length.
bool Is(std::string_view text, std::size_t at, char c) { return at < text.size() && text[at] == c; }

// The offset after the seconds: "Z", or a sign and hh:mm within 14 hours.
std::optional<minutes> ParseOffset(std::string_view text) {
  if (text == "Z") return minutes{0};
  if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':') return std::nullopt;
  const auto hours = Digits(text, 1, 2);
  const auto mins = Digits(text, 4, 2);
  // The limit applies to the total: "+14:00" is 840 minutes and passes, "+14:01" does not.
  if (!hours || !mins || *mins > 59 || *hours * 60 + *mins > 14 * 60) return std::nullopt;
  const minutes offset{*hours * 60 + *mins};
  // The sign covers hours and minutes together, so "-03:30" becomes -210 minutes.
  return text[0] == '-' ? -offset : offset;
}
}  // namespace

std::string DateTimeText::Format(Instant instant, minutes utcOffset) {
  const auto local = instant + utcOffset;
  // Floor rather than truncation keeps the time of day non-negative before 1970 too. Because the
  // offset is already added, 23:30 UTC at +01:00 falls on the next day as 00:30.
  const auto day = floor<days>(local);
  const year_month_day date{day};
  const hh_mm_ss time{local - day};
  // Split the magnitude and print the sign separately; -90 minutes then reads "-01:30" without a
  // second minus in the minutes.
  const auto offset = utcOffset < minutes{0} ? -utcOffset : utcOffset;
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                     time.minutes().count(), time.seconds().count(), utcOffset < minutes{0} ? '-' : '+',
                     offset.count() / 60, offset.count() % 60);
}

std::string DateTimeText::FormatLocal(Instant instant) { return Format(instant, LocalOffset(instant)); }

minutes DateTimeText::LocalOffset(Instant instant) {
  const std::time_t seconds = system_clock::to_time_t(instant);
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return minutes{0};
  return duration_cast<minutes>(std::chrono::seconds{local.tm_gmtoff});
}

DateTimeText::Instant DateTimeText::Now() {
  const auto local = floor<seconds>(ZorvGame::Core::Runtime::Utils::TimeUtils::GetCurrentDateTime());
  // This holds the local clock reading as if it were UTC, so it is wrong by the offset until that
  // is subtracted: 18:05 at +01:00 becomes 17:05.
  const Instant asIfUtc{local.time_since_epoch()};
  // The offset at the instant itself, which differs from the one at asIfUtc only near a clock change.
  return asIfUtc - LocalOffset(asIfUtc - LocalOffset(asIfUtc));
}

std::optional<DateTimeText::Instant> DateTimeText::Parse(std::string_view text) {
  if (!Is(text, 4, '-') || !Is(text, 7, '-') || !Is(text, 10, 'T') || !Is(text, 13, ':') || !Is(text, 16, ':')) {
    return std::nullopt;
  }
  const auto y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
  const auto h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
  if (!y || !mo || !d || !h || !mi || !s || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
  const year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
  // Catches days the month does not have, such as 2026-02-30, which the digit checks let through.
  if (!date.ok()) return std::nullopt;
  // The seconds were read from positions 17 and 18, so the text has at least 19 characters and
  // substr cannot throw. An empty rest fails in ParseOffset.
  const auto offset = ParseOffset(text.substr(19));
  if (!offset) return std::nullopt;
  const auto local = sys_days{date} + hours{*h} + minutes{*mi} + seconds{*s};
  return local - *offset;
}
