/*
 * Builds the title screen and runs it from the first picture to the map. init lays out the
 * background and the panel, then either shows them at once or hands over to startIntro, a chain of
 * timed steps that ends with the login area sliding in. The buttons' handlers lead on to the map,
 * the social login or another language. Replies reach onPacket, which fills the friends' strip or
 * stores the friends in the game info, where didAppear and setStateFB read them. states_ is a
 * separate stack of areas, which the back key unwinds before it ends the game.
 */
#include "screens/splash/SplashScreen.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/actions/Easing.h"
#include "engine/core/Events.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "framework/core/EventNames.h"
#include "framework/core/Keys.h"
#include "framework/core/TextKeys.h"
#include "framework/native/NativeUtils.h"
#include "framework/ui/Factories.h"
#include "screens/app/Loadding.h"
#include "screens/popups/ButtonLogin.h"
#include "screens/popups/GameTopFriend.h"
#include "screens/splash/CoverPicture.h"
#include "services/api/ApiRequester.h"
#include "services/manager/GameManager.h"
#include "services/records/ManagerSeasion.h"
#include "services/social/ManagerAds.h"
#include "services/social/NotifyManager.h"

namespace kavo {
namespace {

using engine::Vec2;
using tarvo::fScale;

constexpr char kConnectText[] = "text_connect_fb";
constexpr char kPlayText[] = "text_play_now";
constexpr char kAnimation[] = "animation";
// Child order of the logo in the panel: it stays above the picture and the login area, which are
// added with the default order.
constexpr int kOnTop = 1000;

// The intro's pauses, in seconds.
constexpr float kTableSeconds = 2;
constexpr float kLogoSeconds = 1;
constexpr float kFadeSeconds = 0.3f;
constexpr float kLoginSeconds = 3;
constexpr float kSlideSeconds = 0.3f;
// Larger than kLoginSeconds, so the intro's own hideLoadding comes after 3 seconds, before this
// wait runs out.
constexpr unsigned kLoginWait = 5;
/// How long play waits for the level data before it opens the map.
constexpr float kPlayWait = 2;
/// The friends' strip hangs this far under the play button, at this scale.
constexpr float kFriendsDrop = 13;
constexpr float kFriendsScale = 0.75f;

tarvo::NativeUtils& shell() { return *tarvo::NativeUtils::getInstance(); }

bool isFacebookOn() { return manager().getSetting()->getAsInt(tarvo::key::kFbEnable) != 0; }

// Takes null and values that are not lists, so callers can pass a reply's member or the stored
// friends unchecked.
bool hasFriends(const tarvo::ZrObject* friends) {
  return friends && friends->isVector() && friends->size() > 0;
}

/// The title table's scale: as large as the screen allows, with a margin.
float tableScale() {
  const engine::Size screen = engine::visibleSize();
  // The tighter side decides. If fScale left numbers as they are, a 1280 x 768 screen would give
  // 663 / 666 = 0.995 by height and 1220 / 1148 = 1.06 by width, so 0.995.
  return std::min((screen.height - fScale(105)) / fScale(666), (screen.width - fScale(60)) / fScale(1148));
}

}  // namespace

engine::Shared<SplashScreen> SplashScreen::create() { return engine::create<SplashScreen>(); }

// Defined here because the header only forward-declares ButtonLogin and GameTopFriend, which the
// members refer to.
SplashScreen::~SplashScreen() = default;

bool SplashScreen::init() {
  if (!BaseScreen::init()) return false;
  manager().loadPlist("login_image.plist");
  buildBackground();
  buildPanel();
  // These four are used later without a null check, so the screen fails to open without them. The
  // table, its still picture, the flag and the friends' strip are optional and checked at each
  // use.
  if (!play_ || !facebook_ || !logo_ || !picture_) return false;

  // With a map screen already there the intro is skipped, and the login area stays at the place
  // where buildPanel put it.
  if (manager().getMapScreen()) {
    logo_->setVisible(true);
    logo_->setUpdating(true);
    if (tablePicture_) tablePicture_->setVisible(true);
    picture_->setVisible(true);
  } else {
    // Moves the area down until the play button's top is below the panel's bottom edge, ready for
    // slideLoginAreaIn. A button at y 300 that is 100 high, with a margin of 20, gives -370.
    loginArea_->setY(-(play_->position().y + play_->height() / 2 + fScale(20)));
    if (table_) {
      table_->setVisible(true);
      table_->setUpdating(true);
    }
    startIntro();
  }
  return true;
}

void SplashScreen::buildBackground() {
  const engine::Size screen = engine::visibleSize();
  const float scale = tableScale();
  addCoverPicture(this, "bg_all.jpg");

  tablePicture_ =
      tarvo::addSprite(this, "flash_table.png", {screen.width / 2, screen.height / 2 - fScale(12)});
  if (tablePicture_) {
    tablePicture_->setVisible(false);
    tablePicture_->setScale(scale);
  }

  language_ = tarvo::addButton(this, "splash_en.png", {fScale(61), screen.height - fScale(53)},
                               {.size = tarvo::fScales(103, 103), .onClick = [this] { onLanguage(); }});
  showLanguageFlag();

  table_ = engine::SkeletonAnimation::create("table.json", "table.atlas", fScale(1));
  if (table_) {
    table_->play(kAnimation, false);
    table_->setPosition(screen.center());
    table_->setScale(scale);
    table_->setVisible(false);
    addChild(table_);
  }
}

void SplashScreen::buildPanel() {
  const engine::Size screen = engine::visibleSize();
  const Vec2 middle = screen.center();
  // The node is as large as the screen and centred on it, so children can be placed in screen
  // coordinates, and a later setScale grows or shrinks it around the screen's middle.
  const auto fullScreenNode = [&](engine::Node* parent) {
    auto node = engine::Node::create();
    node->setContentSize(screen);
    node->setAnchor(engine::anchor::kCenter);
    node->setPosition(middle);
    parent->addChild(node);
    return node;
  };
  panel_ = fullScreenNode(this);
  loginArea_ = fullScreenNode(panel_.get());

  const Vec2 logoPlace{middle.x + fScale(12), middle.y + fScale(144)};
  logo_ = engine::SkeletonAnimation::create("logo.json", "logo.atlas", fScale(1));
  if (logo_) {
    logo_->play(kAnimation, false);
    logo_->setPosition(logoPlace);
    logo_->setVisible(false);
    panel_->addChild(logo_, kOnTop);
  }
  // The still logo only gives the picture under it its place; the animation is what shows.
  logoPicture_ = tarvo::addSprite(panel_, "Logo_kavo.png", logoPlace);
  // The fallback height keeps the layout below in place when the still logo cannot be loaded.
  const float logoHeight = logoPicture_ ? logoPicture_->height() : fScale(216);
  if (logoPicture_) logoPicture_->setVisible(false);

  // Everything below hangs from this place. If fScale left numbers as they are, a screen 768 high
  // with a logo 216 high would put the logo at 528, the picture at 528 - 108 - 48 = 372, play at
  // 270 and the social button at 159.
  picture_ =
      tarvo::addSprite(panel_, "splash_gay.png", {middle.x, logoPlace.y - logoHeight / 2 - fScale(48)});
  // The play button stays null too, and init then reports the failure.
  if (!picture_) return;
  picture_->setVisible(false);
  const float pictureY = picture_->position().y;

  play_ = ButtonLogin::create();
  if (play_) {
    play_->setPosition({middle.x, pictureY - fScale(102)});
    play_->setOnclick([this] { onPlay(); });
    play_->setText(kPlayText);
    loginArea_->addChild(play_);
  }

  facebook_ = tarvo::addButton(loginArea_, "splash_bt2.png", {middle.x, pictureY - fScale(213)},
                               {.size = tarvo::fScales(316, 108), .onClick = [this] { onFacebook(); }});
  if (facebook_) {
    facebookLabel_ = tarvo::addLabel(facebook_, kConnectText, tarvo::middleOf(facebook_) + fScale(10, 0),
                                     {.size = fScale(33)});
  }

  topFriend_ = GameTopFriend::create();
  if (topFriend_ && play_) {
    // Anchored at its top edge, so the gap to the play button does not depend on the strip's own
    // height.
    topFriend_->setAnchor(engine::anchor::kTop);
    topFriend_->setPosition(
        {play_->position().x, play_->position().y - play_->height() / 2 - fScale(kFriendsDrop)});
    topFriend_->setScale(kFriendsScale);
    topFriend_->setVisible(false);
    loginArea_->addChild(topFriend_);
  }

  const float scale = tableScale();
  // Up to a table scale of 1 the panel shares it. Above 1 the other formula applies: 1.2 gives 768
  // * 1.2 / 666 - 0.28, about 1.10.
  panel_->setScale(scale > 1 ? 768 * scale / 666 - 0.28f : scale);
}

// The intro

void SplashScreen::startIntro() {
  // Counted from the start, the logo appears at 2 s, the picture at 3 s, the login begins at 3.3
  // s, and the area slides in from 6.3 s to 6.6 s. The steps are timed only: none of them waits
  // for the login's reply.
  run(engine::act::sequence({
      engine::act::wait(kTableSeconds),
      engine::act::call([this] {
        // The still table takes the place of the animated one, which is not needed again, so its
        // reference is dropped as well.
        if (tablePicture_) tablePicture_->setVisible(true);
        if (table_) {
          table_->setVisible(false);
          table_->removeFromParent();
          table_ = nullptr;
        }
        logo_->setVisible(true);
        logo_->setUpdating(true);
      }),
      engine::act::wait(kLogoSeconds),
      engine::act::call([this] {
        picture_->setOpacity(0);
        picture_->setVisible(true);
        picture_->run(engine::act::fadeIn(kFadeSeconds));
      }),
      engine::act::wait(kFadeSeconds),
      engine::act::call([this] { loginByDevice(); }),
      engine::act::wait(kLoginSeconds),
      engine::act::call([this] {
        hideLoadding();
        slideLoginAreaIn();
      }),
  }));
}

void SplashScreen::loginByDevice() {
  // Offline there is nothing to wait for, so the buttons come at once. The sequence still calls
  // slideLoginAreaIn 3 seconds later, when the area is already at its goal.
  if (!shell().isNetworkAvailable()) {
    slideLoginAreaIn();
    return;
  }
  showLoadding(kLoginWait);
  if (Loadding* overlay = getLoadding()) {
    const Vec2 place{picture_->position().x, picture_->position().y - fScale(110)};
    // The panel is scaled, so a place inside it has to be converted before the overlay, which is
    // not its child, can use it.
    overlay->setPositionLoading(panel_->worldPoint(place));
  }
  ApiRequester::getInstance()->getData(shell().getDeviceId());
}

void SplashScreen::slideLoginAreaIn() {
  // The goal is the panel's middle, the same place that buildPanel first gave the area.
  loginArea_->run(engine::act::moveTo(kSlideSeconds, tarvo::middleOf(panel_), engine::ease::sineOut));
}

// The buttons

void SplashScreen::onPlay() {
  const bool online = shell().isNetworkAvailable();
  if (online) {
    showLoadding(static_cast<unsigned>(kPlayWait));
    ManagerSeasion::getInstance()->requestLevelData();
    // The map opens when the wait is over, whether or not the level data has arrived.
    run(engine::act::sequence({
        engine::act::wait(kPlayWait),
        engine::act::call([this] {
          hideLoadding();
          manager().gotoMapScreen();
        }),
    }));
  } else {
    manager().gotoMapScreen();
  }
  shell().cancelReminder();
  manager().setIsOnline(online);
}

void SplashScreen::onFacebook() {
  const bool online = shell().isNetworkAvailable();
  manager().setIsOnline(online);
  if (online) {
    // Ends an earlier session first, so that the login starts afresh.
    shell().logoutFacebook();
    shell().facebookLogin();
  } else {
    showToast(tarvo::textKey::kErrorConnectGate);
  }
  shell().cancelReminder();
}

void SplashScreen::onLanguage() {
  manager().changeLanguage();
  // The texts are set again by key to be looked up in the new language. The flag is not touched
  // here: it changes when the language event reaches the listener from onEnter.
  if (facebookLabel_) facebookLabel_->setKeyText(kConnectText);
  play_->setText(kPlayText);
}

void SplashScreen::showLanguageFlag() {
  if (!language_) return;
  if (const auto flag = manager().textureForLanguage()) {
    language_->setBackgroundImage(engine::SpriteFrame::fromTexture(flag));
  }
}

void SplashScreen::setStateFB() {
  const bool connected = isFacebookOn() && shell().isNetworkAvailable();
  facebook_->setVisible(!connected);
  if (topFriend_) topFriend_->setVisible(connected && hasFriends(manager().getGameInfo()->getFriends()));
}

void SplashScreen::showFriends(bool shown) {
  facebook_->setVisible(!shown);
  if (topFriend_) topFriend_->setVisible(shown);
}

// The panel's areas

void SplashScreen::pushState(int area) {
  // The top area is not pushed twice, and the buttons' area is accepted only as the first one.
  // Pushing 0, 1, 1, 0 leaves 0, 1, and one popState then returns to 0.
  if (!states_.empty() && (states_.back() == area || area == kButtonArea)) return;
  if (!states_.empty()) show(states_.back(), false);
  states_.push_back(area);
  show(area, true);
}

void SplashScreen::popState() {
  // The first area is never popped, so show has something to return to.
  if (states_.size() < 2) return;
  show(states_.back(), false);
  states_.pop_back();
  show(states_.back(), true);
}

void SplashScreen::show(int area, bool on) {
  switch (area) {
    case kLoginArea:
      showLoginArea(on);
      break;
    case kSignUpArea:
      showSignUpArea(on);
      break;
    case kForgotPwArea:
      showForgotPWArea(on);
      break;
    default:
      showButtonArea(on);
      break;
  }
}

// What the screen is told

bool SplashScreen::onPacket(tarvo::ZrObject* reply) {
  // A missing reply or one with an error code changes nothing, but still counts as handled.
  if (!reply || reply->getIntByKey(tarvo::gateKey::kEc) != 0) return true;
  const tarvo::ZrObject* friends = reply->at(tarvo::key::kFriends);
  switch (static_cast<RequestKey>(reply->getIntByKey(tarvo::key::kType))) {
    case RequestKey::GetData:
      if (!hasFriends(friends)) {
        showFriends(false);
        break;
      }
      // The strip is filled even when the social account is switched off, but only shown when it
      // is on.
      if (topFriend_) topFriend_->applyData(friends);
      if (isFacebookOn()) showFriends(true);
      break;
    case RequestKey::ConnectFacebook:
      // Stores a copy, so the game info does not depend on the reply. The buttons do not change
      // here; setStateFB reads the stored friends when it next runs.
      if (hasFriends(friends)) manager().getGameInfo()->setFriends(friends->clone());
      break;
    default:
      break;
  }
  return true;
}

void SplashScreen::onLoadingTimeOut() {
  hideLoadding();
  manager().gotoMapScreen();
}

bool SplashScreen::keyBackAction() {
  // With one area or none there is nothing to go back to, so the key ends the game.
  if (states_.size() < 2) {
    engine::Director::get().end();
  } else {
    popState();
  }
  return true;
}

void SplashScreen::didAppear() {
  BaseScreen::didAppear();
  GameManager& game = manager();
  game.reset();
  // Comes after the reset, since it reads the game info.
  setStateFB();
  if (const tarvo::ZrObject* friends = game.getGameInfo()->getFriends();
      topFriend_ && isFacebookOn() && shell().isNetworkAvailable() && hasFriends(friends)) {
    topFriend_->applyData(friends);
  }
  NotifyManager::getInstance()->clean();
  if (tarvo::ZrObject* cache = game.getGameDataCache()) {
    game.updateGameData(cache, false);
    // Cleared after use, so the same data is not applied again the next time the screen appears.
    game.setGameDataCache(nullptr);
  }
  ManagerAds::getInstance()->hideBanner();
  ManagerAds::getInstance()->hideNativeAds();
}

void SplashScreen::onEnter() {
  BaseScreen::onEnter();
  // The listener holds a plain this, so it lives only from onEnter to onExit.
  languageListener_ =
      engine::events::listen(tarvo::eventName::kLanguage, [this](const std::any&) { showLanguageFlag(); });
}

void SplashScreen::onExit() {
  languageListener_.reset();
  BaseScreen::onExit();
}

}  // namespace kavo
