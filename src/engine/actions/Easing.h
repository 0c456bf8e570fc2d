// Easing curves: each maps a share of the time, 0 to 1, to the share of the way that is done by then.
#pragma once

namespace engine::ease {

using Curve = float (*)(float);

float linear(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float quadIn(float t);
float quadOut(float t);
float cubicIn(float t);
float cubicOut(float t);
float cubicInOut(float t);
float quartIn(float t);
float quartOut(float t);
float quartInOut(float t);
float quintIn(float t);
float quintOut(float t);
/// Draws back by a tenth of the way before it sets off.
float backIn(float t);
/// Overshoots by a tenth of the way before it settles.
float backOut(float t);
float bounceIn(float t);

}  // namespace engine::ease
