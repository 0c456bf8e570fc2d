#include "simulation/physics/Pockets.h"

namespace kavo {
namespace {

constexpr double kLeastDropSpeed = 0.5;  // m/s
constexpr int kFastRebounds = 5;
constexpr int kSlowRebounds = 3;

/// Whether the centre is past the pocket's near rim, as seen from the middle of the table.
bool isPastRim(RealVector centre, const HoleType& pocket) {
  return vec_mul(pocket.pos, centre) / vec_abssq(pocket.pos) > 1 - pocket.radius / vec_abs(pocket.pos);
}

/// Whether the centre passes over the pocket within one step's travel, behind or ahead.
bool passesOver(const BallType& ball, const HoleType& pocket, double dt) {
  const RealVector toPocket = pocket.pos - ball.r;
  if (vec_abs(toPocket) < pocket.radius) return true;
  const RealVector travel = ball.v * -dt;
  if (vec_abssq(travel) == 0) return false;
  const RealVector toNearest = vec_proj(toPocket, travel);
  return vec_abs(toPocket - toNearest) < pocket.radius && vec_abs(toNearest) <= vec_abs(travel);
}

/// Added to the rough test of reach, so that rounding never hides a pocket from the exact one.
constexpr double kReachSlack = 1e-6;  // m

/// Whether the centre comes near enough to the pocket, across and along, for `passesOver` to hold.
bool mayPassOver(const BallType& ball, const HoleType& pocket, double dt) {
  const double reach = pocket.radius + kReachSlack;
  return std::abs(pocket.pos.x - ball.r.x) < reach + std::abs(ball.v.x) * dt &&
         std::abs(pocket.pos.y - ball.r.y) < reach + std::abs(ball.v.y) * dt;
}

}  // namespace

int ball_in_hole(const BallType& ball, const BordersType& borders, double dt) {
  for (int k = 0; k < borders.nrhole; ++k) {
    const HoleType& pocket = borders.hole[k];
    if (mayPassOver(ball, pocket, dt) && isPastRim(ball.r, pocket) && passesOver(ball, pocket, dt))
      return k + 1;
  }
  return 0;
}

void dropIntoPocket(BallType& ball, int pocket, const BordersType& borders) {
  const bool slow = vec_abs(ball.v) < kLeastDropSpeed;
  if (slow) ball.v = vec_unit(ball.v) * kLeastDropSpeed;
  ball.v.z = 0;
  if (ball.v == vec_null()) ball.v = vec_unit(borders.hole[pocket - 1].pos) * kLeastDropSpeed;
  ball.bounce = 0;
  ball.bounce_max = slow ? kSlowRebounds : kFastRebounds;
  ball.in_hole = pocket;
  ball.in_game = false;
}

void rattleInPocket(BallType& ball, const BordersType& borders, double gravity, double dt) {
  const HoleType& pocket = borders.hole[ball.in_hole - 1];
  ball.v.z -= gravity * dt;
  const RealVector offset{ball.r.x - pocket.pos.x, ball.r.y - pocket.pos.y, 0};
  const double room = static_cast<float>(pocket.radius - ball.d / 2);
  if (vec_abs(offset) <= room) return;

  ball.v -= vec_proj(ball.v, offset) * 2;
  const RealVector onWall = pocket.pos + vec_unit(offset) * room;
  ball.r = {onWall.x, onWall.y, ball.r.z};
  ++ball.bounce;
}

}  // namespace kavo
