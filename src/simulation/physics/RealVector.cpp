/*
 * Holds the vector operations that are not inline: angles, rotation, the meeting of line and
 * plane, and triangle measures.
 */
#include "simulation/physics/RealVector.h"

namespace kavo {

double vec_angle(RealVector a, RealVector b) { return std::acos(vec_mul(vec_unit(a), vec_unit(b))); }

// Only the ratio of the heights counts, so `n` need not be a unit vector. Heights 3 and -1 put the
// meeting 3/4 of the way from `a` to `b`; equal heights give no finite point.
RealVector vec_surf_proj(RealVector a, RealVector b, RealVector n, RealVector p0) {
  const RealVector offset = vec_proj(p0, n);
  const double heightA = vec_mul(a, n) - vec_mul(offset, n);
  const double heightB = vec_mul(b, n) - vec_mul(offset, n);
  const RealVector start = vec_ncomp(a, n);
  return start + (vec_ncomp(b, n) - start) * (heightA / (heightA - heightB)) + offset;
}

void rot_ax(RealVector axis, RealVector* vectors, int count, double phi) {
  rot_ax(axis, vec_abs({axis.y, -axis.x, axis.z}), vectors, count, phi);
}

RealVector vec_rotate(RealVector v, RealVector w) {
  rot_ax(vec_unit(w), &v, 1, vec_abs(w));
  return v;
}

RealVector tri_center(RealVector a, RealVector b, RealVector c) { return (a + b + c) / 3; }

double tri_area_xy(RealVector a, RealVector b, RealVector c) {
  // Sums signed trapezoids under the edges: (0,0), (1,0), (0,1) gives 0.5 * (0 + 1 + 0).
  return 0.5 * ((a.x - b.x) * (a.y + b.y) + (b.x - c.x) * (b.y + c.y) + (c.x - a.x) * (c.y + a.y));
}

double tri_vol_xy(RealVector a, RealVector b, RealVector c) {
  return tri_center(a, b, c).z * tri_area_xy(a, b, c);
}

}  // namespace kavo
