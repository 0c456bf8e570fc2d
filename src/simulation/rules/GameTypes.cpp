/*
 * Answers questions about the balls in play by scanning their numbers upwards and applying the
 * rule of the named game. A name that is none of the three wants no ball.
 */
#include "simulation/rules/GameTypes.h"

#include <algorithm>

namespace kavo {

int lowestBallInPlay(const BallsType& balls) {
  for (int ball = kCueBall + 1; ball < balls.nr; ++ball) {
    if (balls.isInPlay(ball)) return ball;
  }
  return kNoBallLeft;
}

// kNoBallLeft lies above the 8, so a table without object balls gives false as well.
bool hasSolidsInPlay(const BallsType& balls) { return lowestBallInPlay(balls) < kEightBall; }

std::vector<int> ballsLeftToPot(std::string_view gameId, const std::vector<int>& listed,
                                const BallsType& balls) {
  const auto isWanted = [&](int ball) {
    // Stripes do not count: with 3, 8 and 12 in play, 3 and 8 are left.
    if (gameId == kEightBallGame) return ball != kCueBall && ball <= kEightBall;
    if (gameId == kNineBallGame) return ball != kCueBall && ball <= kNineBall;
    return gameId == kFreeGame && std::ranges::count(listed, ball) > 0;
  };
  std::vector<int> left;
  for (int ball = 0; ball < balls.nr; ++ball) {
    if (balls.isInPlay(ball) && isWanted(ball)) left.push_back(ball);
  }
  return left;
}

bool mayRespot(std::string_view gameId, int ball, const BallsType& balls) {
  if (gameId == kEightBallGame) return ball != kEightBall || hasSolidsInPlay(balls);
  return ball == kCueBall;
}

}  // namespace kavo
