#include "framework/ui/app/BaseScene.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/View.h"
#include "framework/ui/popups/PopupManager.h"

namespace tarvo {
namespace {

namespace act = engine::act;

constexpr float kMoveSeconds = 0.25f;
constexpr float kFadeSeconds = 0.12f;  // each way
constexpr int kTransitionTag = 1999;
constexpr int kKeyboardTag = 2000;

/// Screens are kept and shown again, so none may keep what a transition did to it.
void putAtRest(BaseController& controller) {
  controller.setVisible(true);
  controller.setPosition({});
  controller.setScale(1);
}

}  // namespace

// The copy keeps the controller alive through the callbacks of the screens that come and go.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void BaseScene::showController(engine::Shared<BaseController> controller, SceneAnimationType animation) {
  if (!controller || controller == current_) return;
  cutTransition();
  previous_ = std::exchange(current_, controller);
  const int transition = ++transitionCount_;
  const auto isOvertaken = [&] { return transition != transitionCount_; };

  putAtRest(*controller);
  addChild(controller);
  if (isOvertaken()) return;
  if (const auto previous = previous_) previous->willDisappear();
  if (animation == SceneAnimationType::None && !isOvertaken()) dropPrevious();
  if (!isOvertaken()) controller->willAppear();
  if (!isOvertaken()) startTransition(animation);
}

void BaseScene::cutTransition() {
  stopAction(kTransitionTag);
  if (fadeLayer_) fadeLayer_->removeFromParent();
  if (const auto previous = std::exchange(previous_, nullptr)) previous->removeFromParent();
  if (current_) {
    current_->stopActions();
    putAtRest(*current_);
  }
}

void BaseScene::startTransition(SceneAnimationType animation) {
  switch (animation) {
    case SceneAnimationType::None:
      return endTransition();
    case SceneAnimationType::FromLeft:
      return transitionVertical(-1);
    case SceneAnimationType::FromRight:
      return transitionVertical(1);
    case SceneAnimationType::FromTop:
      return transitionHorizotal(1);
    case SceneAnimationType::FromBottom:
      return transitionHorizotal(-1);
    case SceneAnimationType::Fade:
      return fade();
    case SceneAnimationType::Scale:
      return ease([this](float share) { current_->setScale(share); });
  }
}

void BaseScene::transitionVertical(float side) { slideFrom({side * engine::visibleSize().width, 0}); }

void BaseScene::transitionHorizotal(float side) { slideFrom({0, side * engine::visibleSize().height}); }

void BaseScene::slideFrom(engine::Vec2 start) {
  ease([this, start](float share) { current_->setPosition(start * (1 - share)); });
}

void BaseScene::ease(std::function<void(float)> show) {
  show(0);
  // The scene plays it, so a screen that stops its own actions cannot leave the touches switched off.
  const auto fromNothing = [] { return 0.0f; };
  run(act::sequence({act::changeTo(kMoveSeconds, 1, fromNothing, std::move(show), engine::ease::sineOut),
                     act::call([this] { endTransition(); })}),
      kTransitionTag);
}

void BaseScene::fade() {
  if (!fadeLayer_) fadeLayer_ = engine::ColorLayer::create(engine::color::kBlack);
  current_->setVisible(false);
  fadeLayer_->setOpacity(0);
  addChild(fadeLayer_);

  const auto swapScreens = [this] {
    current_->setVisible(true);
    if (previous_) previous_->setVisible(false);
    dropPrevious();
  };
  const auto finish = [this] {
    fadeLayer_->removeFromParent();
    endTransition();
  };
  fadeLayer_->run(act::sequence(
      {act::fadeIn(kFadeSeconds), act::call(swapScreens), act::fadeOut(kFadeSeconds), act::call(finish)}));
}

void BaseScene::dropPrevious() {
  const auto previous = std::exchange(previous_, nullptr);
  if (!previous) return;
  previous->didDisappear();
  if (previous != current_) previous->removeFromParent();
}

void BaseScene::endTransition() {
  const int transition = transitionCount_;
  dropPrevious();
  if (transition == transitionCount_) engine::Shared(current_)->didAppear();
}

void BaseScene::onKeyBack() {
  PopupManager* popups = PopupManager::getInstanse();
  if (const engine::Shared<Node> popup = popups->onTop()) {
    auto* handler = dynamic_cast<KeyBackInterface*>(popup.get());
    if (!handler || !handler->keyBackAction()) popups->hidePopup(popup.get());
  } else if (const auto controller = current_) {
    controller->onKeyBack();
  }
}

void BaseScene::onKeyReleased(engine::Key key) {
  engine::log("Key Code: %d", static_cast<int>(key));
  if (key == engine::Key::Back) onKeyBack();
}

void BaseScene::setKeyboardEnabled(bool enabled) {
  if (!enabled) {
    keyboard_.reset();
  } else if (!keyboard_) {
    keyboard_ = engine::Input::get().onKeyReleased([this](engine::Key key) { onKeyReleased(key); });
  }
}

void BaseScene::showKeyBoard(engine::EditBox* /*box*/) { stopAction(kKeyboardTag); }

void BaseScene::hideKeyBoard(engine::EditBox* /*box*/) { stopAction(kKeyboardTag); }

void BaseScene::onEnter() {
  setKeyboardEnabled(true);
  Scene::onEnter();
}

void BaseScene::onExit() {
  setKeyboardEnabled(false);
  Scene::onExit();
}

}  // namespace tarvo
