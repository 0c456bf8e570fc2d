// Random games, shot after shot. For a long run:
//   KAVO_SOAK_SHOTS=1000000 KAVO_SOAK_SEED=7 build/tests/simulation_tests --gtest_filter='Soak.*'
#include <cstdlib>

#include "engine/core/Random.h"
#include "simulation/Tables.h"
#include "simulation/board/BoardUtils.h"

namespace kavo {
namespace {

// A minute of play at 0.01 s a step.
constexpr int kMostSteps = 6000;
constexpr double kBallTolerance = 1e-6;     // m
constexpr double kCushionTolerance = 1e-3;  // m
/// A ball may hang in a pocket's mouth, past the cushions' lines, this close to the pocket's centre.
constexpr double kMouthReach = 0.135;  // m

long setting(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text ? std::atol(text) : fallback;
}

class Soak : public TableTest, private GameWorldDelegate {
 protected:
  // The world now reports contacts to this class, which checks them as they happen.
  Soak() { board.getWorld().setDelegate(this); }

  Kick randomKick() {
    using engine::random::between;
    Kick kick{.power = between(1, 100), .elevation = 3000, .rotation = between(0, 35999)};
    if (between(0, 1)) {
      kick.spinX = between(0, 200);
      kick.spinY = between(0, 200);
      kick.elevation = between(0, 9000);
    }
    // Targets are drawn from 1 to 32 but balls end at 15, so more than half of the shots keep
    // their random direction. This relies on isInPlay refusing numbers beyond the last ball.
    if (const int target = between(1, 2 * kBallCount); board.getBalls().isInPlay(target)) {
      const RealVector line = ball(target).r - ball(kCueBall).r;
      // The arguments are x before y because rotation runs from +y towards +x. The aim is then up
      // to 2 degrees off, so that hits vary from full to thin. The result can be negative.
      kick.rotation =
          static_cast<int>(std::atan2(line.x, line.y) * 18000 / std::numbers::pi) + between(-200, 200);
    }
    return kick;
  }

  /// The table for the next shot: as it lies, with the cue ball respotted, or a new rack.
  BoardStateCode nextLayout(const BoardStateCode& rack) {
    BallPositions positions = decodeBoardState(board.boardState())->positions;
    // With fewer than four balls left there is little to collide, and now and then a new rack is
    // drawn anyway.
    if (positions.size() < 4 || engine::random::between(0, 40) == 0) return rack;
    // Adds the cue ball to positions itself, so the returned placement code is not needed.
    if (!positions.contains(kCueBall))
      BoardUtils::bringBallToGame(positions, {kCueBall}, 2 * kHalfLength, kDiameter);
    return layout(positions);
  }

  /// What went wrong; empty when nothing did.
  std::string play(const Kick& kick) {
    // A fault from an earlier shot would otherwise be reported again.
    fault_.clear();
    table.strike(kick);
    for (int steps = 0; step(); ++steps) {
      if (steps > kMostSteps) return "the shot does not end";
    }
    for (const BallType& resting : board.getBalls()) {
      if (!resting.in_game) continue;
      // A coordinate that is not a number fails every comparison in isOnTheBed, so it is caught
      // here too.
      if (!isOnTheBed(resting.r)) return "a ball is off the bed or not a number";
      if (!BoardUtils::validPoint(resting.nr, resting.r, board.getBalls(), kDiameter - kBallTolerance)) {
        return "balls overlap";
      }
    }
    // Contact faults come last, so a shot that also ends badly is reported by its end.
    return fault_;
  }

 private:
  bool isOnTheBed(RealVector place) const {
    // Lets the centre pass the cushion limit by 1 mm: 0.5334 - 0.034 = 0.4994 across the table.
    constexpr double kInset = kDiameter / 2 - kCushionTolerance;
    if (std::abs(place.x) <= kHalfWidth - kInset && std::abs(place.y) <= kHalfLength - kInset) return true;
    return std::ranges::any_of(borders().hole,
                               [&](const HoleType& hole) { return vec_abs(place - hole.pos) < kMouthReach; });
  }

  void onBallCollision(int first, int other) override {
    if (!isOnTheBed(ball(first).r)) fault_ = "a contact off the bed";
    // A negative other is a border and has no centre to measure to. The balls are read during the
    // callback, so they must already stand where they touch.
    if (other >= 0 && std::abs(vec_abs(ball(first).r - ball(other).r) - kDiameter) > kBallTolerance) {
      fault_ = "a contact of balls that are not just touching";
    }
  }
  bool outQuarter(RealVector /*position*/) override { return false; }

  std::string fault_;
};

TEST_F(Soak, EveryShotEndsWithASoundTable) {
  engine::random::seed(setting("KAVO_SOAK_SEED", 1));
  const BoardStateCode rack = board.boardState();
  for (long shots = setting("KAVO_SOAK_SHOTS", 3000); shots > 0; --shots) {
    const BoardStateCode before = nextLayout(rack);
    // Must come before randomKick, which aims at the balls as they lie.
    board.updateBoardState(before);
    const Kick kick = randomKick();
    const std::string fault = play(kick);
    if (fault.empty()) continue;
    // The code from before the shot and the five controls are enough to replay it alone.
    ADD_FAILURE() << fault << "; the line for kavo-shot:\n"
                  << before << ' ' << kick.power << ' ' << kick.spinX << ' ' << kick.spinY << ' '
                  << kick.elevation << ' ' << kick.rotation;
    // Starts again from the rack, so that one broken layout does not cause a string of further
    // failures.
    board.updateBoardState(rack);
  }
}

}  // namespace
}  // namespace kavo
