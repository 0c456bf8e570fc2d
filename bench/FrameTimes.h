// Frame times and draw calls, gathered frame by frame and given to a benchmark as counters.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

namespace bench {

class FrameTimes {
 public:
  void add(double seconds, int drawCalls);
  /// "p50_ms", "p99_ms", "max_ms", "fps" (frames that could be shown in a second, one after another),
  /// "drawCalls_max" and "drawCalls_mean".
  void report(benchmark::State& state) const;

 private:
  /// Of the frames so far, in seconds; `share` from 0 to 1.
  double percentile(double share) const;

  std::vector<double> seconds_;
  std::vector<int> drawCalls_;
};

}  // namespace bench
