// What each reply of the game service changes in the records, the saved game and the kept popups before the
// screen that is shown gets it. GameManagerAccounts.cpp has the results of the account and payment clients.
#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "framework/core/EventNames.h"
#include "framework/core/Format.h"
#include "framework/core/Keys.h"
#include "framework/core/Language.h"
#include "framework/core/Text.h"
#include "framework/core/TextKeys.h"
#include "framework/core/Time.h"
#include "framework/native/NativeUtils.h"
#include "framework/ui/popups/PopupManager.h"
#include "screens/map/MapScreen.h"
#include "screens/popups/ChargePopup.h"
#include "screens/popups/GameResultPopup.h"
#include "screens/popups/HighScorePopup.h"
#include "screens/popups/MailPopup.h"
#include "screens/popups/NotifyPopup.h"
#include "screens/popups/SettingPopup.h"
#include "screens/splash/SplashScreen.h"
#include "services/api/ApiRequester.h"
#include "services/manager/GameManager.h"
#include "services/records/ManagerSeasion.h"
#include "services/records/PlayerDataKinds.h"
#include "services/social/NotifyManager.h"
#include "table/level/OfflineScreen.h"

namespace kavo {
namespace {

using namespace tarvo::key;
using tarvo::ZrObject;

/// What follows the handling of a reply: the screen's overlay is hidden, or not, before it gets the reply.
enum class Ending { HideThenPacket, Packet };

using Handler = Ending (*)(GameManager& game, BaseScreen& screen, ZrObject& reply);

/// A reply that the service marks with the result of a request for hearts, which it handles as progress.
constexpr int kFriendRequestReply = -1036;

constexpr char kUpdatePopupName[] = "Rollback";
constexpr char kProgress[] = "progress";
constexpr char kWait[] = "wait";
constexpr char kEnable[] = "enable";
constexpr char kSendSuccess[] = "send success";
constexpr char kRequestSuccess[] = "request success";

/// A reply whose error code is not a whole number is refused: what it holds cannot be taken for a success.
constexpr int64_t kEcUnreadable = -1;
/// The longest pause between videos that the service may ask for: a longer one would keep the player from
/// videos for good. The service asks for a minute.
constexpr int64_t kLongestVideoPause = int64_t{24} * 60 * 60;  // s

int64_t nowInSeconds() { return static_cast<int64_t>(tarvo::timeInterval()); }

ApiRequester& api() { return *ApiRequester::getInstance(); }
tarvo::NativeUtils& shell() { return *tarvo::NativeUtils::getInstance(); }

/// A member that is text, or the JSON of one that is not.
std::string textOf(const ZrObject& value) {
  return value.isMap() || value.isVector() ? value.toString() : value.asString();
}

template <class Screen>
Screen* as(BaseScreen& screen) {
  return dynamic_cast<Screen*>(&screen);
}

/// Whether the reply tells the player's gold: a whole amount. One of another kind, which would read as no
/// gold at all, tells nothing, and the gold stays as it was.
bool tellsGold(const ZrObject& reply) {
  const ZrObject* gold = reply.at(kGold);
  if (!gold) return false;
  if (gold->isWholeNumber()) return true;
  engine::log("A reply's gold of another kind than an amount is not taken");
  return false;
}

void setGold(GameManager& game, const ZrObject& reply) {
  const int64_t gold = reply.getInt64ByKey(kGold);
  game.getUserInfo()->setGold(gold);
  game.getUserInfo()->saveCache();
  // A login made while playing becomes the saved game at the next splash screen: not with the gold of before.
  if (ZrObject* cached = game.getGameDataCache()) {
    if (ZrObject* user = cached->at(kUser); user && user->isMap()) user->add(gold, kGold);
  }
}

/// A newer version of the game, with a link to it, is offered to the player.
void offerUpdate(GameManager& game, const ZrObject& config) {
  const std::string version = config.getStringByKey(kVersion);
  const std::string link = config.getStringByKey(kLink);
  if (!(version > game.getGameInfo()->getVersion()) || link.empty()) return;

  const auto popup = NotifyPopup::create();
  if (!popup) return;
  popup->applyData(tarvo::translate(tarvo::textKey::kTextContentUpdate), 0, 0,
                   tarvo::translate(tarvo::textKey::kTextUpdate),
                   tarvo::translate(tarvo::textKey::kTextUpdate),
                   tarvo::translate(tarvo::textKey::kButtonCancel), {});
  popup->setName(kUpdatePopupName);
  // The address to go to is the configuration's "download"; without one, the link that came with the offer.
  popup->setOnclickLeft([link] {
    const std::string& current = GameManager::getInstance()->getGameInfo()->getLink();
    shell().openUrl(current.empty() ? link : current);
  });
  tarvo::PopupManager::getInstanse()->showPopup(popup);
}

Ending onFacebookConnected(GameManager& game, BaseScreen& /*screen*/, ZrObject& reply) {
  UserInfo& user = *game.getUserInfo();
  if (ZrObject* avatar = reply.at(kAvatar)) user.setAvatar(avatar->isMap() ? avatar : ZrObject::map().get());
  user.setFullName(reply.getStringByKey(kFullname));
  game.getGameInfo()->setFriends(reply.at(kFriends));
  game.getSetting()->set(kFbEnable, 1);
  if (SettingPopup* settings = game.getSettingPopup()) settings->setStateFB(true);
  ManagerSeasion::getInstance()->requestLevelData();
  user.saveCache();
  return Ending::Packet;
}

Ending onPlayerData(GameManager& game, BaseScreen& screen, ZrObject& reply) {
  if (const ZrObject* config = reply.at(kConfig)) offerUpdate(game, *config);
  if (as<SplashScreen>(screen)) {
    game.updateGameData(&reply, false);
  } else {
    // A login made while playing: the saved game stays as it is until the splash screen comes again. A value
    // that the records cannot take keeps the one they hold, as it would in the saved game.
    const ZrObject* earlier = game.getGameDataCache() ? game.getGameDataCache() : game.getGameData();
    keepKnownKinds(reply, ZrObject::orNull(earlier));
    game.setGameDataCache(&reply);
    game.getUserInfo()->updateInfo(&reply);
    game.getGameInfo()->updateInfo(&reply);
    api().requestAgain();
    if (MapScreen* map = as<MapScreen>(screen)) map->applyData();
  }
  if (SettingPopup* settings = game.getSettingPopup(); settings && settings->isShowing())
    settings->applyData();
  shell().callConsumRequest();
  return Ending::Packet;
}

Ending onSaved(GameManager& game, BaseScreen& /*screen*/, ZrObject& /*reply*/) {
  // Hearts that changed while the save was on its way, such as the one a win gives back after the win's
  // save went out, are still to be sent.
  const UserInfo& user = *game.getUserInfo();
  if (user.getHeart() == user.getHeartSent()) game.setUnsaved(false);
  return Ending::HideThenPacket;
}

Ending onProgress(GameManager& game, BaseScreen& screen, ZrObject& reply) {
  ManagerSeasion& seasons = *ManagerSeasion::getInstance();
  seasons.resetFriend();
  // A star once won stays won: the service's stars join the device's, goal by goal, and the service is told
  // of those that it lacks, won offline or on this copy of the game alone. When it knows fewer stars in all,
  // the device's are kept as they are.
  const bool serviceBehind = reply.getIntByKey(kStar) < game.getUserInfo()->getStar();
  const bool deviceAhead = seasons.updateProgress(reply[kProgress], !serviceBehind);
  seasons.updateSeasion(&reply, false);
  if (serviceBehind || deviceAhead) game.saveGameDataToServer();
  if (!as<OfflineScreen>(screen)) game.gotoMapScreen();
  return Ending::HideThenPacket;
}

Ending onHeartsRequested(GameManager& game, BaseScreen& screen, ZrObject& reply) {
  screen.showToast(tarvo::textKey::kTextRequestHeartDone);
  screen.hideLoadding();
  return onProgress(game, screen, reply);
}

Ending onAccountReplaced(GameManager& game, BaseScreen& /*screen*/, ZrObject& reply) {
  if (!game.getReplaceEnable()) return Ending::HideThenPacket;
  game.updateGameData(&reply, true);
  game.setReplaceEnable(false);
  ManagerSeasion::getInstance()->requestLevelData();
  return Ending::HideThenPacket;
}

Ending onSeason(GameManager& /*game*/, BaseScreen& /*screen*/, ZrObject& reply) {
  ManagerSeasion::getInstance()->updateSeasion(&reply, true);
  return Ending::HideThenPacket;
}

Ending onGold(GameManager& game, BaseScreen& /*screen*/, ZrObject& reply) {
  if (tellsGold(reply)) setGold(game, reply);
  return Ending::HideThenPacket;
}

Ending onHeartsBought(GameManager& game, BaseScreen& /*screen*/, ZrObject& reply) {
  if (!tellsGold(reply)) return Ending::HideThenPacket;
  setGold(game, reply);
  game.getUserInfo()->setHeart(game.getGameInfo()->getMaxHeart());
  return Ending::HideThenPacket;
}

Ending onRollbackBought(GameManager& game, BaseScreen& /*screen*/, ZrObject& reply) {
  // Without gold the table waits on, under its overlay, for what the player does next.
  if (!tellsGold(reply)) return Ending::Packet;
  setGold(game, reply);
  return Ending::HideThenPacket;
}

Ending onVideosAvailable(GameManager& game, BaseScreen& screen, ZrObject& reply) {
  const ZrObject* videos = reply.at(kVideoAds);
  if (!videos) return Ending::HideThenPacket;
  // Anything else would read as no videos and no pay: what the game knew of them stays.
  if (!videos->isMap()) {
    engine::log("The videos of another kind than a map are not taken");
    return Ending::HideThenPacket;
  }
  const std::string data = videos->getStringByKey(kData);
  // What a video pays is shown on the map: a figure that is not an amount keeps the one shown.
  if (const auto gold = ZrObject::orNull(videos->at(kGold)).wholeNumber(); gold && *gold >= 0) {
    game.getGameInfo()->setVideoGold(*gold);
  } else {
    engine::log("The videos' gold that is not an amount is not taken");
  }
  const bool enabled = videos->getIntByKey(kEnable) != 0;
  if (!enabled) game.setTimeMarkVideo(nowInSeconds());
  game.setEnableAds(enabled);
  screen.enableAds(enabled);
  shell().setDataVideoAds(data);
  api().getOpenAds(game.getUserInfo()->getUserId(), GameManager::getPlatform());
  game.setVideoData(data);
  return Ending::HideThenPacket;
}

Ending onVideoToOpen(GameManager& /*game*/, BaseScreen& screen, ZrObject& reply) {
  if (const ZrObject* data = reply.at(kData)) {
    shell().openVideoAds(textOf(*data));
  } else {
    screen.onRequestFailed(RequestKey::MarkVideo);
  }
  return Ending::HideThenPacket;
}

/// The pause that a video reward asks for, within the game's bounds; none for a wait that is not a number.
int videoPauseOf(const ZrObject& reply) {
  const ZrObject* wait = reply.at(kWait);
  if (!wait) return 0;
  const std::optional<int64_t> asked = wait->wholeNumber();
  const int64_t pause = std::clamp<int64_t>(asked.value_or(0), 0, kLongestVideoPause);
  if (asked != pause)
    engine::log("A video pause out of bounds is taken as %lld s", static_cast<long long>(pause));
  return static_cast<int>(pause);
}

Ending onVideoWatched(GameManager& game, BaseScreen& screen, ZrObject& reply) {
  auto* map = as<MapScreen>(screen);
  auto* table = as<OfflineScreen>(screen);
  // The service may pay gold for any video, not only for one that was for gold: what it holds is shown.
  if (tellsGold(reply)) setGold(game, reply);
  switch (game.getTypeWatchVideo()) {
    case TypeWatchVideo::Replay:
      if (map) map->applyData();
      if (table) table->replay(true);
      break;
    case TypeWatchVideo::Turns:
      if (table) table->setTurn(game.getGameInfo()->getVideoTurn());
      break;
    case TypeWatchVideo::Rollback:
      if (table) table->rollBack();
      break;
    case TypeWatchVideo::Gold:
      if (map) map->onMoney(game.getGameInfo()->getVideoGold());
      break;
  }
  // The service may ask for a pause before the next video.
  if (const int wait = videoPauseOf(reply); wait != 0) {
    game.setTimeWaitAds(wait);
    game.setTimeMarkVideo(nowInSeconds());
    game.setEnableAds(false);
  } else {
    game.setEnableAds(true);
  }
  screen.enableAds(game.getEnableAds());
  return Ending::HideThenPacket;
}

Ending onLevelFriends(GameManager& game, BaseScreen& /*screen*/, ZrObject& reply) {
  if (const ZrObject* friends = reply.at(kList)) {
    if (GameResultPopup* result = game.resultPopup()) result->setFriend(friends);
  }
  return Ending::HideThenPacket;
}

Ending onMail(GameManager& game, BaseScreen& screen, ZrObject& reply) {
  const ZrObject& list = reply[kList];
  if (!game.isFacebookEnabled() || list.size() == 0) return Ending::HideThenPacket;
  // Of another kind, it holds no mail, and the mail that the player has is not cleared for it.
  if (!list.isVector()) {
    engine::log("Mail of another kind than a list is not taken");
    return Ending::HideThenPacket;
  }
  NotifyManager& mail = *NotifyManager::getInstance();
  const int known = mail.getCount();
  if (static_cast<size_t>(known) < list.size()) {
    game.vibrate();
    const size_t fresh = list.size() - static_cast<size_t>(known);
    tarvo::PopupManager::getInstanse()->showTopdown(
        tarvo::formatText(tarvo::translate(tarvo::textKey::kTextNotifyGift), fresh));
  }
  mail.clean();
  for (const auto& entry : list.elements()) mail.add(entry);
  if (MailPopup* inbox = game.getMailPopup(); inbox && inbox->isShowing() && as<MapScreen>(screen)) {
    inbox->reload();
  }
  engine::events::announce(tarvo::eventName::kUpdateNotify);
  return Ending::HideThenPacket;
}

Ending onHeartTaken(GameManager& game, BaseScreen& /*screen*/, ZrObject& reply) {
  UserInfo& user = *game.getUserInfo();
  // A heart taken from the mail gives hearts, up to the most: one that is not a count takes none away.
  const auto given = ZrObject::orNull(reply.at(kHeart)).wholeNumber();
  if (!given || *given < 0) {
    engine::log("Hearts taken that are not a count are not added");
    return Ending::HideThenPacket;
  }
  constexpr int64_t kMostHearts = std::numeric_limits<int>::max();
  const int64_t hearts = std::min(std::min(*given, kMostHearts) + user.getHeart(), kMostHearts);
  user.setHeart(static_cast<int>(hearts));
  return Ending::HideThenPacket;
}

Ending onHeartSent(GameManager& /*game*/, BaseScreen& screen, ZrObject& /*reply*/) {
  screen.showToast(kSendSuccess);
  return Ending::HideThenPacket;
}

Ending onHeartsAskedFor(GameManager& /*game*/, BaseScreen& screen, ZrObject& /*reply*/) {
  screen.showToast(kRequestSuccess);
  return Ending::HideThenPacket;
}

Ending onRules(GameManager& game, BaseScreen& /*screen*/, ZrObject& reply) {
  game.getSetting()->set(kRule, reply.toString());
  return Ending::HideThenPacket;
}

Ending onNewSecret(GameManager& game, BaseScreen& /*screen*/, ZrObject& reply) {
  // A token that is no text, or an empty one, cannot sign: the one held is kept, and nothing is sent again.
  const ZrObject* secret = reply.at(kSecret);
  if (!secret || !secret->isString() || secret->asString().empty()) {
    engine::log("A new secret that is not a text is not taken");
    return Ending::HideThenPacket;
  }
  game.getUserInfo()->setSecretToken(secret->asString());
  game.getUserInfo()->saveCache();
  api().requestAgain();
  return Ending::Packet;
}

Ending onPacks(GameManager& game, BaseScreen& /*screen*/, ZrObject& reply) {
  ChargePopup* shop = game.chargePopup();
  if (!shop) return Ending::HideThenPacket;
  shop->setOnclickClose({});
  shop->setTypeChange(TypeCharge::Cash);
  shop->setListPayment(reply.at(kList));
  tarvo::PopupManager::getInstanse()->showPopup(shop);
  return Ending::HideThenPacket;
}

Ending onLeaderboard(GameManager& /*game*/, BaseScreen& /*screen*/, ZrObject& reply) {
  if (const auto board = HighScorePopup::create()) {
    board->applyData(&reply);
    tarvo::PopupManager::getInstanse()->showPopup(board);
  }
  return Ending::HideThenPacket;
}

Ending onFriendsToAsk(GameManager& game, BaseScreen& /*screen*/, ZrObject& reply) {
  if (RequestHeartPopup* asking = game.requestHeartPopup()) {
    asking->applyData(reply.at(kList));
    tarvo::PopupManager::getInstanse()->showPopup(asking);
  }
  return Ending::HideThenPacket;
}

struct Row {
  int type;
  Handler handler;
};

constexpr auto key(RequestKey request) { return static_cast<int>(request); }

constexpr std::array kReplies = {
    Row{key(RequestKey::ConnectFacebook), onFacebookConnected},
    Row{key(RequestKey::GetData), onPlayerData},
    Row{key(RequestKey::Save), onSaved},
    Row{key(RequestKey::GetProgress), onProgress},
    Row{key(RequestKey::ReplaceAccount), onAccountReplaced},
    Row{key(RequestKey::GetSeason), onSeason},
    Row{key(RequestKey::PaymentList), onPacks},
    Row{key(RequestKey::TopUp), onGold},
    Row{key(RequestKey::BuyTurn), onGold},
    Row{key(RequestKey::BuyHeart), onHeartsBought},
    Row{key(RequestKey::BuyRollback), onRollbackBought},
    Row{key(RequestKey::AvailableAds), onVideosAvailable},
    Row{key(RequestKey::OpenAds), onVideoToOpen},
    Row{key(RequestKey::MarkVideo), onVideoWatched},
    Row{key(RequestKey::Top), onLeaderboard},
    Row{key(RequestKey::LevelFriends), onLevelFriends},
    Row{key(RequestKey::Notification), onMail},
    Row{key(RequestKey::GetHeart), onHeartTaken},
    Row{key(RequestKey::SendHeart), onHeartSent},
    Row{key(RequestKey::RequestHeart), onHeartsAskedFor},
    Row{key(RequestKey::NewsByCategory), onRules},
    Row{key(RequestKey::FriendList), onFriendsToAsk},
    Row{key(RequestKey::GetSecret), onNewSecret},
    Row{kFriendRequestReply, onHeartsRequested},
};

/// The steps by which a rewarded video is had: a failure of any of them is the video's.
bool isVideoStep(RequestKey key) {
  return key == RequestKey::AvailableAds || key == RequestKey::OpenAds || key == RequestKey::MarkVideo;
}

/// The service's code for the reply: 0, success, when there is none.
int64_t errorCodeOf(const ZrObject& reply) {
  const ZrObject* ec = reply.at(tarvo::gateKey::kEc);
  if (!ec) return 0;
  if (const auto code = ec->wholeNumber()) return *code;
  engine::log("A reply's error code of another kind than a number is taken for a refusal");
  return kEcUnreadable;
}

void reportRefusal(GameManager& game, BaseScreen* screen, RequestKey key, int64_t ec) {
  if (screen) screen->hideLoadding();
  if (ec == kEcAskForAdsAgain) {
    api().getAdsData(game.getUserInfo()->getUserId(), GameManager::getPlatform());
    // The video is still on its way while the service is asked again.
    if (api().checkHasRequestByKey(RequestKey::AvailableAds)) return;
  }
  if (screen) screen->onRequestFailed(isVideoStep(key) ? RequestKey::MarkVideo : key);
}

}  // namespace

void GameManager::onApiResponse(int code, engine::Shared<ZrObject> reply) {
  if (!reply) return;
  const engine::Shared<BaseScreen> screen = currentScreen();
  const int64_t ec = errorCodeOf(*reply);
  const int type = reply->getIntByKey(kType);
  if (ec != 0) return reportRefusal(*this, screen.get(), static_cast<RequestKey>(type), ec);
  if (!screen || code == 200) return;

  Ending ending = Ending::Packet;
  for (const Row& row : kReplies) {
    if (row.type == type) {
      ending = row.handler(*this, *screen, *reply);
      break;
    }
  }
  if (ending == Ending::HideThenPacket) screen->hideLoadding();
  screen->onPacket(reply.get());
}

}  // namespace kavo
