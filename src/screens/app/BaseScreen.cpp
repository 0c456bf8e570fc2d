// The parts of every screen that it builds with and shows: the loading overlay, messages, questions, the back
// key and the way back to the splash screen.
#include "screens/app/BaseScreen.h"

#include <algorithm>

#include "engine/core/Events.h"
#include "engine/scene/View.h"
#include "framework/core/EventNames.h"
#include "framework/core/Keys.h"
#include "framework/core/Scale.h"
#include "framework/core/TextKeys.h"
#include "framework/ui/Factories.h"
#include "framework/ui/popups/BasePopup.h"
#include "framework/ui/popups/PopupManager.h"
#include "screens/app/GameScene.h"
#include "screens/app/Loadding.h"
#include "screens/popups/ConfirmPopup.h"
#include "screens/splash/SplashScreen.h"
#include "services/account/PaymentSDK.h"
#include "services/manager/GameManager.h"

namespace kavo {
namespace {

/// The popup action by which a popup asks its screen to close it.
constexpr int kActionDismiss = 17;

tarvo::PopupManager& popups() { return *tarvo::PopupManager::getInstanse(); }

}  // namespace

BaseScreen::BaseScreen() = default;

// The overlay's callback holds a bare `this`, so it has to be emptied before the screen is gone.
BaseScreen::~BaseScreen() {
  // The overlay may stay in the scene a moment longer than its screen.
  if (loadding_) loadding_->setOnTimeOut({});
}

// The loading overlay.

void BaseScreen::showLoadding(unsigned seconds, const std::string& message, engine::Node* parent) {
  // The overlay is made at the first use and kept for later ones. If it cannot be made, the call
  // does nothing and the next one tries again.
  if (!loadding_) {
    loadding_ = Loadding::create();
    if (!loadding_) return;
    loadding_->setOnTimeOut([this] { onLoadingTimeOut(); });
  }
  loadding_->showLoadding(parent, message, seconds);
}

void BaseScreen::hideLoadding() {
  // The overlay object is kept, so its time-out callback stays set for the next showing.
  if (loadding_) loadding_->dismiss();
}

// An overlay that is still closing no longer counts as loading, though it may yet be in the scene.
bool BaseScreen::isLoadding() const { return loadding_ && loadding_->isShowing() && !loadding_->isClosing(); }

void BaseScreen::onLoadingTimeOut() {
  // A wait that runs out ends on the map screen, so whoever shows the overlay must hide it in time
  // to stay here.
  hideLoadding();
  manager().gotoMapScreen();
}

// Messages.

void BaseScreen::showToast(const std::string& text) {
  if (!text.empty()) popups().showToast(text);
}

void BaseScreen::showMessage(const std::string& text) { popups().showMessage(text); }

void BaseScreen::showDevMessage() { showMessage(tarvo::textKey::kTextDevFeature); }

void BaseScreen::onToastMessage(const tarvo::ZrObject* data) {
  // A message with an empty text shows nothing, since showToast drops it; onPopupMessage has no
  // such check.
  showToast(tarvo::ZrObject::orNull(data).getStringByKey(tarvo::key::kMsg));
}

void BaseScreen::onPopupMessage(const tarvo::ZrObject* data) {
  showMessage(tarvo::ZrObject::orNull(data).getStringByKey(tarvo::key::kMsg));
}

ConfirmPopup* BaseScreen::showConfirm(const std::string& message, std::function<void()> onAccept,
                                      std::function<void()> onCancel, const std::string& acceptText,
                                      const std::string& cancelText) {
  const auto popup = ConfirmPopup::create(message);
  if (!popup) return nullptr;
  const auto wrap = [](std::function<void()> action) -> ConfirmPopup::ButtonAction {
    // An empty function stays an empty ButtonAction. Wrapped in the lambda it would look like a
    // real action and throw std::bad_function_call when run.
    if (!action) return {};
    // The touch type is ignored, so the action runs on whichever one the button passes.
    return [action = std::move(action)](tarvo::ViewControl*, tarvo::TouchType) { action(); };
  };
  popup->showButton(acceptText, cancelText, wrap(std::move(onAccept)), wrap(std::move(onCancel)));
  // By default the question has to be answered with a button. Callers may change this on the popup
  // they get back, as the overload below and showLogoutConfirm do.
  popup->setCloseWhenTouchOut(false);
  popups().showPopup(popup, true);
  // A borrowed pointer: the local reference ends here, so callers must check it for null and must
  // not delete it.
  return popup.get();
}

ConfirmPopup* BaseScreen::showConfirm(const std::string& message, bool closeWhenTouchOut,
                                      const std::string& acceptText, const std::string& cancelText) {
  ConfirmPopup* popup = showConfirm(message, nullptr, nullptr, acceptText, cancelText);
  // Set after the other overload has run, because that one turns closing by an outside touch off.
  if (popup) popup->setCloseWhenTouchOut(closeWhenTouchOut);
  return popup;
}

void BaseScreen::showLogoutConfirm() {
  // The accept action holds this reference, so the screen outlives the question even if it is
  // replaced meanwhile.
  const engine::Shared<BaseScreen> self = this;
  ConfirmPopup* popup = showConfirm(
      tarvo::textKey::kLogoutMessage, [self] { self->goSplash({}); }, [] {}, tarvo::textKey::kButtonAcccept,
      tarvo::textKey::kButtonCancel);
  // Cancelling does nothing, so a touch outside can safely count as the same answer.
  if (popup) popup->setCloseWhenTouchOut(true);
}

void BaseScreen::popupAction(tarvo::BasePopup* popup, int action, tarvo::ZrObject* /*data*/) {
  // Other actions are ignored here.
  if (popup && action == kActionDismiss) popup->dismiss();
}

// Building.

void BaseScreen::loadPlist(const std::string& path) { manager().loadPlist(path); }

void BaseScreen::addBackground(const std::string& file) {
  const engine::Size visible = engine::visibleSize();
  const auto picture = tarvo::addSprite(this, file, visible.center());
  if (!picture) return;
  const float across = visible.width / tarvo::fScale(1280);
  const float down = visible.height / tarvo::fScale(768);
  // The larger ratio makes a picture drawn for 1280 by 768 cover the screen without gaps. If
  // fScale left lengths unchanged, 1600 by 768 would give 1.25 and 1; the picture is scaled by
  // 1.25 and runs over at top and bottom.
  picture->setScale(across < down ? down : across);
}

// The button calls keyBackAction directly, so unlike the back key it does not look for an overlay
// first.
void BaseScreen::addBackButton(const std::string& frameName, engine::Vec2 position) {
  tarvo::addButton(this, frameName, position,
                   {.anchor = engine::anchor::kLeft, .onClick = [this] { keyBackAction(); }});
}

// Life cycle.

void BaseScreen::willAppear() {
  setUpdating(false);
  // The callback holds a bare `this`. The listener is kept in a member so that willDisappear can
  // end it.
  profileListener_ = engine::events::listen(tarvo::eventName::kChangeProfile,
                                            [this](const std::any&) { onChangeProfile(); });
}

void BaseScreen::willDisappear() {
  profileListener_.reset();
  // The overlay covers the whole scene, and the replies that would end it go to the screen that comes in.
  hideLoadding();
  BaseController::willDisappear();
}

void BaseScreen::onKeyBack() {
  // Tests for a parent rather than isLoadding, so an overlay that is still closing takes the key
  // as well.
  if (loadding_ && loadding_->parent()) {
    loadding_->keyBackAction();
  } else {
    keyBackAction();
  }
}

void BaseScreen::goSplash(const std::string& message) {
  // On the splash screen already, the whole call is skipped, and `message` is not shown either.
  if (dynamic_cast<SplashScreen*>(this)) return;
  // Clearing the popups can drop the logout question with its reference to this screen, and popTo
  // can drop the scene's. This one keeps the screen alive to the end of the method.
  const engine::Shared<BaseScreen> self = this;
  // Comes before showMessage, or the message would be cleared with the rest. It also takes effect
  // when the splash screen cannot be made.
  popups().clearPopup();
  const auto splash = SplashScreen::create();
  GameScene* scene = GameScene::current();
  if (!splash || !scene) return;
  splash->setStopNetwork(true);
  scene->popTo(splash);
  if (!message.empty()) showMessage(message);
  splash->pushState(SplashScreen::kButtonArea);
}

void BaseScreen::handleUserAction(int action) {
  constexpr int kWaitForAccount = 22;
  constexpr int kWaitForProfile = 28;
  constexpr int kCardMethods = 24;
  constexpr int kStoreMethods = 25;
  switch (action) {
    case kWaitForAccount:
    case kWaitForProfile:
      // Nothing here hides the overlay again: without a hideLoadding within kReplySeconds, the
      // time-out leads to the map screen.
      showLoadding(GameManager::kReplySeconds);
      break;
    case kCardMethods:
    case kStoreMethods: {
      // Card methods are kind 1 and store methods kind 2. The manager is given the kind before the
      // listing is requested, so it is already set if the answer comes at once.
      const int kind = action == kCardMethods ? 1 : 2;
      showLoadding(GameManager::kReplySeconds);
      manager().setPaymentKind(kind);
      sdk::PaymentSDK::getInstance()->PaymentListing(kind);
      break;
    }
    default:
      break;
  }
}

}  // namespace kavo
