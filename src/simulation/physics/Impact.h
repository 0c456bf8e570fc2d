// What a touch does to the velocities and spins of the balls.
#pragma once

#include "simulation/physics/BallType.h"
#include "simulation/physics/BordersType.h"
#include "simulation/physics/Materials.h"

namespace kavo {

void ball_ball_interaction(BallType& a, BallType& b, const Materials& materials);
void ball_wall_interaction(BallType& ball, const AdvBorderType& border, const Materials& materials);

/// The velocity of the point with which the ball touches a surface whose normal is `n`.
constexpr RealVector perimeter_speed_normal(const BallType& ball, RealVector n) {
  return vec_cross(ball.w, n * (-ball.d / 2)) + ball.v;
}

/// The velocity of the point on which the ball stands.
constexpr RealVector perimeter_speed(const BallType& ball) { return perimeter_speed_normal(ball, vec_ez()); }

}  // namespace kavo
