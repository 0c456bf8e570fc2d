/*
 * Matches the events of a shot against one goal and tells the delegate when it is met. While the
 * balls roll, update() latches which watched balls have been inside the star square, and check()
 * later weighs those flags together with the events. Goals that count over several shots keep
 * their tally between checks. The list of watched balls can come from the delegate's balls to pot,
 * so setBallPassCoordinate() has to run again when those change.
 */
#include "simulation/rules/CheckRule.h"

#include <algorithm>

#include "framework/core/Scale.h"
#include "simulation/rules/GameTypes.h"

namespace kavo {
namespace {

constexpr float kStarHalfSide = 26;  // layout pixels
/// As a goal's ball or pocket.
constexpr int kAny = 0;

bool cueTouched(const ShotEvents& events, int ball) {
  return std::ranges::any_of(events,
                             [&](const ActionInTurn& e) { return e.isCueOnBall() && e.ballB == ball; });
}

}  // namespace

CheckRule::CheckRule(RuleModel* rule, CheckRuleDelegate* delegate) : delegate_(delegate) {
  setRule(rule);
  setBallPassCoordinate();
}

void CheckRule::setRule(RuleModel* rule) {
  rule_ = rule;
  ruleId_ = rule ? rule->getId() : RuleType::None;
  if (ruleId_ != RuleType::PotPastStar && ruleId_ != RuleType::PotAndStopInArea) return;

  const bool isStar = ruleId_ == RuleType::PotPastStar;
  // The star has its point in the second parameter, the area its point and full side in the first.
  // Padding with zeros keeps the reads below in range when fewer than three numbers are given.
  std::vector<double> numbers = rule->numbersParam(isStar ? 1 : 0);
  numbers.resize(3);
  square_ = {static_cast<float>(numbers[0]), static_cast<float>(numbers[1]),
             isStar ? kStarHalfSide : static_cast<float>(numbers[2] * 0.5)};
}

void CheckRule::setBallPassCoordinate() {
  passedStar_.clear();
  if (!rule_ || !delegate_ || ruleId_ != RuleType::PotPastStar || rule_->paramCount() == 0) return;
  // A named ball is watched alone, while 0 watches each ball on the delegate's list.
  if (const int ball = rule_->intParam(0); ball != kAny) {
    passedStar_[ball] = false;
    return;
  }
  for (int i = 0; i < delegate_->getCountBallNeedEat(); ++i)
    passedStar_[delegate_->getBallNeedEat(i)] = false;
}

void CheckRule::reset() {
  countCueSucess_ = 0;
  isSuccess_ = false;
  turnCurent_ = -1;
  forgetPasses();
}

void CheckRule::update() {
  if (!delegate_) return;
  for (auto& [ball, passed] : passedStar_) {
    // A pass is set here and not cleared when the ball rolls on, so crossing the square is enough.
    // A ball off the table is skipped before its position is asked for.
    if (delegate_->isBallInBoard(ball) && isInSquare(ball)) passed = true;
  }
}

void CheckRule::check(const ShotEvents& events, int shotCount) {
  if (rule_ && delegate_ && !isSuccess_) {
    if (ruleId_ == RuleType::PotAvoidingBalls && touchesForbiddenBall(events)) return;
    if (isMetBy(events)) {
      delegate_->onResult(rule_, true);
      isSuccess_ = true;
      return;
    }
    // The goal was missed, so a pass made in this shot must not help a later one.
    forgetPasses();
  }
  turnCurent_ = shotCount;
}

bool CheckRule::isBallPassCoordinate(int ball) const {
  return std::ranges::any_of(passedStar_, [&](const auto& watched) {
    return watched.second && (ball <= kAny || watched.first == ball);
  });
}

void CheckRule::updateInfo(const CheckRule& from) {
  countCueSucess_ = from.countCueSucess_;
  turnCurent_ = from.turnCurent_;
  isSuccess_ = from.isSuccess_;
  // Balls watched here but unknown to the other check would otherwise keep their old pass.
  forgetPasses();
  for (const auto& [ball, passed] : from.passedStar_) passedStar_[ball] = passed;
}

// This is more than a query: the counting goals add the shot to their tally through countUp(), so
// a second call for the same shot would count it twice.
bool CheckRule::isMetBy(const ShotEvents& events) {
  using Event = const ActionInTurn&;
  const auto count = [&](auto condition) { return std::ranges::count_if(events, condition); };
  const int p0 = rule_->intParam(0);
  const int p1 = rule_->intParam(1);

  switch (ruleId_) {
    case RuleType::PotIntoPocket:
      return count([&](Event e) { return pots(e, p0) && (p1 == kAny || e.hole == p1); }) > 0;
    case RuleType::PotPastStar:
      return count([&](Event e) { return pots(e, p0) && isBallPassCoordinate(e.ballInHole); }) > 0;
    case RuleType::CueCushionCount: {
      const auto cushions = count([](Event e) { return e.isCueOnCushion(); });
      // With a target of 3, a shot with 2 cushion contacts and then one with 1 meet the goal. A
      // shot without any cannot meet it, whatever the tally.
      return cushions > 0 && countUp(cushions);
    }
    case RuleType::PotAfterCueCushion:
      return potsAfterCueCushion(events);
    case RuleType::PotAndStopInArea:
      // The first parameter is the area here, so the ball to pot is in the second. The cue ball is
      // tested where it lies at this moment, so the balls must have come to rest.
      return count([&](Event e) { return pots(e, p1); }) > 0 && isInSquare(kCueBall);
    case RuleType::WinTheRack:
      return winsTheRack(events);
    case RuleType::PotAvoidingBalls:
      return count([&](Event e) { return pots(e, p0); }) > 0;
    case RuleType::PotUntouchedCount:
      // The whole shot is searched for a cue contact. If the cue ball drives the 3 into the 5 and
      // the 5 drops, the 5 counts, unless the cue ball also touches it.
      return countUp(count([&](Event e) { return pots(e) && !cueTouched(events, e.ballInHole); }));
    case RuleType::PotOffCushion:
      return potsOffCushion(events);
    case RuleType::PotTwoAtOnce:
      return count([&](Event e) { return pots(e); }) > 1;
    case RuleType::PocketCount:
      return countUp(count([&](Event e) { return pots(e) && e.hole == p1; }));
    case RuleType::None:
      break;
  }
  return false;
}

bool CheckRule::pots(const ActionInTurn& event, int wantedBall) const {
  // The cue ball is ruled out first, so a scratch cannot fulfil a goal even when any ball will do.
  return event.ballInHole > kCueBall && delegate_->isBallNeedEat(event.ballInHole) &&
         (wantedBall == kAny || event.ballInHole == wantedBall);
}

bool CheckRule::isInSquare(int ball) const {
  // The centre is in metres but the half side in layout pixels. If 26 scales to 52 at 400 pixels
  // per metre, the reach is 0.13 m to each side, edges included.
  const auto reach = static_cast<float>(tarvo::fScale(square_.halfSide) / delegate_->getPixelPerMeter());
  const RealVector at = delegate_->getPositionBall(ball);
  return square_.x - reach <= at.x && at.x <= square_.x + reach && square_.y - reach <= at.y &&
         at.y <= square_.y + reach;
}

bool CheckRule::touchesForbiddenBall(const ShotEvents& events) const {
  const std::vector<double> forbidden = rule_->numbersParam(1);
  return std::ranges::any_of(events, [&](const ActionInTurn& event) {
    // Parameters are doubles, so the fraction is dropped before comparing: 5.9 names ball 5.
    return event.isCueOnBall() &&
           std::ranges::any_of(forbidden, [&](double ball) { return std::trunc(ball) == event.ballB; });
  });
}

bool CheckRule::potsAfterCueCushion(const ShotEvents& events) const {
  const auto cushion = std::ranges::find_if(events, &ActionInTurn::isCueOnCushion);
  // Without a cue contact on a cushion the range is empty and the answer is false.
  return std::any_of(cushion, events.end(), [&](const ActionInTurn& event) { return pots(event); });
}

bool CheckRule::potsOffCushion(const ShotEvents& events) const {
  std::vector<int> banked;
  for (const ActionInTurn& event : events) {
    // Events are read in order, so a ball must have met a cushion before its own pot; another
    // ball's cushion does not help.
    if (event.ballA > kCueBall && event.ballB < 0) banked.push_back(event.ballA);
    if (pots(event) && std::ranges::count(banked, event.ballInHole) > 0) return true;
  }
  return false;
}

bool CheckRule::winsTheRack(const ShotEvents& events) const {
  const std::string game = delegate_->getGameId();
  if (game == kEightBallGame || game == kFreeGame) return !delegate_->isExistBallInBoard();
  return game == kNineBallGame && !events.empty() && events.front().ballA == kCueBall &&
         events.front().ballB == delegate_->getBallMinInBoard() &&
         std::ranges::count(events, kNineBall, &ActionInTurn::ballInHole) > 0;
}

bool CheckRule::countUp(ptrdiff_t more) {
  // The tally grows even while the goal is unmet, and it may overshoot: 2 towards 3, plus 2, gives
  // 4 and meets it.
  countCueSucess_ += static_cast<int>(more);
  return countCueSucess_ >= rule_->intParam(0);
}

void CheckRule::forgetPasses() {
  // The keys stay, since they are the list of watched balls.
  for (auto& [ball, passed] : passedStar_) passed = false;
}

}  // namespace kavo
