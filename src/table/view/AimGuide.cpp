/*
 * Draws the aim with three stretched line sprites and a ghost ball, made once and then moved,
 * shown or hidden. `aim` has to come before `split`, which reads the contact point back from the
 * ghost's position. `split` just lays its two lines out; `showSplit` decides whether they are
 * seen.
 */
#include "table/view/AimGuide.h"

#include "framework/ui/Factories.h"

namespace kavo {
namespace {

using engine::Sprite;
using engine::Vec2;

Sprite* addLine(AimGuide* guide, std::string_view picture) {
  return tarvo::addScale9Sprite(guide, picture, {}, tarvo::fScales(15, 14), engine::anchor::kLeft).get();
}

void lay(Sprite& line, Vec2 from, float degrees, float length) {
  line.setPosition(from);
  line.setRotation(degrees);
  line.setContentSize({length, line.height()});
}

void lay(Sprite& line, Vec2 from, Vec2 along) {
  // Node rotation grows clockwise and a vector's angle anticlockwise, hence the minus.
  lay(line, from, -engine::degrees(along.angle()), along.length());
}

}  // namespace

bool AimGuide::init() {
  ghostBall_ = tarvo::addSprite(this, "ghostball.png").get();
  objectBallLine_ = addLine(this, "nsub.png");
  cueBallLine_ = addLine(this, "tsub.png");
  aimLine_ = addLine(this, "tsub.png");
  if (!ghostBall_ || !objectBallLine_ || !cueBallLine_ || !aimLine_) return false;
  hide();
  return true;
}

void AimGuide::aim(Vec2 cueBall, float degrees, float length, Vec2 ghost, bool foul) {
  lay(*aimLine_, cueBall, degrees, length);
  aimLine_->setVisible(true);
  ghostBall_->setPosition(ghost);
  ghostBall_->setColor(foul ? engine::color::kRed : engine::color::kWhite);
  ghostBall_->setVisible(true);
}

void AimGuide::split(Vec2 direction, Vec2 objectBall, float longest) {
  const Vec2 ghost = ghostBall_->position();
  const Vec2 lineOfCentres = (objectBall - ghost).normalized();
  // The part of the motion along the line of centres goes to the object ball and the rest stays
  // with the cue ball. With a `direction` of length 1, 60 degrees off that line, and `longest` 30,
  // the lines are 15 and about 26 long.
  const Vec2 passedOn = lineOfCentres * direction.dot(lineOfCentres);
  lay(*objectBallLine_, objectBall, passedOn * longest);
  lay(*cueBallLine_, ghost, (direction - passedOn) * longest);
}

void AimGuide::showSplit(bool show) {
  objectBallLine_->setVisible(show);
  cueBallLine_->setVisible(show);
}

void AimGuide::hide() {
  for (const auto& part : children()) part->setVisible(false);
}

}  // namespace kavo
