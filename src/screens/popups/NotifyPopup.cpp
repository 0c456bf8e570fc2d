/*
 * Builds one box with all the parts it could need, then shows the ones that suit the question.
 * applyData and setWatchVideoView set the texts and visibility, place the message, and hang the
 * price or icon beneath it. Button callbacks are members read at the moment of the press, so they
 * can be set before or after the box is filled. A count-down runs as a repeating action on the
 * centre button's caption and closes the box at zero. init must have succeeded first, since the
 * later methods use the parts unchecked.
 */
#include "screens/popups/NotifyPopup.h"

#include "engine/actions/Actions.h"
#include "framework/core/Format.h"
#include "screens/popups/PopupKit.h"

namespace kavo {
namespace {

namespace act = engine::act;
using tarvo::fScale;

// Layout units.
constexpr float kPanelInset = 60;  // the inner panel is this much narrower than the box
constexpr float kPanelHeight = 212;
constexpr float kPanelRaise = 4;
constexpr float kTitleDrop = 40;
constexpr float kTitleWidth = 300;  // between the ornaments of the title bar
constexpr float kMessageWidth = 500;
constexpr float kMessageSize = 23;
/// How far up the message moves to make room for a price or a video's icon under it.
constexpr float kRaiseForPrice = 40;
// Raises the message in the video offer, a little less than for a price.
constexpr float kRaiseForVideo = 35;
constexpr float kPriceGap = 30;  // from the message's bottom to the price's middle
constexpr float kVideoGap = 35;
constexpr float kChoiceSpread = 120;
constexpr float kChoiceY = 47;
constexpr engine::Size kChoiceSize{200, 95};
// The icon stands right of the box's middle and the amount left of it.
constexpr float kAmountIconShift = 40;
constexpr float kAmountLabelShift = -15;
constexpr float kAmountGap = 6;  // between a long amount and its icon
constexpr float kAmountIconScale = 0.6f;

constexpr float kTickSeconds = 1;
constexpr int kCountdownTag = 31;

tarvo::LabelStyle messageStyle() {
  return {.size = fScale(kMessageSize), .dimensions = {fScale(kMessageWidth), 0}};
}

}  // namespace

bool NotifyPopup::init() {
  kit::addDimmer(this);
  const engine::Size size = tarvo::fScales(kWidth, kHeight);
  engine::Node* content = kit::addContent(this, size);
  const float w = size.width;
  const float h = size.height;
  tarvo::addScale9Sprite(content, "popup_bg_nho.png", size.center(), size);
  innerPanel_ = tarvo::addScale9Sprite(content, "bg_icon.png", {w / 2, h / 2 + fScale(kPanelRaise)},
                                       {w - fScale(kPanelInset), fScale(kPanelHeight)});
  const tarvo::LabelStyle titleStyle{.size = fScale(32), .color = kit::kTitleYellow};
  title_ =
      tarvo::addLabel(content, "chuc mung ban da doat giai", {w / 2, h - fScale(kTitleDrop)}, titleStyle);
  if (title_) kit::keepFitting(title_.get(), titleStyle, {fScale(kTitleWidth), 0});
  message_ = tarvo::addLabel(content, "chuc mung ban da doat giai thuong rat chi to, to cuc luon",
                             innerPanel_ ? innerPanel_->position() : size.center(), messageStyle());
  closeButton_ = kit::addCloseButton(this, content, {w - fScale(3), h - fScale(3)}, [this] {
    // Calls a copy, so the callback may replace onClose_ without destroying the function that is
    // running.
    if (const auto close = onClose_) close();
  });
  leftButton_ = addChoice(w / 2 - fScale(kChoiceSpread), "button_acccept", 30, onLeft_);
  rightButton_ = addChoice(w / 2 + fScale(kChoiceSpread), "button_cancel", 30, onRight_);
  centreButton_ = addChoice(w / 2, "", 26, onCentre_);
  if (centreButton_) centreButton_->setVisible(false);

  // A first place only; applyData works out the height again from the real message.
  const float belowMessage = message_ ? message_->position().y - message_->height() / 2 - fScale(50) : 0;
  amountIcon_ =
      tarvo::addSprite(content, "icon_tientong.png", {w / 2 + fScale(kAmountIconShift), belowMessage});
  if (amountIcon_) amountIcon_->setScale(kAmountIconScale);
  amountLabel_ =
      tarvo::addLabel(content, "", {w / 2 + fScale(kAmountLabelShift), belowMessage}, {.size = fScale(24)});
  // One missing part fails the whole box, which is what lets the other methods skip null checks.
  return innerPanel_ && title_ && message_ && closeButton_ && leftButton_ && rightButton_ && centreButton_ &&
         amountIcon_ && amountLabel_;
}

// Keeps a reference to `callback`, not a copy, so pass a member of this box and never a temporary
// or a local.
engine::Shared<tarvo::Button> NotifyPopup::addChoice(float x, const std::string& caption, float fontSize,
                                                     const Callback& callback) {
  // The callback is read when the button is pressed: callers often set it after showing the box.
  return kit::addTextButton(getContent(), {.picture = "bt_mua.png",
                                           .position = {x, fScale(kChoiceY)},
                                           .size = tarvo::fScales(kChoiceSize),
                                           .caption = caption,
                                           .style = {.size = fScale(fontSize)},
                                           .onClick = kit::thenDismiss(this, [&callback] {
                                             // The copy keeps the function alive if the callback
                                             // sets itself anew while it runs.
                                             if (const auto chosen = callback) chosen();
                                           })});
}

void NotifyPopup::applyData(const std::string& message, int amount, float countdownSeconds,
                            const std::string& title, const std::string& leftText,
                            const std::string& rightText, const std::string& centreText) {
  kit::captionOf(rightButton_.get())->setKeyText(rightText);
  kit::captionOf(leftButton_.get())->setKeyText(leftText);
  getCentreLabel()->setKeyText(centreText);
  title_->setKeyText(title);
  // The centre button and the side pair exclude each other: a count-down shows only the centre
  // one, otherwise only the pair shows.
  const bool counting = countdownSeconds != 0;
  centreButton_->setVisible(counting);
  leftButton_->setVisible(!counting);
  rightButton_->setVisible(!counting);
  // The caption set above stays until the first tick, one second later.
  if (counting) setCounterTime(countdownSeconds);

  const bool priced = amount != 0;
  // The panel's height serves as the message's y: at scale 1 that is 212, or 252 with a price.
  setMessage(message, innerPanel_->height() + (priced ? fScale(kRaiseForPrice) : 0));
  amountIcon_->setVisible(priced);
  amountLabel_->setVisible(priced);
  if (priced) {
    // Read after setMessage, because the message's height depends on its new text.
    const float y = message_->position().y - message_->height() / 2 - fScale(kPriceGap);
    amountIcon_->setY(y);
    amountLabel_->setY(y);
    amountLabel_->setKeyText(tarvo::formatText("%d", amount));
    // A long amount grows to the left, away from its icon.
    amountLabel_->setX(getContent()->width() / 2 + fScale(kAmountLabelShift));
    // Measured after the new text and the usual x are set, so an earlier shift does not carry
    // over. If the limit is 314 and an amount 100 wide centred at 280 reaches 330, its centre
    // moves to 264.
    const float iconLeft = amountIcon_->boundingBox().left() - fScale(kAmountGap);
    if (amountLabel_->boundingBox().right() > iconLeft)
      amountLabel_->setX(iconLeft - amountLabel_->width() / 2);
  }
}

void NotifyPopup::setWatchVideoView(const std::string& message, const std::string& title,
                                    const std::string& centreText, const std::string& /*unused*/) {
  title_->setKeyText(title);
  centreButton_->setVisible(true);
  leftButton_->setVisible(false);
  rightButton_->setVisible(false);
  setMessage(message, innerPanel_->height() + fScale(kRaiseForVideo));
  getCentreLabel()->setKeyText(centreText);
  amountIcon_->setVisible(true);
  amountIcon_->setPicture("icon_video.png");
  // Also centres the icon under the message, in place of the sideways shift it has beside a price.
  amountIcon_->setPosition(
      {message_->position().x, message_->position().y - message_->height() / 2 - fScale(kVideoGap)});
}

// Fractions are cut off: 5.9 counts from 5, and anything that comes to 0 starts nothing.
void NotifyPopup::setCounterTime(float seconds) {
  countdown_ = static_cast<int>(seconds);
  if (countdown_ == 0) return;
  tarvo::LocalizationLabel* label = getCentreLabel();
  // Ends an earlier count-down; two loops would take two seconds off at each step.
  label->stopActions();
  // The wait comes first, so a count from 3 shows 2, 1 and 0 and ends after three seconds.
  label->run(act::forever(act::sequence({act::wait(kTickSeconds), act::call([this] { tick(); })})),
             kCountdownTag);
}

tarvo::LocalizationLabel* NotifyPopup::getCentreLabel() const { return kit::captionOf(centreButton_.get()); }

void NotifyPopup::setMessage(const std::string& message, float y) {
  message_->setY(y);
  // The message stays inside the inner panel, whose top edge is the limit of a raised one.
  const float top = innerPanel_->position().y + innerPanel_->height() / 2;
  // The text spreads equally up and down from y, so the nearer panel edge sets the room. At scale
  // 1 the panel spans 88 to 300: a message at 212 has 2 * 88 = 176, less 12 for a margin, so 164.
  // Raised to 252 for a price, it has 2 * 48 - 12 = 84.
  const float room = 2 * std::min(top - y, y - (innerPanel_->position().y - innerPanel_->height() / 2));
  kit::keepFitting(message_.get(), messageStyle(), {fScale(kMessageWidth), room - fScale(12)});
  message_->setKeyText(message);
}

void NotifyPopup::tick() {
  // Stopping the action, the callback or dismiss may release the box; this reference keeps it and
  // its label until the end of the method.
  const engine::Shared<NotifyPopup> self = this;
  --countdown_;
  tarvo::LocalizationLabel* label = getCentreLabel();
  label->setKeyText(tarvo::formatText("Rollback(%ds)", countdown_));
  if (countdown_ > 0) return;
  // Stopped before the callback, so that no further tick follows whatever the callback does. The
  // callback runs while the box is still open.
  label->stopActions();
  if (const auto ended = onCountdownEnd_) ended();
  dismiss();
}

}  // namespace kavo
