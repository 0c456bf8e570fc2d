/*
 * Wraps the `RealVector` functions in chainable methods: operands are converted, computed in
 * double precision and converted back. The mutating methods overwrite the vector and return it,
 * while the const ones work on copies. Scaling goes through `float` factors, so results can differ
 * from `RealVector` in the last digits.
 */
#include "simulation/physics/ZrVec3.h"

#include "simulation/physics/RealVector.h"

namespace kavo {
namespace {

RealVector plain(const ZrVec3& v) { return {v.x, v.y, v.z}; }
ZrVec3 chainable(RealVector v) { return {v.x, v.y, v.z}; }

}  // namespace

const ZrVec3 ZrVec3::ZERO;

ZrVec3& ZrVec3::add(const ZrVec3& other) { return *this = chainable(plain(*this) + plain(other)); }

ZrVec3& ZrVec3::sub(const ZrVec3& other) { return *this = chainable(plain(*this) - plain(other)); }

ZrVec3& ZrVec3::mul(float fx, float fy, float fz) { return *this = {x * fx, y * fy, z * fz}; }

ZrVec3& ZrVec3::cross(const ZrVec3& other) {
  return *this = chainable(vec_cross(plain(*this), plain(other)));
}

ZrVec3& ZrVec3::rotate(const ZrVec3& other) {
  // A copy, because `rotate_ax` changes its axis. For a zero `other` this is (1, 1, 1), but the
  // angle is then 0 and nothing turns.
  ZrVec3 axis = other.unit();
  std::vector<ZrVec3> turned{*this};
  rotate_ax(axis, turned, other.length());
  return *this = turned.front();
}

double ZrVec3::mul(const ZrVec3& other) const { return vec_mul(plain(*this), plain(other)); }

double ZrVec3::length() const { return vec_abs(plain(*this)); }

ZrVec3 ZrVec3::unit() const {
  if (length() < kNegligibleLength) return {1, 1, 1};
  return ZrVec3(*this).mul(static_cast<float>(1 / length()));
}

double ZrVec3::angle(const ZrVec3& other) const { return std::acos(unit().mul(other.unit())); }

ZrVec3 ZrVec3::project(const ZrVec3& other) const {
  // Unlike `vec_proj`, a zero direction projects to zero. `nComp` then returns `other` whole, so
  // `nDist` with equal `p` and `q` gives the distance to that point.
  if (lengthSQR() <= 0) return *this;
  return ZrVec3(*this).mul(static_cast<float>(mul(other) / lengthSQR()));
}

ZrVec3 ZrVec3::nComp(const ZrVec3& other) const { return ZrVec3(other).sub(project(other)); }

double ZrVec3::nDist(const ZrVec3& p, const ZrVec3& q) const {
  return ZrVec3(q).sub(p).nComp(ZrVec3(*this).sub(p)).length();
}

void rotate_ax(ZrVec3& axis, std::vector<ZrVec3>& vectors, double angle) {
  for (ZrVec3& vector : vectors) {
    RealVector turned = plain(vector);
    rot_ax(plain(axis), &turned, 1, angle);
    vector = chainable(turned);
  }
  // Must follow the loop: `rot_ax` makes this turn itself and needs the axis in table coordinates
  // for each vector.
  axis = {axis.y, -axis.x, axis.z};
}

}  // namespace kavo
