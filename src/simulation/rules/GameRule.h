// The level referee. It hears what happens during a shot and then judges it: fouls, turns, goals and stars,
// the end of the level, and the snapshots that a rollback returns to.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Shared.h"
#include "simulation/rules/CheckRule.h"
#include "simulation/rules/GameTypes.h"
#include "simulation/rules/RollBackInfo.h"
#include "simulation/rules/TypeWatchVideo.h"

namespace kavo {

class BoardModel;

enum class ErrorLevel { Clean = 1, Foul = 2, SeriousFoul = 3 };  // also the turns it costs

class GameRuleDelegate {
 public:
  virtual void onResult(int goalIndex, bool met) = 0;
  /// The verdict on a shot, whose turns have been charged. It follows `onEndGame` for a clean winning shot.
  virtual void onError(bool outOfTurns, bool foul, ErrorLevel level) = 0;
  virtual void onEndGame(bool win) = 0;
  /// Put the table back, and the turns too unless `automatic`. `info` is null when there is no shot to undo.
  virtual void rollbackToGame(const RollBackInfo* info, bool automatic) = 0;
  virtual void showfocusStar(bool show) = 0;
  virtual void showFocusArea(bool show) = 0;
  virtual void showVideo(TypeWatchVideo type) = 0;

 protected:
  ~GameRuleDelegate() = default;
};

class GameRule : public engine::RefCounted, public CheckRuleDelegate {
 public:
  // A level.

  /// The board owns its referee; turns and stored stars are those of the board's host.
  void setBoardModel(BoardModel* board) { boardModel_ = board; }
  void setListRule(const std::vector<engine::Shared<RuleModel>>& goals);
  /// The balls that the level asks for.
  void setBallNeedEat(std::vector<int> balls);
  /// Starts a new play.
  void reset();

  // A shot.

  /// Just before the kick.
  void beginTurn();
  void onBallCollision(int ball, int other) { actionsInTurn_.push_back(ActionInTurn::contact(ball, other)); }
  void onBallInHole(int ball, int hole) { actionsInTurn_.push_back(ActionInTurn::pot(ball, hole)); }
  /// Before and after each step.
  void onUpdate(bool afterStep);
  /// Judges the shot of that number, from 1, and takes a snapshot. With 0, when a play starts, only the
  /// latter.
  void endTurn(int shotCount);
  /// Drops the shot's events unjudged.
  void forgetShot() { actionsInTurn_.clear(); }

  /// The events heard since the last `endTurn`, and what they amount to on the table as it is.
  const ShotEvents& getActionsInTurn() const { return actionsInTurn_; }
  ErrorLevel isError();
  /// Whether the table is cleared.
  bool isEndGame() const;

  /// Takes back the last shot, with the stars that it won. An automatic one is not counted.
  void rollback(bool automatic);
  bool isCanRollback() const { return rollbacks_.size() >= 2; }

  Stars getStar() const { return stars_; }
  void setStar(int index, int value);
  void resetCheckRule(int index) { listCheckRule_.at(index).reset(); }
  /// A level has no rule about the head quarter.
  bool outQuarter(RealVector /*position*/) const { return true; }
  bool outQuarter(int /*ball*/) const { return true; }

  void onResult(RuleModel* goal, bool met) override;
  RealVector getPositionBall(int ball) const override;
  bool isBallInBoard(int ball) const override { return balls().isInPlay(ball); }
  bool isExistBallInBoard() const override;
  bool isBallNeedEat(int ball) const override;
  int getBallMinInBoard() const override { return ballMinInBoard_; }
  int getBallNeedEat(int index) const override { return ballNeedEat_.at(index); }
  int getCountBallNeedEat() const override { return static_cast<int>(ballNeedEat_.size()); }
  std::string getGameId() const override { return gameID_; }
  double getPixelPerMeter() const override;

  GameRuleDelegate* getDelegate() const { return delegate_; }
  void setDelegate(GameRuleDelegate* delegate) { delegate_ = delegate; }
  const std::string& getGameID() const { return gameID_; }
  void setGameID(std::string_view gameId) { gameID_ = gameId; }
  /// Rollbacks that the player asked for in this play.
  int getCountRollBack() const { return countRollBack_; }
  void setCountRollBack(int count) { countRollBack_ = count; }

 private:
  const BallsType& balls() const;
  bool isWrongFirstContact(const ActionInTurn& first) const;
  void judgeCleanShot(int shotCount);
  void judgeFoul(ErrorLevel level);
  void checkRule(int shotCount);
  int turnsLeft() const;
  int chargeTurns(ErrorLevel level);
  void addRollback();
  bool isSave(const Stars& stored) const;
  void saveResultToFile();

  GameRuleDelegate* delegate_ = nullptr;
  BoardModel* boardModel_ = nullptr;
  std::string gameID_;
  std::vector<engine::Shared<RuleModel>> listRule_;
  std::vector<CheckRule> listCheckRule_;  // one for each goal
  std::vector<int> ballNeedEat_;

  ShotEvents actionsInTurn_;
  int ballMinInBoard_ = kNoBallLeft;  // when the nine-ball shot began
  std::vector<ErrorLevel> errors_;    // found in the last shot

  std::vector<engine::Shared<RollBackInfo>> rollbacks_;  // oldest first; the last is the table as it is
  int countRollBack_ = 0;
  Stars stars_{};
};

}  // namespace kavo
