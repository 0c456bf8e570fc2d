/*
 * Scores a game of solids and stripes, with sets of balls held as bit masks. pushStartGame() opens
 * the first turn; after that pushEndGame() decodes the table at rest, and onRule() judges the
 * shot, moves the score, updates the target balls and opens the next turn. A bonus ball and pocket
 * are drawn when a turn opens and stay in force until that shot has been scored. The delegate is
 * told of the changes and decides which fallen balls may return.
 */
#include "simulation/rules/OfflineRule.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "engine/core/Random.h"
#include "simulation/board/BoardUtils.h"

namespace kavo {
namespace {

// Bit n stands for ball n, so this is balls 1 to 7, and the stripes are 9 to 15.
constexpr BallMask kSolids = 0x00FE;
constexpr BallMask kStripes = 0xFE00;
constexpr BallMask kEight = 0x0100;
constexpr BallMask kOpenTable = kSolids | kStripes;

constexpr int kScratchPenalty = 800;
constexpr int kEarlyEightPenalty = 2000;
constexpr int kWrongBallPenalty = 600;
constexpr int kPointsPerBall = 2000;
constexpr int kPointsPerExtraBall = 1000;
/// With more balls than this in one shot, the first counts as an extra too.
constexpr int kBigHaul = 5;
constexpr int kBonusBallPoints = 4000;
constexpr int kBonusPocketPoints = 3000;
constexpr int kPointsPerRunShot = 1000;

constexpr int kNoBonus = -1;
constexpr int kBonusOdds = 3;  // one turn in so many

/// Empty for a number that no ball has.
BallMask maskOf(int ball) { return ball >= 0 && ball < kBallCount ? 1u << ball : 0; }

bool drawsBonus() { return engine::random::between(1, kBonusOdds) == 1; }

}  // namespace

void OfflineRule::reset() {
  newBallInHole_ = ballInHole_ = 0;
  ballCanEat_ = kOpenTable;
  splitBall_ = false;
  turnCount_ = 0;
  score_ = count_ = 0;
  ballsOnTable_.resize(kBallCount);
  std::iota(ballsOnTable_.begin(), ballsOnTable_.end(), 0);
}

void OfflineRule::pushStartGame() {
  if (delegate_) delegate_->updateBallCanEat(kOpenTable);
  beginTurn(CueBallMode::BehindHeadString);
}

void OfflineRule::pushEndGame(std::string_view code) {
  positions_.clear();  // a code that cannot be read tells of no ball at rest
  const std::optional<BoardState> shot = decodeBoardState(code);
  if (!shot) return;
  positions_ = shot->positions;
  ballsOnTable_.clear();
  for (const auto& [ball, position] : positions_) ballsOnTable_.push_back(ball);
  onRule(*shot);
}

void OfflineRule::bringBallsToGame(int ball) {
  // A ball that is still at rest on the table is not placed a second time.
  if (!delegate_ || positions_.contains(ball)) return;
  respot({ball});
  delegate_->moveCueBall(CueBallMode::Anywhere);
}

void OfflineRule::onRule(const BoardState& shot) {
  const Verdict verdict = validTurn(shot);
  ballInHole_ |= verdict.potted;
  newBallInHole_ = verdict.potted;

  // validTurn() lets the 8 into potted only when it is a target, so an early 8 does not end the
  // game here.
  if ((verdict.potted & kEight) && !verdict.cueBallFell) {
    getAddScore(verdict.potted, shot.pots);
    if (delegate_) delegate_->endGame(score_);
    return;
  }

  // Counts shots in a row that potted a legal ball without a foul.
  count_ = verdict.isFoul() || verdict.missed ? 0 : count_ + 1;
  if (verdict.isFoul()) {
    penalise(verdict);
  } else {
    // Groups are settled before scoring, which pays for balls only once they are. The shot that
    // decides the groups is thus paid too.
    if (!splitBall_ && verdict.potted) decideGroups(shot.pots.front().ball);
    getAddScore(verdict.potted, shot.pots);
  }
  // The 8 becomes a target once the whole group is down: solids go from 0x00FE to 0x01FE. This
  // waits until the shot is judged, so an 8 that drops together with the last solid was still too
  // early.
  if (splitBall_ && (ballInHole_ & ballCanEat_) == ballCanEat_) setTargets(ballCanEat_ | kEight);
  beginTurn(verdict.isFoul() ? CueBallMode::Anywhere : CueBallMode::Fixed);
}

OfflineRule::Verdict OfflineRule::validTurn(const BoardState& shot) const {
  BallMask fell = 0;
  for (const Pot& pot : shot.pots) fell |= maskOf(pot.ball);
  // Without a bonus ball its mask is empty and adds nothing.
  const BallMask legal = ballCanEat_ | maskOf(bonusBall_);
  const auto isWrong = [&](TracedContact contact) {
    return contact.other >= 0 && !(legal & maskOf(contact.other));
  };
  return {.cueBallFell = (fell & maskOf(kCueBall)) != 0,
          .eightFell = (fell & kEight) != 0,
          .wrongBallHit = std::ranges::any_of(shot.trace, isWrong),
          .missed = !(fell & legal),
          .potted = fell & (kOpenTable | (ballCanEat_ & kEight))};
}

void OfflineRule::penalise(const Verdict& verdict) {
  std::vector<int> comingBack;
  const auto lose = [&](int ball, int penalty) {
    if (delegate_ && delegate_->allowBringBallToGame(ball)) comingBack.push_back(ball);
    addScore(-penalty);
  };
  if (verdict.cueBallFell) lose(kCueBall, kScratchPenalty);
  if (verdict.eightFell) lose(kEightBall, kEarlyEightPenalty);
  if (verdict.wrongBallHit) addScore(-kWrongBallPenalty);
  // Placed in one call, so that the cue ball and the 8 are laid out together. The list is filled
  // only when there is a delegate, which respot() needs.
  if (!comingBack.empty()) respot(comingBack);
}

void OfflineRule::respot(const std::vector<int>& balls) {
  delegate_->bringBallsToGame(BoardUtils::bringBallToGame(positions_, balls, tableWidth_, ballDiameter_));
}

void OfflineRule::decideGroups(int firstBall) {
  splitBall_ = true;
  ballCanEat_ = firstBall < kEightBall ? kSolids : kStripes;
  if (!delegate_) return;
  delegate_->splitBall();
  delegate_->updateBallCanEat(ballCanEat_);
}

void OfflineRule::setTargets(BallMask balls) {
  ballCanEat_ = balls;
  if (delegate_) delegate_->updateBallCanEat(balls);
}

void OfflineRule::getAddScore(BallMask potted, const std::vector<Pot>& pots) {
  // The union counts a bonus ball that is also a target once.
  const int balls = std::popcount(potted & (ballCanEat_ | maskOf(bonusBall_)));
  if (splitBall_ && balls > 0) {
    addScore(balls * kPointsPerBall);
    // Three balls earn 6000 plus 2 extras, 8000 in all; six earn 12000 plus 6 extras, 18000.
    addScore((balls > kBigHaul ? balls : balls - 1) * kPointsPerExtraBall);
    if (potted & maskOf(bonusBall_)) addScore(kBonusBallPoints);
    const auto isBonus = [&](Pot pot) {
      return pot.pocket == bonusHole_ && (ballCanEat_ & maskOf(pot.ball));
    };
    // Paid once a shot, however many target balls drop into that pocket.
    if (std::ranges::any_of(pots, isBonus)) addScore(kBonusPocketPoints);
  }
  // The first shot of a run earns nothing here and the third 2000, even before the groups are
  // settled.
  if (count_ >= 1) addScore((count_ - 1) * kPointsPerRunShot);
}

void OfflineRule::addScore(int delta) {
  if (delta == 0 || (delta < 0 && score_ == 0)) return;
  // The score stops at 0, but the delegate hears the full change: 500 less 800 reports -800 and a
  // score of 0.
  score_ = std::max(score_ + delta, 0);
  if (delegate_) delegate_->updateScore(delta, score_);
}

void OfflineRule::beginTurn(CueBallMode mode) {
  ++turnCount_;
  if (!delegate_) return;
  // The delegate deals with the finished shot before the new bonuses are drawn and the cue ball is
  // released.
  delegate_->beginTurn();
  bonusHole_ = splitBall_ ? hole() : kNoBonus;
  delegate_->showCallHole(bonusHole_);
  bonusBall_ = splitBall_ ? ballD() : kNoBonus;
  delegate_->showDBall(bonusBall_);
  delegate_->moveCueBall(mode);
}

int OfflineRule::hole() { return drawsBonus() ? engine::random::between(0, kPocketCount - 1) : kNoBonus; }

int OfflineRule::ballD() const {
  if (ballsOnTable_.empty() || !drawsBonus()) return kNoBonus;
  // Drawing the cue ball or the 8 gives no bonus, so the odds fall below one in three: with six
  // balls at rest, both of those among them, they are 2 in 9. A ball of the other group can be
  // drawn, and then counts as legal for that turn.
  const int ball = ballsOnTable_[engine::random::between(0, static_cast<int>(ballsOnTable_.size()) - 1)];
  return ball == kCueBall || ball == kEightBall ? kNoBonus : ball;
}

}  // namespace kavo
