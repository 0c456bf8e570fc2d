/*
 * Fills the visible screen with a content node that slides up from below when shown and back down
 * when hidden. init sets only the node's x, and manualShow gives it its starting y. Nodes passed
 * to addContent join that node and slide along with it.
 */
#include "screens/popups/FSPopup.h"

#include "engine/actions/Actions.h"
#include "framework/ui/Factories.h"
#include "framework/ui/popups/PopupManager.h"

namespace kavo {
namespace {

constexpr float kSlideSeconds = 0.15f;

}  // namespace

bool FSPopup::init() {
  if (!BasePopup::init()) return false;
  const engine::Size screen = engine::visibleSize();
  content_ = engine::Node::create();
  content_->setAnchor(engine::anchor::kCenter);
  content_->setContentSize(screen);
  content_->setX(screen.width / 2);
  addChild(content_);
  setContent(content_);

  background_ = tarvo::addScale9Sprite(content_, "splash_bg_forgotpw.png", screen.center(), screen);
  buttonClose_ = tarvo::addButton(
      content_, "btn_close.png", {screen.width - tarvo::fScale(150), screen.height - tarvo::fScale(110)},
      {.size = tarvo::fScales(87, 87), .effect = tarvo::ButtonEffect::Grey, .onClick = [this] {
         dismiss();
       }});
  swallows(true);
  // Only the close button is required; a missing background does not fail init, and setBackground
  // checks for one.
  return buttonClose_ != nullptr;
}

void FSPopup::showPopup() { tarvo::PopupManager::getInstanse()->showPopup(this, true); }

void FSPopup::addContent(engine::Shared<engine::Node> node) { content_->addChild(std::move(node)); }

void FSPopup::setBackground(engine::Shared<engine::Node> node) {
  if (background_) background_->removeFromParent();
  background_ = std::move(node);
  // Unlike the first background, a replacement hangs on the popup itself, behind the content, so
  // it does not slide. Null leaves no background.
  if (background_) addChild(background_, -1);
}

void FSPopup::setButtonCloseWithFile(const std::string& name) { buttonClose_->setBackgroundImage(name); }

void FSPopup::setBtnClosePosition(engine::Vec2 position) { buttonClose_->setPosition(position); }

void FSPopup::manualShow() {
  const engine::Size screen = engine::visibleSize();
  // The node is anchored at its centre, so on a screen 720 high y = -360 puts its top edge exactly
  // at the bottom of the screen. manualHide ends at the same point.
  content_->setY(-screen.height / 2);
  animateContent(kShow, engine::act::moveTo(kSlideSeconds, screen.center()));
}

void FSPopup::manualHide() {
  const engine::Size screen = engine::visibleSize();
  animateContent(kHide, engine::act::moveTo(kSlideSeconds, {screen.width / 2, -screen.height / 2}));
}

}  // namespace kavo
