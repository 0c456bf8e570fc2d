// How balls get onto the board and off it: the rack, and the codes.
#include <algorithm>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/Keys.h"
#include "framework/core/ZrObject.h"
#include "simulation/board/BoardModel.h"

namespace kavo {
namespace {

// The apex and rows of 2, 3, 4 and 5 balls make 15 places; with the single one at the other end,
// rack_ must hold 16.
constexpr int kRackRowsBehindApex = 4;
/// The depth of a row of touching balls, in diameters.
constexpr double kRowDepth = std::numbers::sqrt3 / 2;

// The ball return, in metres.
constexpr double kReturnMouthInset = 0.16;
constexpr double kReturnRailOffset = 0.165;
constexpr double kReturnBallGap = 0.0075;

/// So that no two balls show their numbers the same way up.
std::array<RealVector, 3> randomAxes() {
  const auto draw = [] {
    return RealVector{engine::random::unit(), engine::random::unit(), engine::random::unit()};
  };
  const RealVector first = vec_unit(draw());
  // The part along `first` is removed before scaling to unit length, so the two are at right
  // angles, and their cross product completes the set.
  const RealVector second = vec_unit(vec_ncomp(draw(), first));
  return {first, second, vec_cross(first, second)};
}

// As many numbers as the length, each below it and none repeated, means that none is missing. For
// three, [0, 2, 1] passes; [0, 2, 2] repeats a number and [0, 3, 1] goes out of range.
bool isBallList(const tarvo::ZrVector& list) {
  if (list.empty() || list.size() > kBallCount) return false;
  std::array<bool, kBallCount> seen{};
  return std::ranges::all_of(list, [&](const auto& element) {
    const unsigned number = element->asUint();
    return number < list.size() && !std::exchange(seen[number], true);
  });
}

}  // namespace

void BoardModel::updateBoardInfo(const tarvo::ZrObject* board) {
  const tarvo::ZrObject& data = tarvo::ZrObject::orNull(board);
  boardId_ = data[tarvo::gateKey::kBId].asString();
  matchId_ = data[tarvo::gateKey::kMatchId].asString();
  gameType_ = data[tarvo::key::kGameType].asString();
  showGuide_ = data[tarvo::key::kShowGuide].asBool();
  boss_ = data[tarvo::key::kBoss].asString();
  viewer_ = data[tarvo::key::kViewer].asBool();
  // The table comes first because the rack is worked out from its width and ball diameter; the
  // balls come before the physics, whose ball return is as long as their number needs.
  tableInfo_->updateData(data.at(tarvo::tableKey::kTable));
  boardType_ = data[tarvo::key::kType].asInt();

  players_.clear();
  resetTurn();
  initBall();
  updateBall(data.at(tarvo::tableKey::kBall));
  configGameWorld();
}

void BoardModel::initBall() {
  const double diameter = tableInfo_->getBallDiameter();
  const double spot = tableInfo_->getTableWidth() / 4;
  RealVector rowStart{0, spot, 0};
  size_t slot = 0;
  rack_[slot++] = {0, -spot, 0};
  rack_[slot++] = rowStart;

  // The rows are spaced unevenly, and the last ball nudged, so that no two contacts of a break coincide.
  for (int row = 1; row <= kRackRowsBehindApex; ++row) {
    const double spacing = (1 + (row % 2 == 1 ? 2 : 1) * posErr_) * diameter;
    // Half a spacing back and one row deeper keeps each row centred on x = 0: with balls of 0.06
    // m, row 2 has places near -0.06, 0 and 0.06.
    rowStart += {-spacing / 2, spacing * kRowDepth, 0};
    RealVector place = rowStart;
    for (int i = 0; i <= row; ++i, place.x += spacing) rack_[slot++] = place;
  }
  rack_.back() += {posErr_, posErr_, 0};

  for (int i = 0; i < kBallCount; ++i) {
    for (int j = i + 1; j < kBallCount; ++j) {
      const double distance = vec_abs(rack_[i] - rack_[j]);
      if (distance <= diameter) engine::log("So Small: %d-%d ::: %.20f -- %.20f", i, j, distance, diameter);
    }
  }
}

bool BoardModel::updateBall(const tarvo::ZrObject* list) {
  const tarvo::ZrVector& numbers = tarvo::ZrObject::orNull(list).elements();
  if (!isBallList(numbers)) return false;

  const double mass = tableInfo_->getMass();
  const double diameter = tableInfo_->getBallDiameter();
  balls_ = {.nr = static_cast<int>(numbers.size())};
  for (size_t slot = 0; slot < numbers.size(); ++slot) {
    const int number = numbers[slot]->asInt();
    // The slot gives the place and the list the number: a list that starts 0, 5 puts ball 5 on the
    // apex. The inertia is that of a solid sphere, 2/5 of mass times radius squared, which is a
    // tenth of mass times diameter squared.
    balls_.ball[number] = {.m = mass,
                           .I = mass * diameter * diameter / 10,
                           .d = diameter,
                           .r = rack_[slot],
                           .b = randomAxes(),
                           .nr = number,
                           .in_game = true};
  }
  return true;
}

void BoardModel::configGameWorld() {
  const TableInfo& table = *tableInfo_;
  world_.setGravity(table.getGravity());
  world_.setMuRoll(table.getMuRoll());
  world_.setMuSlide(static_cast<float>(table.getMuSlide()));
  world_.setMuBall(static_cast<float>(table.getMuBall()));
  world_.setTableWidth(table.getTableWidth());
  world_.setSlideThreshSpeed(table.getSlideThreshSpeed());

  const double quarter = table.getTableWidth() / 4;
  const double diameter = table.getBallDiameter();
  const double rail = -quarter - kReturnRailOffset;
  world_.reset();
  // The path runs towards -x past the rail, cuts the corner and then runs towards -y, with room
  // for every ball. For a 2.4 m table and 16 balls of 0.06 m the points are (0.44, 0.6), (-0.795,
  // 0.6), (-0.825, 0.57) and (-0.825, -0.48).
  world_.pushPoint({quarter - kReturnMouthInset, quarter, 0});
  world_.pushPoint({rail - diameter / 2, quarter, 0});
  world_.pushPoint({rail - diameter, quarter - diameter / 2, 0});
  world_.pushPoint({rail - diameter, quarter - (diameter + kReturnBallGap) * balls_.nr, 0});
}

BoardStateCode BoardModel::boardState() const {
  BoardState state{
      .pots = world_.getPots(), .trace = world_.getTraceBack(), .firstPoint = world_.firstPoint()};
  for (const BallType& ball : balls_) {
    if (ball.in_game && ball.in_hole == 0) state.positions[ball.nr] = ball.r;
  }
  return encodeBoardState(state, balls_.nr);
}

bool BoardModel::updateBoardState(std::string_view code) {
  // Decoded in full before a ball is touched, so a bad code changes nothing. The ball count must
  // match the writer's, as it sets the mask's layout. Only the places are applied; the trace is
  // just logged.
  const std::optional<BoardState> state = decodeBoardState(code, balls_.nr);
  if (!state) return false;

  for (BallType& ball : balls_) {
    if (const auto place = state->positions.find(ball.nr); place != state->positions.end()) {
      bringBallToGame(ball.nr);
      ball.r = place->second;
    } else if (ball.in_hole == 0) {
      // Balls already in a pocket stay as they are; the others are put at the first pocket's
      // place.
      setInHole(ball.nr);
      ball.r = tableInfo_->getBorders().hole.front().pos;
    }
  }
  for (const TracedContact& contact : state->trace)
    engine::log("Collide: %d - %d", contact.ball, contact.other);
  return true;
}

bool BoardModel::placeBalls(std::string_view code) {
  const auto placements = decodePlacements(code);
  const auto isOurs = [&](const BallPlacement& placement) { return placement.ball < balls_.nr; };
  // The decoder allows any number of a full set, so a table with 10 balls must refuse ball 12
  // itself. All are checked before the first is moved.
  if (!placements || !std::ranges::all_of(*placements, isOurs)) return false;
  for (const BallPlacement& placement : *placements) {
    setPosition(placement.ball, placement.position);
    bringBallToGame(placement.ball);
  }
  return true;
}

void BoardModel::bringBallToGame(int number) {
  // `at` throws for a number outside the array. The ball's place is left to the caller.
  BallType& ball = balls_.ball.at(number);
  ball.halt();
  ball.in_game = true;
  ball.in_hole = 0;
}

void BoardModel::setInHole(int number) {
  BallType& ball = balls_.ball.at(number);
  ball.halt();
  ball.in_game = false;
  ball.in_hole = 1;
}

std::vector<int> BoardModel::getBallInBoards() const {
  std::vector<int> inPlay;
  for (const BallType& ball : balls_) {
    if (ball.in_game) inPlay.push_back(ball.nr);
  }
  return inPlay;
}

}  // namespace kavo
