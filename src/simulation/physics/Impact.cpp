#include "simulation/physics/Impact.h"

#include "simulation/physics/ContactTime.h"

namespace kavo {
namespace {

/// The share of its velocity and spin that a ball keeps, beyond what the impact itself takes.
constexpr double kKeptAtBorder = 0.8;
constexpr double kKeptAtBall = 0.9;

/// The exponential is cut to ten decimals, which hides the last bits in which maths libraries differ.
constexpr double kDecimals = 1e10;

double restitution(const AdvBorderType& border, double normalSpeed) {
  const double hardness =
      normalSpeed > 0 ? std::trunc(std::exp(-border.lossSpeed / normalSpeed) * kDecimals) / kDecimals : 0;
  const double loss = border.lossFast + (border.lossSlow - border.lossFast) * (1 - hardness);
  return std::sqrt(1 - loss);
}

/// Applies `friction`, a change of velocity at the touching point, cut short where it would reverse the spin.
void rubOnBorder(BallType& ball, RealVector friction, RealVector normal) {
  RealVector dw = vec_cross(friction, normal * ball.d) * (ball.m / (2 * ball.I));
  RealVector dv = friction;
  if (vec_abssq(dw) > 0) {
    const double spinAlong = vec_mul(ball.w, dw) / vec_abssq(dw);
    if (vec_mul(dw + dw * spinAlong, ball.w) < 0) {
      dw *= -spinAlong;
      dv = vec_unit(friction) * (2 * vec_abs(dw) * ball.I / (ball.m * ball.d));
    }
  }
  ball.v += dv;
  ball.w += dw;
}

bool isSlowWithoutSpin(const BallType& ball, const Materials& materials) {
  return vec_abs(ball.w) < materials.spinThreshold && vec_abs(ball.v) < materials.slideDeceleration();
}

RealVector limitSpinChange(const BallType& ball, RealVector dw, double limit, const Materials& materials) {
  if (vec_abs(dw) > limit) dw = vec_unit(dw) * limit;
  const bool clothHolds =
      vec_abs(ball.w) == 0 && vec_abs(vec_cross(dw, {0, 0, ball.d / 2})) < materials.slideDeceleration();
  return clothHolds ? vec_null() : dw;
}

void leaveBall(BallType& ball, const Materials& materials) {
  if (isSlowWithoutSpin(ball, materials)) {
    ball.w = vec_cross(ball.v, {0, 0, -ball.d / 2}) * (4 / (ball.d * ball.d));
  }
  ball.v *= kKeptAtBall;
  ball.w *= kKeptAtBall;
}

}  // namespace

void ball_ball_interaction(BallType& a, BallType& b, const Materials& materials) {
  const RealVector normal = vec_unit(a.r - b.r);
  const RealVector closing = normal * vec_mul(b.v - a.v, normal);
  const RealVector push = closing * (2 * b.m / (a.m + b.m));
  a.v += push;
  b.v = b.v - closing + closing * ((b.m - a.m) / (a.m + b.m));

  const RealVector slip = vec_cross(b.w, normal * (b.d / 2)) - vec_cross(a.w, normal * (-a.d / 2));
  const RealVector friction = vec_unit(slip) * (-vec_abs(push * a.m) * materials.muBall);
  const RealVector twist = vec_cross(friction, normal);
  const RealVector dwA = twist * (-a.d / a.I);
  const RealVector dwB = twist * (b.d / b.I);
  // At most the two spins meet half way.
  const double limit = vec_abs(vec_proj(b.w - a.w, dwB) * 0.5);
  a.w += limitSpinChange(a, dwA, limit, materials);
  b.w += limitSpinChange(b, dwB, limit, materials);
  a.v += friction * -a.m;
  b.v += friction * b.m;

  leaveBall(a, materials);
  leaveBall(b, materials);
}

void ball_wall_interaction(BallType& ball, const AdvBorderType& border, const Materials& materials) {
  const RealVector normal = outwardFrom(border, ball.r);
  const RealVector approach = vec_proj(ball.v, normal);
  const double approachSpeed = vec_abs(approach);
  const RealVector slip = vec_cross(ball.w, normal * (-ball.d / 2)) + (ball.v - approach);

  const RealVector rebound = approach * -(1 + restitution(border, approachSpeed));
  ball.v += rebound;
  rubOnBorder(ball, vec_unit(slip) * (-vec_abs(rebound) * border.frictionFactor), normal);
  ball.v.z = 0;

  // A ball that barely arrives would otherwise roll straight back in.
  if (approachSpeed < materials.slideThreshSpeed) ball.w += vec_cross(approach, vec_ez()) * (2 / ball.d);
  if (isSlowWithoutSpin(ball, materials)) {
    ball.w = vec_cross(ball.v, {0, 0, ball.d / 2}) * (3 / (ball.d * ball.d));
  }
  ball.v *= kKeptAtBorder;
  ball.w *= kKeptAtBorder;
}

}  // namespace kavo
