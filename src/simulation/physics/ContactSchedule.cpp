#include "simulation/physics/ContactSchedule.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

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

/// A set of balls, one bit for each.
using BallSet = uint32_t;
static_assert(kBallCount <= 32);
constexpr BallSet just(int ball) { return BallSet{1} << ball; }
constexpr BallSet everyBall = ~BallSet{0};

constexpr double kEndless = std::numeric_limits<double>::infinity();

/// The span along the table that a ball sweeps in a step either way, and a little more: its slack is counted
/// at both ends, which is far more than rounding takes, so two balls whose spans are apart are two that
/// `mayMeet` rejects.
struct Span {
  // A ball out of play lies beyond the far end, where it overlaps nothing.
  double low = kEndless;  // m
  double high = kEndless;
};

Span sweptSpan(const BallType& ball, double dt) {
  const double reach = ball.d / 2 + kReachSlack + std::abs(ball.v.y) * dt;
  const Span span{ball.r.y - reach, ball.r.y + reach};
  // A ball whose place is not a number meets nothing, but it must not upset the order along the table.
  return span.low <= span.high ? span : Span{-kEndless, kEndless};
}

/// For each ball, the higher balls whose spans overlap its own. `order` is sorted by where the spans begin.
std::array<BallSet, kBallCount> laterOverlapping(std::array<int, kBallCount>& order,
                                                 const std::array<Span, kBallCount>& spans) {
  // The order changes little from one step to the next, so that sorting it again by insertion is quick.
  for (int sorted = 1; sorted < kBallCount; ++sorted) {
    const int ball = order[sorted];
    int place = sorted;
    for (; place > 0 && spans[order[place - 1]].low > spans[ball].low; --place)
      order[place] = order[place - 1];
    order[place] = ball;
  }
  std::array<BallSet, kBallCount> later{};
  for (auto first = order.begin(); first != order.end(); ++first) {
    for (auto second = first + 1; second != order.end() && spans[*second].low < spans[*first].high;
         ++second) {
      later[std::min(*first, *second)] |= just(std::max(*first, *second));
    }
  }
  return later;
}

/// Whether a centre, moving `travel` either way, stays clear of the span from `low` to `high`.
bool staysClear(double centre, double travel, double low, double high) {
  return centre + travel < low || centre - travel > high;
}

/// Whether the ball may come within its radius of the border in a step either way, judged by the box of the
/// border's corners across and along. A ball touches a border only that close, and the slack is far more
/// than rounding takes, so a border out of reach is one with which `calcWallCollisionTimeNew` finds nothing.
bool mayReach(const BallType& ball, const AdvBorderType& border, double dt) {
  if (border.type == BorderShape::Point) return true;
  const bool face = border.type == BorderShape::Face;
  const RealVector& a = border.pnt1;
  const RealVector& b = border.pnt2;
  const RealVector& c = face ? border.pnt3 : border.pnt2;
  const double reach = ball.d / 2 + kReachSlack;
  return !staysClear(ball.r.x, reach + std::abs(ball.v.x) * dt, std::min({a.x, b.x, c.x}),
                     std::max({a.x, b.x, c.x})) &&
         !staysClear(ball.r.y, reach + std::abs(ball.v.y) * dt, std::min({a.y, b.y, c.y}),
                     std::max({a.y, b.y, c.y}));
}

}  // namespace

void ContactSchedule::prepareCompute(const BallsType& balls, const BordersType& borders, double dt) {
  entries_.fill({dt, kNobody});
  BallSet moving = 0;
  std::array<Span, kBallCount> spans;
  for (int i = 0; i < balls.nr; ++i) {
    const BallType& ball = balls.ball[i];
    if (ball.v != vec_null()) moving |= just(i);
    if (ball.in_game) spans[i] = sweptSpan(ball, dt);
  }

  const std::array<BallSet, kBallCount> near = laterOverlapping(alongTable_, spans);
  for (int i = 0; i < balls.nr; ++i) {
    if (!balls.ball[i].in_game) continue;
    // In order of number, as contacts at the same time go to the lower ball.
    for (BallSet later = near[i] & (moving & just(i) ? everyBall : moving); later != 0; later &= later - 1) {
      searchPair(balls, i, std::countr_zero(later), dt);
    }
    if (moving & just(i)) searchBorders(balls, i, borders, dt);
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

// Inline: most moving balls are in the open, and for them this is one test, not worth a call.
inline void ContactSchedule::searchBorders(const BallsType& balls, int ball, const BordersType& borders,
                                           double dt) {
  const BallType& mover = balls.ball[ball];
  const bool inTheOpen = borders.isInTheOpen(mover.r, mover.v, dt);
  // Friction against another ball can press a ball down, and then it meets the bed wherever it is.
  if (inTheOpen && mover.v.z >= 0) return;
  for (int k = inTheOpen ? kFirstBedBorder : 0; k < borders.nrborder; ++k) {
    const AdvBorderType& border = borders.border[k];
    if (!mayReach(mover, border, dt)) continue;
    if (const auto time = calcWallCollisionTimeNew(mover, border, dt)) offer(ball, *time, ~k);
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
