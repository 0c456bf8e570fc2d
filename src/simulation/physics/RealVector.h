// Three-dimensional vectors of doubles, on which the whole simulation computes.
// The order of every sum is fixed: results feed thresholds, and the same shot must always end the same way.
#pragma once

#include <cmath>

namespace kavo {

/// On the table x runs across, y along and z up.
struct RealVector {
  double x = 0;
  double y = 0;
  double z = 0;

  constexpr bool operator==(const RealVector&) const = default;
};

constexpr RealVector vec_xyz(double x, double y, double z) { return {x, y, z}; }
constexpr RealVector vec_null() { return {}; }
constexpr RealVector vec_ez() { return {0, 0, 1}; }
/// Whether the two are the same point in plan, whatever their heights.
constexpr bool vec_equal(RealVector a, RealVector b) { return a.x == b.x && a.y == b.y; }

constexpr RealVector vec_add(RealVector a, RealVector b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr RealVector vec_diff(RealVector a, RealVector b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr RealVector vec_scale(RealVector a, double s) { return {s * a.x, s * a.y, s * a.z}; }

constexpr RealVector operator+(RealVector a, RealVector b) { return vec_add(a, b); }
constexpr RealVector operator-(RealVector a, RealVector b) { return vec_diff(a, b); }
constexpr RealVector operator*(RealVector a, double s) { return vec_scale(a, s); }
constexpr RealVector operator/(RealVector a, double s) { return {a.x / s, a.y / s, a.z / s}; }
constexpr RealVector& operator+=(RealVector& a, RealVector b) { return a = a + b; }
constexpr RealVector& operator-=(RealVector& a, RealVector b) { return a = a - b; }
constexpr RealVector& operator*=(RealVector& a, double s) { return a = a * s; }

/// The dot product.
constexpr double vec_mul(RealVector a, RealVector b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr RealVector vec_cross(RealVector a, RealVector b) {
  return {a.y * b.z - b.y * a.z, a.z * b.x - b.z * a.x, a.x * b.y - b.x * a.y};
}
constexpr double vec_abssq(RealVector a) { return vec_mul(a, a); }
inline double vec_abs(RealVector a) { return std::sqrt(vec_abssq(a)); }

/// Exactly `vec_abs(a) < length`. The root is taken only where the squares lie too close to tell them apart.
inline bool vec_shorter(RealVector a, double length) {
  constexpr double kTooClose = 1e-9;  // relative; far more than the rounding of a square and of its root
  const double square = vec_abssq(a);
  const double bound = length * length;
  if (length > 0 && std::isnormal(bound)) {
    if (square < bound * (1 - kTooClose)) return true;
    if (square > bound * (1 + kTooClose)) return false;
  }
  return std::sqrt(square) < length;
}

/// A vector no longer than this has no direction.
constexpr double kNegligibleLength = 1e-50;

/// Zero for a vector that has no direction.
inline RealVector vec_unit(RealVector a) {
  const double length = vec_abs(a);
  return length > kNegligibleLength ? a / length : vec_null();
}

/// The projection of `a` onto `b`; `a` itself when `b` is zero.
constexpr RealVector vec_proj(RealVector a, RealVector b) {
  return vec_abssq(b) > 0 ? b * (vec_mul(a, b) / vec_abssq(b)) : a;
}
/// The part of `a` that is normal to `b`.
constexpr RealVector vec_ncomp(RealVector a, RealVector b) { return a - vec_proj(a, b); }
/// The distance of `p` from the line through `a` and `b`.
inline double vec_ndist(RealVector p, RealVector a, RealVector b) { return vec_abs(vec_ncomp(p - a, b - a)); }

/// Radians.
double vec_angle(RealVector a, RealVector b);

/// Where the line through `a` and `b` meets the plane through `p0` with the normal `n`.
RealVector vec_surf_proj(RealVector a, RealVector b, RealVector n, RealVector p0);

/// Turns the vectors right-handedly by `phi` radians. The axis is given in table coordinates and the vectors
/// in screen coordinates, so the axis is first turned by -90 degrees about z.
void rot_ax(RealVector axis, RealVector* vectors, int count, double phi);
/// `rot_ax` for an axis whose length, `vec_abs(axis)`, is known already. Every step turns every spinning
/// ball's axes with it, so it is inline.
inline void rot_ax(RealVector axis, double length, RealVector* vectors, int count, double phi) {
  // As `vec_unit` makes it, in screen coordinates; the turn to the screen leaves the length as it is.
  const RealVector u = length > kNegligibleLength ? RealVector{axis.y, -axis.x, axis.z} / length : vec_null();
  if (phi == 0 || u == vec_null()) return;
  const double cosine = std::cos(phi);
  const double sine = std::sin(phi);
  for (RealVector* v = vectors; v != vectors + count; ++v) {
    const RealVector along = u * vec_mul(*v, u);
    *v = (*v - along) * cosine + vec_cross(u, *v) * sine + along;
  }
}
/// `v` turned as by `rot_ax` about `w`, by the length of `w`.
RealVector vec_rotate(RealVector v, RealVector w);

RealVector tri_center(RealVector a, RealVector b, RealVector c);
/// The area of the triangle's shadow on the xy plane; positive when the corners run counter-clockwise.
double tri_area_xy(RealVector a, RealVector b, RealVector c);
/// The signed volume between the triangle and that shadow.
double tri_vol_xy(RealVector a, RealVector b, RealVector c);

}  // namespace kavo
