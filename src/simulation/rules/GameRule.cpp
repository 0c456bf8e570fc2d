/*
 * Turns the events of a shot into a verdict and its consequences. beginTurn() comes before the
 * kick, the contact and pot callbacks fill the event list while the balls move, and endTurn()
 * judges that list, charges the host's turns, runs the goal checks and stores a snapshot. The
 * checks call back into this class, both to ask about the table and to report a goal, which sets
 * its star. The board must be set before a shot is judged.
 */
#include "simulation/rules/GameRule.h"

#include <algorithm>

#include "simulation/board/BoardModel.h"

namespace kavo {

void GameRule::setListRule(const std::vector<engine::Shared<RuleModel>>& goals) {
  listRule_ = goals;
  listCheckRule_.clear();
  // A check holds bare pointers to its goal and to this referee; listRule_ keeps the goals alive
  // for it.
  for (const auto& goal : listRule_) listCheckRule_.emplace_back(goal.get(), this);
}

void GameRule::setBallNeedEat(std::vector<int> balls) {
  ballNeedEat_ = std::move(balls);
  // The checks may have drawn their watched balls from the previous list, so they choose again,
  // which also drops noted passes.
  for (CheckRule& check : listCheckRule_) check.setBallPassCoordinate();
}

void GameRule::reset() {
  for (CheckRule& check : listCheckRule_) check.reset();
  stars_ = {};
  rollbacks_.clear();
  countRollBack_ = 0;
}

void GameRule::beginTurn() {
  // The shot may pot the very ball it had to hit first, so the lowest ball is noted while it is
  // still on the table.
  if (gameID_ == kNineBallGame) ballMinInBoard_ = lowestBallInPlay(balls());
}

void GameRule::onUpdate(bool /*afterStep*/) {
  for (CheckRule& check : listCheckRule_) check.update();
}

void GameRule::endTurn(int shotCount) {
  // At the start there is nothing to judge, but without this first snapshot shot 1 could not be
  // taken back.
  if (shotCount <= 0) {
    addRollback();
  } else if (const ErrorLevel level = isError(); level == ErrorLevel::Clean) {
    judgeCleanShot(shotCount);
  } else if (delegate_) {
    judgeFoul(level);
  }
  forgetShot();
}

ErrorLevel GameRule::isError() {
  const ShotEvents& events = actionsInTurn_;
  const auto fell = [&](int ball) { return std::ranges::count(events, ball, &ActionInTurn::ballInHole) > 0; };
  const auto record = [&](ErrorLevel level, bool committed) {
    if (committed) errors_.push_back(level);
  };
  const bool wrongFirstContact = !events.empty() && isWrongFirstContact(events.front());

  errors_.clear();
  record(ErrorLevel::Foul, wrongFirstContact);
  record(ErrorLevel::Foul, std::ranges::none_of(events, &ActionInTurn::isCueOnBall));
  record(ErrorLevel::Foul, std::ranges::none_of(events, &ActionInTurn::isCushionOrPot));
  record(ErrorLevel::SeriousFoul, fell(kCueBall));
  // The table is read as the shot left it, so a 7 that drops in the same shot as the 8 is no
  // longer in play here.
  record(ErrorLevel::SeriousFoul, gameID_ == kEightBallGame && fell(kEightBall) && hasSolidsInPlay(balls()));
  record(ErrorLevel::SeriousFoul, gameID_ == kNineBallGame && fell(kNineBall) && wrongFirstContact);
  // Costs are not added up. An empty event list records Foul twice and costs 2 turns; a wrong
  // first contact with a scratch costs 3. The maximum needs a list that is not empty.
  return errors_.empty() ? ErrorLevel::Clean : std::ranges::max(errors_);
}

// A cushion as the first contact is wrong in nine-ball and in a free game, but not in eight-ball.
bool GameRule::isWrongFirstContact(const ActionInTurn& first) const {
  if (first.ballA != kCueBall) return false;
  if (gameID_ == kEightBallGame) {
    return first.ballB > kEightBall || (first.ballB == kEightBall && hasSolidsInPlay(balls()));
  }
  if (gameID_ == kNineBallGame) return first.ballB != ballMinInBoard_;
  return gameID_ == kFreeGame && !isBallNeedEat(first.ballB);
}

bool GameRule::isEndGame() const {
  // The 9 alone decides, even with lower balls still on the table.
  if (gameID_ == kNineBallGame) return !isBallInBoard(kNineBall);
  return ballsLeftToPot(gameID_, ballNeedEat_, balls()).empty();
}

void GameRule::judgeCleanShot(int shotCount) {
  const bool cleared = isEndGame();
  checkRule(shotCount);
  if (delegate_) {
    if (cleared) {
      // The goals were checked first, so the stars of this shot are part of what is saved.
      saveResultToFile();
      delegate_->onEndGame(true);
    }
    const int remaining = chargeTurns(ErrorLevel::Clean);
    // Clearing the table with the last turn leaves 0 turns, but that is a win and not reported as
    // running out.
    delegate_->onError(!cleared && remaining <= 0, false, ErrorLevel::Clean);
  }
  // Taken last, so that the snapshot holds the turns after payment and the new stars and progress.
  addRollback();
}

// Needs a delegate, which endTurn() has made sure of.
void GameRule::judgeFoul(ErrorLevel level) {
  const int remaining = chargeTurns(level);
  // A winning foul must be paid in full: with 2 turns a Foul leaves 0 and can still win, while a
  // SeriousFoul leaves -1 and cannot.
  const bool cleared = remaining >= 0 && isEndGame();
  const bool foulMayWin = gameID_ == kEightBallGame || gameID_ == kFreeGame;
  if (cleared && foulMayWin) {
    // Only the goal of winning the rack is tested after a foul; the others gain neither star nor
    // count from this shot.
    const auto winning = std::ranges::find(listCheckRule_, RuleType::WinTheRack, &CheckRule::getRuleId);
    if (winning != listCheckRule_.end()) winning->check(actionsInTurn_, remaining);
    addRollback();
    saveResultToFile();
    delegate_->onEndGame(true);
    return;
  }

  // The rollback below drops the newest snapshot. If this shot had none, the shot before it would
  // be undone too.
  addRollback();
  delegate_->onError(remaining <= 0, true, level);
  // The 9 fell on a foul: the shot is taken back, but its turns stay spent.
  if (cleared) rollback(true);
}

void GameRule::checkRule(int shotCount) {
  for (CheckRule& check : listCheckRule_) check.check(actionsInTurn_, shotCount);
}

int GameRule::turnsLeft() const {
  const PlayHost* host = boardModel_->getHost();
  return host ? host->turnsLeft() : 0;
}

/// Gives what remains, which is negative when the player could not pay in full.
int GameRule::chargeTurns(ErrorLevel level) {
  const int remaining = turnsLeft() - static_cast<int>(level);
  // The host is given 0 at the least. Without a host the turns read as 0 and nothing is stored.
  if (PlayHost* host = boardModel_->getHost()) host->setTurnsLeft(std::max(remaining, 0));
  return remaining;
}

void GameRule::addRollback() {
  auto snapshot = engine::make<RollBackInfo>();
  snapshot->setBoardState(boardModel_->boardState());
  snapshot->setCountCue(turnsLeft());
  snapshot->setNumberCurentCue(turnsLeft());
  snapshot->setStar(stars_);
  // The checks are copied, so later shots leave the stored progress as it was.
  for (const CheckRule& check : listCheckRule_) snapshot->addCheckRule(check);
  rollbacks_.push_back(std::move(snapshot));
}

void GameRule::rollback(bool automatic) {
  if (!isCanRollback()) {
    if (delegate_) delegate_->rollbackToGame(nullptr, automatic);
    return;
  }
  // The newest snapshot is the present table, so it goes and the one below becomes the present and
  // stays. From start, shot 1 and shot 2, this leaves start and shot 1.
  rollbacks_.pop_back();
  const engine::Shared<RollBackInfo> target = rollbacks_.back();
  stars_ = target->getStar();
  const std::vector<CheckRule>& progress = target->getCheckRules();
  // Only the progress goes back into the live checks, which keep their goals and delegate. The
  // shorter list sets the limit.
  for (size_t i = 0; i < std::min(progress.size(), listCheckRule_.size()); ++i) {
    listCheckRule_[i].updateInfo(progress[i]);
  }
  if (!automatic) ++countRollBack_;
  if (delegate_) delegate_->rollbackToGame(target.get(), automatic);
}

/// A result is worth storing when it has a star that the record lacks. The host keeps the stars on record
/// too, so a play that meets fewer goals than an earlier one still adds its new star.
bool GameRule::isSave(const Stars& stored) const {
  // True unless each star is at most its stored one: 1, 0 against a stored 0, 1 fails at the first
  // place and is saved.
  return !std::ranges::equal(stars_, stored, std::less_equal{});
}

void GameRule::saveResultToFile() {
  PlayHost* host = boardModel_->getHost();
  if (host && isSave(host->storedStars())) host->storeStars(stars_);
}

void GameRule::setStar(int index, int value) {
  // Also absorbs the -1 that onResult() passes for a goal not in the list.
  if (index >= 0 && index < kGoalCount) stars_[index] = value;
}

void GameRule::onResult(RuleModel* goal, bool met) {
  if (met) {
    const auto found = std::ranges::find(listRule_, goal, &engine::Shared<RuleModel>::get);
    const int index = found == listRule_.end() ? -1 : static_cast<int>(found - listRule_.begin());
    if (delegate_) delegate_->onResult(index, true);
    setStar(index, 1);
  }
  if (!delegate_) return;
  if (met && goal->getId() == RuleType::PotPastStar) delegate_->showfocusStar(false);
  if (goal->getId() == RuleType::PotAndStopInArea) delegate_->showFocusArea(false);
}

RealVector GameRule::getPositionBall(int ball) const { return boardModel_->positionOfBall(ball); }

bool GameRule::isExistBallInBoard() const {
  // With an empty list nothing is left to pot, so this gives false.
  return std::ranges::any_of(ballNeedEat_, [&](int ball) { return isBallInBoard(ball); });
}

bool GameRule::isBallNeedEat(int ball) const { return std::ranges::count(ballNeedEat_, ball) > 0; }

double GameRule::getPixelPerMeter() const { return boardModel_->getPixelPerMeter(); }

const BallsType& GameRule::balls() const { return boardModel_->getBalls(); }

}  // namespace kavo
