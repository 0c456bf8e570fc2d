/*
 * Derives a wrapping millisecond count from the wall clock, so adjusting that clock also shifts
 * spans.
 */
#include "framework/core/Time.h"

#include <cstdint>

#include "engine/core/Clock.h"

namespace tarvo {
namespace {

constexpr int kMilliCountPeriod = (1 << 20) * 1000;

}  // namespace

double timeInterval() { return engine::clock::wallTime(); }

int GetMilliCount() {
  return static_cast<int>(static_cast<int64_t>(timeInterval() * 1000) % kMilliCountPeriod);
}

int GetMilliSpan(int start) {
  // Negative after a wrap: from 1048575900 to 200 the corrected span is 300.
  const int span = GetMilliCount() - start;
  return span < 0 ? span + kMilliCountPeriod : span;
}

}  // namespace tarvo
