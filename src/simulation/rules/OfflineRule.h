// The free-play referee: eight-ball for one player, with groups, fouls, respots, bonuses and a score. In a
// level it brings balls back after a foul and starts each turn; the level referee does the judging.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Shared.h"
#include "simulation/board/BallPlacementCode.h"
#include "simulation/board/BoardStateCode.h"
#include "simulation/board/CueBallMode.h"

namespace kavo {

/// A set of balls: bit n stands for ball n.
using BallMask = uint32_t;

class OfflineRuleDelegate {
 public:
  virtual void beginTurn() = 0;
  /// The balls that the player may now go for.
  virtual void updateBallCanEat(BallMask balls) = 0;
  virtual void moveCueBall(CueBallMode mode) = 0;
  /// The groups have been decided.
  virtual void splitBall() = 0;
  virtual void bringBallsToGame(const BallPlacementCode& code) = 0;
  /// Comes in place of `beginTurn` when the 8 has been potted legally.
  virtual void endGame(int score) = 0;
  virtual void updateScore(int delta, int total) = 0;
  /// This turn's bonus pocket, from 0, and bonus ball; -1 for none.
  virtual void showCallHole(int pocket) = 0;
  virtual void showDBall(int ball) = 0;
  virtual void resetGame() = 0;
  virtual bool allowBringBallToGame(int ball) = 0;

 protected:
  ~OfflineRuleDelegate() = default;
};

class OfflineRule : public engine::RefCounted {
 public:
  OfflineRule() { reset(); }

  void reset();
  /// Begins the first turn.
  void pushStartGame();
  /// Judges the shot that a `BoardStateCode` describes. A malformed code gets no verdict.
  void pushEndGame(std::string_view code);
  /// Respots a ball that is off the table, and gives the player the cue ball in hand.
  void bringBallsToGame(int ball);

  int getScore() const { return score_; }
  bool isSplitBall() const { return splitBall_; }
  void setSplitBall(bool split) { splitBall_ = split; }
  /// Turns begun since the last reset.
  unsigned getTurnCount() const { return turnCount_; }
  void setTurnCount(unsigned count) { turnCount_ = count; }
  OfflineRuleDelegate* getDelegate() const { return delegate_; }
  void setDelegate(OfflineRuleDelegate* delegate) { delegate_ = delegate; }
  /// Potted since the reset, and by the last shot. Neither holds the cue ball or an early 8.
  BallMask getBallInHole() const { return ballInHole_; }
  void setBallInHole(BallMask balls) { ballInHole_ = balls; }
  BallMask getNewBallInHole() const { return newBallInHole_; }
  void setNewBallInHole(BallMask balls) { newBallInHole_ = balls; }
  BallMask getBallCanEat() const { return ballCanEat_; }
  void setBallCanEat(BallMask balls) { ballCanEat_ = balls; }
  double getTableWidth() const { return tableWidth_; }
  void setTableWidth(double width) { tableWidth_ = width; }
  double getBallDiameter() const { return ballDiameter_; }
  void setBallDiameter(double diameter) { ballDiameter_ = diameter; }

 private:
  struct Verdict {
    bool cueBallFell = false;
    bool eightFell = false;
    bool wrongBallHit = false;
    bool missed = false;  // no legal ball fell
    BallMask potted = 0;  // those that stay down

    bool isFoul() const { return cueBallFell || eightFell || wrongBallHit; }
  };

  void onRule(const BoardState& shot);
  Verdict validTurn(const BoardState& shot) const;
  void penalise(const Verdict& verdict);
  void respot(const std::vector<int>& balls);
  void decideGroups(int firstBall);
  void setTargets(BallMask balls);
  void getAddScore(BallMask potted, const std::vector<Pot>& pots);
  void addScore(int delta);
  void beginTurn(CueBallMode mode);
  static int hole();
  int ballD() const;

  OfflineRuleDelegate* delegate_ = nullptr;
  double tableWidth_ = 0;    // m
  double ballDiameter_ = 0;  // m

  bool splitBall_ = false;
  unsigned turnCount_ = 0;
  BallMask ballInHole_ = 0;
  BallMask newBallInHole_ = 0;
  BallMask ballCanEat_ = 0;
  BallPositions positions_;  // after the last shot
  std::vector<int> ballsOnTable_;
  int count_ = 0;  // successful shots in a row
  int score_ = 0;
  int bonusHole_ = -1;
  int bonusBall_ = -1;
};

}  // namespace kavo
