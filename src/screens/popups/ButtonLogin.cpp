#include "screens/popups/ButtonLogin.h"

#include "screens/popups/PopupKit.h"

namespace kavo {

engine::Shared<ButtonLogin> ButtonLogin::create() { return engine::create<ButtonLogin>(); }

bool ButtonLogin::init() {
  const engine::Size size = tarvo::fScales(kWidth, kHeight);
  setContentSize(size);
  setAnchor(engine::anchor::kCenter);
  button_ =
      kit::addTextButton(this, {.picture = "splash_bt1.png",
                                .position = size.center(),
                                .size = size,
                                .caption = "text_play_now",
                                .style = {.size = tarvo::fScale(33), .stringCase = tarvo::StringCase::Upper},
                                .onClick = [this] {
                                  if (const auto click = onClick_) click();
                                }});
  label_ = kit::captionOf(button_.get());
  // Even without its picture the node is made, so that the screens that place it need not check.
  return true;
}

void ButtonLogin::setText(const std::string& key) {
  if (label_) label_->setKeyText(key);
}

}  // namespace kavo
