// The one source of time, for frames and for the calendar. Tests drive it by hand. Any thread may read it.
#pragma once

#include <cstdint>

namespace engine::clock {

/// Seconds since an arbitrary moment; never goes back.
double now();

/// Seconds since the Unix epoch; follows the device's clock, which the user may set.
double wallTime();
inline int64_t wallSeconds() { return static_cast<int64_t>(wallTime()); }

/// Leaves real time for good: from here on time passes only by `advance`. Calling it again sets the
/// calendar, as a user might.
void drive(double wallTime);
void advance(double seconds);
bool isDriven();

}  // namespace engine::clock
