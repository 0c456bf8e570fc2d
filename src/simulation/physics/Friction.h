// What the cloth does to a moving ball: it slides until it rolls, and rolls until it stops.
#pragma once

#include "simulation/physics/BallType.h"
#include "simulation/physics/Materials.h"

namespace kavo {

/// Changes the ball's velocity and spin over its own time `t`.
void applyFriction(BallType& ball, const Materials& materials);

}  // namespace kavo
