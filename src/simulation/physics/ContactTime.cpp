/*
 * Works out when a moving ball meets another ball or a border, with velocities held constant, so
 * that a meeting is the root of a linear or quadratic equation in time. Two balls go through
 * Approach and a ball at an edge through EdgeView, both giving Crossings; a face needs only one
 * division. The forward searches then test range and direction at the time found, not at the
 * present. The calc_ functions return the bare touch time, which GameWorld uses to look back at
 * contacts already passed.
 */
#include "simulation/physics/ContactTime.h"

#include <algorithm>

namespace kavo {
namespace {

/// A ball resting on a cushion may overlap it by rounding; this much still counts as touching.
constexpr double kTouchDepth = 1e-3;  // m
/// A touching ball must close in faster than this to rebound, or one that creeps along a cushion never stops.
constexpr double kTouchSpeed = 1e-5;  // m/s

/// Balls that overlap collide "at once": the deeper the overlap the sooner, and never later than the cap.
constexpr double kOverlapDelayScale = 1e-20;  // s m²
// An overlap with c = -1e-4 m² gives 1e-16 s; one with c = -1e-10 m² would give 1e-10 s and is cut
// to the cap.
constexpr double kOverlapDelayCap = 1e-12;    // s

// The gap is negative inside the border. Deeper than kTouchDepth no longer counts as resting
// contact.
bool isPressingOn(double gap, double closingSpeed) {
  return gap < 0 && gap > -kTouchDepth && closingSpeed > kTouchSpeed;
}

RealVector centreAfter(const BallType& ball, double time) { return ball.r + ball.v * time; }

RealVector offsetFromEdge(RealVector point, const AdvBorderType& edge) {
  return vec_ncomp(point - edge.pnt1, edge.pnt2 - edge.pnt1);
}

/// The two times at which a moving point is at a given distance from another.
struct Crossings {
  double entry;
  double exit;

  // Needs entry <= exit. An exit is returned when the entry is already past, so callers must still
  // reject it by direction: at the exit the two are drawing apart.
  std::optional<double> firstWithin(double dt) const {
    if (entry >= 0 && entry < dt) return entry;
    if (exit >= 0 && exit < dt) return exit;
    return std::nullopt;
  }
};

/// The squared distance of two balls' centres less its value at touch: a t² + 2 b t + c.
struct Approach {
  Approach(const BallType& first, const BallType& second) {
    const RealVector dr = first.r - second.r;
    const RealVector dv = first.v - second.v;
    const double reach = (first.d + second.d) / 2;
    a = vec_abssq(dv);
    b = vec_mul(dv, dr);
    c = vec_abssq(dr) - reach * reach;
  }

  std::optional<Crossings> crossings() const {
    const double discriminant = b * b - a * c;
    // With equal velocities the distance never changes, and a would be a zero divisor below.
    if (discriminant < 0 || a == 0) return std::nullopt;
    const double root = std::sqrt(discriminant);
    return Crossings{(-b - root) / a, (root - b) / a};
  }

  double a;
  double b;
  double c;
};

/// A ball's motion as seen along an edge, where the edge is a point.
struct EdgeView {
  EdgeView(const BallType& ball, const AdvBorderType& edge)
      : offset(offsetFromEdge(ball.r, edge)),
        velocity(vec_ncomp(ball.v, edge.pnt2 - edge.pnt1)),
        radius(ball.d / 2) {}

  bool isPressing() const {
    if (vec_abssq(offset) >= radius * radius) return false;
    return isPressingOn(vec_abs(offset) - radius, -vec_mul(velocity, vec_unit(offset)));
  }

  // Solves t² + 2 b t + g = 0, already divided by the squared speed. With the centre 0.1 m off,
  // radius 0.03 m and 1 m/s straight at the edge, b = -0.1 and g = 0.0091, so the root is 0.03 and
  // the crossings are 0.07 s and 0.13 s.
  std::optional<Crossings> crossings() const {
    const double speedSq = vec_abssq(velocity);
    if (speedSq == 0) return std::nullopt;
    const double b = vec_mul(offset, velocity) / speedSq;
    const double g = (vec_abssq(offset) - radius * radius) / speedSq;
    // Written as a negated test so that a NaN is rejected too, along with a path that only grazes
    // the edge.
    if (!(b * b > g)) return std::nullopt;
    const double root = std::sqrt(b * b - g);
    return Crossings{-b - root, -b + root};
  }

  RealVector offset;
  RealVector velocity;
  double radius;
};

double gapToFace(const BallType& ball, const AdvBorderType& face) {
  return plane_dist(ball.r, face.pnt1, face.normal) - ball.d / 2;
}

std::optional<double> timeToFace(const BallType& ball, const AdvBorderType& face, double dt) {
  const double closingSpeed = -vec_mul(ball.v, face.normal);
  // Measured against the normal, so a ball moving along the face or away from it has no contact,
  // and the division below never meets zero.
  if (closingSpeed <= 0) return std::nullopt;
  const double gap = gapToFace(ball, face);
  // A slight overlap would give a negative time below and be lost; a pressing ball must rebound
  // now instead.
  if (isPressingOn(gap, closingSpeed)) return 0;
  const double time = gap / closingSpeed;
  if (time >= 0 && time <= dt) return time;
  return std::nullopt;
}

std::optional<double> timeToEdge(const BallType& ball, const AdvBorderType& edge, double dt) {
  const EdgeView view(ball, edge);
  if (view.isPressing()) return 0;
  const auto crossings = view.crossings();
  return crossings ? crossings->firstWithin(dt) : std::nullopt;
}

bool isOverFace(RealVector point, const AdvBorderType& face) {
  // The faces are not all wound the same way about their normals.
  const RealVector up = vec_cross(face.pnt2 - face.pnt1, face.pnt3 - face.pnt1);
  // The height of the point above the face adds nothing to this product, so the centre needs no
  // projection onto the plane first. Points on the outline count as inside.
  const auto isInside = [&](RealVector from, RealVector to) {
    return vec_mul(vec_cross(to - from, point - from), up) >= 0;
  };
  return isInside(face.pnt1, face.pnt2) && isInside(face.pnt2, face.pnt3) && isInside(face.pnt3, face.pnt1);
}

bool isBesideEdge(RealVector point, const AdvBorderType& edge) {
  const RealVector along = edge.pnt2 - edge.pnt1;
  const double place = vec_mul(point - edge.pnt1, along);
  // Both sides are scaled by the edge's length, which saves a root: halfway along a 2 m edge,
  // place is 2 out of 4. The far end is excluded.
  return place >= 0 && place < vec_abssq(along);
}

}  // namespace

std::optional<double> calcBallCollisionTimeNew(const BallType& a, const BallType& b, double dt) {
  const Approach approach(a, b);
  const auto crossings = approach.crossings();
  if (!crossings) return std::nullopt;
  const std::optional<double> time = approach.c < 0
                                         ? std::min(kOverlapDelayScale / -approach.c, kOverlapDelayCap)
                                         : crossings->firstWithin(dt);
  return time && ball_dv_pos(a, b, *time) ? time : std::nullopt;
}

std::optional<double> calcWallCollisionTimeNew(const BallType& ball, const AdvBorderType& border, double dt) {
  std::optional<double> time;
  // A border of type Point leaves the time empty and so never yields a contact here.
  if (border.type == BorderShape::Face) time = timeToFace(ball, border, dt);
  if (border.type == BorderShape::Edge) time = timeToEdge(ball, border, dt);
  return time && inrange_advborder(ball, border, *time) && wall_dv_pos(ball, border, *time) ? time
                                                                                            : std::nullopt;
}

std::optional<double> calc_ball_collision_time(const BallType& a, const BallType& b) {
  const auto crossings = Approach(a, b).crossings();
  if (!crossings) return std::nullopt;
  return static_cast<float>(crossings->entry);
}

std::optional<double> calc_wall_collision_time(const BallType& ball, const AdvBorderType& border) {
  if (border.type == BorderShape::Face) {
    const double closingSpeed = -vec_mul(ball.v, border.normal);
    // A receding ball gets a time as well, so callers must check the direction. A gap of -0.01 m
    // closing at 2 m/s gives -0.005 s: the touch was 5 ms ago.
    if (closingSpeed != 0) return static_cast<float>(gapToFace(ball, border) / closingSpeed);
  } else if (border.type == BorderShape::Edge) {
    if (const auto crossings = EdgeView(ball, border).crossings())
      return static_cast<float>(crossings->entry);
  }
  return std::nullopt;
}

bool inrange_advborder(const BallType& ball, const AdvBorderType& border, double time) {
  const RealVector centre = centreAfter(ball, time);
  if (border.type == BorderShape::Face) return isOverFace(centre, border);
  return border.type != BorderShape::Edge || isBesideEdge(centre, border);
}

bool ball_dv_pos(const BallType& a, const BallType& b, double time) {
  return vec_mul(a.v - b.v, centreAfter(a, time) - centreAfter(b, time)) <= 0;
}

bool wall_dv_pos(const BallType& ball, const AdvBorderType& border, double time) {
  return vec_mul(ball.v, outwardFrom(border, centreAfter(ball, time))) <= 0;
}

RealVector outwardFrom(const AdvBorderType& border, RealVector point) {
  switch (border.type) {
    case BorderShape::Face:
      return border.normal;
    case BorderShape::Edge:
      return vec_unit(offsetFromEdge(point, border));
    case BorderShape::Point:
      return vec_unit(point - border.pnt1);
  }
  // The zero vector makes wall_dv_pos true for a type not handled above.
  return vec_null();
}

}  // namespace kavo
