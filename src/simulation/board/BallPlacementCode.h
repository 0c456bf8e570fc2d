// Where respotted balls go, as text: Base64 of, for each ball, its number and its x and y as little-endian
// doubles.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "simulation/physics/RealVector.h"

namespace kavo {

using BallPlacementCode = std::string;

struct BallPlacement {
  int ball = 0;
  RealVector position;

  bool operator==(const BallPlacement&) const = default;
};

BallPlacementCode encodePlacements(const std::vector<BallPlacement>& placements);
/// Nothing for a text that is short or malformed.
std::optional<std::vector<BallPlacement>> decodePlacements(std::string_view code);

}  // namespace kavo
