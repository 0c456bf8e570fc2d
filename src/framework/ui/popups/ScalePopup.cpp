/*
 * Replaces the two animations of BasePopup with scaling between 0 and 1.
 */
#include "framework/ui/popups/ScalePopup.h"

#include "engine/actions/Actions.h"

namespace tarvo {
namespace {

engine::Shared<engine::Action> growTo(float scale) {
  constexpr float kSeconds = 0.15f;
  return engine::act::scaleTo(kSeconds, scale, engine::ease::sineOut);
}

}  // namespace

void ScalePopup::manualShow() {
  if (getContent()) getContent()->setScale(0);
  animateContent(kShow, growTo(1));
}

// Shrinks from the current scale, so a show that is cut short turns back without a jump.
void ScalePopup::manualHide() { animateContent(kHide, growTo(0)); }

}  // namespace tarvo
