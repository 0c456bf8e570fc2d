/*
 * Builds a background with a label on it and fits the first to the second whenever the label
 * reports an update. The same toast can thus be given one text after another, each wrapped only if
 * it is long, and be faded in and out each time.
 */
#include "framework/ui/popups/ToastMessage.h"

#include "engine/actions/Actions.h"
#include "framework/ui/Factories.h"
#include "framework/ui/popups/PopupManager.h"

namespace tarvo {
namespace {

// Where the toast sits, as shares of the screen. The height's share is taken in double precision, which on
// a 768-point screen puts the toast a float step lower than the float product would.
constexpr float kPlaceX = 0.5f;
constexpr double kPlaceY = 0.3;
constexpr float kDefaultSeconds = 5;
constexpr float kFadeSeconds = 0.25f;
constexpr size_t kLongestSingleLine = 59;  // bytes

// Layout units
constexpr engine::Vec2 kMargin{15, 10};
constexpr float kWrapInset = 50;

}  // namespace

engine::Shared<ToastMessage> ToastMessage::create(const std::string& text) {
  auto toast = engine::create<ToastMessage>();
  // Needs the label that init makes.
  if (toast) toast->setMessage(text);
  return toast;
}

bool ToastMessage::init() {
  setCloseWhenTouchOut(false);
  // Holds for a toast shown by other means; PopupManager sets its own time before each showing.
  setTimeToClose(kDefaultSeconds);
  const PopupConfig& look = PopupManager::getInstanse()->getPopupConfig();
  const engine::Size screen = engine::visibleSize();
  const engine::Vec2 place{screen.width * kPlaceX, static_cast<float>(screen.height * kPlaceY)};
  setContent(addScale9Sprite(this, look.toastBackground, place, {}));
  label_ = addLabel(getContent(), "", {}, {.font = look.font, .size = look.fontSize});
  if (!getContent() || !label_) return false;
  label_->setUpdateText([this](LocalizationLabel*) { fitBackground(); });
  return true;
}

void ToastMessage::setMessage(const std::string& text) {
  const float wrapWidth = PopupManager::getInstanse()->getPopupConfig().popupSize.width - fScale(kWrapInset);
  // With a popup width of 600 and an inset that scales to 50, a text of 60 bytes wraps at 550,
  // while one of 59 gets a width of 0. This is set before the text, so that a fit made for the new
  // text measures it with the right width.
  label_->setDimensions({text.size() > kLongestSingleLine ? std::trunc(wrapWidth) : 0, 0});
  label_->setKeyText(text);
}

void ToastMessage::fitBackground() {
  const engine::Vec2 margin = fScale(kMargin);
  // With margins of 15 and 10, a label of 200 by 30 gets a background of 230 by 50.
  getContent()->setContentSize({label_->width() + 2 * margin.x, label_->height() + 2 * margin.y});
  label_->setPosition(middleOf(getContent()));
}

void ToastMessage::manualShow() {
  getContent()->setOpacity(0);
  animateContent(kShow, engine::act::fadeIn(kFadeSeconds, engine::ease::sineOut));
}

void ToastMessage::manualHide() {
  // A hide that cuts the fade-in short starts from full opacity all the same.
  getContent()->setOpacity(255);
  animateContent(kHide, engine::act::fadeOut(kFadeSeconds, engine::ease::sineOut));
}

}  // namespace tarvo
