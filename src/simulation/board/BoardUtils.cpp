/*
 * Finds room for a ball among the others in two ways. For a ball put down by hand, compute gathers
 * free places into a per-thread list, and the board form of validPoint falls back on the nearest
 * of them when the wanted place is taken, so compute has to run first, on the same thread and for
 * the same board and ball. Respotting uses no list: bringBallToGame works on a map of positions
 * and shifts a ball sideways along one line across the table.
 */
#include "simulation/board/BoardUtils.h"

#include <algorithm>

#include "engine/core/Base64.h"
#include "simulation/board/BoardModel.h"
#include "simulation/board/CodeBytes.h"

namespace kavo {
namespace {

/// The room left between a placed ball and its neighbour.
constexpr double kDropClearance = 0.0001;      // m
// Keeps rounding in the square root from leaving a respotted ball a hair closer than one diameter.
constexpr double kRespotClearance = 0.000001;  // m

std::vector<RealVector>& candidates() {
  thread_local std::vector<RealVector> places;
  return places;
}

// If low exceeds high, low wins.
double limited(double value, double low, double high) { return std::max(low, std::min(value, high)); }

/// Where a ball's centre can be: this far either way from the table's centre.
struct PlayableArea {
  explicit PlayableArea(const BoardModel& board) {
    const TableInfo& table = *board.getTableInfo();
    // The table's width is its long side, so a quarter of it is half the short side. With 2.1336 m
    // and 0.07 m balls this is 0.5334 - 0.035 = 0.4984, less the position error; along is 1.0318,
    // less the same.
    across = table.getTableWidth() / 4 - table.getBallDiameter() / 2 - board.getPosErr();
    along = table.getTableWidth() / 2 - table.getBallDiameter() / 2 - board.getPosErr();
  }

  RealVector clamp(double x, double y) const {
    return {limited(x, -across, across), limited(y, -along, along), 0};
  }
  bool contains(RealVector place) const {
    return BoardUtils::inBounce(-across, across, -along, along, place);
  }

  double across;
  double along;
};

/// The corners of the squares' overlap at which their edges cross.
std::vector<RealVector> edgeCrossings(const RECTD& a, const RECTD& b) {
  const double left = std::max(a.x, b.x);
  const double right = std::min(a.x + a.width, b.x + b.width);
  const double bottom = std::max(a.y, b.y);
  const double top = std::min(a.y + a.height, b.y + b.height);
  std::vector<RealVector> crossings;
  // Squares that merely touch have no overlap and give no crossings.
  if (left >= right || bottom >= top) return crossings;
  for (const double x : {left, right}) {
    for (const double y : {bottom, top}) {
      // The exact comparison works because left, right, bottom and top come from the same sums as
      // isVertext uses. For squares of side 2 at (0, 0) and (1, 1), the overlap's corners (1, 1)
      // and (2, 2) are vertices, which leaves (1, 2) and (2, 1).
      if (!a.isVertext(x, y) && !b.isVertext(x, y)) crossings.push_back({x, y, 0});
    }
  }
  return crossings;
}

struct Interval {
  double low;
  double high;
};

/// The stretches of the line across the table at `y` on which a ball would overlap another, from left to
/// right.
std::vector<Interval> blockedIntervals(const BallPositions& positions, double y, double diameter) {
  std::vector<Interval> blocked;
  for (const auto& [ball, place] : positions) {
    const double dy = place.y - y;
    if (std::abs(dy) >= diameter) continue;
    // Half the chord at which centres are one diameter apart: a diameter of 0.07 and dy of 0.042
    // give 0.056.
    const double half = std::sqrt(diameter * diameter - dy * dy);
    blocked.push_back({place.x - half - kRespotClearance, place.x + half + kRespotClearance});
  }
  std::ranges::sort(blocked, {}, &Interval::low);

  std::vector<Interval> merged;
  for (const Interval& next : blocked) {
    // Sorted by low end, an interval can only overlap the last merged one. The larger high is kept
    // because a short interval may lie wholly inside a long one.
    if (!merged.empty() && next.low < merged.back().high) {
      merged.back().high = std::max(merged.back().high, next.high);
    } else {
      merged.push_back(next);
    }
  }
  return merged;
}

}  // namespace

// Each ball keeps others out of a square around it. The free places are among the corners of those squares
// and the crossings of their edges.
void BoardUtils::compute(const BoardModel& board, int skippedBall) {
  const PlayableArea area(board);
  const double diameter = board.getTableInfo()->getBallDiameter();
  const double reach = diameter + kDropClearance;
  const auto offer = [&](RealVector place) {
    // A corner or crossing of one ball's square may still lie under a third ball, so each place is
    // checked against the whole table.
    if (area.contains(place) && validPoint(skippedBall, place, board.getBalls(), diameter)) {
      candidates().push_back(place);
    }
  };

  clearCache();
  std::vector<RECTD> squares;
  for (const BallType& ball : board.getBalls()) {
    if (ball.in_hole != 0 || ball.nr == skippedBall) continue;
    for (const double dx : {-reach, reach}) {
      for (const double dy : {-reach, reach}) offer(area.clamp(ball.r.x + dx, ball.r.y + dy));
    }
    const RealVector corner = area.clamp(ball.r.x - reach, ball.r.y - reach);
    const RECTD square{corner.x, corner.y, 2 * reach, 2 * reach};
    // Comparing with earlier squares only takes each pair once.
    for (const RECTD& earlier : squares) std::ranges::for_each(edgeCrossings(square, earlier), offer);
    squares.push_back(square);
  }
}

void BoardUtils::clearCache() { candidates().clear(); }

RealVector BoardUtils::findNearest(RealVector position) {
  if (candidates().empty()) return position;
  // Squared distances order the places just as distances would.
  return std::ranges::min(candidates(), {}, [&](RealVector place) { return vec_abssq(place - position); });
}

RealVector BoardUtils::validPoint(const BoardModel& board, int ball, engine::Vec2 point, CueBallMode mode) {
  const PlayableArea area(board);
  const TableInfo& table = *board.getTableInfo();
  RealVector place = board.convert2dTo3d(point);
  place.x = limited(place.x, -area.across, area.across);
  // Behind the head string, y ends a quarter of the length short of the centre: -0.5334 on a
  // 2.1336 m table.
  if (mode == CueBallMode::BehindHeadString)
    place.y = limited(place.y, -area.along, -table.getTableWidth() / 4);
  if (mode == CueBallMode::Anywhere) place.y = limited(place.y, -area.along, area.along);
  return validPoint(ball, place, board.getBalls(), table.getBallDiameter()) ? place : findNearest(place);
}

bool BoardUtils::validPoint(int ball, RealVector position, const BallsType& balls, double diameter) {
  return std::ranges::none_of(balls, [&](const BallType& other) {
    // Balls exactly one diameter apart do not overlap. The ball itself is passed over, so it may
    // stay where it is, and so are potted balls.
    return other.nr != ball && other.in_hole == 0 && vec_abs(other.r - position) < diameter;
  });
}

bool BoardUtils::inBounce(double xMin, double xMax, double yMin, double yMax, RealVector position) {
  return xMin <= position.x && position.x <= xMax && yMin <= position.y && position.y <= yMax;
}

BallPlacementCode BoardUtils::bringBallToGame(BallPositions& positions, const std::vector<int>& balls,
                                              double tableWidth, double diameter) {
  std::vector<BallPlacement> placements;
  for (const int ball : balls) {
    const RealVector spot{0, ball == kCueBall ? -tableWidth / 4 : 0, 0};
    const RealVector place = findNearest(positions, spot, tableWidth, diameter);
    // Stored before the next ball is placed, which then keeps clear of it. Two balls for an empty
    // centre end up at x = 0 and x = -0.070001 when the diameter is 0.07.
    positions[ball] = place;
    placements.push_back({ball, place});
  }
  return encodePlacements(placements);
}

RealVector BoardUtils::findNearest(const BallPositions& positions, RealVector target, double /*tableWidth*/,
                                   double diameter) {
  for (const Interval& blocked : blockedIntervals(positions, target.y, diameter)) {
    if (target.x < blocked.low || target.x > blocked.high) continue;
    // One move is enough, since merged intervals do not overlap and their ends are therefore clear
    // of every ball. A tie goes to the left.
    return {target.x - blocked.low <= blocked.high - target.x ? blocked.low : blocked.high, target.y, 0};
  }
  return target;
}

std::string BoardUtils::encryptMyvec(RealVector vector) {
  std::string bytes;
  appendPlace(bytes, vector);
  appendDouble(bytes, vector.z);
  return engine::base64::encode(bytes);
}

RealVector BoardUtils::decryptVec(std::string_view code) {
  tarvo::ZrBuffer reader(engine::base64::decode(code).value_or(""));
  // Braces evaluate from left to right, which keeps the reads in the order x, y, z.
  const RealVector vector{reader.readDouble(), reader.readDouble(), reader.readDouble()};
  // Text that fails to decode leaves no bytes to read, so it ends here as an overrun as well.
  return reader.hasOverrun() ? vec_null() : vector;
}

}  // namespace kavo
