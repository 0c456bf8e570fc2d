// Board-state codes, as the service and the level files bring them: read, written back, and laid out on a
// table that then plays a few steps of a shot.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shot/BareTable.h"

namespace {

/// Enough for the balls to meet the cushions and each other where a code has put them.
constexpr int kSteps = 30;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kavo;
  const std::string_view code(reinterpret_cast<const char*>(data), size);
  const std::optional<BoardState> state = decodeBoardState(code);
  if (state && decodeBoardState(encodeBoardState(*state)) != state) std::abort();

  static BareTable* const table = new BareTable;
  BoardModel& board = table->board();
  if (board.updateBoardState(code) != state.has_value()) std::abort();
  if (!state) return 0;
  table->strike({.power = 60, .spinX = 130, .rotation = 4500});
  for (int step = 0; step < kSteps && board.update(kStepTime); ++step) {
  }
  return 0;
}
