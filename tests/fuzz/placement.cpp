// Placement codes, which put respotted balls back: read, written back, and applied to a table.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shot/BareTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kavo;
  const std::string_view code(reinterpret_cast<const char*>(data), size);
  const auto placements = decodePlacements(code);
  if (placements && decodePlacements(encodePlacements(*placements)) != placements) std::abort();

  static BareTable* const table = new BareTable;
  const BoardStateCode rack = table->board().boardState();
  if (!table->board().placeBalls(code) && table->board().boardState() != rack) std::abort();
  table->board().updateBoardState(rack);
  return 0;
}
