#include "screens/popups/ConfirmPopup.h"

#include "framework/ui/Factories.h"

namespace kavo {
namespace {

using tarvo::fScale;

void setCaption(tarvo::Button* button, const std::string& text) {
  constexpr char kCaption[] = "caption";
  if (engine::Node* old = button->childByName(kCaption)) old->removeFromParent();
  tarvo::addLabel(button, text, tarvo::middleOf(button), {.size = fScale(28)})->setName(kCaption);
}

}  // namespace

engine::Shared<ConfirmPopup> ConfirmPopup::create(const std::string& message) {
  return createWithMessage<ConfirmPopup>(message);
}

bool ConfirmPopup::init() {
  if (!Popup::init()) return false;
  const engine::Size screen = engine::visibleSize();
  if (const auto dimmer = tarvo::addScale9Sprite(this, "bg_loop.png", screen.center(), screen)) {
    dimmer->setZOrder(-1);
    dimmer->setOpacity(200);
  }

  Node* box = getContent();
  okButton_ = addChoice("button_normal_green.png", fScale(260), okAction_);
  cancelButton_ = addChoice("button_normal_gray.png", box->width() - fScale(250), cancelAction_);
  tarvo::addLabel(box, "text_notice", {box->width() / 2, box->height() - fScale(85)},
                  {.font = tarvo::font::kBold, .size = fScale(50), .stringCase = tarvo::StringCase::Upper});

  engine::Label* message = getMessageLabel();
  message->setY(fScale(280));
  message->setDimensions({message->dimensions().width, message->dimensions().height - fScale(250)});
  return okButton_ && cancelButton_;
}

engine::Shared<tarvo::Button> ConfirmPopup::addChoice(std::string_view picture, float x,
                                                      const ButtonAction& action) {
  auto button =
      tarvo::addButtonScale9(getContent(), picture, {x, fScale(90)}, {.size = tarvo::fScales(250, 76)});
  if (!button) return nullptr;
  button->addAction(
      [this, &action](tarvo::ViewControl* sender, tarvo::TouchType phase) {
        const engine::Shared<ConfirmPopup> self = this;
        if (const ButtonAction chosen = action) chosen(sender, phase);
        dismiss();
      },
      tarvo::TouchType::UpInside);
  return button;
}

void ConfirmPopup::showButton(const std::string& okText, const std::string& cancelText, ButtonAction onOk,
                              ButtonAction onCancel) {
  setCaption(okButton_.get(), okText);
  if (cancelText.empty()) {
    cancelButton_->removeFromParent();
    okButton_->setX(getContent()->width() / 2);
  } else {
    setCaption(cancelButton_.get(), cancelText);
  }
  if (onOk) addOkAction(std::move(onOk));
  if (onCancel) addCancelAction(std::move(onCancel));
}

}  // namespace kavo
