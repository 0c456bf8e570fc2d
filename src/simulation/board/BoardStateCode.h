// A resting table as text: what the last shot did and where the balls lie. Level layouts use the same form.
//
// The text is Base64 of
//   1 byte     the number of pots, then for each: ball << 3 | pocket
//   2 bytes    the balls on the table, high byte first, ball 0 in the highest bit in use
//   16 bytes   for each of those: x and y as little-endian doubles
//   1 byte     the length of the trace in bytes, then for each contact: the ball, and the other ball or
//              0x80 | (border + 1)
//   1 byte     firstPoint
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "simulation/physics/GameWorld.h"

namespace kavo {

using BoardStateCode = std::string;

/// Places on the table by ball number.
using BallPositions = std::map<int, RealVector>;

struct BoardState {
  std::vector<Pot> pots;    // in the order they fell
  BallPositions positions;  // of the balls on the table
  std::vector<TracedContact> trace;
  bool firstPoint = false;  // the cue ball left the head quarter before it touched a ball

  bool operator==(const BoardState&) const = default;
};

BoardStateCode encodeBoardState(const BoardState& state, int ballCount = kBallCount);
/// Nothing for a text that is short or malformed.
std::optional<BoardState> decodeBoardState(std::string_view code, int ballCount = kBallCount);

}  // namespace kavo
