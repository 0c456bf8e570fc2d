// What reaches every screen: the shell's events, the packages and events of the queue, and the bookkeeping of
// each frame (hearts, the pause between videos, mail, and a lost network).
#include <algorithm>
#include <cstring>

#include "framework/core/Keys.h"
#include "framework/core/Language.h"
#include "framework/core/Text.h"
#include "framework/core/TextKeys.h"
#include "framework/core/Time.h"
#include "framework/native/NativeUtils.h"
#include "framework/net/EventPackage.h"
#include "framework/net/Package.h"
#include "screens/app/BaseScreen.h"
#include "screens/map/MapScreen.h"
#include "screens/popups/ChargePopup.h"
#include "screens/popups/ExitgamePopup.h"
#include "screens/popups/HighScorePopup.h"
#include "screens/popups/MailPopup.h"
#include "screens/popups/SettingPopup.h"
#include "screens/splash/SplashScreen.h"
#include "services/api/ApiRequester.h"
#include "services/manager/GameManager.h"
#include "services/social/FriendInvite.h"
#include "table/level/OfflineScreen.h"

namespace kavo {
namespace {

using namespace tarvo::key;
using tarvo::NativeEvent;
using tarvo::ZrObject;

constexpr char kConnectTimer[] = "connec_server";
constexpr char kContacts[] = "contacts";
constexpr char kAtoken[] = "atoken";
constexpr char kCheckMark[] = "ischeck";

/// The "ec" of a package by which the service ends the session, and the one by which it sends the player
/// home.
constexpr int kEcGoHome = 1;
constexpr int kEcGoSplash = 2;

tarvo::NativeUtils& shell() { return *tarvo::NativeUtils::getInstance(); }

/// The first `length` bytes of the shell's text; null kind when they are not JSON.
engine::Shared<ZrObject> parse(const char* text, int length) {
  if (!text || length <= 0) return engine::make<ZrObject>();
  return ZrObject::fromJson(std::string_view(text, static_cast<size_t>(length)));
}

/// A video's id is a number; whatever else the shell's text holds names no video.
bool isWholeNumber(const ZrObject* value) { return value && value->isWholeNumber(); }

bool isFlagOn(const Setting& setting, std::string_view key) { return setting.getAsInt(key) == 1; }

}  // namespace

// The queue's packages and events.

bool BaseScreen::processErrorIfHas(tarvo::Package* package) {
  ZrObject* data = package ? package->asObject() : nullptr;
  if (!data) return false;
  if (!data->hasKey(tarvo::gateKey::kEc)) data->add(0, tarvo::gateKey::kEc);
  const int ec = data->getIntByKey(tarvo::gateKey::kEc);
  if (ec == 0) return false;
  if (ec == kEcGoSplash) {
    goSplash(data->hasKey(kMsg) ? tarvo::textFormater(data->at(kMsg)) : std::string());
  }
  if (ec == kEcGoHome || ec == kEcGoSplash) goHome(0);
  hideLoadding();
  return data->getIntByKey(kCode) == 0;
}

tarvo::ProcessResult BaseScreen::processPackage(tarvo::Package* package) {
  if (package) package->asObject();
  return tarvo::ProcessResult::Handled;
}

tarvo::ProcessResult BaseScreen::processEvent(tarvo::EventPackage* event) {
  using tarvo::SystemEvent;
  if (!event) return tarvo::ProcessResult::Global;
  switch (event->getSystemEvent()) {
    case SystemEvent::GateLookupFailed:
      goSplash(tarvo::translate(tarvo::textKey::kTextCannotFindServer));
      break;
    case SystemEvent::ServerConnected:
      onConnectSuccess();
      break;
    case SystemEvent::ServerFailed:
      onConnectError();
      break;
    case SystemEvent::Closed:
      onDisconnect();
      break;
    case SystemEvent::NoData:
      onNoEvent();
      break;
    case SystemEvent::AccountError:
    case SystemEvent::ProfileUpdated:
    case SystemEvent::PasswordSent:
      hideLoadding();
      showToast(event->getData());
      break;
    default:
      break;
  }
  return tarvo::ProcessResult::Global;
}

void BaseScreen::processHome(tarvo::Package* package) {
  GameManager& game = manager();
  const ZrObject& data = ZrObject::orNull(package ? package->asObject() : nullptr)[kData];
  game.updateHome(&data);
  if (ZrObject* texts = data.at(kLanguage); texts && texts->isMap()) game.updateServerLang(texts);
  if (const ZrObject* config = data.at(kConfig)) game.updateConfig(config);
  if (ZrObject* ads = data.at(kAds)) game.setAds(ads);
  if (dynamic_cast<SplashScreen*>(this) && !game.isJoinBoard()) goHome(0);
}

void BaseScreen::onConnectSuccess() {
  autoLogin();
  cancelTimer(kConnectTimer);
}

// The shell's events. Their texts come from outside and are read with care.

namespace {

void addFriendsAskedForHearts(GameManager& game, const char* text, int length) {
  if (length <= 0) return;
  const auto friends = ZrObject::list();
  friends->parser(text, static_cast<size_t>(length));
  FriendInvite::getInstance()->addFriendRequested(friends.get());
  if (RequestHeartPopup* asking = game.getRequestHeartPopup()) asking->requestHeart();
}

/// The service is told of a video watched to the end; one the shell could not show is a failed request.
void markVideoWatched(BaseScreen& screen, GameManager& game, const char* text, int length) {
  if (length < 1) return;
  const auto result = parse(text, length);
  if (result->getIntByKey(tarvo::gateKey::kEc) != 0 || !isWholeNumber(result->at(kId))) {
    screen.showToast(tarvo::translate(tarvo::textKey::kTextNotVideo));
    screen.onRequestFailed(RequestKey::MarkVideo);
    return;
  }
  const bool paid = game.getTypeWatchVideo() != TypeWatchVideo::Replay;
  ApiRequester::getInstance()->markVideo(game.getUserInfo()->getUserId(), result->getIntByKey(kId),
                                         result->getIntByKey(kType), 1, paid ? 1 : 0);
}

/// Friends invited from the shop's invite card count towards its reward of hearts or turns.
void countInvitedFriends(GameManager& game, const char* text, int length) {
  const auto invited = ZrObject::list();
  invited->parser(text ? std::string_view(text, static_cast<size_t>(std::max(length, 0)))
                       : std::string_view());
  FriendInvite& invites = *FriendInvite::getInstance();
  const GameInfo& config = *game.getGameInfo();
  if (game.getShopCell() != kInviteCell) return;
  if (game.getShopKind() == TypeCharge::Lives) {
    invites.set(invited.get(), false);
    if (invites.getCountFriendInviteHeart() >= config.getTotalInviteHeart()) {
      game.getUserInfo()->setHeart(config.getMaxHeart());
      if (MapScreen* map = game.shownMap()) map->applyData();
    }
  } else if (game.getShopKind() == TypeCharge::Turns) {
    invites.set(invited.get(), true);
    if (invites.getCountFriendInviteTurn() >= config.getTotalInviteTurn()) {
      if (OfflineScreen* table = game.shownTable()) table->setTurn(config.getInviteTurn());
    }
  } else {
    return;
  }
  // The invite cards show the new count.
  if (ChargePopup* shop = game.getChargePopup(); shop && shop->isShowing()) shop->reloaData();
}

/// Keeps the contacts that have a phone number, none of them ticked.
void keepContacts(GameManager& game, const char* text, int length) {
  const auto message = parse(text, length);
  const ZrObject* contacts = message->at(kContacts);
  if (!contacts || !contacts->isVector()) return;
  tarvo::ZrVector list;
  for (const auto& entry : contacts->elements()) {
    const std::string phone = entry->getStringByKey(kPhone);
    if (phone.empty()) continue;
    list.push_back(ZrObject::map({{kName, entry->getStringByKey(kName)}, {kPhone, phone}, {kCheckMark, 0}}));
  }
  game.setContacts(std::move(list));
}

/// Keeps the account that the player signed in with and signs in to the service with it.
void logInWithFacebook(BaseScreen& screen, GameManager& game, const char* text, int length) {
  screen.showLoadding(GameManager::kReplySeconds);
  const auto login = parse(text, length);
  const std::string token = login->getStringByKey(kAtoken);
  const std::string id = login->getStringByKey(kId);
  UserInfo& user = *game.getUserInfo();
  user.setAccessToken(token);
  user.setFbId(id);
  game.getSetting()->set(kAccessToken, token);
  game.getSetting()->set(kFbId, id);
  ApiRequester::getInstance()->login(user.getUserId(), id, login->getStringByKey(kFullname), token);
}

}  // namespace

void BaseScreen::onNativeEvent(NativeEvent event, const char* text, int length) {
  GameManager& game = manager();
  switch (event) {
    case tarvo::kNativeHideDefaultAds:
      if (MailPopup* inbox = game.getMailPopup(); inbox && inbox->isShowing()) inbox->hideDefaultAds();
      if (ExitgamePopup* exit = game.getExitPopup(); exit && exit->isShowing()) exit->hideDefaultAds();
      break;
    case tarvo::kNativeFriendRequestResult:
      addFriendsAskedForHearts(game, text, length);
      break;
    case tarvo::kNativeVideoResult:
      markVideoWatched(*this, game, text, length);
      break;
    case tarvo::kNativeInviteResult:
      countInvitedFriends(game, text, length);
      break;
    case tarvo::kNativeContacts:
      keepContacts(game, text, length);
      break;
    case tarvo::kNativeDeviceToken:
      game.setDeviceToken(text ? std::string(text, strnlen(text, static_cast<size_t>(std::max(length, 0))))
                               : std::string());
      break;
    case tarvo::kNativeIabResult1:
    case tarvo::kNativeIabResult2:
    case tarvo::kNativeIabResult3: {
      const auto purchase = parse(text, length);
      ApiRequester::getInstance()->payment(purchase->getStringByKey(kData),
                                           purchase->getStringByKey(kSignature));
      break;
    }
    case tarvo::kNativeFacebookLogin:
      logInWithFacebook(*this, game, text, length);
      break;
    case tarvo::kNativeHideLoading:
      hideLoadding();
      break;
    default:
      break;
  }
}

// Each frame.

namespace {

/// Adds a heart for each whole cooldown since the last, up to the most, and shows the wait on the map.
void refillHearts(GameManager& game, MapScreen* map, double now) {
  Setting& setting = *game.getSetting();
  UserInfo& user = *game.getUserInfo();
  const GameInfo& config = *game.getGameInfo();
  if (user.getHeart() < config.getMaxHeart()) {
    // A clock that has been set back starts the wait again rather than stretch it.
    if (now < static_cast<double>(user.getTimeUpdatedLast()))
      user.setTimeUpdatedLast(static_cast<int64_t>(now));
    const double elapsed = now - static_cast<double>(user.getTimeUpdatedLast());
    const int cooldown = config.getCooldown();
    const bool refilled = elapsed >= cooldown;
    if (refilled) {
      // After a while without frames, in the background, each whole cooldown brings its heart, as at start.
      const auto whole = static_cast<int64_t>(elapsed);
      const int64_t earned = cooldown > 0 ? whole / cooldown : config.getMaxHeart();
      const int64_t carried = cooldown > 0 ? whole % cooldown : 0;
      user.setHeart(static_cast<int>(std::min<int64_t>(user.getHeart() + earned, config.getMaxHeart())));
      user.setTimeUpdatedLast(static_cast<int64_t>(now) - carried);
    }
    if (map) map->onHeart(static_cast<int>(cooldown - elapsed), refilled);
    if (!game.shownTable() && game.getMapScreen()) {
      setting.set(kUpdatedAt, static_cast<int>(user.getTimeUpdatedLast()));
    }
  } else {
    user.setTimeUpdatedLast(static_cast<int64_t>(now));
    if (map) {
      setting.set(kUpdatedAt, static_cast<int>(now));
      map->onHeart(0, false);
    }
  }
}

/// Ads come back once the pause after a video is over.
void endPauseAfterVideo(GameManager& game, double now) {
  if (!game.getEnableAds() && now - static_cast<double>(game.getTimeMarkVideo()) >= game.getTimeWaitAds()) {
    game.setEnableAds(true);
    if (BaseScreen* screen = game.currentScreen()) screen->enableAds(true);
  }
}

/// Asks for the mail of a signed-in player once an interval, while the map shows.
void fetchMail(GameManager& game, double now) {
  Setting& setting = *game.getSetting();
  if (isFlagOn(setting, kFbEnable) && isFlagOn(setting, kNotify) &&
      now - setting.getAsInt(kTimeNotify) > game.getGameInfo()->getInterval()) {
    ApiRequester::getInstance()->getNotification();
    setting.set(kTimeNotify, static_cast<int>(now));
  }
}

/// A player without gold is offered a video.
void offerVideoWithoutGold(GameManager& game, MapScreen& map) {
  if (game.getUserInfo()->getGold() == 0) {
    game.setOpenVideoEnable(true);
    map.enableAds(true);
  }
}

/// Without a network the player is signed out, and the screens that show it say so.
void signOutOffline(GameManager& game, BaseScreen& screen, bool onMap) {
  Setting& setting = *game.getSetting();
  if (!isFlagOn(setting, kFbEnable)) return;
  setting.set(kFbEnable, 0);
  if (onMap) {
    game.gotoMapScreen();
  } else if (auto* splash = dynamic_cast<SplashScreen*>(&screen)) {
    splash->setStateFB();
  }
  if (SettingPopup* settings = game.getSettingPopup(); settings && settings->isShowing()) {
    settings->setStateFB(false);
  }
}

}  // namespace

void BaseScreen::update(float seconds) {
  BaseController::update(seconds);
  GameManager& game = manager();
  // Until the saved game has been read, the records hold no hearts to count.
  if (!game.getGameData()) return;

  const double now = tarvo::timeInterval();
  const bool onMap = game.shownMap() == this;
  const bool network = shell().isNetworkAvailable();
  MapScreen* map = onMap ? static_cast<MapScreen*>(this) : nullptr;
  refillHearts(game, map, now);
  endPauseAfterVideo(game, now);
  if (onMap && network) fetchMail(game, now);
  if (map && network) offerVideoWithoutGold(game, *map);
  if (!network) {
    signOutOffline(game, *this, onMap);
    hideLoadding();
  }
}

}  // namespace kavo
