// What a play offers and asks through popups: rollbacks, free or paid or for a video, a replay for a video,
// turns, the settings, the goals of the level, leaving the table, and the result at the end. And the replies
// of the service that answer those offers.
#include <limits>

#include "engine/core/Log.h"
#include "framework/core/Language.h"
#include "framework/native/NativeUtils.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/popups/PopupManager.h"
#include "screens/map/MapScreen.h"
#include "screens/popups/ChargePopup.h"
#include "screens/popups/GameResultPopup.h"
#include "screens/popups/NotifyPopup.h"
#include "screens/popups/VideoPopup.h"
#include "services/api/ApiRequester.h"
#include "services/manager/GameManager.h"
#include "services/records/ObjectLevel.h"
#include "services/records/UserInfo.h"
#include "services/social/ManagerAds.h"
#include "table/level/OfflineScreen.h"
#include "table/level/TutorialView.h"

namespace kavo {
namespace {

/// The centre text that every message box of the table is given.
constexpr const char* kBoxCentre = "Rollback";
constexpr float kRollbackOfferSeconds = 2.5f;
constexpr float kReplayOfferSeconds = 4;
constexpr float kOtherOfferSeconds = 3;
constexpr int kRollbackLesson = 4;  // of the tutorial's hand: the rollback button has been pressed

bool isNetworkUp() { return tarvo::NativeUtils::getInstance()->isNetworkAvailable(); }

std::string text(const char* key) { return tarvo::translate(key); }

template <class Popup>
void show(const engine::Shared<Popup>& popup) {
  tarvo::PopupManager::getInstanse()->showPopup(popup);
}

/// The turns that a purchase of turns adds: those the reply tells, or else those the shop offered, for they
/// have been paid for. A count below 0 would take turns, and may lose the play.
int turnsBought(const tarvo::ZrObject& reply) {
  const auto told = tarvo::ZrObject::orNull(reply.at("turn")).wholeNumber();
  if (told && *told >= 0 && *told <= std::numeric_limits<int>::max()) return static_cast<int>(*told);
  engine::log("Turns bought that are not a count: the shop's number is added");
  return manager().getGameInfo()->getturnNumberOfBuy();
}

}  // namespace

// Rollbacks.

void OfflineScreen::showVideo(TypeWatchVideo type) {
  manager().setTypeWatchVideo(type);
  const auto offer = VideoPopup::create();
  if (!offer) return;
  offer->onTimeOut([this] { onRollbackOfferTimedOut(); });
  offer->onClickVideo([this, type] {
    if (type == TypeWatchVideo::Rollback) onRollbackOfferAccepted();
  });
  offer->setTimeOut(kOtherOfferSeconds);
  if (type == TypeWatchVideo::Rollback) {
    offer->changeView(true, getPriceRollback(referee().getCountRollBack() + 1));
    offer->setTimeOut(kRollbackOfferSeconds);
  } else if (type == TypeWatchVideo::Replay) {
    offer->changeView(false, 0);
    offer->setTimeOut(kReplayOfferSeconds);
  }
  offer->runTime();
  show(offer);
}

void OfflineScreen::onRollbackOfferTimedOut() {
  // The offer closes after its button too: a rollback that the player has taken up is not lost here.
  loseIfOutOfTurns();
}

void OfflineScreen::onRollbackOfferAccepted() {
  const int n = referee().getCountRollBack() + 1;
  if (n == 1) {
    rollBack();
  } else if (player().getGold() < getPriceRollback(n)) {
    offerVideoForRollback(kBoxCentre, false);
  } else {
    payForRollback(n);
  }
}

void OfflineScreen::onRollbackButton() {
  if (manager().isShowTut()) tutorial_->switchAction(kRollbackLesson);
  if (ended_ || simulating_ || !referee().isCanRollback()) return;
  const auto box = NotifyPopup::create();
  if (!box) return;
  box->applyData(text("text_rollback1"), getPriceRollback(referee().getCountRollBack() + 1), 0,
                 text("text_confirm"), text("button_acccept"), text("button_no"), kBoxCentre);
  box->setOnclickLeft([this] { confirmRollback(); });
  show(box);
}

void OfflineScreen::confirmRollback() {
  const int n = referee().getCountRollBack() + 1;
  if (n == 1) {
    rollBack();  // the first of a play is free, and needs no network
  } else if (!isNetworkUp()) {
    showToast("error_connect_gate");
  } else if (player().getGold() < getPriceRollback(n)) {
    offerVideoForRollback(text("text_rollback"), true);
  } else {
    payForRollback(n);
  }
}

void OfflineScreen::offerVideoForRollback(const std::string& title, bool setPurpose) {
  const auto box = NotifyPopup::create();
  if (!box) return;
  box->setWatchVideoView(text("text_outof_money_rollback"), title, text("text_xem"));
  // Until the video comes back, the rollback is on its way; a box closed without asking for one is not.
  rollbackPending_ = true;
  const auto asked = std::make_shared<bool>(false);
  box->setOnclickCenter([asked, setPurpose] {
    *asked = true;
    if (setPurpose) manager().setTypeWatchVideo(TypeWatchVideo::Rollback);
    manager().requestVideo(manager().getTypeWatchVideo());
  });
  box->setCloseAction([this, asked](tarvo::BasePopup*, bool starting) {
    if (!starting && !*asked) rollbackPaymentFailed();
  });
  show(box);
}

void OfflineScreen::payForRollback(int n) {
  rollbackPending_ = true;
  showLoadding(GameManager::kReplySeconds);
  ApiRequester::getInstance()->buyRollback(player().getUserId(), n);
}

void OfflineScreen::rollbackPaymentFailed() {
  if (!rollbackPending_) return;
  rollbackPending_ = false;
  hideLoadding();
  loseIfOutOfTurns();
}

void OfflineScreen::onRequestFailed(RequestKey key) {
  // A video that cannot be had, or is not watched to its end, is reported as its marking.
  if (key == RequestKey::BuyRollback || key == RequestKey::MarkVideo) rollbackPaymentFailed();
}

void OfflineScreen::onLoadingTimeOut() {
  // A rollback that never came leaves the player at the table, which goes on if it can.
  if (rollbackPending_) {
    rollbackPaymentFailed();
    return;
  }
  BaseBoard::onLoadingTimeOut();
}

// Replays.

void OfflineScreen::offerReplayVideo() {
  const auto box = NotifyPopup::create();
  if (!box) return;
  box->setWatchVideoView(text("text_outof_heart_replay"), text("text_play_again"), text("text_xem"));
  box->setOnclickCenter([this] { requestReplayVideo(); });
  box->setOnclickClose([] { manager().gotoMapScreen(); });
  show(box);
}

void OfflineScreen::requestReplayVideo() {
  if (!isNetworkUp()) {
    showToast("error_connect_gate");
    manager().gotoMapScreen();
    return;
  }
  manager().requestVideo(TypeWatchVideo::Replay);
}

// The other buttons.

bool OfflineScreen::keyBackAction() {
  player().saveHeart();
  const auto box = NotifyPopup::create();
  if (!box) return true;
  box->applyData(text("text_exit_boardgame"), 0, 0, text("text_confirm"), text("button_acccept"),
                 text("text_replay"), kBoxCentre);
  box->setOnclickLeft([] {
    manager().gotoMapScreen();
    GameManager::remindNotifyHeart();
  });
  box->setOnclickRight([this] { replay(false); });
  show(box);
  return true;
}

void OfflineScreen::showAddTurns() {
  if (!isNetworkUp()) {
    showToast("error_connect_gate");
    return;
  }
  manager().showShop(TypeCharge::Turns, {});
}

void OfflineScreen::showSettings() { manager().showSettings(); }

void OfflineScreen::showStarInfo(int /*goalIndex*/) {
  ObjectLevel* record = level();
  if (!record || !record->isWin()) return;
  GameResultPopup* shown = manager().resultPopup();
  if (!shown) return;
  GameResultPopup& info = *shown;
  info.showInfo(record);
  info.setVisibleFriend(false);
  info.setVisibleBtn(false);
  info.setOnclick({});
  info.setOnClose({});
  info.setOnHidePopup({});
  const Stars stars = referee().getStar();
  info.resetStar(stars);
  info.showPopup();
}

// The end.

void OfflineScreen::showResult(bool win) {
  const auto leaveWon = [this] {
    if (levelAdvanced_) {
      if (MapScreen* map = manager().getMapScreen()) map->setMove(true);
    } else if (GameResultPopup* shown = manager().getResultPopup()) {
      shown->setWin(false);
    }
  };
  leaveResult_ = [win, leaveWon] {
    if (win) leaveWon();
    manager().gotoMapScreen();
  };
  // Without a result to show, the ended play waits on nothing, and leaves as the result would.
  GameResultPopup* result = manager().resultPopup();
  if (!result) return;
  result->setOnclick([this, win, leaveWon] {
    if (!win) {
      replay(false);
      return;
    }
    leaveWon();
    manager().gotoMapScreen();
  });
  result->setOnClose(leaveResult_);
  result->setOnHidePopup([] { ManagerAds::getInstance()->hideBanner(); });
  result->applyData(win);
  result->showPopup();
  const Stars stars = referee().getStar();
  result->animationWin(stars);
  ManagerAds::getInstance()->addMatchResult(win);
}

// The screen's life.

void OfflineScreen::didAppear() {
  BaseBoard::didAppear();
  ManagerAds::getInstance()->hideBanner();
  ManagerAds::getInstance()->hideNativeAds();
}

void OfflineScreen::popupAction(tarvo::BasePopup* popup, int action, tarvo::ZrObject* data) {
  if (action == kActionReplay) {
    replay(false);
  } else if (action == kActionLeave) {
    if (fromHome_) {
      goHome(0);
    } else {
      goSplash("");
    }
  } else {
    BaseBoard::popupAction(popup, action, data);
  }
}

bool OfflineScreen::onPacket(tarvo::ZrObject* reply) {
  if (reply && (*reply)["ec"].asInt() == 0) {
    switch (static_cast<RequestKey>((*reply)["type"].asInt())) {
      case RequestKey::BuyRollback:
        rollBack();
        getModel().setMoveCueBall(CueBallMode::Fixed);
        hideLoadding();
        break;
      case RequestKey::MarkVideo:
        lockPlay(false);
        getModel().setMoveCueBall(CueBallMode::Fixed);
        hideLoadding();
        break;
      case RequestKey::BuyTurn:
        setTurn(turnsBought(*reply));
        hideLoadding();
        break;
      default:
        break;
    }
  }
  return BaseBoard::onPacket(reply);
}

void OfflineScreen::enableAds(bool /*enabled*/) {
  // The video card of the turns shop follows the advertising flag.
  if (ChargePopup* shop = manager().getChargePopup(); shop && shop->isShowing()) shop->reloaData();
}

void OfflineScreen::menuAction(int /*action*/) {}

}  // namespace kavo
