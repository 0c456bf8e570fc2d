/*
 * Shows a message above two buttons, each of which runs its stored action, if there is one, and
 * then dismisses the box. The actions are looked up at the click, so they may be set or replaced
 * after init has built the buttons. showButton sets the captions and needs both buttons to exist.
 */
#include "screens/popups/ConfirmPopup.h"

#include "screens/popups/PopupKit.h"

namespace kavo {
namespace {

using tarvo::fScale;

constexpr engine::Size kChoiceSize{250, 76};  // layout units
constexpr float kChoiceY = 90;
constexpr float kCaptionSize = 28;
constexpr float kTitleDrop = 50;
constexpr float kTitleWidth = 460;

}  // namespace

engine::Shared<ConfirmPopup> ConfirmPopup::create(const std::string& message) {
  return createWithMessage<ConfirmPopup>(message);
}

bool ConfirmPopup::init() {
  if (!Popup::init()) return false;
  kit::addDimmer(this);

  Node* box = getContent();
  okButton_ = addChoice("button_normal_green.png", fScale(260), okAction_);
  cancelButton_ = addChoice("button_normal_gray.png", box->width() - fScale(250), cancelAction_);
  // In the middle of the frame's title bar, between its ornaments.
  const tarvo::LabelStyle titleStyle{
      .font = tarvo::font::kBold, .size = fScale(44), .stringCase = tarvo::StringCase::Upper};
  if (const auto title = tarvo::addLabel(
          box, "text_notice", {box->width() / 2, box->height() - fScale(kTitleDrop)}, titleStyle)) {
    kit::keepFitting(title.get(), titleStyle, {fScale(kTitleWidth), 0});
  }

  engine::Label* message = getMessageLabel();
  message->setY(fScale(280));
  // The label keeps its width and gives up 250 units of height.
  message->setDimensions({message->dimensions().width, message->dimensions().height - fScale(250)});
  return okButton_ && cancelButton_;
}

// The click handler outlives this call and holds `action` by reference, so it must be a field of
// this popup; a temporary would dangle.
engine::Shared<tarvo::Button> ConfirmPopup::addChoice(std::string_view picture, float x,
                                                      const ButtonAction& action) {
  auto button = kit::addTextButton(getContent(), {.picture = picture,
                                                  .position = {x, fScale(kChoiceY)},
                                                  .size = tarvo::fScales(kChoiceSize),
                                                  .style = {.size = fScale(kCaptionSize)}});
  if (!button) return nullptr;
  button->addAction(
      [this, &action](tarvo::ViewControl* sender, tarvo::TouchType phase) {
        // Holds the popup until dismiss has returned, even if the action drops the last other
        // reference to it.
        const engine::Shared<ConfirmPopup> self = this;
        // Runs a copy, so an action that sets a new one does not destroy itself midway.
        if (const ButtonAction chosen = action) chosen(sender, phase);
        dismiss();
      },
      tarvo::TouchType::UpInside);
  return button;
}

void ConfirmPopup::showButton(const std::string& okText, const std::string& cancelText, ButtonAction onOk,
                              ButtonAction onCancel) {
  kit::captionOf(okButton_.get())->setKeyText(okText);
  if (cancelText.empty()) {
    // The button leaves the box, but cancelButton_ still owns it, so getCancelButton stays valid.
    cancelButton_->removeFromParent();
    okButton_->setX(getContent()->width() / 2);
  } else {
    kit::captionOf(cancelButton_.get())->setKeyText(cancelText);
  }
  if (onOk) addOkAction(std::move(onOk));
  if (onCancel) addCancelAction(std::move(onCancel));
}

}  // namespace kavo
