// The calendar time behind heart timers and time stamps.
#pragma once

namespace tarvo {

/// Seconds since the Unix epoch.
double timeInterval();

/// A count of milliseconds that starts again every 2^20 seconds.
int GetMilliCount();
/// The milliseconds since `GetMilliCount` gave `start`, also across its wrap.
int GetMilliSpan(int start);

}  // namespace tarvo
