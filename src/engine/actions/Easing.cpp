#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::ease {
namespace {

/// The curve played backwards.
float out(Curve in, float t) { return 1 - in(1 - t); }

/// The curve over the first half, and played backwards over the second.
float inOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float linear(float t) { return t; }
float sineIn(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }
float sineOut(float t) { return out(sineIn, t); }
float sineInOut(float t) { return inOut(sineIn, t); }
float quadIn(float t) { return t * t; }
float quadOut(float t) { return out(quadIn, t); }
float cubicIn(float t) { return t * t * t; }
float cubicOut(float t) { return out(cubicIn, t); }
float cubicInOut(float t) { return inOut(cubicIn, t); }
float quartIn(float t) { return quadIn(t * t); }
float quartOut(float t) { return out(quartIn, t); }
float quartInOut(float t) { return inOut(quartIn, t); }
float quintIn(float t) { return t * quartIn(t); }
float quintOut(float t) { return out(quintIn, t); }

float backIn(float t) {
  constexpr float kPull = 1.70158f;  // gives a dip of exactly a tenth
  return t * t * ((kPull + 1) * t - kPull);
}

float backOut(float t) { return out(backIn, t); }

float bounceIn(float t) {
  // Three hops, each twice as long as the one before, then the rising half of a fourth. Time is counted in
  // halves of the first hop, so that every hop is the same parabola.
  constexpr float kLastHalf = 8;
  const float time = t * (2 + 4 + 8 + kLastHalf);
  float start = 0;
  float half = 1;
  for (; half < kLastHalf && time >= start + 2 * half; half *= 2) start += 2 * half;
  const float fromPeak = time - start - half;
  return (half * half - fromPeak * fromPeak) / (kLastHalf * kLastHalf);
}

}  // namespace engine::ease
