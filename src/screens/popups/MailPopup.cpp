/*
 * Runs the inbox on top of NotifyManager, which holds the mails; the popup keeps no list of its
 * own. The grid asks for a count and for rows, and each row copies what it needs out of its mail
 * record. A touch on a row's button goes to ApiRequester, then through DelegateMail back to the
 * popup, which removes the mail from NotifyManager and reloads the grid. Showing and hiding slide
 * the panel and also switch the advertisements, so the two must stay paired.
 */
#include "screens/popups/MailPopup.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Easing.h"
#include "framework/core/Language.h"
#include "framework/core/TextKeys.h"
#include "framework/native/NativeUtils.h"
#include "framework/ui/LabelFit.h"
#include "screens/popups/FriendPicture.h"
#include "screens/popups/PopupKit.h"
#include "services/api/ApiRequester.h"
#include "services/manager/GameManager.h"
#include "services/social/ManagerAds.h"
#include "services/social/NotifyManager.h"

namespace kavo {
namespace {

namespace act = engine::act;
namespace ease = engine::ease;
namespace text = tarvo::textKey;
using tarvo::fScale;

// Layout units.
constexpr float kOffScreen = 460;  // how far right of the screen the panel waits
constexpr float kTopMargin = 12;
constexpr engine::Size kBannerSize{540, 480};
constexpr float kBannerFromPanel = 450;  // the banner is centred in the room left of the panel
constexpr float kInviteY = 64;
constexpr engine::Size kInviteSize{292, 100};
constexpr float kGridDrop = 116;
constexpr engine::Size kGridSize{446, 499};

constexpr float kShowSeconds = 0.3f;
constexpr float kHideSeconds = 0.15f;

// The row, in layout units.
constexpr float kAvatarX = 66;
constexpr float kAvatarWidth = 77;
constexpr float kTextX = 125;
constexpr float kNameY = 67;
constexpr float kMessageY = 32;
constexpr float kTextWidth = 210;  // up to the button
constexpr float kButtonX = 394;
constexpr engine::Size kButtonSize{91, 54};
constexpr engine::Color kNameColor{255, 229, 106, 255};

tarvo::LabelStyle messageStyle() {
  return {.size = fScale(25), .anchor = engine::anchor::kLeft, .align = engine::TextAlign::Left};
}

}  // namespace

// A row.

bool MailCell::init() {
  if (!Node::init()) return false;
  const engine::Size size = tarvo::fScales(kWidth, kHeight);
  setContentSize(size);
  setAnchor(engine::anchor::kCenter);
  const float h = size.height;
  avatar_ = addFramedAvatar(this, kAvatarWidth, {fScale(kAvatarX), h / 2});
  name_ = tarvo::addLabel(this, "Friend 1", fScale(kTextX, kNameY),
                          {.size = fScale(27),
                           .color = kNameColor,
                           .anchor = engine::anchor::kLeft,
                           .align = engine::TextAlign::Left});
  message_ = tarvo::addLabel(this, "", fScale(kTextX, kMessageY), messageStyle());
  // The message is fitted to the width only, as the height is given as 0. It is set up once here,
  // while applyData only changes the text.
  if (message_) kit::keepFitting(message_.get(), messageStyle(), {fScale(kTextWidth), 0});
  button_ = kit::addTextButton(this, {.picture = "mail_bt.png",
                                      .position = {fScale(kButtonX), h / 2},
                                      .size = tarvo::fScales(kButtonSize),
                                      .caption = "",
                                      .style = {.size = fScale(24), .stringCase = tarvo::StringCase::Upper},
                                      .onClick = [this] { answer(); }});
  buttonLabel_ = kit::captionOf(button_.get());
  return avatar_ && name_ && message_ && button_ && buttonLabel_;
}

void MailCell::applyData(engine::Shared<tarvo::ZrObject> mail) {
  if (!mail) return;
  mail_ = std::move(mail);
  // A mail without a type reads as 0, which matches none of the MailType values.
  type_ = mail_->getIntByKey("type", 0);
  switch (static_cast<MailType>(type_)) {
    case MailType::HeartSent:
      buttonLabel_->setKeyText(text::kTextGet);
      message_->setKeyText(text::kTextReceiveHeart);
      break;
    case MailType::HeartAsked:
      buttonLabel_->setKeyText(text::kSend);
      message_->setKeyText(text::kTextRequestHeart);
      break;
    case MailType::Beaten:
      buttonLabel_->setKeyText(text::kTextOk);
      message_->setKeyText("");
      break;
    default:
      break;
  }
  friendId_ = mail_->getStringByKey("friendId");
  showFriendPicture(avatar_.get(), mail_->at("avatar"));
  name_->setKeyText("");
  name_->setString(mail_->getStringByKey("fullname"));
  // Has to come after setString, since it shortens the text that the label holds at that moment.
  // The name shares the message's width, so neither runs under the button.
  tarvo::trim(name_.get(), fScale(kTextWidth));
}

void MailCell::answer() {
  // The list may let go of the row while it answers.
  const engine::Shared<MailCell> alive = this;
  // removeMail takes the record out of NotifyManager and reloads the list, which may hand this row
  // another mail and replace mail_. The local reference keeps the record alive until that call
  // returns.
  const engine::Shared<tarvo::ZrObject> mail = mail_;
  GameManager& game = manager();
  const std::string uid = game.getUserInfo()->getUserId();
  ApiRequester* api = ApiRequester::getInstance();
  switch (static_cast<MailType>(type_)) {
    case MailType::HeartSent:
      game.showLoadding(GameManager::kReplySeconds);
      api->getHeart(uid, friendId_);
      break;
    case MailType::HeartAsked:
      game.showLoadding(GameManager::kReplySeconds);
      api->sendHeart(uid, friendId_);
      break;
    case MailType::Beaten:
      api->markBeat(uid, friendId_);
      break;
    default:
      break;
  }
  // The mail goes at once, without waiting for the service's reply, and also when its type is
  // outside 1 to 3 and nothing was sent. This comes after the requests because a reload may give
  // the row another friendId_.
  if (mail && delegate_) delegate_->removeMail(mail.get());
}

// The inbox.

bool MailPopup::init() {
  kit::addDimmer(this);
  swallows(true);
  const engine::Size screen = engine::visibleSize();
  // The banner is optional: init does not fail without it, so code that uses banner_ has to check
  // it first. Its position is worked out again in bannerBox, and the two must agree.
  banner_ = tarvo::addButton(
      this, "VeviRadodi_banner.png", {(screen.width - fScale(kBannerFromPanel)) / 2, screen.height / 2},
      {.size = tarvo::fScales(kBannerSize), .onClick = [] { GameManager::linkToStore(); }});

  const engine::Size size = tarvo::fScales(kWidth, kHeight);
  panel_ = engine::Node::create();
  panel_->setContentSize(size);
  // With this anchor the panel's position is its top right corner, which is what shownPlace and
  // hiddenPlace return.
  panel_->setAnchor(engine::anchor::kTopRight);
  panel_->setPosition(hiddenPlace());
  addChild(panel_);
  setContent(panel_);
  const float w = size.width;
  const float h = size.height;
  tarvo::addScale9Sprite(panel_.get(), "mail_bg.png", size.center(), size);
  inviteButton_ = kit::addTextButton(panel_.get(), {.picture = "mail_bt_invite.png",
                                                    .position = {w / 2, fScale(kInviteY)},
                                                    .size = tarvo::fScales(kInviteSize),
                                                    .caption = text::kTextInviteFriend,
                                                    .style = {.size = fScale(35)},
                                                    .onClick = [] {
                                                      manager().setShopKind(TypeCharge::Cash);
                                                      tarvo::NativeUtils::getInstance()->inviteFriends();
                                                    }});
  grid_ = tarvo::GridView::create(tarvo::fScales(kGridSize));
  if (!grid_ || !inviteButton_) return false;
  grid_->setAnchor(engine::anchor::kTop);
  grid_->setPosition({w / 2, h - fScale(kGridDrop)});
  grid_->setLayoutType(tarvo::GridLayoutType::FromStart);
  grid_->setDirector(tarvo::Direction::Vertical);
  grid_->setGridViewDelegate(this);
  grid_->setGridViewDataSource(this);
  panel_->addChild(grid_);
  return true;
}

engine::Vec2 MailPopup::shownPlace() const {
  const engine::Size screen = engine::visibleSize();
  // A drawer: it lies against the screen's right edge, its frame open on that side.
  return {screen.width, screen.height - fScale(kTopMargin)};
}

// The shift must be larger than the panel's width, or a strip of it would stay in view. The panel
// is 451 units wide and moves 460, so its left edge waits 9 units beyond the screen's edge.
engine::Vec2 MailPopup::hiddenPlace() const { return shownPlace() + engine::Vec2{fScale(kOffScreen), 0}; }

// Turns the banner's centre into the lower left corner that the native advertisement is placed by.
// On a screen 1280 wide with a scale of 1, the centre is at (1280 - 450) / 2 = 415 and the box
// runs from 145 to 685, clear of the panel, which starts at 829.
engine::Rect MailPopup::bannerBox() const {
  const engine::Size screen = engine::visibleSize();
  const engine::Size banner = tarvo::fScales(kBannerSize);
  return {{(screen.width - fScale(kBannerFromPanel)) / 2 - banner.width / 2,
           screen.height / 2 - banner.height / 2},
          banner};
}

void MailPopup::reload() { grid_->reloadData(); }

// The mail is found by its record, not by its row, so rows that have moved since do not matter.
// The reload must follow the removal, or the grid would still show the old count.
void MailPopup::removeMail(tarvo::ZrObject* mail) {
  NotifyManager::getInstance()->remove(mail);
  reload();
}

// Lasts only until the next manualShow, which makes the banner visible and enabled again. It is
// disabled as well as hidden so that it takes no touches from what is put in its place.
void MailPopup::hideDefaultAds() {
  if (!banner_) return;
  banner_->setVisible(false);
  banner_->enable(false);
}

void MailPopup::manualShow() {
  // Showing starts from the hidden place each time, so the panel slides the full way even if an
  // earlier hide was cut short.
  panel_->setPosition(hiddenPlace());
  panel_->stopActions();
  animateContent(kShow, act::moveTo(kShowSeconds, shownPlace(), ease::sineOut));
  if (banner_) {
    banner_->setVisible(true);
    banner_->enable(true);
  }
  const engine::Rect box = bannerBox();
  const ManagerAds* ads = ManagerAds::getInstance();
  // The native advertisement gets the same box as the popup's own banner, which stays shown
  // underneath until hideDefaultAds is called.
  ads->showNativeAds(box.origin.x, box.origin.y, box.size.width, box.size.height,
                     ManagerAds::TypeAds::MailNative);
  ads->hideBanner();
}

void MailPopup::manualHide() {
  // The position is not reset here, so a popup closed halfway through its entrance slides back
  // from where it is.
  panel_->stopActions();
  animateContent(kHide, act::moveTo(kHideSeconds, hiddenPlace(), ease::sineIn));
  const ManagerAds* ads = ManagerAds::getInstance();
  ads->hideNativeAds();
  // Undoes the hideBanner in manualShow; without it the map would be left with no banner after the
  // inbox closes.
  ads->showBanner(ManagerAds::TypeAds::MapBanner);
}

// Read afresh from NotifyManager, as are the rows in cellForPosition. A change made to the mails
// elsewhere therefore needs a reload, or row numbers and mails no longer match.
unsigned MailPopup::numberRowInGridView(tarvo::GridView* /*view*/) {
  return static_cast<unsigned>(NotifyManager::getInstance()->getCount());
}

engine::Shared<engine::Node> MailPopup::cellForPosition(tarvo::GridView* view, tarvo::IndexPath path) {
  // A row that has scrolled out is used again before a new one is made, so applyData has to
  // replace what the last mail left in it.
  engine::Shared<MailCell> cell = view->dequeueUnusedCell<MailCell>();
  if (!cell) cell = MailCell::create();
  if (!cell) return nullptr;
  cell->applyData(NotifyManager::getInstance()->getNotifyByIndex(path.row));
  cell->setDelegate(this);
  return cell;
}

float MailPopup::heighOfRow(tarvo::GridView* /*view*/, int /*row*/) { return fScale(MailCell::kHeight); }

}  // namespace kavo
