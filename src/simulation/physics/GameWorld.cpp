/*
 * Advances all balls by one time step, from contact to contact, and records what they touched and
 * which were potted. proceed_dt fills the schedule, runs the contacts in order of time, then
 * applies friction and finally handles the pockets. proceed_dt_euler is another way through a
 * step: it moves first and rewinds to contacts that were overrun. The trace, the pots and the
 * contact flags build up over successive steps until resetAllParams clears them.
 */
#include "simulation/physics/GameWorld.h"

#include "engine/core/Log.h"
#include "simulation/physics/ContactTime.h"
#include "simulation/physics/Friction.h"
#include "simulation/physics/Impact.h"
#include "simulation/physics/Pockets.h"

namespace kavo {
namespace {

/// The trace keeps room for the first contact between balls, however many cushions come before it.
constexpr size_t kTraceLengthBeforeBallContact = 3;
// Bounds the cushion entries that follow the first contact between balls.
constexpr size_t kTraceLength = 10;

/// Far more than any break makes. It only ends the step for balls that a layout has stacked inside each
/// other.
constexpr int kMostContactsInStep = 10'000;

constexpr double kLeastTurn = 1e-30;  // rad
constexpr double kSunkHeight = -0.1;  // m

/// The earliest contact that the balls have run through in the last `dt`; its time is negative.
std::optional<Contact> firstOverrun(const BallsType& balls, const BordersType& borders, double dt) {
  // Times are negative here, so the earliest is the lowest; with none found yet, the bound of 0
  // admits only touches already past.
  std::optional<Contact> first;
  const auto isEarlier = [&](std::optional<double> time) {
    return time && *time >= -dt && *time < (first ? first->time : 0);
  };
  for (const BallType& ball : balls) {
    if (!ball.in_game) continue;
    // Starting above the ball's own number visits each pair once.
    for (int other = ball.nr + 1; other < balls.nr; ++other) {
      if (!balls.isInPlay(other)) continue;
      const auto time = calc_ball_collision_time(ball, balls.ball[other]);
      // Needs no direction test, unlike the borders below: two balls at their entry crossing are
      // never drawing apart, whereas a face also reports times for a receding ball.
      if (isEarlier(time)) first = {*time, ball.nr, other};
    }
    for (int k = 0; k < borders.nrborder; ++k) {
      const AdvBorderType& border = borders.border[k];
      const auto time = calc_wall_collision_time(ball, border);
      if (isEarlier(time) && inrange_advborder(ball, border, *time) && wall_dv_pos(ball, border, *time)) {
        first = {*time, ball.nr, ~k};
      }
    }
  }
  return first;
}

}  // namespace

GameWorld::GameWorld() {
  trace_.reserve(kTraceLength);
  pots_.reserve(kBallCount);
}

void GameWorld::setSlideThreshSpeed(float speed) {
  materials_.slideThreshSpeed = speed;
  // Keeps the two thresholds matched: this is the spin whose speed at the arm kSpinArm equals the
  // given speed.
  materials_.spinThreshold = static_cast<float>(speed / kSpinArm);
}

void GameWorld::resetAllParams() {
  touchedBorder_.fill(false);
  trace_.clear();
  pots_.clear();
  firstPoint_ = false;
  ballContact_ = false;
}

int GameWorld::proceed_dt(BallsType& balls, const BordersType& borders, double dt) {
  // The default for a ball that touches nothing; each contact overwrites it with the time then
  // left, and brakeBalls uses the result.
  for (BallType& ball : balls) ball.t = dt;
  schedule_.prepareCompute(balls, borders, dt);
  proceed_dt_euler_new(balls, borders, dt);
  const bool rolling = brakeBalls(balls);
  const bool dropping = pocketBalls(balls, borders, dt);
  return (rolling ? kBallsRolling : 0) | (dropping ? kBallsDropping : 0);
}

void GameWorld::proceed_dt_euler_new(BallsType& balls, const BordersType& borders, double dt) {
  double timeLeft = dt;
  for (int done = 0; done < kMostContactsInStep; ++done) {
    const std::optional<Contact> contact = schedule_.next();
    if (!contact) break;
    proceed_dt_only(balls, contact->time);
    // Contact times count from the present, not from the start of the step. With dt = 0.01,
    // contacts at 0.004 and then 0.001 leave 0.006 and then 0.005.
    timeLeft -= contact->time;
    balls.ball[contact->ball].t = timeLeft;
    if (!contact->isWithBorder()) balls.ball[contact->partner].t = timeLeft;

    collide(balls, borders, *contact);
    trace(*contact);
    if (delegate_) delegate_->onBallCollision(contact->ball, contact->partner);

    // Must follow collide, since the new search relies on the velocities after the impact.
    schedule_.updateCompute(balls, borders, *contact, timeLeft);
    checkPosition(balls.ball[kCueBall].r);
    // Set last, so that trace still records this first contact between balls and checkPosition
    // still looks at the cue ball where it happened.
    if (!contact->isWithBorder()) ballContact_ = true;
  }
  proceed_dt_only(balls, timeLeft);
}

// Moves the balls through all the time left, then steps back to the earliest contact overrun and
// resolves it. If that was 0.004 s ago, the balls go back by 0.004 s and the next round covers
// those 0.004 s again. The depth passed in counts towards the limit on contacts.
void GameWorld::proceed_dt_euler(BallsType& balls, const BordersType& borders, double dt, int depth) {
  for (double timeLeft = dt;; ++depth) {
    proceed_dt_only(balls, timeLeft);
    const std::optional<Contact> contact = firstOverrun(balls, borders, timeLeft);
    if (!contact || depth >= kMostContactsInStep) return;
    proceed_dt_only(balls, contact->time);
    timeLeft = -contact->time;

    collide(balls, borders, *contact);
    if (trace_.size() < kTraceLength) trace_.push_back({contact->ball, contact->partner});
    if (delegate_) {
      delegate_->onBallCollision(contact->isWithBorder() ? -contact->ball : contact->ball, contact->partner);
    }
    schedule_.updateCompute(balls, borders, *contact, timeLeft);
  }
}

void GameWorld::proceed_dt_only(BallsType& balls, double time) {
  for (BallType& ball : balls) {
    ball.r += ball.v * time;
    // Vertical speed, such as an impact may give, does not carry the ball off the plane in which
    // contacts are computed.
    ball.r.z = 0;
    if (ball.w == vec_null()) continue;
    const double spin = vec_abs(ball.w);
    const double turn = spin * time;
    if (turn > kLeastTurn) rot_ax(ball.w, spin, ball.b.data(), static_cast<int>(ball.b.size()), turn);
  }
}

void GameWorld::remove_balls_from_game(BallsType& balls, const BordersType& /*borders*/) {
  for (BallType& ball : balls) {
    if (ball.r.z >= kSunkHeight) continue;
    ball.in_game = false;
    ball.in_hole = 1;
    // Back at height 0 the ball is not picked up by a second call, and with in_game false the
    // contact search passes it over.
    ball.r = vec_null();
    ball.halt();
  }
}

void GameWorld::checkPosition(RealVector cueBall) {
  // Once outQuarter has answered true it is not asked again until the flags are reset.
  if (!ballContact_ && !firstPoint_ && delegate_) firstPoint_ = delegate_->outQuarter(cueBall);
}

void GameWorld::collide(BallsType& balls, const BordersType& borders, const Contact& contact) const {
  BallType& ball = balls.ball[contact.ball];
  if (contact.isWithBorder()) {
    // Undoes the coding of borders: border 3 is stored as -4, and ~-4 is 3 again.
    ball_wall_interaction(ball, borders.border[~contact.partner], materials_);
  } else {
    ball_ball_interaction(ball, balls.ball[contact.partner], materials_);
  }
}

void GameWorld::trace(const Contact& contact) {
  bool wanted = !ballContact_;
  if (contact.isWithBorder()) {
    // The exchange comes first, so a ball's first cushion marks it even when the trace has no
    // room, and later cushions of that ball are never recorded.
    wanted = !std::exchange(touchedBorder_[contact.ball], true) &&
             trace_.size() < (ballContact_ ? kTraceLength : kTraceLengthBeforeBallContact);
  }
  if (wanted) trace_.push_back({contact.ball, contact.partner});
}

bool GameWorld::brakeBalls(BallsType& balls) const {
  bool rolling = false;
  for (BallType& ball : balls) {
    if (!ball.in_game || (ball.v == vec_null() && ball.w == vec_null())) continue;
    if (ball.v.z > 0) engine::log("Ball has problem");
    applyFriction(ball, materials_);
    // Judged before braking, so a ball that comes to rest in this step still counts as rolling;
    // the next step reports it at rest.
    rolling = true;
  }
  return rolling;
}

bool GameWorld::pocketBalls(BallsType& balls, const BordersType& borders, double dt) {
  bool dropping = false;
  for (BallType& ball : balls) {
    if (ball.in_hole == 0) {
      // The test for the open table spares most balls the pocket search. Pockets count from 1, as
      // 0 means none.
      const int pocket = borders.isInTheOpen(ball.r, ball.v, dt) ? 0 : ball_in_hole(ball, borders, dt);
      if (pocket == 0) continue;
      dropIntoPocket(ball, pocket, borders);
      // Stored counting from 0, while the delegate below receives the number counting from 1.
      pots_.push_back({ball.nr, pocket - 1});
      if (delegate_) delegate_->onBallInHole(ball.nr, pocket);
    }
    // Runs for balls potted in earlier steps too, and for a new one in the very step in which it
    // drops.
    rattleInPocket(ball, borders, materials_.gravity, dt);
    dropping = dropping || ball.isDropping();
  }
  return dropping;
}

}  // namespace kavo
