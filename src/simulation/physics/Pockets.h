// How a ball falls into a pocket, and rattles there.
#pragma once

#include "simulation/physics/BallType.h"
#include "simulation/physics/BordersType.h"

namespace kavo {

/// The pocket, from 1, that catches the ball in this step; 0 for none.
int ball_in_hole(const BallType& ball, const BordersType& borders, double dt);

/// Takes the ball out of play and sends it into the pocket (from 1), briskly even if it only crept there.
void dropIntoPocket(BallType& ball, int pocket, const BordersType& borders);

/// One step of a ball in its pocket, after it has moved: it falls, and rebounds off the wall.
void rattleInPocket(BallType& ball, const BordersType& borders, double gravity, double dt);

}  // namespace kavo
