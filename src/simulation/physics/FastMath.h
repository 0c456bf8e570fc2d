// Quick, rough stand-ins for functions of <cmath>. The physics never uses them: it needs exact results.
#pragma once

namespace kavo {

/// Within about 4 %. These two write the exponent field of a double directly.
double fastexp(double x);
double fastpow(double base, double exponent);

/// Fill the tables ahead of time; otherwise the first look-up does.
void initlookup_sqrt_table();
void initlookup_cossin_table();

/// Good to 15 bits, for a number that is not negative.
float fastsqrt(float x);
/// The angle, in radians, is cut to a multiple of pi / 4096.
float fastsin(float x);
float fastcos(float x);

/// Within 0.0015 rad from -1 to 1.
float fastatan(double x);
/// Within 0.072 rad.
float fastatan2(float y, float x);

}  // namespace kavo
