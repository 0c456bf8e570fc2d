// One shot as a line of text: <board-state code> <power> <spin x> <spin y> <elevation> <rotation>
#pragma once

#include <iosfwd>

#include "simulation/board/BoardStateCode.h"
#include "simulation/board/Kick.h"

namespace kavo {

struct ShotLine {
  BoardStateCode before;
  Kick kick;
};

/// Reads the six fields and leaves the rest. Throws `std::invalid_argument`, saying what is wrong.
ShotLine readShotLine(std::istream& fields);

}  // namespace kavo
