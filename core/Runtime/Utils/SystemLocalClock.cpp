/*
 * Reads the system clock once and rebuilds that instant as local calendar fields plus
 * milliseconds, so both parts describe the same moment.
 */
#include "core/Runtime/Utils/SystemLocalClock.h"

#include <ctime>

namespace ZorvGame::Core::Runtime::Utils {

DateTime SystemLocalClock::Now() const {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t whole = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  // tm counts years from 1900 and months from 0, hence the two additions.
  const local_days date{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
  const auto millis = duration_cast<milliseconds>(now - system_clock::from_time_t(whole));
  return DateTime{date} + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec} +
         millis;
}

}  // namespace ZorvGame::Core::Runtime::Utils
