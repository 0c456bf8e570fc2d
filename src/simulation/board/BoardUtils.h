// Finds free places on the table, for balls that come back after a foul and for a ball moved by hand.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "simulation/board/BallPlacementCode.h"
#include "simulation/board/BoardStateCode.h"
#include "simulation/board/CueBallMode.h"

namespace kavo {

class BoardModel;

struct RECTD {
  double x = 0;  // the lower corner
  double y = 0;
  double width = 0;
  double height = 0;

  bool isVertext(double px, double py) const {
    return (px == x || px == x + width) && (py == y || py == y + height);
  }
};

class BoardUtils {
 public:
  BoardUtils() = delete;

  /// Lists the free places that lie hard by the balls, for `skippedBall` to be put at. Each thread has one
  /// such list, which holds until the next call.
  static void compute(const BoardModel& board, int skippedBall);
  static void clearCache();
  /// The nearest place of that list; the position itself when the list is empty.
  static RealVector findNearest(RealVector position);

  /// Where a ball goes that the player lets go at `point`, which is measured from the table's centre.
  static RealVector validPoint(const BoardModel& board, int ball, engine::Vec2 point, CueBallMode mode);
  /// Whether `ball` would overlap no other there.
  static bool validPoint(int ball, RealVector position, const BallsType& balls, double diameter);
  static bool inBounce(double xMin, double xMax, double yMin, double yMax, RealVector position);

  /// Respots the cue ball at the head spot and any other at the centre, or as near as there is room. Their
  /// places are added to `positions`.
  static BallPlacementCode bringBallToGame(BallPositions& positions, const std::vector<int>& balls,
                                           double tableWidth, double diameter);
  /// The free place nearest to the target on the line across the table through it.
  static RealVector findNearest(const BallPositions& positions, RealVector target, double tableWidth,
                                double diameter);

  /// Base64 of x, y and z as little-endian doubles. A malformed text reads as the origin.
  static std::string encryptMyvec(RealVector vector);
  static RealVector decryptVec(std::string_view code);
  static std::string computeForce() { return {}; }
};

}  // namespace kavo
