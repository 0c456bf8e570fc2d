/*
 * Fills one card of the shop and carries out its purchase. The pair typeChange_ and typeCell_
 * decides everything: applyData picks the pictures, texts and enabled state from it, and buy picks
 * the request from the same pair, so a new kind of card needs a branch in both. Both values have
 * to be set before applyData runs, and init has to have succeeded. Purchases paid in gold pass
 * through a confirmation first, while the others go straight to the native layer or the server.
 */
#include "screens/popups/ChargeCell.h"

#include <cctype>

#include "framework/core/Format.h"
#include "framework/core/Keys.h"
#include "framework/core/Language.h"
#include "framework/core/TextKeys.h"
#include "framework/native/NativeUtils.h"
#include "framework/ui/popups/PopupManager.h"
#include "screens/popups/ChargePopup.h"
#include "screens/popups/NotifyPopup.h"
#include "screens/popups/PopupKit.h"
#include "services/api/ApiRequester.h"
#include "services/manager/GameManager.h"
#include "services/social/FriendInvite.h"
#include "services/util/NodeUtils.h"

namespace kavo {
namespace {

using tarvo::fScale;
using tarvo::translate;
namespace text = tarvo::textKey;

// Layout units.
constexpr float kCardBackgroundDrop = 106;
// Heights are measured up from the card's bottom edge.
constexpr float kProductY = 266;
constexpr float kPriceY = 210;  // the price's top
constexpr float kLowPriceY = 190;
constexpr float kPriceWidth = 170;
// From 210 down by 40 is 170, which stays above the amount's line at 157.
constexpr float kPriceRoomWithAmount = 40;  // from the price's top to above the amount
constexpr float kPriceRoom = 105;           // to above the button, when no amount is shown
constexpr float kAmountY = 157;
constexpr float kAmountWidth = 150;
/// The gold icon and the gap before it, beside the amount.
constexpr float kIconRoom = 54;
// Measured back from the right end of the row that the amount and the icon form together.
constexpr float kIconFromEnd = 25;
constexpr float kButtonY = 48;
constexpr engine::Size kButtonSize{200, 95};
constexpr float kCaptionMargin = 16;

constexpr engine::Color kAmountColor{255, 204, 153, 255};
// Used for the gold packs' icon only; the turn cards show theirs at scale 1.
constexpr float kGoldIconScale = 50.0f / 101.0f;

// Anchored at its top, so a text of several lines grows down from kPriceY and not up into the
// product picture.
tarvo::LabelStyle priceStyle() {
  return {.size = fScale(23), .anchor = engine::anchor::kTop, .dimensions = {fScale(kPriceWidth), 0}};
}
tarvo::LabelStyle amountStyle() { return {.size = fScale(23), .color = kAmountColor}; }
tarvo::LabelStyle captionStyle() { return {.size = fScale(28)}; }

/// Shows `compose`'s text, made anew for each language, no larger than `box`.
void showComposed(tarvo::LocalizationLabel* label, const tarvo::LabelStyle& style, engine::Size box,
                  std::function<std::string()> compose) {
  kit::keepFitting(label, style, box, std::move(compose));
}

/// Shows the key's translation no larger than `box`.
void showKey(tarvo::LocalizationLabel* label, const tarvo::LabelStyle& style, engine::Size box,
             const std::string& key) {
  // The same label may hold a composed text from an earlier fill, so it is fitted here without a
  // composer before the key is set.
  kit::keepFitting(label, style, box);
  label->setKeyText(key);
}

/// "Get 12": what a card brings.
std::function<std::string()> receive(std::string amount) {
  // The amount is moved into the function, which is kept for later language changes and outlives
  // the caller's strings.
  return [amount = std::move(amount)] { return translate(text::kTextReceive) + " " + amount; };
}

/// "Invite friends (1/5)".
std::function<std::string()> inviteCaption(int invited, int needed) {
  // The counts are those of the moment of filling; they change only when applyData runs again.
  return [invited, needed] {
    return translate(text::kTextInviteFriend) + tarvo::formatText("(%d/%d)", invited, needed);
  };
}

/// "15 gold": hearts and turns are paid in gold, not in the store's money.
std::function<std::string()> goldPrice(int price) {
  return [price] {
    std::string gold = translate(text::kTextVang);
    // Only an ASCII first letter is lowered: "Gold" at 15 gives "15 gold". A byte of 0x80 or more
    // belongs to a multi-byte character, which changing one byte would corrupt, and as a negative
    // char it is not a valid argument for tolower.
    if (!gold.empty() && static_cast<unsigned char>(gold[0]) < 0x80)
      gold[0] = static_cast<char>(std::tolower(gold[0]));
    return std::to_string(price) + " " + gold;
  };
}

// Asked when the card is filled, to enable the button, and again at the tap, as the connection may
// have changed in between.
bool online() { return tarvo::NativeUtils::getInstance()->isNetworkAvailable(); }

}  // namespace

// A gold pack.

engine::Shared<ChargeObject> ChargeObject::create(std::string id, std::string money, std::string gold,
                                                  int promotion) {
  auto pack = engine::create<ChargeObject>();
  if (!pack) return nullptr;
  pack->id_ = std::move(id);
  pack->money_ = std::move(money);
  pack->gold_ = std::move(gold);
  pack->promotion_ = promotion;
  return pack;
}

// A card.

bool ChargeCell::init() {
  // The price and amount given here are samples that applyData replaces. A missing picture or
  // label makes init fail, which is why the other methods use these members without checking them
  // for null.
  if (!Node::init()) return false;
  const engine::Size size = tarvo::fScales(kWidth, kHeight);
  setContentSize(size);
  setAnchor(engine::anchor::kCenter);
  const float w = size.width;
  const float h = size.height;
  tarvo::addSprite(this, "bg_icon.png", {w / 2, h - fScale(kCardBackgroundDrop)});
  productIcon_ = tarvo::addSprite(this, "icon_nap1.png", {w / 2, fScale(kProductY)});
  priceLabel_ = tarvo::addLabel(this, "0.99 usd", {w / 2, fScale(kPriceY)}, priceStyle());
  amountLabel_ = tarvo::addLabel(this, "Get 100", {w / 2, fScale(kAmountY)}, amountStyle());
  goldIcon_ = tarvo::addSprite(this, "spine_icon.png", {w / 2, fScale(kAmountY)});
  buyButton_ = kit::addTextButton(this, {.picture = "bt_mua.png",
                                         .position = {w / 2, fScale(kButtonY)},
                                         .size = tarvo::fScales(kButtonSize),
                                         .caption = text::kTextBuy,
                                         .style = captionStyle(),
                                         .onClick = [this] { buy(); }});
  buttonLabel_ = kit::captionOf(buyButton_.get());
  if (!productIcon_ || !priceLabel_ || !amountLabel_ || !goldIcon_ || !buyButton_ || !buttonLabel_)
    return false;
  // Needs both the amount label and the gold icon, so it comes after the check.
  centreAmount();
  return true;
}

// Centres the amount and the icon as one row. In layout units, an amount 60 wide makes a row of 60
// + 54 = 114, with the label's middle 30 and the icon 114 - 25 = 89 from the row's left end. It
// measures the text as it stands, so call it after the text is set.
void ChargeCell::centreAmount() {
  const float w = getContentSize().width;
  const float label = amountLabel_->textSize().width;
  const float left = (w - (label + fScale(kIconRoom))) / 2;
  amountLabel_->setPosition({left + label / 2, fScale(kAmountY)});
  // The icon follows the amount, so that a long amount does not run into it.
  goldIcon_->setPosition({left + label + fScale(kIconRoom) - fScale(kIconFromEnd), fScale(kAmountY)});
}

// May be called again on the same card, so whatever one branch changes has to be reset here or set
// in the other branches. `pack` matters only to a gold card; the heart and turn cards ignore it.
void ChargeCell::applyData(engine::Shared<ChargeObject> pack) {
  const float w = getContentSize().width;
  const bool network = online();
  GameManager& game = manager();
  const GameInfo* info = game.getGameInfo();
  const bool social = game.isFacebookEnabled();
  // Inviting or asking friends for hearts is open only at zero hearts; with even one left those
  // two buttons are disabled.
  const bool noHearts = game.getUserInfo()->getHeart() == 0;

  // Undoes what an earlier fill may have left: two of the heart cards hide the amount, and one of
  // them also lowers the price.
  amountLabel_->setVisible(true);
  priceLabel_->setPosition({w / 2, fScale(kPriceY)});
  // The button is 200 wide with a margin of 16 on either side, which leaves 168 layout units for
  // the caption.
  const engine::Size captionBox{buyButton_->getContentSize().width - 2 * fScale(kCaptionMargin), 0};
  const engine::Size priceBox = tarvo::fScales(kPriceWidth, kPriceRoomWithAmount);
  const engine::Size tallPriceBox = tarvo::fScales(kPriceWidth, kPriceRoom);
  const engine::Size amountBox{fScale(kAmountWidth), 0};
  // Shows the icon again as well, since a heart card hides it.
  const auto useGoldIcon = [this](const char* picture, float scale) {
    goldIcon_->setPicture(picture);
    goldIcon_->setScale(scale);
    goldIcon_->setVisible(true);
  };
  // The branches below only tighten this. The cards paid in gold stay enabled however little gold
  // the player has, because confirmGoldPurchase checks that at the tap.
  bool enabled = network;
  // Only a gold card holds a pack. productId_ keeps its old value here, and buy reads it for the
  // Cash kind alone.
  pack_ = nullptr;

  const auto kind = static_cast<TypeCharge>(typeChange_);
  if (kind == TypeCharge::Lives) {
    goldIcon_->setVisible(false);
    switch (typeCell_) {
      case TypePayment::Buy:
        productIcon_->setPicture("icon_heartFull.png");
        showComposed(priceLabel_.get(), priceStyle(), priceBox, goldPrice(info->getHeartPrice()));
        showKey(amountLabel_.get(), amountStyle(), amountBox, text::kTextGetFullLife);
        // An earlier centreAmount may have moved the label left to make room for the icon. With
        // the icon hidden that step is skipped at the end, so the label goes back to the middle
        // here.
        amountLabel_->setPosition({w / 2, fScale(kAmountY)});
        showKey(buttonLabel_.get(), captionStyle(), captionBox, text::kTextBuy);
        break;
      case TypePayment::Invite:
        productIcon_->setPicture("icon_tune2.png");
        showKey(priceLabel_.get(), priceStyle(), tallPriceBox, text::kTextGetFullLifeByFriend);
        amountLabel_->setVisible(false);
        showComposed(buttonLabel_.get(), captionStyle(), captionBox,
                     inviteCaption(FriendInvite::getInstance()->getCountFriendInviteHeart(),
                                   info->getTotalInviteHeart()));
        // Needs the network, an empty heart count and Facebook enabled, all at once.
        enabled = network && noHearts && social;
        break;
      case TypePayment::Other:
        productIcon_->setPicture("icon_heart1.png");
        priceLabel_->setPosition({w / 2, fScale(kLowPriceY)});
        showKey(priceLabel_.get(), priceStyle(), tallPriceBox, text::kTextGetMoreLivesFriend);
        amountLabel_->setVisible(false);
        showKey(buttonLabel_.get(), captionStyle(), captionBox, text::kTextRequest);
        enabled = network && noHearts && social;
        break;
    }
  } else if (kind == TypeCharge::Turns) {
    useGoldIcon("spine_icon.png", 1);
    switch (typeCell_) {
      case TypePayment::Buy:
        productIcon_->setPicture("icon_tune1.png");
        showComposed(priceLabel_.get(), priceStyle(), priceBox, goldPrice(info->getTurnPrice()));
        showComposed(amountLabel_.get(), amountStyle(), amountBox,
                     receive(std::to_string(info->getturnNumberOfBuy())));
        showKey(buttonLabel_.get(), captionStyle(), captionBox, text::kTextBuy);
        break;
      case TypePayment::Invite:
        productIcon_->setPicture("icon_tune2.png");
        // The translation itself is the format string and takes the number of friends as its
        // argument.
        showComposed(priceLabel_.get(), priceStyle(), priceBox, [needed = info->getTotalInviteTurn()] {
          return tarvo::formatText(translate(text::kTextInviteFriends), needed);
        });
        showComposed(amountLabel_.get(), amountStyle(), amountBox,
                     receive(std::to_string(info->getInviteTurn())));
        showComposed(buttonLabel_.get(), captionStyle(), captionBox,
                     inviteCaption(FriendInvite::getInstance()->getCountFriendInviteTurn(),
                                   info->getTotalInviteTurn()));
        // Unlike the invitation for hearts, this one does not depend on how many hearts are left.
        enabled = network && social;
        break;
      case TypePayment::Other:
        productIcon_->setPicture("icon_play.png");
        showKey(priceLabel_.get(), priceStyle(), priceBox, text::kTextXemvideo);
        showComposed(amountLabel_.get(), amountStyle(), amountBox,
                     receive(std::to_string(info->getVideoTurn())));
        showKey(buttonLabel_.get(), captionStyle(), captionBox, text::kTextXem);
        // Either flag is enough. buy clears the first one after a video request, so from then on
        // the ads flag alone can keep this card enabled until the first is set again.
        enabled = network && (game.getOpenVideoEnable() || game.getEnableAds());
        break;
    }
  } else {
    // A gold pack; without one the card has nothing to sell.
    pack_ = std::move(pack);
    // An empty id stands for no pack. It disables the button below, and buy only closes the shop
    // when it finds one.
    productId_ = pack_ ? pack_->getId() : std::string();
    productIcon_->setPicture("icon_nap3.png");
    useGoldIcon("icon_tientong.png", kGoldIconScale);
    showComposed(priceLabel_.get(), priceStyle(), priceBox,
                 [money = pack_ ? pack_->getMoney() : ""] { return tarvo::formatText("%s usd", money); });
    showComposed(amountLabel_.get(), amountStyle(), amountBox, receive(pack_ ? pack_->getGold() : ""));
    showKey(buttonLabel_.get(), captionStyle(), captionBox, text::kTextBuy);
    enabled = network && !productId_.empty();
  }
  buyButton_->enable(enabled);
  // Left to the end, because the row's width depends on the text and icon chosen above. The heart
  // cards have no icon and keep the positions already set.
  if (goldIcon_->isVisible()) centreAmount();
}

// Sends nothing by itself: `send` runs only if the player accepts. Gold equal to the price is
// enough, so 15 gold buys at a price of 15, while 14 leads to outOfMoney and no question.
void ChargeCell::confirmGoldPurchase(int price, const std::string& what, std::function<void()> send) {
  if (manager().getUserInfo()->getGold() < price) {
    manager().outOfMoney();
    return;
  }
  const auto confirm = NotifyPopup::create();
  if (!confirm) return;
  confirm->applyData(tarvo::formatText(translate(text::kTextBuyLife), std::to_string(price), what), 0, 0,
                     translate(text::kTextConfirm), translate(text::kButtonAcccept),
                     translate(text::kButtonNo), "Rollback");
  // `send` is moved into the handler because the popup stays open after this method returns. It
  // must therefore own what it uses, as the callers' lambdas do by copying the user id.
  confirm->setOnclickLeft([send = std::move(send)] {
    manager().showLoadding(GameManager::kReplySeconds);
    send();
  });
  tarvo::PopupManager::getInstanse()->showPopup(confirm);
}

// Runs on the button's tap and ends by hiding the shop on every path, whether or not a request
// went out.
void ChargeCell::buy() {
  // The shop is found before anything else can take the card out of it.
  engine::Shared<engine::Node> shop;
  for (engine::Node* node = parent(); node; node = node->parent()) {
    if (dynamic_cast<ChargePopup*>(node)) {
      shop = node;
      break;
    }
  }
  // Hiding the shop or opening another popup may release the card, and its members are still read
  // below.
  const engine::Shared<ChargeCell> alive = this;
  // Captures `shop` by reference, so it may be used only within this call. It does nothing for a
  // card that is not inside a shop.
  const auto closeShop = [&shop] {
    if (shop) tarvo::PopupManager::getInstanse()->hidePopup(shop.get());
  };
  if (!online()) {
    popToast(translate(text::kErrorConnectGate));
    closeShop();
    return;
  }
  GameManager& game = manager();
  const auto kind = static_cast<TypeCharge>(typeChange_);
  // Recorded before any request starts, and only once the network check has passed.
  game.setShopKind(kind);
  game.setShopCell(static_cast<int>(typeCell_));
  const std::string uid = game.getUserInfo()->getUserId();
  ApiRequester* api = ApiRequester::getInstance();
  const GameInfo* info = game.getGameInfo();

  if (kind == TypeCharge::Cash) {
    if (productId_.empty()) return closeShop();
    game.showLoadding(GameManager::kReplySeconds);
    tarvo::NativeUtils::getInstance()->requestIab("", productId_, 0);
  } else if (typeCell_ == TypePayment::Invite) {
    // Hearts and turns share this step, so the cell is tested before the kind. The order of the
    // branches matters: with Invite and Buy taken out, the last two are left with the Other cells
    // only.
    tarvo::NativeUtils::getInstance()->inviteFriends();
  } else if (kind == TypeCharge::Lives && typeCell_ == TypePayment::Buy) {
    // The request captures the user id and not the card, because the answer to the question can
    // come after the card is gone.
    confirmGoldPurchase(info->getHeartPrice(), translate(text::kTextFullLife),
                        [uid] { ApiRequester::getInstance()->buyHeart(uid); });
  } else if (kind == TypeCharge::Turns && typeCell_ == TypePayment::Buy) {
    confirmGoldPurchase(info->getTurnPrice(),
                        tarvo::formatText(translate(text::kTextTurnsBought), info->getturnNumberOfBuy()),
                        [uid] { ApiRequester::getInstance()->buyTurn(uid); });
  } else if (kind == TypeCharge::Turns) {
    // Only the video card gets here. The type is set before the request goes out.
    game.setTypeWatchVideo(TypeWatchVideo::Turns);
    // With video data already at hand the ad is asked for directly, without the loading screen;
    // otherwise the data is fetched first.
    if (!game.getVideoData().empty()) {
      api->getOpenAds(uid, GameManager::getPlatform());
    } else {
      game.showLoadding(GameManager::kReplySeconds);
      api->getAdsData(uid, GameManager::getPlatform());
    }
    // Cleared on both paths above.
    game.setOpenVideoEnable(false);
  } else if (kind == TypeCharge::Lives) {
    game.showLoadding(GameManager::kReplySeconds);
    api->getListFriendRequest();
  }
  // A question opened by confirmGoldPurchase stays up, as only the shop is hidden.
  closeShop();
}

}  // namespace kavo
