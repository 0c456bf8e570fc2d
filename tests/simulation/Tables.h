// Small tables to test on.
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "shot/BareTable.h"
#include "simulation/rules/GameRule.h"

namespace kavo {

// This is 0.5334 as single precision holds it. The difference of about 9e-10 matters, since isNear
// compares to 1e-12 by default.
constexpr double kHalfWidth = 0.5333999991416931;
constexpr double kHalfLength = 1.0668;
constexpr double kDiameter = 0.07;

inline void PrintTo(const RealVector& v, std::ostream* out) {
  *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

// Matches a vector component by component, so the tolerance bounds each coordinate and not the
// distance. A NaN component does not match.
inline auto isNear(RealVector expected, double tolerance = 1e-12) {
  using testing::DoubleNear;
  return testing::FieldsAre(DoubleNear(expected.x, tolerance), DoubleNear(expected.y, tolerance),
                            DoubleNear(expected.z, tolerance));
}

// Pots, trace and first point keep their defaults, so loading the code sets up balls and no
// history.
inline BoardStateCode layout(BallPositions positions) {
  return encodeBoardState({.positions = std::move(positions)});
}

/// A host that keeps what it is told.
struct RecordingHost : PlayHost {
  void playTableSound(const char* key) override { sounds.emplace_back(key); }
  std::string localUserId() const override { return "me"; }
  int turnsLeft() const override { return turns; }
  void setTurnsLeft(int left) override { turns = left; }
  Stars storedStars() const override { return stored; }
  void storeStars(const Stars& stars) override { stored = stars; }

  std::vector<std::string> sounds;
  int turns = 10;
  Stars stored{};
};

/// The default table with only the given balls on it.
class TableTest : public testing::Test {
 protected:
  // Balls left out of positions count as pocketed afterwards. A failed ASSERT_TRUE leaves only
  // this helper, and the calling test runs on.
  void place(BallPositions positions) { ASSERT_TRUE(board.updateBoardState(layout(std::move(positions)))); }
  // The reference is to the live ball, so tests can set its speed or spin without a strike.
  BallType& ball(int number) { return board.getBalls().ball[number]; }
  const BordersType& borders() const { return board.getTableInfo()->getBorders(); }
  const Materials& materials() { return board.getWorld().getMaterials(); }
  const ShotEvents& events() const { return board.getGameRule()->getActionsInTurn(); }
  bool step() { return board.update(kStepTime); }

  BareTable table;
  // Bound to table, which must therefore be declared first.
  BoardModel& board = table.board();
};

}  // namespace kavo
