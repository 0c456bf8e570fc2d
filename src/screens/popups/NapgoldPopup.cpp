/*
 * Builds a box over a full-screen backdrop that offers gold through two buttons side by side, and
 * closes itself when the player goes to buy. init lays out the box first and then lets the two
 * helpers add their buttons, which take their places from the box's width. The helpers report
 * nothing: each leaves its button field null on failure, and init reads those fields at the end.
 */
#include "screens/popups/NapgoldPopup.h"

#include "engine/actions/Actions.h"
#include "framework/ui/Factories.h"
#include "services/account/PaymentSDK.h"
#include "services/manager/GameManager.h"

namespace kavo {
namespace {

namespace act = engine::act;
using tarvo::fScale;

constexpr engine::Color kTitleColor{0, 255, 255};
constexpr engine::Color kTextColor{204, 255, 255};
// Widths follow the screen while heights follow the layout scale, so the box changes shape with
// the screen. At a width of 1280 the box is about 774 wide and the rule about 548.
constexpr float kBoxWidthShare = 0.6047f;   // of the screen's width
constexpr float kRuleWidthShare = 0.4281f;  // of the screen's width
// Must stay above half a button's width, or the two would overlap. With buttons 198 wide, centres
// 230 apart leave a gap of 32.
constexpr float kButtonOffset = 115;        // layout units either side of the middle
constexpr float kGlowTurnSeconds = 3;

tarvo::LabelStyle offerText() { return {.size = fScale(28), .color = kTextColor}; }

}  // namespace

bool NapgoldPopup::init() {
  if (!ScalePopup::init()) return false;
  swallows(true);
  const engine::Size screen = engine::visibleSize();
  tarvo::addScale9Sprite(this, "bg_loop.png", screen.center(), screen);

  const auto box = tarvo::addScale9Sprite(this, "profile_bg.png", screen.center(),
                                          {screen.width * kBoxWidthShare, fScale(497)});
  if (!box) return false;
  setContent(box);
  const float w = box->width();
  const float h = box->height();

  title_ = tarvo::addLabel(box, "text_hetgold", {w / 2, h - fScale(79)},
                           {.font = tarvo::font::kBold,
                            .size = fScale(42),
                            .color = kTitleColor,
                            .stringCase = tarvo::StringCase::Upper});
  tarvo::addScale9Sprite(box, "line.png", {w / 2, h - fScale(123)},
                         {screen.width * kRuleWidthShare, fScale(3)});
  addBuyGoldButton(box.get());
  addVideoButton(box.get());
  message_ = tarvo::addLabel(box, "text_hetgold1", {w / 2, fScale(328)}, offerText());
  close_ = tarvo::addButton(box, "btn_close.png", {w - fScale(25), h - fScale(25)},
                            {.size = tarvo::fScales(87, 87),
                             .effect = tarvo::ButtonEffect::Zoom,
                             .onClick = [this] { dismiss(); }});
  // Only the buttons decide whether the popup can be used; it still opens if the title or the
  // message could not be made.
  return buyGold_ && video_ && close_;
}

void NapgoldPopup::addBuyGoldButton(engine::Node* box) {
  buyGold_ = tarvo::addButton(
      box, "btn_bg.png", {box->width() / 2 + fScale(kButtonOffset), fScale(186)},
      {.size = tarvo::fScales(198, 198), .effect = tarvo::ButtonEffect::Zoom, .onClick = [this] {
         // The manager is told the payment kind before the listing is asked for, so the kind is
         // already set when the listing comes up. Both get the same constant and must be changed
         // together.
         manager().setPaymentKind(kGoldListing);
         sdk::PaymentSDK::getInstance()->PaymentListing(kGoldListing);
         dismiss();
       }});
  if (!buyGold_) return;
  const float middle = buyGold_->width() / 2;
  tarvo::addSprite(buyGold_, "icon_money.png", {middle, fScale(112)});
  tarvo::addLabel(buyGold_, "text_napgold", {middle, fScale(49)}, offerText());
}

/// Its reward is shown; watching is offered elsewhere, so a touch here does nothing.
void NapgoldPopup::addVideoButton(engine::Node* box) {
  video_ = tarvo::addButton(box, "btn_bg.png", {box->width() / 2 - fScale(kButtonOffset), fScale(186)},
                            {.size = tarvo::fScales(198, 198), .effect = tarvo::ButtonEffect::Zoom});
  if (!video_) return;
  const float middle = video_->width() / 2;
  tarvo::LabelStyle amountStyle = offerText();
  // Anchored on its right, the amount grows to the left, so a longer number does not run into the
  // coin. On a button 198 wide at a scale of 1, the text ends at 111 and the coin sits at 135.
  amountStyle.anchor = engine::anchor::kRight;
  amount_ = tarvo::addLabel(video_, "+1000", {middle + fScale(12), fScale(49)}, amountStyle);
  if (const auto coin = tarvo::addSprite(video_, "icon_gold.png", {middle + fScale(12 + 24), fScale(49)})) {
    coin->setScale(0.6f);
  }
  if (const auto glow = tarvo::addSprite(video_, "icon_video_light.png", {middle, fScale(117)})) {
    // A whole turn every 3 seconds, so each repeat starts at the angle where the last one ended
    // and the glow does not jump.
    glow->run(act::forever(act::rotateBy(kGlowTurnSeconds, 360)));
  }
  // Added after the glow at the same point, so that the icon lies over the turning light.
  tarvo::addSprite(video_, "icon_video.png", {middle, fScale(117)});
}

}  // namespace kavo
