#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// Stored dates: ISO 8601 local time with its UTC offset ("2026-03-01T18:05:09+01:00"),
// the same text on every device, compared as instants whatever the offset.
class DateTimeText {
 public:
  using Instant = std::chrono::sys_seconds;

  static std::string Format(Instant instant, std::chrono::minutes utcOffset);
  // With the device's offset at that instant.
  static std::string FormatLocal(Instant instant);
  // "Z" is read as offset zero; anything else that is not this exact form is nothing.
  static std::optional<Instant> Parse(std::string_view text);
  static std::chrono::minutes LocalOffset(Instant instant);
  // The framework's local now (TimeUtils, which tests fix) as an instant, with the device's offset.
  static Instant Now();
};
