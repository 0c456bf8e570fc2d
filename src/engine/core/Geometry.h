// Points, sizes, rectangles and transforms of the plane: origin bottom left, y up.
#pragma once

#include <cmath>
#include <numbers>

namespace engine {

constexpr float radians(float degrees) { return degrees * (std::numbers::pi_v<float> / 180); }
constexpr float degrees(float radians) { return radians * (180 / std::numbers::pi_v<float>); }

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;

  constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
  constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
  float length() const { return std::sqrt(dot(*this)); }
  float distanceTo(Vec2 other) const { return (other - *this).length(); }
  /// Radians, counter-clockwise from the x axis.
  float angle() const { return std::atan2(y, x); }
  /// The zero vector stays zero.
  Vec2 normalized() const { return length() > 0 ? *this / length() : *this; }
};

/// Anchors, as fractions of a node's size.
namespace anchor {
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kBottomRight{1, 0};
constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Vec2 kRight{1, 0.5f};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kTopRight{1, 1};
}  // namespace anchor

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
  constexpr bool operator==(const Size&) const = default;

  /// The point at the given fractions of the width and the height.
  constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
  constexpr Vec2 center() const { return at(anchor::kCenter); }
  constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
};

struct Rect {
  Vec2 origin;
  Size size;

  constexpr bool operator==(const Rect&) const = default;

  constexpr float left() const { return origin.x; }
  constexpr float right() const { return origin.x + size.width; }
  constexpr float bottom() const { return origin.y; }
  constexpr float top() const { return origin.y + size.height; }
  constexpr Vec2 center() const { return origin + size.center(); }
  /// The edges count as inside.
  constexpr bool contains(Vec2 point) const {
    return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
  }
  constexpr bool intersects(const Rect& other) const {
    return left() <= other.right() && other.left() <= right() && bottom() <= other.top() &&
           other.bottom() <= top();
  }
  /// The common part; of zero size when there is none.
  Rect intersection(const Rect& other) const;
  /// The smallest rectangle around both.
  Rect unionWith(const Rect& other) const;
};

/// Maps a point p to `xAxis * p.x + yAxis * p.y + offset`.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 offset;

  /// Scales, then turns clockwise by `rotation` degrees, then moves to `position`.
  static Transform from(Vec2 position, float rotation, Vec2 scale);

  constexpr Vec2 applyToDirection(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
  constexpr Vec2 apply(Vec2 point) const { return applyToDirection(point) + offset; }
  /// The smallest upright rectangle around the transformed one.
  Rect bounds(const Rect& rect) const;
  /// `inner` first, then this.
  constexpr Transform operator*(const Transform& inner) const {
    return {applyToDirection(inner.xAxis), applyToDirection(inner.yAxis), apply(inner.offset)};
  }
  /// A transform that flattens the plane has no inverse; it gets one that maps every point far away, so
  /// that a node scaled to nothing is never hit.
  Transform inverse() const;
};

}  // namespace engine
