/*
 * Asks which of two sets of progress to keep, with one card and one keep button for each side.
 * init builds the box and must succeed before applyData, which writes into the cards made there. A
 * keep button runs the choice stored for its side and then closes the popup; the close button runs
 * neither choice.
 */
#include "screens/popups/AlertAccountPopup.h"

#include "framework/core/ZrObject.h"
#include "framework/ui/Factories.h"
#include "services/records/GameContext.h"
#include "services/records/UserInfo.h"
#include "services/storage/Setting.h"
#include "services/util/NodeUtils.h"

namespace kavo {
namespace {

using tarvo::fScale;

constexpr engine::Color kTitleColor{223, 219, 0};
constexpr engine::Color kNoteColor{58, 241, 16};
// The box is 775 wide, so its middle is 387.5 and the cards stand at 209.5 and 565.5.
constexpr float kCardOffset = 178;  // layout units either side of the middle
constexpr char kKeep[] = "KEEP";

}  // namespace

bool AlertAccountPopup::init() {
  if (!ScalePopup::init()) return false;
  swallows(true);
  const engine::Size screen = engine::visibleSize();
  addColorBg(this, 0x000000, 200, screen, screen.center());

  const auto box = engine::Node::create();
  box->setAnchor(engine::anchor::kCenter);
  box->setContentSize(tarvo::fScales(775, 493));
  box->setPosition(screen.center());
  addChild(box);
  // This has to come before the keep buttons, because addKeepButton takes its parent from
  // getContent().
  setContent(box);
  const float w = box->width();
  const float h = box->height();

  tarvo::addScale9Sprite(box, "popup_bg_nho.png", {w / 2, h / 2}, box->getContentSize());
  tarvo::addLabel(box, "Overwritten data alert", {w / 2, fScale(444)},
                  {.font = tarvo::font::kBold, .size = fScale(38), .color = kTitleColor});
  tarvo::addLabel(box, "This facebook account already has a progress !!! \nWhich data do you want to keep ? ",
                  {w / 2, fScale(405)},
                  {.font = tarvo::font::kBold, .size = fScale(20), .anchor = engine::anchor::kTop});
  tarvo::addLabel(box, "Note: The other progress will be deleted due to merge account!", {w / 2, fScale(318)},
                  {.font = tarvo::font::kBold, .size = fScale(22), .color = kNoteColor});

  // The player's own progress stands on the right and the Facebook progress on the left. The keep
  // buttons below reuse the same offsets, so a card moved to the other side must take its button
  // along.
  currentCard_ = ItemAccount::create();
  currentCard_->setPosition({w / 2 + fScale(kCardOffset), fScale(180)});
  box->addChild(currentCard_);
  facebookCard_ = ItemAccount::create();
  facebookCard_->setPosition({w / 2 - fScale(kCardOffset), fScale(180)});
  box->addChild(facebookCard_);

  keepCurrent_ = addKeepButton(w / 2 + fScale(kCardOffset), selectCurent_);
  keepFacebook_ = addKeepButton(w / 2 - fScale(kCardOffset), selectFb_);
  close_ = tarvo::addButton(
      box, "setting_bt_close.png", {w - fScale(3), h - fScale(3)},
      {.size = tarvo::fScales(74, 74), .effect = tarvo::ButtonEffect::Grey, .onClick = [this] {
         // Declining the merge leaves the social account unconnected.
         if (GameContext* context = GameContext::current()) {
           context->getSetting()->set("fbEnable", 0);
         }
         dismiss();
       }});
  return keepCurrent_ && keepFacebook_ && close_;
}

// The click handler holds a reference to `choice`, not a copy, so a callback set after init still
// takes effect. Pass only a member of this popup; a temporary would be gone by the time of the
// tap.
engine::Shared<tarvo::Button> AlertAccountPopup::addKeepButton(float x, const Choice& choice) {
  auto button = tarvo::addButton(
      getContent(), "bt_mua.png", {x, fScale(70)},
      {.size = tarvo::fScales(200, 95), .effect = tarvo::ButtonEffect::Grey, .onClick = [this, &choice] {
         // The callback may drop the last outside reference to the popup, and dismiss() still
         // needs it afterwards.
         const engine::Shared<AlertAccountPopup> self = this;
         // The copy keeps the function alive while it runs, even if it sets a new choice. With no
         // choice set, the tap just closes the popup.
         if (const Choice chosen = choice) chosen();
         dismiss();
       }});
  if (button) {
    tarvo::addLabel(button, kKeep, tarvo::middleOf(button), {.font = tarvo::font::kBold, .size = fScale(29)});
  }
  return button;
}

// Without a context or a user the current card shows 0 stars and 0 gold.
void AlertAccountPopup::applyData(const tarvo::ZrObject& account) {
  facebookCard_->applyData(account.getIntByKey("star"), account.getInt64ByKey("gold"));
  const GameContext* context = GameContext::current();
  const UserInfo* player = context ? context->getUserInfo() : nullptr;
  currentCard_->applyData(player ? player->getStar() : 0, player ? player->getGold() : 0);
}

}  // namespace kavo
