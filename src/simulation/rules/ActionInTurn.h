// One event of a shot: a contact, or a ball falling into a pocket.
#pragma once

#include <vector>

#include "simulation/physics/BallType.h"

namespace kavo {

struct ActionInTurn {
  int ballA = -1;
  int ballB = -1;  // the other ball, or ~k for border k
  int ballInHole = -1;
  int hole = -1;  // from 1

  static ActionInTurn contact(int ball, int other) {
    return {.ballA = ball < 0 ? -ball : ball, .ballB = other};
  }
  static ActionInTurn pot(int ball, int hole) { return {.ballInHole = ball, .hole = hole}; }

  bool isCueOnBall() const { return ballA == kCueBall && ballB > 0; }
  bool isCueOnCushion() const { return ballA == kCueBall && ballB < 0; }
  bool isCushionOrPot() const { return ballB < 0; }
};

/// A shot's events in the order they happened.
using ShotEvents = std::vector<ActionInTurn>;

}  // namespace kavo
