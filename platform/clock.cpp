/*
 * Gives the local time from a replaceable clock kept in one static function object; when that
 * object is empty, the system time is converted with localtime_r.
 */
#include "platform/clock.h"

#include <utility>

namespace platform {
namespace {

Clock& CurrentClock() {
  static Clock clock;
  return clock;
}

}  // namespace

Clock SetClock(Clock clock) { return std::exchange(CurrentClock(), std::move(clock)); }

std::tm LocalNow() {
  if (const auto& clock = CurrentClock()) return clock();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace platform
