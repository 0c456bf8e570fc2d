/*
 * Replaces the two animations of BasePopup with vertical slides, whose ends are still reported
 * through animateContent.
 */
#include "framework/ui/popups/SlidePopup.h"

#include "engine/actions/Actions.h"
#include "engine/scene/View.h"

namespace tarvo {
namespace {

// Heights of the content, as shares of the screen's.
constexpr float kAbove = 1.5f;
constexpr float kMiddle = 0.5f;
constexpr float kBelow = -0.5f;

// Keeps the content's x. On a screen 800 high the stops are 1200, 400 and -400. Without content
// the target is of no account, as animateContent then plays nothing.
engine::Shared<engine::Action> slideTo(const engine::Node* content, float height) {
  constexpr float kSeconds = 0.15f;
  const float x = content ? content->position().x : 0;
  return engine::act::moveTo(kSeconds, {x, height * engine::visibleSize().height}, engine::ease::sineOut);
}

}  // namespace

void SlidePopup::manualShow() {
  if (getContent()) getContent()->setY(kAbove * engine::visibleSize().height);
  animateContent(kShow, slideTo(getContent(), kMiddle));
}

void SlidePopup::manualHide() { animateContent(kHide, slideTo(getContent(), kBelow)); }

}  // namespace tarvo
