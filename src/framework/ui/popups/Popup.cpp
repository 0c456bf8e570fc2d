/*
 * Builds the message box from the popup manager's configuration: a background as the content, an
 * inset picture on it and a centred label on top. The label starts empty, and its text comes later
 * through setMessage.
 */
#include "framework/ui/popups/Popup.h"

#include "framework/ui/Factories.h"
#include "framework/ui/popups/PopupManager.h"

namespace tarvo {
namespace {

// Layout units
constexpr float kInsetY = 275;
constexpr engine::Size kInsetSize{720, 250};
constexpr engine::Size kTextMargins{150, 50};  // both sides together

}  // namespace

bool Popup::init() {
  // Read once, while the box is built, so the configuration must be in place before create.
  const PopupConfig& look = PopupManager::getInstanse()->getPopupConfig();
  const engine::Size size = look.popupSize;
  const auto box = addScale9Sprite(this, look.popupBackground, engine::visibleSize().center(), size);
  if (!box) return false;
  setContent(box);
  swallows(true);

  addScale9Sprite(box, "popup_bg2.png", {size.width / 2, fScale(kInsetY)}, fScales(kInsetSize));
  const engine::Size textBox{size.width - fScale(kTextMargins.width),
                             size.height - fScale(kTextMargins.height)};
  message_ =
      addLabel(box, "", size.center(), {.font = look.font, .size = look.fontSize, .dimensions = textBox});
  return static_cast<bool>(message_);
}

}  // namespace tarvo
