#pragma once

#include <ctime>
#include <functional>

namespace platform {

// The local date and time. Replaceable so that tests can pin the clock.
using Clock = std::function<std::tm()>;

Clock SetClock(Clock clock);  // empty restores the system clock; returns the previous one
std::tm LocalNow();

}  // namespace platform
