/*
 * Brakes one ball over its own time t, by sliding friction while its contact point slips faster
 * than a threshold and by rolling resistance otherwise. Sliding changes velocity and spin
 * separately until the slip dies out; rolling changes only the spin and derives the velocity from
 * it. GameWorld sets t to the time since the ball's last contact in the step, so it must be set
 * before applyFriction runs.
 */
#include "simulation/physics/Friction.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "simulation/physics/Impact.h"

namespace kavo {
namespace {

/// Slip below this is rounding: the ball rolls cleanly and may come to rest.
constexpr double kCleanRollSlip = 1e-6;  // m/s
/// How much harder the cloth brakes the last spin of a ball that has all but stopped.
constexpr float kFinalSpinBrake = 5;

void stop(BallType& ball) { ball.v = ball.w = vec_null(); }

void rollWithoutSlip(BallType& ball) { ball.v = vec_cross(ball.w, {0, 0, ball.d / 2}); }

/// Whether the slip went through zero on its way from `before` to `after`.
bool slipEnded(RealVector before, RealVector after, const Materials& materials) {
  // Slips of 0.02 and then -0.01 along one line give products of opposite sign with the change, so
  // zero lies between them.
  const RealVector change = before - after;
  return vec_mul(before, change) * vec_mul(after, change) < 0 &&
         vec_ndist(vec_null(), before, after) < materials.slideThreshSpeed;
}

void slide(BallType& ball, RealVector slip, const Materials& materials) {
  const RealVector foot{0, 0, -ball.d / 2};
  const RealVector acceleration = vec_unit(slip) * -materials.slideDeceleration();
  // The torque is foot × (m · acceleration); the swapped factors of the cross product account for
  // the minus sign.
  const RealVector spinUp = vec_cross(acceleration, foot) * (-ball.m / ball.I);
  const RealVector spinBefore = ball.w;
  ball.w += spinUp * ball.t;
  ball.v += acceleration * ball.t;

  if (slipEnded(slip, perimeter_speed(ball), materials)) {
    const double slipLoss = vec_abs(vec_cross(spinUp, foot) + acceleration);
    // Friction would push the slip past zero and reverse it, so the spin is redone for only the
    // part of the step in which the ball still slid.
    const double slideTime = slipLoss == 0 ? ball.t : std::min(vec_abs(slip) / slipLoss, ball.t);
    ball.w = spinBefore + spinUp * slideTime;
    rollWithoutSlip(ball);
  }
  if (vec_shorter(ball.w, materials.spinThreshold) && vec_shorter(ball.v, materials.slideThreshSpeed))
    stop(ball);
}

/// The torque against spin about the vertical.
double spinResistance(const BallType& ball, const Materials& materials) {
  const double spin = std::abs(ball.w.z);
  if (spin == 0) return 0;
  const auto torque = [&](float mu) {
    return std::copysign(mu * ball.m * materials.gravity * kSpinArm, ball.w.z);
  };
  // Three cases: fast spin meets the normal torque, slow spin on a slow ball a fivefold one, and
  // slow spin on a ball still travelling none.
  if (spin > materials.spinThreshold) return torque(materials.muSlide);
  if (spin < materials.spinThreshold && vec_shorter(ball.v, materials.slideThreshSpeed)) {
    return torque(kFinalSpinBrake * materials.muSlide);
  }
  return 0;
}

void roll(BallType& ball, double slipSpeed, const Materials& materials) {
  const double rollResistance = materials.gravity * ball.m * materials.muRoll * ball.d * 0.5;
  // For travel along x the second term points along y, the axis of the rolling spin, so
  // subtracting it slows the roll.
  const RealVector torque =
      RealVector{0, 0, spinResistance(ball, materials)} + vec_cross({0, 0, rollResistance}, vec_unit(ball.v));
  const RealVector spinBefore = ball.w;
  ball.w -= torque * (1 / ball.I) * ball.t;
  if (vec_mul(ball.w, spinBefore) < 0 && vec_abs(ball.w) >= materials.spinThreshold) engine::log("Nan vl");
  rollWithoutSlip(ball);
  if (slipSpeed <= kCleanRollSlip && vec_shorter(ball.v, materials.slideThreshSpeed)) stop(ball);
}

}  // namespace

void applyFriction(BallType& ball, const Materials& materials) {
  RealVector slip = perimeter_speed(ball);
  // Friction acts in the plane of the cloth, so an upward part must not count towards the slip
  // speed.
  if (slip.z > 0) {
    engine::log("Van toc: v = %f\t vxy = %f", vec_abs(slip), vec_abs({slip.x, slip.y, 0}));
    slip.z = 0;
  }
  const double slipSpeed = vec_abs(slip);
  if (slipSpeed > materials.slideThreshSpeed) {
    slide(ball, slip, materials);
  } else {
    roll(ball, slipSpeed, materials);
  }
}

}  // namespace kavo
