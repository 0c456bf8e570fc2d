/*
 * Keeps one entry per frame in two parallel vectors and turns them into counters when the run
 * ends. Percentiles are times that were really measured, with no interpolation.
 */
#include "FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bench {

void FrameTimes::add(double seconds, int drawCalls) {
  seconds_.push_back(seconds);
  drawCalls_.push_back(drawCalls);
}

double FrameTimes::percentile(double share) const {
  if (seconds_.empty()) return 0;
  // Selecting reorders the elements, so it works on a copy and the frames keep their order.
  std::vector<double> sorted = seconds_;
  // Nearest rank, counted from zero: for 0.5 of 5 frames, ceil(2.5) - 1 = 2, the third shortest.
  const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1;
  const auto nth = sorted.begin() + static_cast<std::ptrdiff_t>(std::min(rank, sorted.size() - 1));
  std::nth_element(sorted.begin(), nth, sorted.end());
  return *nth;
}

void FrameTimes::report(benchmark::State& state) const {
  // Without frames the mean would divide by zero and the maximum would dereference an end
  // iterator.
  if (seconds_.empty()) return;
  constexpr double kMs = 1e3;
  const double total = std::accumulate(seconds_.begin(), seconds_.end(), 0.0);
  state.counters["p50_ms"] = percentile(0.5) * kMs;
  state.counters["p99_ms"] = percentile(0.99) * kMs;
  state.counters["max_ms"] = percentile(1) * kMs;
  state.counters["fps"] = static_cast<double>(seconds_.size()) / total;
  state.counters["drawCalls_max"] = *std::ranges::max_element(drawCalls_);
  state.counters["drawCalls_mean"] =
      std::accumulate(drawCalls_.begin(), drawCalls_.end(), 0.0) / static_cast<double>(drawCalls_.size());
}

}  // namespace bench
