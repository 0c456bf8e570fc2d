// A vector whose operations work in place and can be chained. Its scale factors are single precision.
#pragma once

#include <vector>

namespace kavo {

class ZrVec3 {
 public:
  static const ZrVec3 ZERO;

  constexpr ZrVec3() = default;
  constexpr ZrVec3(double x, double y, double z) : x(x), y(y), z(z) {}

  ZrVec3& add(const ZrVec3& other);
  ZrVec3& sub(const ZrVec3& other);
  ZrVec3& mul(float fx, float fy, float fz);
  ZrVec3& mul(float factor) { return mul(factor, factor, factor); }
  ZrVec3& cross(const ZrVec3& other);
  /// Turns this vector about `other` by the length of `other`, as `rotate_ax` does.
  ZrVec3& rotate(const ZrVec3& other);

  /// The dot product.
  double mul(const ZrVec3& other) const;
  double lengthSQR() const { return mul(*this); }
  double length() const;
  /// (1, 1, 1) for a vector that has no direction.
  ZrVec3 unit() const;
  double angle(const ZrVec3& other) const;
  /// The projection of `other` onto this vector.
  ZrVec3 project(const ZrVec3& other) const;
  /// The part of `other` that is normal to this vector.
  ZrVec3 nComp(const ZrVec3& other) const;
  /// The distance of this point from the line through `p` and `q`.
  double nDist(const ZrVec3& p, const ZrVec3& q) const;

  double x = 0;
  double y = 0;
  double z = 0;
};

/// The rotation of `rot_ax`. It leaves `axis` in screen coordinates: (y, -x, z).
void rotate_ax(ZrVec3& axis, std::vector<ZrVec3>& vectors, double angle);

}  // namespace kavo
