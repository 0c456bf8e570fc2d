/*
 * Runs the map screen: a sideways grid of season pages that fills the screen, under a bar with the
 * player's hearts, heart timer, gold and stars, and an offer of gold for a video. init() builds
 * the nodes and applyData() fills them from the manager's records, after which onHeart(),
 * onMoney() and onPacket() refresh single labels as values change. The heart, gold and star labels
 * are read from the user info, not from the messages, so that has to be up to date before a
 * handler runs. didAppear() starts a pending roll to the next level.
 */
#include "screens/map/MapScreen.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Easing.h"
#include "engine/core/Events.h"
#include "engine/scene/View.h"
#include "framework/core/EventNames.h"
#include "framework/core/Format.h"
#include "framework/core/Keys.h"
#include "framework/core/Text.h"
#include "framework/core/TextKeys.h"
#include "framework/native/NativeUtils.h"
#include "framework/ui/Factories.h"
#include "framework/ui/popups/PopupManager.h"
#include "screens/popups/ExitgamePopup.h"
#include "screens/popups/MailPopup.h"
#include "screens/splash/CoverPicture.h"
#include "services/api/ApiRequester.h"
#include "services/manager/GameManager.h"
#include "services/records/ManagerSeasion.h"
#include "services/records/Seasion.h"
#include "services/social/ManagerAds.h"
#include "services/social/NotifyManager.h"

namespace kavo {
namespace {

using engine::Vec2;
using tarvo::fScale;

// Layout units.
constexpr float kButtonSide = 84;
constexpr float kBarY = 48;  // from the top

constexpr engine::Color kDarkText{66, 66, 66};
constexpr int kHeartPulseTag = 1;
constexpr int kFlyTag = 2;

bool isNetworkAvailable() { return tarvo::NativeUtils::getInstance()->isNetworkAvailable(); }

std::string goldText(int64_t gold) {
  // Negative gold shows as 0; without the clamp, -1 would become 4294967295 in the unsigned cast.
  return tarvo::moneyFormater(static_cast<uint32_t>(std::max<int64_t>(gold, 0)), 9, ".", ",");
}

/// "mm:ss", each part two digits.
std::string countdownText(int seconds) {
  const auto twoDigits = [](int value) { return tarvo::formatText(value < 10 ? "0%d" : "%d", value); };
  // A time that has run out shows as 00:00. 75 gives 01:15, and the minutes may pass 59, as 3600
  // gives 60:00.
  seconds = std::max(seconds, 0);
  return tarvo::formatText("%s:%s", twoDigits(seconds / 60), twoDigits(seconds % 60));
}

engine::Shared<tarvo::LocalizationLabel> addBarLabel(engine::Node* parent, Vec2 position, float size,
                                                     engine::Color color) {
  return tarvo::addLabel(parent, "", position,
                         {.font = tarvo::font::kBold, .size = fScale(size), .color = color});
}

}  // namespace

MapScreen::~MapScreen() = default;

bool MapScreen::init() {
  if (!BaseScreen::init()) return false;
  manager().loadPlist("map_image.plist");
  manager().loadPlist("number_image.plist");
  addCoverPicture(this, "bg_all.jpg");

  const engine::Size screen = engine::visibleSize();
  grid_ = tarvo::GridView::create(screen);
  grid_->setAnchor(engine::anchor::kCenter);
  // Lets the centre anchor count, so that the position set below is the grid's middle and not its
  // corner.
  grid_->setIgnoresAnchor(false);
  grid_->setLayoutType(tarvo::GridLayoutType::FromStart);
  grid_->setDirector(tarvo::Direction::Horizontal);
  grid_->setGridViewDelegate(this);
  grid_->setGridViewDataSource(this);
  grid_->setPosition(screen.center());
  // Added before the bar and the video offer, which therefore draw over the pages.
  addChild(grid_);

  buildBar();
  buildVideoOffer();
  notifyListener_ =
      engine::events::listen(tarvo::eventName::kUpdateNotify, [this](const std::any&) { updateMailBadge(); });
  return hearts_ && timer_ && gold_ && stars_ && heartIcon_ && video_ && mail_;
}

void MapScreen::buildBar() {
  const engine::Size screen = engine::visibleSize();
  const float right = screen.width - fScale(67);
  const float barY = screen.height - fScale(kBarY);
  const engine::Size buttonSize = tarvo::fScales(kButtonSide, kButtonSide);
  const auto barButton = [&](std::string_view picture, float fromTop, void (MapScreen::*action)()) {
    return tarvo::addButton(this, picture, {right, screen.height - fScale(fromTop)},
                            {.size = buttonSize, .onClick = [this, action] { (this->*action)(); }});
  };

  // The buttons stand 102 units apart from the top, so with sides of 84 there are 18 units between
  // them.
  barButton("icon_st.png", 68, &MapScreen::onSettings);
  mail_ = barButton("icon_mail.png", 170, &MapScreen::onMail);
  highScore_ = barButton("icon_highScore.png", 272, &MapScreen::onHighScore);
  if (mail_) {
    // The badge is the screen's child and not the button's, so it takes its place from the
    // button's box: the upper left corner.
    const engine::Rect box = mail_->boundingBox();
    mailBadge_ = tarvo::addSprite(this, "thongbao_bg.png", {box.origin.x, box.origin.y + box.size.height});
  }
  if (mailBadge_) {
    mailBadge_->setVisible(false);
    mailCount_ = tarvo::addLabel(mailBadge_, "", tarvo::middleOf(mailBadge_), {.size = fScale(26)});
    mailCount_->setString("3");
  }

  // Hearts.
  const auto heartsBox =
      tarvo::addScale9Sprite(this, "bg_text.png", {fScale(157), barY}, tarvo::fScales(173, 49));
  // The right edge of the box, 157 + 86.5 = 243.5 units; the buy button and, further down, the
  // gold icon are placed from it.
  const float heartsBoxRight = fScale(157) + fScale(173) / 2;
  buyHearts_ = tarvo::addButton(this, "bt_add1.png", {heartsBoxRight - fScale(26), barY},
                                {.size = tarvo::fScales(55, 55), .onClick = [this] { onBuyHearts(); }});
  if (buyHearts_) {
    buyHearts_->setPaddingLeftBottom(fScale(100, 20));
    buyHearts_->setPaddingRightTop(fScale(5, 20));
  }
  heartIcon_ = tarvo::addSprite(this, "icon_heart.png", {fScale(71), barY});
  hearts_ = addBarLabel(this, {fScale(71), screen.height - fScale(46)}, 27, engine::color::kWhite);
  timer_ = addBarLabel(this, Vec2{fScale(157), barY} - fScale(10, 0), 26, kDarkText);

  // Gold.
  const Vec2 moneyBox{fScale(433), barY};
  const float moneyHalf = fScale(234) / 2;
  tarvo::addScale9Sprite(this, "bg_text.png", moneyBox, tarvo::fScales(234, 49));
  buyGold_ = tarvo::addButton(this, "bt_add2.png", {moneyBox.x + moneyHalf - fScale(25), barY},
                              {.size = tarvo::fScales(55, 55), .onClick = [this] { onBuyGold(); }});
  if (buyGold_) {
    buyGold_->setPaddingLeftBottom(fScale(130, 20));
    buyGold_->setPaddingRightTop(fScale(5, 20));
  }
  // Lands at 243.5 - 26 + 90 = 307.5 units, close to the left edge of the gold box at 433 - 117 =
  // 316. Moving the hearts box moves this icon as well.
  moneyIcon_ = tarvo::addSprite(this, "icon_tientong.png", {heartsBoxRight - fScale(26) + fScale(90), barY});
  gold_ = addBarLabel(this, moneyBox - fScale(3, 0), 26, kDarkText);

  // Stars.
  const Vec2 starsBox = moneyBox + Vec2{moneyHalf + fScale(121), 0};
  // The box ends at 433 + 117 + 121 = 671 units, and the star icon is centred on that right edge.
  tarvo::addScale9Sprite(this, "bg_text.png", starsBox, tarvo::fScales(83, 49), engine::anchor::kRight);
  tarvo::addSprite(this, "icon_star.png", starsBox);
  stars_ = addBarLabel(this, starsBox - fScale(54, 0), 26, kDarkText);
}

void MapScreen::buildVideoOffer() {
  const engine::Size screen = engine::visibleSize();
  const float y = screen.height / 2 - fScale(281);
  video_ = tarvo::addButtonScale9(
      this, "bg_text.png", {screen.width - fScale(37), y},
      {.size = tarvo::fScales(191, 49), .anchor = engine::anchor::kRight, .onClick = [this] { onVideo(); }});
  if (!video_) return;
  video_->setPaddingLeftBottom(fScale(10, 35));
  video_->setPaddingRightTop(fScale(10, 35));
  tarvo::addLabel(video_, "text_xemvideo", tarvo::middleOf(video_),
                  {.font = tarvo::font::kBold, .size = fScale(26), .color = kDarkText});
  // 228 = 37 + 191, so the coin sits on the button's left edge.
  coinIcon_ = tarvo::addSprite(this, "icon_tien.png", {screen.width - fScale(228), y + fScale(34)});
  if (!coinIcon_) return;
  coinIcon_->setRotation(-10);
  videoGold_ =
      addBarLabel(coinIcon_.get(), tarvo::middleOf(coinIcon_) - fScale(7, 0), 26, engine::color::kWhite);
}

// Filling

void MapScreen::applyData() {
  // A coin still in flight from an earlier fill would otherwise hang over the fresh screen.
  if (flyingCoin_) flyingCoin_->setVisible(false);
  const UserInfo* user = manager().getUserInfo();
  if (videoGold_) videoGold_->setString(goldText(manager().getGameInfo()->getVideoGold()));
  showGold();
  hearts_->setString(std::to_string(user->getHeart()));
  stars_->setString(std::to_string(user->getStar()));
  fitPagesToScreen();
  grid_->reloadData();
  updateVideoOffer();
  // Armed by hand, so that animationHeart() starts the pulse afresh even if it was already
  // running.
  heartAnimationArmed_ = true;
  animationHeart();
}

void MapScreen::showGold() { gold_->setString(goldText(manager().getUserInfo()->getGold())); }

void MapScreen::updateVideoOffer() {
  GameManager& game = manager();
  const bool paysGold = game.getGameInfo()->getVideoGold() != 0;
  const bool online = isNetworkAvailable();
  // Three outcomes: shown and enabled when a video pays gold, the device is online and one of the
  // two flags is set; disabled but left as visible as it was when just the flags are missing;
  // hidden together with its coin when there is no gold to earn or no network.
  if (paysGold && (game.getOpenVideoEnable() || game.getEnableAds()) && online) {
    video_->setVisible(true);
    if (coinIcon_) coinIcon_->setVisible(true);
    video_->enable(true);
    // Uses up the flag, so the next call needs it raised again or getEnableAds() true to offer a
    // video.
    game.setOpenVideoEnable(false);
    return;
  }
  video_->enable(false);
  if (!(paysGold && online)) {
    video_->setVisible(false);
    if (coinIcon_) coinIcon_->setVisible(false);
  }
}

void MapScreen::updateMailBadge() {
  if (!mailBadge_) return;
  const int count = NotifyManager::getInstance()->getCount();
  mailBadge_->setVisible(count > 0);
  if (count > 0) mailCount_->setString(std::to_string(count));
}

// Hearts and gold

void MapScreen::onHeart(int seconds, bool /*refilled*/) {
  const int hearts = manager().getUserInfo()->getHeart();
  timer_->setString(hearts == manager().getGameInfo()->getMaxHeart() ? "Full" : countdownText(seconds));
  // Comes with each heart report; the armed flag keeps the running pulse from being restarted.
  animationHeart();
  hearts_->setString(std::to_string(hearts));
}

void MapScreen::animationHeart(bool /*armed*/) {
  const bool hasHearts = manager().getUserInfo()->getHeart() > 0;
  // The flag is lowered once the pulse runs and raised when the hearts are gone, so each return
  // from none starts one pulse loop. The argument plays no part. A round lasts 0.3 + 0.4 + 0.8 =
  // 1.5 s.
  if (hasHearts && heartAnimationArmed_) {
    heartIcon_->stopAction(kHeartPulseTag);
    heartIcon_->run(engine::act::forever(engine::act::sequence({
                        engine::act::scaleTo(0.3f, 1.3f, engine::ease::sineIn),
                        engine::act::scaleTo(0.4f, 1, engine::ease::sineOut),
                        engine::act::wait(0.8f),
                    })),
                    kHeartPulseTag);
    heartAnimationArmed_ = false;
  } else if (!hasHearts) {
    heartIcon_->stopActions();
    heartIcon_->setScale(1);
    heartAnimationArmed_ = true;
  }
}

void MapScreen::onMoney(int64_t amount) {
  if (!coinIcon_ || !moneyIcon_) return;
  if (!flyingCoin_) {
    flyingCoin_ = tarvo::addSprite(this, "icon_tien.png");
    if (!flyingCoin_) return;
    flyingCoin_->setZOrder(1);
    flyingCoin_->setRotation(-10);
    flyingAmount_ = addBarLabel(flyingCoin_.get(), tarvo::middleOf(flyingCoin_) - fScale(7, 0), 26,
                                engine::color::kWhite);
  }
  // New gold during a flight starts the coin again from the offer. The first flight's showGold()
  // is lost, but the last one shows the whole sum, because it reads the user's gold instead of
  // adding amounts.
  flyingCoin_->stopActions();
  flyingAmount_->setString(std::to_string(amount));
  flyingCoin_->setPosition(coinIcon_->position());
  flyingCoin_->setVisible(true);
  engine::Sprite* money = moneyIcon_.get();
  flyingCoin_->run(engine::act::sequence({
                       engine::act::moveTo(1.5f, money->position(), engine::ease::sineOut),
                       engine::act::hide(),
                       engine::act::call([this, money] {
                         money->run(engine::act::sequence(
                             {engine::act::scaleTo(0.3f, 1.2f), engine::act::scaleTo(0.3f, 1)}));
                         // The label changes when the coin arrives, not when onMoney() is called.
                         showGold();
                       }),
                   }),
                   kFlyTag);
}

// The screen

void MapScreen::didAppear() {
  BaseScreen::didAppear();
  if (move_) {
    moveNextLevel();
    // Cleared after use, so coming back to the screen does not roll the ball again.
    move_ = false;
  }
  ManagerAds::getInstance()->showBanner(ManagerAds::TypeAds::MapBanner);
  ManagerAds::getInstance()->hideNativeAds();
}

void MapScreen::enableAds(bool enabled) { video_->enable(enabled); }

bool MapScreen::keyBackAction() {
  // Saved at once, whatever the player then answers in the exit popup; the reminder call below is
  // likewise made even if there is no popup.
  manager().getUserInfo()->saveHeart();
  if (ExitgamePopup* popup = manager().exitPopup()) popup->showPopup();
  GameManager::remindNotifyHeart();
  return true;
}

bool MapScreen::onPacket(tarvo::ZrObject* reply) {
  // A code of 0 marks success here. Failed and null replies change no label, yet they still reach
  // BaseScreen at the end.
  if (reply && reply->getIntByKey(tarvo::gateKey::kEc) == 0) {
    switch (static_cast<RequestKey>(reply->getIntByKey(tarvo::key::kType))) {
      case RequestKey::TopUp:
        showGold();
        break;
      case RequestKey::BuyHeart:
        hearts_->setString(std::to_string(manager().getUserInfo()->getHeart()));
        showGold();
        break;
      default:
        break;
    }
  }
  return BaseScreen::onPacket(reply);
}

// The bar's buttons

void MapScreen::onSettings() { manager().showSettings(); }

void MapScreen::onMail() {
  if (!isNetworkAvailable() || !manager().isFacebookEnabled()) {
    showToast("text_login_facebook");
    return;
  }
  MailPopup* inbox = manager().mailPopup();
  if (!inbox) return;
  inbox->reload();
  tarvo::PopupManager::getInstanse()->showPopup(inbox);
}

void MapScreen::onHighScore() {
  if (!isNetworkAvailable()) {
    showToast(tarvo::textKey::kErrorConnectGate);
    return;
  }
  showLoadding(GameManager::kReplySeconds);
  ApiRequester::getInstance()->getTop(manager().getUserInfo()->getUserId());
}

void MapScreen::onBuyHearts() {
  if (!isNetworkAvailable()) {
    showToast(tarvo::textKey::kErrorConnectGate);
    return;
  }
  manager().showShop(TypeCharge::Lives, {});
}

void MapScreen::onBuyGold() {
  if (!isNetworkAvailable()) {
    showToast(tarvo::textKey::kErrorConnectGate);
    return;
  }
  showLoadding(GameManager::kReplySeconds);
  // Asks the service for a list instead of opening the shop here, with the loading sign up first.
  ApiRequester::getInstance()->getList();
}

void MapScreen::onVideo() { manager().requestVideo(TypeWatchVideo::Gold); }

}  // namespace kavo
