// The board during a shot, and its players. BoardModelLayout.cpp has what puts balls on it.
#include "simulation/board/BoardModel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/core/Keys.h"
#include "framework/core/Time.h"
#include "simulation/rules/GameRule.h"

namespace kavo {
namespace {

/// A break makes hundreds of contacts; only the first few in each window are heard.
constexpr double kSoundWindow = 5;  // s
constexpr int kSoundsPerWindow = 19;

constexpr double kSamePlace = 1e-9;  // m

/// A turn's "callHole" is the pocket shifted left by one, with bit 0 set when one must be called.
constexpr unsigned kNoPocketCalled = 255;

}  // namespace

engine::Vec2 physicToGL(RealVector place, double pixelsPerMetre) {
  // At 100 pixels per metre, x = 0.5 and y = 1 give the point (100, -50).
  return {static_cast<float>(pixelsPerMetre * place.y), static_cast<float>(-pixelsPerMetre * place.x)};
}

BoardModel::BoardModel(PlayHost* host) : host_(host), tableInfo_(engine::make<TableInfo>()) {
  setGameRule(engine::make<GameRule>());
  world_.setDelegate(this);
}

BoardModel::~BoardModel() { engine::log("Board Model Delete"); }

void BoardModel::setGameRule(engine::Shared<GameRule> rule) {
  gameRule_ = std::move(rule);
  // The rule must not be null: it is used here and on each contact and pot.
  gameRule_->setBoardModel(this);
}

void BoardModel::move(RealVector velocity, RealVector spin) {
  balls_.ball[kCueBall].v = velocity;
  balls_.ball[kCueBall].w = spin;
}

bool BoardModel::update(double dt) {
  if (checkFlag_) lastBalls_ = balls_;  // only the stuck test looks back
  if (world_.proceed_dt(balls_, tableInfo_->getBorders(), dt) == 0) return false;
  // The world still reports motion here. If no ball in play has moved since the copy, the shot
  // would go on without getting anywhere, so the balls are halted and it ends.
  if (!checkFlag_ || !checkBallState()) return true;
  forceEndTurn();
  return false;
}

bool BoardModel::checkBallState() const {
  return std::ranges::all_of(balls_, [&](const BallType& ball) {
    return !ball.in_game || compareBall(ball, lastBalls_.ball[ball.nr]);
  });
}

bool BoardModel::compareBall(const BallType& a, const BallType& b) {
  const RealVector shift = a.r - b.r;
  return std::abs(shift.x) < kSamePlace && std::abs(shift.y) < kSamePlace && std::abs(shift.z) < kSamePlace;
}

void BoardModel::forceEndTurn() {
  for (BallType& ball : balls_) ball.halt();
}

void BoardModel::onBallCollision(int ball, int other) {
  // A negative `other` means a cushion. The host is tested first, so a silent board does not count
  // sounds. The rule hears of each contact, whether or not it sounded.
  if (host_ && mayPlayContactSound()) playSound(other < 0 ? "sfx_cushion_collision" : "sfx_ball_collision");
  gameRule_->onBallCollision(ball, other);
}

void BoardModel::onBallInHole(int ball, int pocket) {
  gameRule_->onBallInHole(ball, pocket);
  playSound("pot");
}

bool BoardModel::outQuarter(RealVector position) {
  // The line runs through the place that initBall gives to the first ball of the list: on a table
  // 2.4 m wide, y must be above -0.6.
  return gameRule_->outQuarter(position) && position.y > -tableInfo_->getTableWidth() / 4;
}

void BoardModel::playSound(const char* key) const {
  if (host_) host_->playTableSound(key);
}

bool BoardModel::mayPlayContactSound() {
  // The device's clock may be set back, which must not silence the table.
  if (const double now = tarvo::timeInterval(); std::abs(now - soundWindowStart_) > kSoundWindow) {
    soundWindowStart_ = now;
    soundsInWindow_ = 0;
  }
  // Counting goes on past the limit: contact 19 is heard, and contact 20 and later stay silent
  // until one comes over 5 s from the window's start.
  return ++soundsInWindow_ <= kSoundsPerWindow;
}

void BoardModel::lockTurn() {
  turn_.clear();
  moveCueBall_ = CueBallMode::Fixed;
}

void BoardModel::addPlayer(engine::Shared<BoardPlayer> player) {
  // Copied before the move, which empties `player`. A player with the same uid is replaced.
  const std::string uid = player->getUserId();
  players_[uid] = std::move(player);
}

BoardPlayer* BoardModel::playerByUid(const std::string& uid) const {
  const auto found = players_.find(uid);
  return found == players_.end() ? nullptr : found->second.get();
}

bool BoardModel::seatable() const {
  return players_.size() <= 1 && !playerByUid(localUserId()) && boardType_ == kOpenBoard;
}

bool BoardModel::isEditBet() const {
  return playerByUid(localUserId()) && isBoss(localUserId()) && boardType_ == kOpenBoard;
}

bool BoardModel::updateMatchInfo(const tarvo::ZrObject* match) {
  const uint64_t before = bet_;
  // A null match or one without a bet keeps the old bet, which counts as no change.
  if (const tarvo::ZrObject* bet = tarvo::ZrObject::orNull(match).at(tarvo::key::kBet)) bet_ = bet->asInt();
  return bet_ != before;
}

bool BoardModel::updateTurn(const tarvo::ZrObject* turn) {
  const tarvo::ZrObject& data = tarvo::ZrObject::orNull(turn);
  turn_ = data[tarvo::tableKey::kTurn].asString();
  time_ = data[tarvo::tableKey::kTimeout].asUint();
  moveCueBall_ = static_cast<CueBallMode>(data[tarvo::tableKey::kMoveCueBall].asInt());
  turnId_ = data[tarvo::tableKey::kTurnId].asString();
  checkQuarter_ = data[tarvo::key::kCheckQuarter].asBool();
  if (const tarvo::ZrObject* call = data.at(tarvo::key::kCallHole)) {
    // 7 means that a pocket must be called and that pocket 3 is; 511 holds 255 above its low bit,
    // so one must be called but none is yet, giving -1. Without this entry the former call stands.
    const unsigned pocket = call->asUint() >> 1;
    mustChoseHole_ = call->asUint() & 1;
    callHole_ = mustChoseHole_ && pocket != kNoPocketCalled ? static_cast<int>(pocket) : -1;
  }

  // Compared with the last update, so the sound plays when the turn comes to the local player and
  // not when an update repeats it.
  if (!wasMyTurn_ && isMyTurn()) playSound("sfx_your_turn");
  wasMyTurn_ = isMyTurn();
  return wasMyTurn_;
}

}  // namespace kavo
