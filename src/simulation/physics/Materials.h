// The constants of cloth and balls. They are single precision, and their rounding is part of every result.
#pragma once

namespace kavo {

struct Materials {
  float slideThreshSpeed = 0;  // m/s; a ball whose lowest point moves faster than this slides
  float spinThreshold = 0;     // rad/s; slower spin counts as none
  float gravity = 0;           // m/s²
  float muRoll = 0;
  float muSlide = 0;
  float muBall = 0;  // between two balls

  /// m/s². Impacts also take this number as a speed, below which a ball without spin is given some.
  float slideDeceleration() const { return muSlide * gravity; }
};

/// The lever arm with which the cloth brakes a ball's spin about the vertical.
constexpr double kSpinArm = 0.012;  // m

}  // namespace kavo
