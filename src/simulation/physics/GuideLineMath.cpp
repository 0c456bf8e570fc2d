/*
 * Finds how far the cue ball can travel along a straight aim by treating it as a moving point and
 * resizing what it may hit. Balls, jaws and pockets become circles, and cushion faces become
 * shifted segments. `update` offers each candidate to the `getGhostBall` overload for its type and
 * keeps the shortest travel.
 */
#include "simulation/physics/GuideLineMath.h"

#include <algorithm>
#include <optional>

namespace kavo {
namespace {

constexpr double kMiss = -1;
constexpr double kBetweenSlack = 1e-6;  // m²

constexpr RealVector flat(RealVector v) { return {v.x, v.y, 0}; }

struct Chord {
  double entry;
  double exit;
};

/// Where the ray runs through a circle that lies ahead.
std::optional<Chord> chordThrough(RealVector start, RealVector aim, RealVector centre, double radius) {
  const RealVector offset = flat(start - centre);
  // Solves |offset + aim * t| = radius, whose leading coefficient is 1 only because `aim` is a
  // level unit vector. From 1 m before the centre of a 0.06 m circle, b is -2 and the root 0.12,
  // so the chord runs from 0.94 to 1.06.
  const double b = 2 * vec_mul(offset, aim);
  if (b > 0) return std::nullopt;
  const double discriminant = b * b - 4 * (vec_abssq(offset) - radius * radius);
  if (discriminant < 0) return std::nullopt;
  const double root = std::sqrt(static_cast<float>(discriminant));
  return Chord{(-b - root) / 2, (root - b) / 2};
}

double travelTo(RealVector start, RealVector aim, double travel, RealVector& ghost) {
  ghost = start + aim * travel;
  return travel;
}

}  // namespace

int GuideLineMath::update(RealVector aim, const BallsType& balls, const BordersType& borders, double diameter,
                          RealVector& ghost, double& distance) {
  const RealVector start = balls.ball[kCueBall].r;
  int met = -1;
  distance = kEndless;
  const auto consider = [&](const auto& obstacle, int ball) {
    RealVector place;
    // For a ball's centre the last argument is the reach: equal balls touch with their centres one
    // diameter apart.
    const double travel = getGhostBall(start, aim, obstacle, place, diameter);
    // On equal travel the earlier obstacle stays, so a ball wins over a cushion or pocket.
    if (travel < 0 || !(travel < distance)) return;
    distance = travel;
    ghost = place;
    met = ball;
  };

  for (int i = kCueBall + 1; i < balls.nr; ++i) {
    if (balls.ball[i].in_hole == 0) consider(balls.ball[i].r, i);
  }
  for (int k = 0; k < std::min(borders.nrborder, kFirstBedBorder); ++k) consider(borders.border[k], -1);
  for (int k = 0; k < borders.nrhole; ++k) consider(borders.hole[k], -1);
  return met;
}

double GuideLineMath::getGhostBall(RealVector start, RealVector aim, RealVector point, RealVector& ghost,
                                   double reach) {
  return getGhostBallWithPoint(start, aim, point, ghost, reach);
}

double GuideLineMath::getGhostBallWithPoint(RealVector start, RealVector aim, RealVector point,
                                            RealVector& ghost, double reach) {
  const auto chord = chordThrough(start, aim, point, reach);
  // From inside the circle the entry lies behind the start, so the exit answers instead.
  return chord ? travelTo(start, aim, chord->entry > 0 ? chord->entry : chord->exit, ghost) : kMiss;
}

double GuideLineMath::getGhostBall(RealVector start, RealVector aim, const HoleType& hole, RealVector& ghost,
                                   double diameter) {
  const auto chord = chordThrough(start, aim, hole.pos, hole.radius - diameter / 2);
  return chord ? travelTo(start, aim, chord->exit, ghost) : kMiss;
}

double GuideLineMath::getGhostBall(RealVector start, RealVector aim, const AdvBorderType& border,
                                   RealVector& ghost, double diameter) {
  if (border.type == BorderShape::Edge)
    return getGhostBallWithPoint(start, aim, border.pnt1, ghost, diameter * 0.5);
  return getGhostBallWithLine(start, aim, border, ghost, diameter);
}

double GuideLineMath::getGhostBallWithLine(RealVector start, RealVector aim, const AdvBorderType& face,
                                           RealVector& ghost, double diameter) {
  const RealVector shift = face.normal * (diameter / 2);
  const RealVector a = flat(face.pnt2) + shift;
  const RealVector b = flat(face.pnt1) + shift;
  const double slant = vec_cross(aim, b - a).z;
  // The aim runs parallel to the face, and the division below would have no finite result.
  if (slant == 0) return kMiss;
  const double travel = vec_cross(a - start, b - a).z / slant;
  if (travel < 0 || !isCenter(start + aim * travel, a, b)) return kMiss;
  return travelTo(start, aim, travel, ghost);
}

// Between the ends, the differences on each axis have opposite signs or vanish, so no product is
// positive. The slack absorbs rounding where an edge runs along an axis.
bool GuideLineMath::isCenter(RealVector point, RealVector a, RealVector b) {
  const RealVector toA = a - point;
  const RealVector toB = b - point;
  return toA.x * toB.x <= kBetweenSlack && toA.y * toB.y <= kBetweenSlack && toA.z * toB.z <= kBetweenSlack;
}

}  // namespace kavo
