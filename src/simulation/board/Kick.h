// Turns the player's controls into the cue ball's velocity and spin.
#pragma once

#include "engine/core/Geometry.h"
#include "simulation/board/TableInfo.h"
#include "simulation/physics/BallType.h"

namespace kavo {

/// A shot as seven integers, so that it is the same shot wherever it is replayed.
struct Kick {
  int force = 5;      // of the cue at full power; it sets how much spin a raised cue gives
  int topSpeed = 17;  // m/s of the cue ball at full power
  int power = 0;      // hundredths, 0 to 100
  int spinX = 100;    // the point struck, in hundredths of the radius from the ball's left: 0 to 200
  int spinY = 100;    // the same from its bottom
  int elevation = 0;  // hundredths of a degree above the bed
  int rotation = 0;   // hundredths of a degree, clockwise on screen; 0 is along +y and 9000 along +x
};

struct Strike {
  RealVector velocity;
  RealVector spin;
};

Strike strikeOf(const Kick& kick, const BallType& cueBall, const TableInfo& table);

/// The way a cue turned clockwise by so many degrees points, on screen.
engine::Vec2 cueDirection(float degrees);

}  // namespace kavo
