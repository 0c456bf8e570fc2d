#include "simulation/physics/ContactSchedule.h"

#include "simulation/physics/ContactTime.h"

namespace kavo {
namespace {

/// Added to every rough test of reach, so that rounding never hides a contact from the exact one.
constexpr double kReachSlack = 1e-6;  // m

inline bool mayMeet(const BallType& a, const BallType& b, double dt) {
  const double reach = (a.d + b.d) / 2 + kReachSlack;
  return std::abs(a.r.y - b.r.y) < reach + std::abs(a.v.y - b.v.y) * dt &&
         std::abs(a.r.x - b.r.x) < reach + std::abs(a.v.x - b.v.x) * dt;
}

}  // namespace

void ContactSchedule::prepareCompute(const BallsType& balls, const BordersType& borders, double dt) {
  entries_.fill({dt, kNobody});
  std::array<bool, kBallCount> moving{};
  for (int i = 0; i < balls.nr; ++i) moving[i] = balls.ball[i].v != vec_null();

  for (int i = 0; i < balls.nr; ++i) {
    if (!balls.ball[i].in_game) continue;
    for (int j = i + 1; j < balls.nr; ++j) {
      if (moving[i] || moving[j]) searchPair(balls, i, j, dt);
    }
    if (moving[i]) searchBorders(balls, i, borders, dt);
  }
}

void ContactSchedule::updateCompute(const BallsType& balls, const BordersType& borders, const Contact& done,
                                    double timeLeft) {
  const auto wasHit = [&](int ball) { return ball >= 0 && (ball == done.ball || ball == done.partner); };
  // A ball that expected to meet one of the two would otherwise "collide" with it across a gap.
  std::array<bool, kBallCount> misled{};
  for (int i = 0; i < balls.nr; ++i) {
    Entry& entry = entries_[i];
    misled[i] = !wasHit(i) && wasHit(entry.partner);
    entry = wasHit(i) || misled[i] ? Entry{timeLeft, kNobody} : Entry{entry.time - done.time, entry.partner};
  }

  searchAgain(balls, done.ball, borders, timeLeft);
  if (!done.isWithBorder()) searchAgain(balls, done.partner, borders, timeLeft);
  for (int i = 0; i < balls.nr; ++i) {
    if (misled[i]) searchAgain(balls, i, borders, timeLeft);
  }
}

std::optional<Contact> ContactSchedule::next() const {
  std::optional<Contact> first;
  for (int i = 0; i < kBallCount; ++i) {
    const Entry& entry = entries_[i];
    if (entry.partner != kNobody && (!first || entry.time < first->time))
      first = {entry.time, i, entry.partner};
  }
  return first;
}

inline void ContactSchedule::searchPair(const BallsType& balls, int first, int second, double dt) {
  const BallType& a = balls.ball[first];
  const BallType& b = balls.ball[second];
  if (!b.in_game || !mayMeet(a, b, dt)) return;
  if (const auto time = calcBallCollisionTimeNew(a, b, dt)) {
    offer(first, *time, second);
    offer(second, *time, first);
  }
}

void ContactSchedule::searchBorders(const BallsType& balls, int ball, const BordersType& borders, double dt) {
  const BallType& mover = balls.ball[ball];
  const bool inTheOpen = borders.isInTheOpen(mover.r, mover.v, dt);
  // Friction against another ball can press a ball down, and then it meets the bed wherever it is.
  if (inTheOpen && mover.v.z >= 0) return;
  for (int k = inTheOpen ? kFirstBedBorder : 0; k < borders.nrborder; ++k) {
    if (const auto time = calcWallCollisionTimeNew(mover, borders.border[k], dt)) offer(ball, *time, ~k);
  }
}

void ContactSchedule::searchAgain(const BallsType& balls, int ball, const BordersType& borders, double dt) {
  for (int other = 0; other < balls.nr; ++other) {
    if (other != ball) searchPair(balls, ball, other, dt);
  }
  searchBorders(balls, ball, borders, dt);
}

void ContactSchedule::offer(int ball, double time, int partner) {
  if (time < entries_[ball].time) entries_[ball] = {time, partner};
}

}  // namespace kavo
