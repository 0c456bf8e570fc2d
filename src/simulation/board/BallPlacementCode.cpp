/*
 * Writes and reads one fixed record per ball, so the text needs no count: the reader goes on until
 * the bytes run out.
 */
#include "simulation/board/BallPlacementCode.h"

#include "engine/core/Base64.h"
#include "simulation/board/CodeBytes.h"
#include "simulation/physics/BallType.h"

namespace kavo {

BallPlacementCode encodePlacements(const std::vector<BallPlacement>& placements) {
  std::string bytes;
  for (const BallPlacement& placement : placements) {
    appendByte(bytes, placement.ball);
    appendPlace(bytes, placement.position);
  }
  return engine::base64::encode(bytes);
}

std::optional<std::vector<BallPlacement>> decodePlacements(std::string_view code) {
  const std::optional<std::string> bytes = engine::base64::decode(code);
  if (!bytes) return std::nullopt;
  std::vector<BallPlacement> placements;
  for (tarvo::ZrBuffer reader(*bytes); !reader.isEndOfBuffer();) {
    const int ball = reader.readByte();
    const std::optional<RealVector> place = readPlace(reader);
    // A record cut short has no place and voids the whole list. The number is checked only against
    // the largest set; BoardModel::placeBalls checks it against the balls on its own table.
    if (ball >= kBallCount || !place) return std::nullopt;
    placements.push_back({ball, *place});
  }
  return placements;
}

}  // namespace kavo
