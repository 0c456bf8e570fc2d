// Moving between the level map and the table, the popups that are kept, what the shell reports, and the
// steps that screens and popups share.
#include "engine/core/Events.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/Keys.h"
#include "framework/core/Language.h"
#include "framework/core/TextKeys.h"
#include "framework/native/NativeUtils.h"
#include "framework/net/StorePackage.h"
#include "framework/ui/popups/PopupManager.h"
#include "screens/app/BaseScreen.h"
#include "screens/map/MapScreen.h"
#include "screens/popups/ChargePopup.h"
#include "screens/popups/ExitgamePopup.h"
#include "screens/popups/GameResultPopup.h"
#include "screens/popups/HighScorePopup.h"
#include "screens/popups/MailPopup.h"
#include "screens/popups/NotifyPopup.h"
#include "screens/popups/SettingPopup.h"
#include "screens/splash/SplashScreen.h"
#include "services/api/ApiRequester.h"
#include "services/manager/GameManager.h"
#include "services/records/ManagerSeasion.h"
#include "table/level/OfflineScreen.h"

namespace kavo {
namespace {

// The update offer in GameManagerReplies.cpp carries the same name, so the name alone does not
// tell the two popups apart.
constexpr char kOutOfMoneyPopupName[] = "Rollback";

// The member passed in owns the popup and callers only borrow the pointer. If creation fails the
// member stays empty, the caller gets null, and the next call tries again.
template <class Made>
Made* makeOnce(engine::Shared<Made>& kept) {
  if (!kept) kept = Made::create();
  return kept.get();
}

}  // namespace

// Screens.

BaseScreen* GameManager::currentScreen() const {
  // Null when there is no scene, or when its controller is not a BaseScreen; callers have to
  // check.
  return getScene() ? dynamic_cast<BaseScreen*>(getScene()->getCurrentController()) : nullptr;
}

// Goes by what the scene shows now, not by mapScreen_, which is kept while another screen is up.
MapScreen* GameManager::shownMap() const { return dynamic_cast<MapScreen*>(currentScreen()); }

OfflineScreen* GameManager::shownTable() const { return dynamic_cast<OfflineScreen*>(currentScreen()); }

bool GameManager::isSplashShown() const { return dynamic_cast<SplashScreen*>(currentScreen()) != nullptr; }

// Also serves to refresh a map that is already up, as when progress arrives: the data is applied
// either way, and the fade runs only when another screen was showing.
void GameManager::gotoMapScreen() {
  ManagerSeasion& seasons = *ManagerSeasion::getInstance();
  currentLevel_ = seasons.getLevelCurentUser();
  const bool shown = shownMap() != nullptr;
  if (!mapScreen_) mapScreen_ = MapScreen::create();
  if (!mapScreen_) return;
  mapScreen_->applyData();
  // Level 0 means that there is no current level, and the map then stays at the season where it
  // was.
  if (currentLevel_ != 0) mapScreen_->moveToSeasion(ManagerSeasion::getNumberSeasionByLevel(currentLevel_));
  if (!shown && getScene()) getScene()->showController(mapScreen_, tarvo::SceneAnimationType::Fade);
}

void GameManager::gotoBoardScreen(int season, int level) {
  // While a table is up the request is dropped whole, so the level being played and its record are
  // not exchanged under it.
  if (shownTable()) return;
  if (!tableScreen_) tableScreen_ = OfflineScreen::create();
  if (!tableScreen_) return;
  // The level is selected before the table takes its data, so that getLevelRecord() and
  // storedStars() already answer for the new level. It comes after the creation check, so a failed
  // creation leaves the earlier selection.
  selectLevel(season, level);
  tableScreen_->applyData(season, level);
  if (getScene()) getScene()->showController(tableScreen_, tarvo::SceneAnimationType::Fade);
}

// The kept popups.

SettingPopup* GameManager::settingPopup() { return makeOnce(settingPopup_); }
ExitgamePopup* GameManager::exitPopup() { return makeOnce(exitPopup_); }
GameResultPopup* GameManager::resultPopup() { return makeOnce(resultPopup_); }
ChargePopup* GameManager::chargePopup() { return makeOnce(chargePopup_); }
MailPopup* GameManager::mailPopup() { return makeOnce(mailPopup_); }
RequestHeartPopup* GameManager::requestHeartPopup() { return makeOnce(requestHeartPopup_); }

void GameManager::showSettings() {
  SettingPopup* settings = settingPopup();
  if (!settings) return;
  // The popup is kept between showings, so its contents are brought up to date each time.
  settings->applyData();
  tarvo::PopupManager::getInstanse()->showPopup(settings);
}

void GameManager::showShop(TypeCharge kind, std::function<void()> onClose) {
  ChargePopup* shop = chargePopup();
  if (!shop) return;
  // Set on every showing, even when empty: the kept popup would otherwise run the function of
  // whoever opened it last.
  shop->setOnclickClose(std::move(onClose));
  shop->setTypeChange(kind);
  tarvo::PopupManager::getInstanse()->showPopup(shop);
}

// Steps that several screens and popups take.

bool GameManager::requireNetwork() {
  if (tarvo::NativeUtils::getInstance()->isNetworkAvailable()) return true;
  showToast(tarvo::textKey::kErrorConnectGate);
  return false;
}

// The 1 is stored by onFacebookConnected once the account has been connected.
bool GameManager::isFacebookEnabled() const { return setting_->getAsInt(tarvo::key::kFbEnable) == 1; }

void GameManager::requestVideo(TypeWatchVideo purpose) {
  // Kept for later: when the video has been watched, onVideoWatched reads it to decide between a
  // replay, turns, a rollback and gold.
  setTypeWatchVideo(purpose);
  if (!requireNetwork()) {
    // Reported under MarkVideo, the key that reportRefusal uses for a failure at any step of a
    // video, so a screen has one case to handle.
    if (BaseScreen* screen = currentScreen()) screen->onRequestFailed(RequestKey::MarkVideo);
    return;
  }
  // Overlaid until the video opens, so that a request that is lost on the way ends in the overlay's time-out.
  showLoadding(kReplySeconds);
  ApiRequester& api = *ApiRequester::getInstance();
  // Once the service has said what videos it has, the next one is asked for straight away.
  if (!videoData_.empty()) {
    api.getOpenAds(userInfo_->getUserId(), getPlatform());
  } else {
    // The first time takes two steps: onVideosAvailable stores the data that the service sends and
    // then asks for the video to open itself.
    api.getAdsData(userInfo_->getUserId(), getPlatform());
  }
}

// Made anew each time, unlike the popups above, and held after this call by whatever shows it.
// Only the left button has an action here, which is to ask for the list behind the overlay.
void GameManager::outOfMoney() {
  const auto popup = NotifyPopup::create();
  if (!popup) return;
  using tarvo::translate;
  namespace text = tarvo::textKey;
  popup->applyData(translate(text::kTextMsgOutOfMoney), 0, 0, translate(text::kTextConfirm),
                   translate(text::kButtonAcccept), translate(text::kButtonNo), {});
  popup->setName(kOutOfMoneyPopupName);
  popup->setOnclickLeft([] {
    GameManager& game = *getInstance();
    game.showLoadding(kReplySeconds);
    ApiRequester::getInstance()->getList();
  });
  tarvo::PopupManager::getInstanse()->showPopup(popup);
}

// The overlay belongs to the screen shown at the time of the call; without a screen nothing
// happens.
void GameManager::showLoadding(unsigned seconds) {
  if (BaseScreen* screen = currentScreen()) screen->showLoadding(seconds);
}

// Acts on the screen shown now, which after a change of screen is not the one that showLoadding()
// covered.
void GameManager::hideLoadding() {
  if (BaseScreen* screen = currentScreen()) screen->hideLoadding();
}

void GameManager::showToast(const std::string& text) {
  // An empty text shows nothing, so callers may pass on a message from the service unchecked.
  if (!text.empty()) tarvo::PopupManager::getInstanse()->showToast(text);
}

void GameManager::runOnScreenAfter(float seconds, std::function<void()> step) {
  // On the root scene, which shows every screen, so that a change of screen does not cancel the step.
  if (currentScreen()) {
    // A current screen implies a scene, so the scene needs no check of its own here.
    getScene()->after(seconds, std::move(step));
  } else {
    // Without a screen the delay is dropped and the step runs before this method returns, so
    // callers must be ready for both orders.
    step();
  }
}

void GameManager::remindNotifyHeart() { getInstance()->getUserInfo()->renewHeartReminder(); }

void GameManager::linkToStore() {
  tarvo::NativeUtils::getInstance()->openUrl(tarvo::buildConfig().storePageUrl);
}

// What the shell reports.

void GameManager::recvNativeData(tarvo::NativeEvent event, const char* text, int length) {
  // The counted reference keeps the screen alive until its handler returns, even if the handler
  // moves to another screen.
  if (const engine::Shared<BaseScreen> screen = currentScreen()) screen->onNativeEvent(event, text, length);
}

void GameManager::onUpload(bool success, int64_t tag, int64_t id, int64_t version) {
  if (const engine::Shared<BaseScreen> screen = currentScreen()) screen->onUpload(success, tag, id, version);
}

// The sense is turned round, since the engine's switch says whether events are enabled. It holds
// for the whole engine, not for one screen, and lasts until the opposite call.
void GameManager::disableTouch(bool disabled) { engine::events::setEnabled(!disabled); }

void GameManager::callConsumRequest() { tarvo::NativeUtils::getInstance()->callConsumRequest(); }

void GameManager::pushEvent(int code, const std::string& text) {
  tarvo::StorePackage::getInstance()->pushEvent(tarvo::EventPackage::create(code, text));
}

}  // namespace kavo
