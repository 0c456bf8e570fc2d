/*
 * Shows the offer of a video and counts it down on a ring. The caller sets the callbacks and the
 * time, picks the wording with changeView(), and starts the countdown with runTime(), because
 * showing the popup does not start it. A press on the middle runs the accept callback and
 * dismisses; a full ring dismisses without it. Both callbacks are looked up when they are needed,
 * so they can be set at any time before that.
 */
#include "screens/popups/VideoPopup.h"

#include "engine/actions/Actions.h"
#include "framework/core/Format.h"
#include "screens/popups/PopupKit.h"

namespace kavo {
namespace {

namespace act = engine::act;
using tarvo::fScale;

// Layout units.
constexpr engine::Vec2 kFreePlaces[] = {{137, 170}, {535, 170}};
constexpr float kFreeTilt = 30;  // degrees
constexpr float kMessageY = 53;
constexpr float kMessageWidth = 426;
// The message wraps at kMessageWidth, so a longer text grows in height; this bound is what makes
// its font shrink.
constexpr float kMessageHeight = 70;
// Almost the same spot as the second "FREE" label at {535, 170}, which is why showPrice() never
// shows both.
constexpr engine::Vec2 kGoldPlace{555, 162};
constexpr float kPriceShift = 10;
constexpr engine::Size kVideoButtonSize{115, 115};
constexpr engine::Size kCloseSize{74, 74};

constexpr float kFull = 100;  // percent

}  // namespace

// Fails if a part that the other methods use without a check is missing. The background pictures
// and the hidden corner button may be absent.
bool VideoPopup::init() {
  kit::addDimmer(this, kit::kLightDimmerOpacity);
  const engine::Size size = tarvo::fScales(kWidth, kHeight);
  engine::Node* content = kit::addContent(this, size);
  const engine::Vec2 middle = size.center();
  tarvo::addSprite(content, "playback_bg.png", middle);
  // The offer closes only by its own means; the corner button stays hidden.
  if (const auto close = tarvo::addButtonScale9(content, "setting_bt_close.png", {size.width, size.height},
                                                {.size = tarvo::fScales(kCloseSize)})) {
    close->setVisible(false);
  }
  ring_ = engine::RadialProgress::create(tarvo::getSpriteFrame("playback_bg_line.png"));
  if (!ring_) return false;
  ring_->setPosition(middle);
  ring_->setPercentage(0);
  content->addChild(ring_);
  tarvo::addSprite(content, "playback_bg1.png", middle);

  const tarvo::LabelStyle freeStyle{
      .size = fScale(35), .color = kit::kFreeYellow, .stringCase = tarvo::StringCase::Upper};
  // The count comes from freeLabels_, so kFreePlaces needs at least as many entries.
  for (size_t i = 0; i < std::size(freeLabels_); ++i) {
    freeLabels_[i] = tarvo::addLabel(content, "FREE", fScale(kFreePlaces[i]), freeStyle);
    if (!freeLabels_[i]) return false;
    freeLabels_[i]->setRotation(kFreeTilt);
  }
  const tarvo::LabelStyle messageStyle{.size = fScale(26), .dimensions = {fScale(kMessageWidth), 0}};
  message_ = tarvo::addLabel(content, "", {middle.x, fScale(kMessageY)}, messageStyle);
  if (message_) kit::keepFitting(message_.get(), messageStyle, tarvo::fScales(kMessageWidth, kMessageHeight));
  goldIcon_ = tarvo::addSprite(content, "icon_tien.png", fScale(kGoldPlace));
  priceLabel_ = tarvo::addLabel(content, "1", fScale(kGoldPlace) - engine::Vec2{fScale(kPriceShift), 0},
                                {.font = tarvo::font::kBold, .size = fScale(25)});
  videoButton_ =
      tarvo::addButton(content, "playback_bg1.png", middle,
                       {.size = tarvo::fScales(kVideoButtonSize), .onClick = kit::thenDismiss(this, [this] {
                                                                    // The callback is read at the press, not when the
                                                                    // button is built, as it is normally set after
                                                                    // init(). Running a copy keeps it intact even if it
                                                                    // replaces onClickVideo_ while it runs.
                                                                    if (const auto accepted = onClickVideo_)
                                                                      accepted();
                                                                  })});
  centreIcon_ = tarvo::addSprite(content, "icon_tune1.png", middle);
  return message_ && goldIcon_ && priceLabel_ && videoButton_ && centreIcon_;
}

// Changes only what is shown and does not touch the ring. For a replay `price` is ignored. A
// rollback at 50 shows the gold icon and "50"; at 0 it shows the "FREE" labels, and the price
// label holds a hidden "0".
void VideoPopup::changeView(bool isRollback, int price) {
  if (!isRollback) {
    // A replay is always free.
    showPrice(false);
    message_->setKeyText("text_click_to_replay");
    return;
  }
  centreIcon_->setPicture("icon_tune1.png");
  showPrice(price != 0);
  priceLabel_->setKeyText(tarvo::formatText("%d", price));
  message_->setKeyText("text_click_to_rollback");
}

void VideoPopup::runTime() {
  // Drops a countdown still under way; otherwise the old sequence would go on and dismiss the
  // popup at its own time.
  ring_->stopActions();
  // timeOut_ is read here, so a later setTimeOut() affects the next run alone. The instant step
  // back to 0 leaves the ring empty for the next offer before dismiss() is called.
  ring_->run(act::sequence(
      {ring_->progressTo(timeOut_, kFull), ring_->progressTo(0, 0), act::call([this] { dismiss(); })}));
}

void VideoPopup::manualShow() { ScalePopup::manualShow(); }

// The callback runs for an accepted offer too, so it cannot by itself tell a refusal from a press.
// It is copied first, so it may replace onTimeOut_ while it runs.
void VideoPopup::manualHide() {
  // However the offer ends, the table hears of it before it shrinks away.
  if (const auto ended = onTimeOut_) ended();
  ScalePopup::manualHide();
}

// The "FREE" labels and the price exclude each other, so all of them are set on every call.
void VideoPopup::showPrice(bool shown) {
  for (const auto& free : freeLabels_) free->setVisible(!shown);
  goldIcon_->setVisible(shown);
  priceLabel_->setVisible(shown);
}

}  // namespace kavo
