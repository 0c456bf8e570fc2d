// The three kinds of level, and what each makes of the balls on the table.
#pragma once

#include <string_view>
#include <vector>

#include "simulation/physics/BallType.h"

namespace kavo {

/// Pot balls 1 to 7, then the 8.
constexpr std::string_view kEightBallGame = "8pool";
/// Always hit the lowest ball first; the 9 wins.
constexpr std::string_view kNineBallGame = "9pool";
/// Pot the balls that the level lists.
constexpr std::string_view kFreeGame = "free";

/// What `lowestBallInPlay` gives when only the cue ball is left.
constexpr int kNoBallLeft = 1000;

int lowestBallInPlay(const BallsType& balls);

/// Whether one of the balls 1 to 7 is in play.
bool hasSolidsInPlay(const BallsType& balls);

/// The balls still to pot, ascending. Only a free game heeds `listed`, the level's own list.
std::vector<int> ballsLeftToPot(std::string_view gameId, const std::vector<int>& listed,
                                const BallsType& balls);

/// Whether a ball that fell on a foul comes back.
bool mayRespot(std::string_view gameId, int ball, const BallsType& balls);

}  // namespace kavo
