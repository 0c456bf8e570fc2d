/*
 * Rolls a ball along a curve and then reports it through a stored callback, while update() keeps
 * the avatar and its frame above the ball as siblings instead of children.
 */
#include "screens/map/BallFocus.h"

#include "engine/actions/Actions.h"
#include "framework/ui/Factories.h"
#include "screens/map/Avatar.h"
#include "screens/map/MapLayout.h"

namespace kavo {
namespace {

using engine::Vec2;
using tarvo::fScale;

constexpr float kFrameScale = 0.97f;
constexpr float kRollSeconds = 2;
constexpr float kRestSeconds = 0.3f;
constexpr char kDefaultAvatar[] = "avatar_def_male.png";

}  // namespace

engine::Shared<BallFocus> BallFocus::create() {
  auto focus = engine::make<BallFocus>();
  if (!focus->init()) return nullptr;
  return focus;
}

bool BallFocus::init() {
  setContentSize(tarvo::fScales(mapLayout::kLevelArea));
  ball_ = engine::SkeletonAnimation::create("ball.json", "ball.atlas", fScale(mapLayout::kBallUnits));
  avatar_ = Avatar::create(fScale(mapLayout::kAvatarSide), kDefaultAvatar);
  if (!ball_ || !avatar_) return false;
  ball_->play("animation", true);
  ball_->setPosition(tarvo::middleOf(this));
  addChild(ball_);
  addChild(avatar_);
  avatarFrame_ = tarvo::addSprite(this, "bg_avata.png", {});
  if (avatarFrame_) avatarFrame_->setScale(kFrameScale);
  // Places the avatar and frame now, so that they don't wait at the origin for the first frame
  // update.
  update(0);
  setUpdating(true);
  return true;
}

void BallFocus::move(Vec2 start, std::vector<Vec2> points) {
  setPosition(start);
  // Drops a roll still under way, so that its closing call doesn't report an arrival.
  ball_->stopActions();
  ball_->run(engine::act::sequence({
      engine::act::splineBy(kRollSeconds, std::move(points), 0),
      engine::act::wait(kRestSeconds),
      engine::act::call([this] {
        // Calls a copy, because the callback may itself set a new onMoveEnd_ and so destroy the
        // function being run.
        if (const auto callback = onMoveEnd_) callback();
      }),
  }));
}

void BallFocus::update(float /*seconds*/) {
  avatar_->setPosition(ball_->position() + Vec2{0, fScale(mapLayout::kAvatarAboveBall)});
  if (avatarFrame_) avatarFrame_->setPosition(avatar_->position());
}

}  // namespace kavo
