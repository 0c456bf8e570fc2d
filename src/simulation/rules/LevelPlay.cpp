/*
 * Runs a level by standing in for the host and for the delegates of both referees. A shot is
 * stepped until the board is at rest, then its board state goes to the offline rule, which calls
 * beginTurn() or endGame() here, and either hands the shot to the level referee.
 */
#include "simulation/rules/LevelPlay.h"

#include "framework/core/Scale.h"
#include "simulation/board/BoardUtils.h"
#include "simulation/board/DefaultBoard.h"

namespace kavo {

LevelPlay::LevelPlay(LevelSetup level) : level_(std::move(level)) {
  board_.setOfflineMode(true);
  offlineRule_.setDelegate(this);
  referee().setGameID(level_.gameId);
  referee().setListRule(level_.goals);
  referee().setDelegate(this);
  replay();
  // Follows replay(), because the balls to pot are read from the table once it is laid out.
  referee().setBallNeedEat(ballsLeftToPot());
}

void LevelPlay::replay() {
  shotCount_ = 0;
  won_ = false;
  turns_ = level_.turns;
  offlineRule_.reset();
  referee().reset();

  board_.updateBoardInfo(defaultBoard().get());
  board_.updatePPM(tarvo::fScale(level_.bedLength));
  board_.updateBoardState(level_.layout);

  offlineRule_.setTableWidth(board_.getTableInfo()->getTableWidth());
  offlineRule_.setBallDiameter(board_.getTableInfo()->getBallDiameter());
  // Opens turn 0 and with it the first snapshot, so table and turns must be ready.
  offlineRule_.pushStartGame();
}

ShotReport LevelPlay::shoot(const Kick& kick) {
  referee().beginTurn();
  const Strike strike = strikeOf(kick, board_.getBalls().ball[kCueBall], *board_.getTableInfo());
  board_.move(strike.velocity, strike.spin);
  board_.lockTurn();

  ShotReport report;
  for (bool moving = true; moving; ++report.steps) {
    referee().onUpdate(false);
    moving = board_.update(kStepTime);
    referee().onUpdate(true);
  }
  // Copied now, since judging the shot empties the referee's list.
  report.events = referee().getActionsInTurn();

  BoardUtils::compute(board_, kCueBall);
  offlineRule_.pushEndGame(board_.boardState());
  board_.resetTurn();
  report.level = lastLevel_;
  return report;
}

std::vector<int> LevelPlay::ballsLeftToPot() const {
  return kavo::ballsLeftToPot(level_.gameId, level_.ballsToPot, board_.getBalls());
}

void LevelPlay::beginTurn() {
  // Asked before endTurn(), which forgets the events.
  lastLevel_ = referee().isError();
  referee().endTurn(shotCount_++);
}

void LevelPlay::rollbackToGame(const RollBackInfo* info, bool automatic) {
  if (!info) return;
  won_ = false;
  if (!automatic) turns_ = info->getCountCue();
  board_.updateBoardState(info->getBoardState());
}

}  // namespace kavo
