/*
 * Converts the integer controls of a shot into a velocity and a spin. strikeOf splits the thrust
 * of the cue into a level part, which drives the ball, and a downward part, which decides how much
 * of the off-centre hit becomes spin.
 */
#include "simulation/board/Kick.h"

#include <algorithm>

#include "simulation/board/BoardModel.h"

// The scalars are single precision on purpose: their rounding is part of how a stored shot plays.

namespace kavo {
namespace {

constexpr float kSpinTransfer = 0.7f;

float hundredths(int value) { return static_cast<float>(value) / 100; }

/// 0.6 p² + 0.4 p: finer control over soft shots.
float powerCurve(float power) { return 3 * power * power / 5 + (power + power) / 5; }

/// From the cue ball's centre to where the tip meets it.
RealVector hitPoint(const Kick& kick, RealVector forward, double diameter) {
  const float sideways = hundredths(kick.spinX) - 1;
  const float upward = hundredths(kick.spinY) - 1;
  // A point outside the ball's face gets depth 0 instead of the root of a negative number, and
  // vec_unit then pulls it back to the rim.
  const float depth = std::sqrt(std::max(1 - sideways * sideways - upward * upward, 0.f));
  const RealVector right{forward.y, -forward.x, 0};
  return vec_unit(RealVector{0, 0, upward} - forward * depth + right * sideways) * (diameter / 2);
}

}  // namespace

engine::Vec2 cueDirection(float degrees) {
  const auto angle = static_cast<float>(-degrees * std::numbers::pi / 180);
  return {std::cos(angle), std::sin(angle)};
}

Strike strikeOf(const Kick& kick, const BallType& cueBall, const TableInfo& table) {
  // The force is a divisor below.
  if (kick.force == 0) return {};
  const RealVector aim = BoardModel::convert2dTo3dX(cueDirection(static_cast<float>(kick.rotation / 100.0)));
  const auto elevation = static_cast<float>(kick.elevation * std::numbers::pi / 18000);
  const auto fullForce = static_cast<float>(kick.force);
  // Half power gives 0.6 * 0.25 + 0.4 * 0.5 = 0.35 of the full force.
  const float force = powerCurve(hundredths(kick.power)) * fullForce;
  const float downward = force * std::sin(elevation);

  const RealVector level = aim * (force * std::cos(elevation));
  const RealVector thrust{level.x, level.y, -downward};
  const RealVector forward = vec_unit(level);
  const RealVector hit = hitPoint(kick, forward, table.getBallDiameter());

  Strike strike;
  // The force cancels out, so a level cue at half power and a top speed of 17 gives 17 * 0.35 =
  // 5.95 m/s.
  strike.velocity = forward * (kick.topSpeed * vec_abs(level) / kick.force);
  // The factor grows with the squared sine of the elevation: a level cue gives no spin here, and
  // 30 degrees at full power gives 0.7 * 0.25 = 0.175.
  strike.spin = vec_cross(hit + vec_proj(hit, thrust), thrust) / cueBall.I *
                (kSpinTransfer * std::abs(downward) * std::sin(elevation) / fullForce);
  if (vec_abs(strike.velocity) > table.getSlideThreshSpeed()) {
    const RealVector drag = forward * (cueBall.m * table.getGravity() * table.getMuRoll() / cueBall.I);
    // For a shot along +y this points along -x, the sense in which the ball rolls forward.
    strike.spin += vec_cross(drag, {0, 0, -table.getBallDiameter() / 2});
  }
  return strike;
}

}  // namespace kavo
