/*
 * Turns the cue about its position and draws it back by sliding its anchor, so the position itself
 * never has to move. updateInfo works out the anchors at rest and at full draw, and setPercent
 * only blends the two, so it needs updateInfo first.
 */
#include "table/view/Cue.h"

#include "simulation/board/Kick.h"

namespace kavo {
namespace {

constexpr float kFullTurn = 360;
constexpr float kLongestPull = 0.5f;  // of the cue's length

float withinOneTurn(float degrees) {
  // fmod keeps the sign, so -30 is still -30 here and becomes 330 below.
  degrees = std::fmod(degrees, kFullTurn);
  if (degrees < 0) degrees += kFullTurn;
  // Rounding takes a tiny negative angle to exactly a full turn.
  return degrees < kFullTurn ? degrees : 0;
}

}  // namespace

using engine::Vec2;

engine::Shared<Cue> Cue::createWithFile(std::string_view file) {
  auto cue = engine::make<Cue>();
  return cue->setPicture(file) ? cue : nullptr;
}

void Cue::updateInfo(float ballDiameter) {
  const float length = width() * scale().x;
  // In cue lengths: with a ball of 30 points and a cue of 300 this is 1.05, and 1.55 at full draw.
  anchorStart_ = {1 + ballDiameter / 2 / length, engine::anchor::kRight.y};
  anchorEnd_ = anchorStart_ + Vec2{kLongestPull, 0};
  setAnchor(anchorStart_);
}

void Cue::setPercent(float percent) { setAnchor(anchorStart_ + (anchorEnd_ - anchorStart_) * percent); }

void Cue::rotateMore(float degrees) { setRotation(withinOneTurn(rotation() + degrees)); }

void Cue::rotate(Vec2 from, Vec2 to) {
  const Vec2 before = from - position();
  const Vec2 after = to - position();
  // The very centre has no direction.
  if (before == Vec2{} || after == Vec2{}) return;
  // atan2 counts anticlockwise as positive, rotations clockwise.
  rotateMore(-engine::degrees(std::atan2(before.cross(after), before.dot(after))));
}

void Cue::rotateTo(Vec2 target) {
  setRotation(withinOneTurn(-engine::degrees((target - position()).angle())));
}

Vec2 Cue::direct(float degrees) { return cueDirection(degrees); }

}  // namespace kavo
