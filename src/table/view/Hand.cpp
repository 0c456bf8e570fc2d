/*
 * Stacks a ball and a hand in a layer the size of the ball, and shows or fades each on its own.
 */
#include "table/view/Hand.h"

#include "engine/actions/Actions.h"
#include "framework/ui/Factories.h"

namespace kavo {
namespace {

constexpr float kFadeSeconds = 0.25f;

void showPicture(engine::Sprite& picture, bool shown, bool fade) {
  // An earlier fade still running would go on changing the opacity set below.
  picture.stopActions();
  picture.setVisible(shown);
  picture.setOpacity(shown && fade ? 0 : 255);
  if (fade) picture.run(engine::act::fadeTo(kFadeSeconds, shown ? 255 : 0));
}

}  // namespace

bool Hand::init() {
  ball_ = tarvo::addSprite(this, "bi_cai2.png").get();
  hand_ = tarvo::addSprite(this, "ban_tay.png").get();
  if (!ball_ || !hand_) return false;
  setIgnoresAnchor(false);
  // The ball is centred in this size, so it has to be set first.
  setContentSize(ball_->getContentSize());
  ball_->setPosition(tarvo::middleOf(this));
  hand_->setPosition(ball_->position() + tarvo::fScale(15, -10));
  return true;
}

void Hand::show(bool ball, bool hand, bool fade) {
  showPicture(*ball_, ball, fade);
  showPicture(*hand_, hand, fade);
}

}  // namespace kavo
