// What a frame of a scrolling list costs. It should not depend on how many rows the list has.
#include <benchmark/benchmark.h>

#include "support/engine/Stage.h"
#include "support/ui/NumberedList.h"

namespace {

void ScrolledListFrame(benchmark::State& state) {
  constexpr float kRowHeight = 60;
  constexpr float kStep = 20;          // points a frame
  constexpr int kFramesEachWay = 100;  // stays within the shortest list
  const auto rowCount = static_cast<unsigned>(state.range(0));

  support::NumberedList rows(rowCount, {600, kRowHeight});
  support::Stage stage;
  tarvo::GridView* list = stage.add(tarvo::GridView::create({600, 720}));
  list->setPosition(engine::visibleSize().center());
  rows.feed(*list, tarvo::Direction::Vertical);
  stage.step();
  list->setContentOffset(list->minOffset() / 2, false);

  int frame = 0;
  for ([[maybe_unused]] auto _ : state) {
    const float step = frame++ / kFramesEachWay % 2 == 0 ? kStep : -kStep;
    list->setContentOffset(list->getContentOffset() + engine::Vec2{0, step}, false);
    stage.step();
  }
  state.counters["cells"] = rows.cellsMade;
}
BENCHMARK(ScrolledListFrame)->ArgName("rows")->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
