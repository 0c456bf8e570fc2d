// Answers the aiming question: going straight from the cue ball, what does it meet first, and where?
#pragma once

#include "simulation/physics/BallType.h"
#include "simulation/physics/BordersType.h"

namespace kavo {

class GuideLineMath {
 public:
  /// The distance reported when the line meets nothing.
  static constexpr double kEndless = 1000;  // m

  /// The number of the ball met along the unit vector `aim`; -1 for a cushion, a jaw, a pocket or nothing.
  /// `ghost` becomes the cue ball's centre at that moment, and stays as it is when nothing is met.
  static int update(RealVector aim, const BallsType& balls, const BordersType& borders, double diameter,
                    RealVector& ghost, double& distance);

  // Each of these gives the travel from `start` to the meeting and sets `ghost`, or gives -1.

  /// Until the moving centre is `reach` away from the point.
  static double getGhostBall(RealVector start, RealVector aim, RealVector point, RealVector& ghost,
                             double reach);
  static double getGhostBallWithPoint(RealVector start, RealVector aim, RealVector point, RealVector& ghost,
                                      double reach);
  /// Until the ball touches the far wall of the pocket.
  static double getGhostBall(RealVector start, RealVector aim, const HoleType& hole, RealVector& ghost,
                             double diameter);
  static double getGhostBall(RealVector start, RealVector aim, const AdvBorderType& border, RealVector& ghost,
                             double diameter);
  static double getGhostBallWithLine(RealVector start, RealVector aim, const AdvBorderType& face,
                                     RealVector& ghost, double diameter);

  /// Whether a point on the line through `a` and `b` lies between them.
  static bool isCenter(RealVector point, RealVector a, RealVector b);
};

}  // namespace kavo
