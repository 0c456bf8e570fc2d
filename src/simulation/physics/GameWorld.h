// Advances the balls of one table through time: contacts in the order they happen, then friction, then
// pockets. Worlds share nothing, so several may run on different threads.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Shared.h"
#include "simulation/physics/ContactSchedule.h"
#include "simulation/physics/Materials.h"

namespace kavo {

class GameWorldDelegate {
 public:
  /// `other` is a ball, or ~k for border k.
  virtual void onBallCollision(int /*ball*/, int /*other*/) {}
  /// Whether the cue ball, at this position, has left the head quarter.
  virtual bool outQuarter(RealVector position) = 0;
  /// Pockets count from 1.
  virtual void onBallInHole(int /*ball*/, int /*pocket*/) {}

 protected:
  ~GameWorldDelegate() = default;
};

/// A contact as the trace remembers it.
struct TracedContact {
  int ball = 0;
  int other = 0;  // a ball, or ~k for border k

  bool operator==(const TracedContact&) const = default;
};

struct Pot {
  int ball = 0;
  int pocket = 0;  // from 0

  bool operator==(const Pot&) const = default;
};

class GameWorld : public engine::RefCounted {
 public:
  /// The bits of a step's result.
  static constexpr int kBallsRolling = 2;
  static constexpr int kBallsDropping = 4;

  GameWorld();

  /// One step. Gives 0 once nothing moves.
  int proceed_dt(BallsType& balls, const BordersType& borders, double dt);

  /// Contacts only, found the other way round: moves the whole way, then backs up to the first overlap. The
  /// delegate hears of a cushion contact with the ball's number negated. `depth` contacts count as done.
  void proceed_dt_euler(BallsType& balls, const BordersType& borders, double dt, int depth = 0);

  /// Moves and turns every ball, heeding nothing.
  static void proceed_dt_only(BallsType& balls, double time);
  static void moveInHole(BallType& ball, double time) { ball.r += ball.v * time; }
  /// Pockets every ball that has sunk below the table.
  static void remove_balls_from_game(BallsType& balls, const BordersType& borders);
  void printBall() const {}

  /// The shot's first contact between balls and each ball's first with a border, ten at most.
  const std::vector<TracedContact>& getTraceBack() const { return trace_; }
  /// The balls that fell during the shot, in order.
  const std::vector<Pot>& getPots() const { return pots_; }
  /// Whether the cue ball left the head quarter before it touched a ball.
  bool firstPoint() const { return firstPoint_; }
  void checkPosition(RealVector cueBall);

  /// Forgets the shot.
  void resetAllParams();
  void resetBallInHole() { pots_.clear(); }

  /// The way points of the ball return.
  const std::vector<RealVector>& getPoints() const { return points_; }
  void pushPoint(RealVector point) { points_.push_back(point); }
  void reset() { points_.clear(); }

  const Materials& getMaterials() const { return materials_; }
  float getSlideThreshSpeed() const { return materials_.slideThreshSpeed; }
  void setSlideThreshSpeed(float speed);
  float getGravity() const { return materials_.gravity; }
  void setGravity(float gravity) { materials_.gravity = gravity; }
  float getMuRoll() const { return materials_.muRoll; }
  void setMuRoll(float mu) { materials_.muRoll = mu; }
  float getMuSlide() const { return materials_.muSlide; }
  void setMuSlide(float mu) { materials_.muSlide = mu; }
  float getMuBall() const { return materials_.muBall; }
  void setMuBall(float mu) { materials_.muBall = mu; }
  double getTableWidth() const { return tableWidth_; }
  void setTableWidth(double width) { tableWidth_ = width; }
  GameWorldDelegate* getDelegate() const { return delegate_; }
  void setDelegate(GameWorldDelegate* delegate) { delegate_ = delegate; }

 private:
  void proceed_dt_euler_new(BallsType& balls, const BordersType& borders, double dt);
  void collide(BallsType& balls, const BordersType& borders, const Contact& contact) const;
  void trace(const Contact& contact);
  bool brakeBalls(BallsType& balls) const;
  bool pocketBalls(BallsType& balls, const BordersType& borders, double dt);

  Materials materials_;
  double tableWidth_ = 0;
  GameWorldDelegate* delegate_ = nullptr;
  std::vector<RealVector> points_;
  ContactSchedule schedule_;

  // What the shot has done so far.
  std::vector<TracedContact> trace_;
  std::vector<Pot> pots_;
  std::array<bool, kBallCount> touchedBorder_{};
  bool firstPoint_ = false;
  bool ballContact_ = false;
};

}  // namespace kavo
