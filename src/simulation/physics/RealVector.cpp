#include "simulation/physics/RealVector.h"

namespace kavo {
namespace {

/// The coordinate axis that is furthest from parallel to `u`.
RealVector leastAlignedAxis(RealVector u) {
  const double x = std::abs(u.x);
  const double y = std::abs(u.y);
  const double z = std::abs(u.z);
  if (z <= x && z <= y) return {0, 0, 1};
  if (y <= x) return {0, 1, 0};
  return {1, 0, 0};
}

}  // namespace

double vec_angle(RealVector a, RealVector b) { return std::acos(vec_mul(vec_unit(a), vec_unit(b))); }

RealVector vec_surf_proj(RealVector a, RealVector b, RealVector n, RealVector p0) {
  const RealVector offset = vec_proj(p0, n);
  const double heightA = vec_mul(a, n) - vec_mul(offset, n);
  const double heightB = vec_mul(b, n) - vec_mul(offset, n);
  const RealVector start = vec_ncomp(a, n);
  return start + (vec_ncomp(b, n) - start) * (heightA / (heightA - heightB)) + offset;
}

void rot_ax(RealVector axis, RealVector* vectors, int count, double phi) {
  if (phi == 0) return;
  const RealVector u = vec_unit({axis.y, -axis.x, axis.z});
  if (u == vec_null()) return;

  const RealVector helper = leastAlignedAxis(u);
  const RealVector e2 = vec_unit(helper - u * vec_mul(helper, u));
  const RealVector e3 = vec_cross(u, e2);
  const double cosine = std::cos(phi);
  const double sine = std::sin(phi);
  for (RealVector* v = vectors; v != vectors + count; ++v) {
    const double c2 = vec_mul(*v, e2);
    const double c3 = vec_mul(*v, e3);
    *v = e2 * (c2 * cosine - c3 * sine) + e3 * (c3 * cosine + c2 * sine) + u * vec_mul(*v, u);
  }
}

RealVector vec_rotate(RealVector v, RealVector w) {
  rot_ax(vec_unit(w), &v, 1, vec_abs(w));
  return v;
}

RealVector tri_center(RealVector a, RealVector b, RealVector c) { return (a + b + c) / 3; }

double tri_area_xy(RealVector a, RealVector b, RealVector c) {
  return 0.5 * ((a.x - b.x) * (a.y + b.y) + (b.x - c.x) * (b.y + c.y) + (c.x - a.x) * (c.y + a.y));
}

double tri_vol_xy(RealVector a, RealVector b, RealVector c) {
  return tri_center(a, b, c).z * tri_area_xy(a, b, c);
}

}  // namespace kavo
