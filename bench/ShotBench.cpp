// What the physics costs: a full rack broken and played to rest, and the guide line.
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "shot/BareTable.h"
#include "simulation/physics/GuideLineMath.h"

namespace kavo {
namespace {

void Break(benchmark::State& state, const Kick& kick) {
  BareTable table;
  // Taken before the first play moves the balls, so that every iteration can start from the same
  // layout.
  const BallsType rack = table.board().getBalls();
  const int steps = table.play(kick);  // also gives the referee's event list its size

  // Read after the first play, so what that one allocates is left out.
  const uint64_t allocationsBefore = bench::allocationCount();
  for (auto _ : state) {
    // Putting the balls back is inside the timed loop, so its time and allocations count too.
    table.board().setBalls(rack);
    benchmark::DoNotOptimize(table.play(kick));
  }
  const uint64_t allocations = bench::allocationCount() - allocationsBefore;
  // A total over all timed iterations, not a figure per break: one allocation a break over 500
  // iterations shows as 500.
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["steps"] = steps;
}
BENCHMARK_CAPTURE(Break, level_cue, Kick{.power = 100})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Break, raised_cue, Kick{.power = 100, .elevation = 3000})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Break, off_centre,
                  Kick{.power = 100, .spinX = 130, .spinY = 150, .elevation = 3000, .rotation = 120})
    ->Unit(benchmark::kMillisecond);

void GuideLine(benchmark::State& state) {
  BareTable table;
  const BoardModel& board = table.board();
  const TableInfo& info = *board.getTableInfo();
  RealVector ghost;
  double distance = 0;
  for (auto _ : state) {
    // Nothing is played here, so each pass works on the same untouched balls.
    benchmark::DoNotOptimize(GuideLineMath::update({0, 1, 0}, board.getBalls(), info.getBorders(),
                                                   info.getBallDiameter(), ghost, distance));
  }
}
BENCHMARK(GuideLine);

}  // namespace
}  // namespace kavo
