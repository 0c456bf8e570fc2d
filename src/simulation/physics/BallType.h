// The physical state of one ball, and the balls of a table. Metres, seconds, kilograms and radians; the
// origin is the table's centre at the height of the balls' centres.
#pragma once

#include <array>

#include "simulation/physics/RealVector.h"

namespace kavo {

constexpr int kBallCount = 16;
constexpr int kCueBall = 0;
constexpr int kEightBall = 8;
constexpr int kNineBall = 9;

struct BallType {
  double m = 0;                 // mass
  double I = 0;                 // moment of inertia
  double d = 0;                 // diameter
  RealVector r;                 // centre
  RealVector v;                 // velocity
  RealVector w;                 // angular velocity
  std::array<RealVector, 3> b;  // body axes, by which the markings are drawn
  int nr = 0;                   // the number on the ball
  bool in_game = false;         // on the bed
  int in_hole = 0;              // the pocket it lies in, from 1; 0 for none
  double t = 0;                 // time from its last contact in this step to the step's end
  int bounce = 0;               // rebounds off the pocket's wall since it fell in
  int bounce_max = 0;           // rebounds after which it counts as gone

  /// Still rattling in a pocket: the shot goes on and the ball is drawn.
  bool isDropping() const { return in_hole != 0 && bounce < bounce_max; }
  /// Brings the ball to rest, in a pocket too.
  void halt() {
    v = w = vec_null();
    bounce = bounce_max = 0;
  }
};

struct BallsType {
  int nr = 0;                             // how many are in use
  std::array<BallType, kBallCount> ball;  // by number

  /// False for a number that no ball has.
  bool isInPlay(int number) const { return number >= 0 && number < nr && ball[number].in_game; }

  auto begin() { return ball.begin(); }
  auto end() { return ball.begin() + nr; }
  auto begin() const { return ball.begin(); }
  auto end() const { return ball.begin() + nr; }
};

}  // namespace kavo
