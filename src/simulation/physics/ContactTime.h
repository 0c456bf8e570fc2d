// When a ball next touches another ball or a border, if all keep their velocities.
#pragma once

#include <optional>

#include "simulation/physics/BallType.h"
#include "simulation/physics/BordersType.h"

namespace kavo {

/// The time until the two touch while approaching; nothing when they do not within `dt`.
std::optional<double> calcBallCollisionTimeNew(const BallType& a, const BallType& b, double dt);
std::optional<double> calcWallCollisionTimeNew(const BallType& ball, const AdvBorderType& border, double dt);

/// The time at which the two come, or came, to touch, in single precision: negative when they overlap now.
/// Neither looks at a border's bounds or at a time limit.
std::optional<double> calc_ball_collision_time(const BallType& a, const BallType& b);
std::optional<double> calc_wall_collision_time(const BallType& ball, const AdvBorderType& border);

/// Whether the ball's centre, `time` from now, is over the face or beside the edge.
bool inrange_advborder(const BallType& ball, const AdvBorderType& border, double time);

/// Whether the two are not drawing apart, `time` from now.
bool ball_dv_pos(const BallType& a, const BallType& b, double time);
bool wall_dv_pos(const BallType& ball, const AdvBorderType& border, double time);

/// Positive on the side to which the normal points.
constexpr double plane_dist(RealVector point, RealVector planePoint, RealVector normal) {
  return vec_mul(point - planePoint, normal);
}

/// The unit vector from the border straight towards the point.
RealVector outwardFrom(const AdvBorderType& border, RealVector point);

}  // namespace kavo
