/*
 * Runs a popup with a turning spinner and a countdown. showLoadding() adds to the time and puts
 * the popup up, manualShow() and manualHide() fade the spinner and report the end of the fade
 * through didFinishAnimation(). While the popup is in the scene, update() runs the time down, and
 * at zero it dismisses the popup and calls the time-out callback. They share remaining_:
 * showLoadding() raises it, update() lowers it and manualHide() clears it.
 */
#include "screens/app/Loadding.h"

#include "engine/actions/Actions.h"
#include "engine/core/Immortal.h"
#include "engine/scene/View.h"
#include "framework/core/Scale.h"
#include "framework/ui/Factories.h"
#include "framework/ui/display/LocalizationLabel.h"
#include "framework/ui/popups/PopupManager.h"

namespace kavo {
namespace {

namespace act = engine::act;

constexpr float kPanelSide = 173;     // layout units
constexpr float kTurnSeconds = 1.5f;  // for a whole turn of the spinner
constexpr float kFadeSeconds = 0.1f;
constexpr int kSpinTag = 1;
constexpr int kFadeTag = 2;

engine::Vec2 screenCentre() { return engine::visibleSize().center(); }

}  // namespace

Loadding* Loadding::getInstance() {
  static engine::Shared<Loadding>& shared = engine::immortal<engine::Shared<Loadding>>();
  if (!shared) shared = create();
  return shared.get();
}

Loadding::Loadding() = default;

Loadding::~Loadding() = default;

bool Loadding::init() {
  if (!BasePopup::init()) return false;
  swallows(true);
  setCloseWhenTouchOut(false);
  const tarvo::PopupConfig& config = tarvo::PopupManager::getInstanse()->getPopupConfig();

  auto content = engine::Node::create();
  content->setContentSize(tarvo::fScales(kPanelSide, kPanelSide));
  content->setAnchor(engine::anchor::kCenter);
  content->setPosition(screenCentre());
  addChild(content);
  setContent(content);

  const auto panel = tarvo::addSprite(content.get(), "Loadding_bg.png", tarvo::middleOf(content.get()));
  if (panel) progress_ = tarvo::addSprite(panel.get(), "Loadding_bg8.png", tarvo::middleOf(panel.get()));

  const float fontSize = config.fontSize > 0 ? config.fontSize : tarvo::fScale(30);
  const std::string font = config.font.empty() ? std::string(tarvo::font::kRegular) : config.font;
  message_ = tarvo::addLabel(this, "", screenCentre(), {.font = font, .size = fontSize});
  // Three quarters of the content's height below the screen's centre: for 173 layout units that is
  // 129.75, or 43.25 below the content's lower edge.
  if (message_) message_->setY(engine::visibleSize().height / 2 - content->height() * 3 / 4);
  return progress_ && message_;
}

void Loadding::setMessage(engine::Shared<tarvo::LocalizationLabel> label) {
  if (message_) message_->removeFromParent();
  message_ = std::move(label);
  if (message_ && !message_->parent()) addChild(message_);
}

void Loadding::showLoadding(engine::Node* newParent, const std::string& text, double seconds) {
  if (message_) message_->setKeyText(text);
  // Time adds up over calls: 10 s asked for with 4 s left makes 14. This comes before the early
  // returns, so a call that finds the popup already up still prolongs the wait.
  remaining_ = static_cast<float>(remaining_ + seconds);
  if (!newParent) {
    // Covering the scene already, it only waits longer; closing, it stays after all.
    if (!parent() || isClosing()) tarvo::PopupManager::getInstanse()->showPopup(this, false);
    return;
  }
  if (parent() == newParent && !isClosing()) return;
  // Leaving the old parent may drop the last reference, so this one keeps the object alive until
  // show() has taken it over.
  const engine::Shared<Loadding> self = this;
  removeFromParent();
  show(newParent);
}

void Loadding::setPositionLoading(engine::Vec2 position) {
  if (getContent()) getContent()->setPosition(position);
}

void Loadding::manualShow() {
  if (!progress_) return didFinishAnimation(kShow);
  // Stopping a running fade-out also drops the call at its end, so a hide that is overtaken by a
  // new show does not report kHide afterwards.
  progress_->stopAction(kFadeTag);
  progress_->stopAction(kSpinTag);
  progress_->run(act::forever(act::rotateBy(kTurnSeconds, 360)), kSpinTag);
  progress_->run(act::sequence({act::fadeIn(kFadeSeconds), act::call([this] { didFinishAnimation(kShow); })}),
                 kFadeTag);
}

void Loadding::manualHide() {
  remaining_ = 0;
  if (!progress_) return didFinishAnimation(kHide);
  progress_->stopAction(kFadeTag);
  progress_->run(act::sequence({act::fadeOut(kFadeSeconds), act::call([this] {
                                  // Moved back only once the spinner has faded out, so that it
                                  // does not jump while it can still be seen.
                                  setPositionLoading(screenCentre());
                                  didFinishAnimation(kHide);
                                })}),
                 kFadeTag);
}

void Loadding::onEnter() {
  BasePopup::onEnter();
  setUpdating(true);
}

void Loadding::onExit() {
  setUpdating(false);
  BasePopup::onExit();
}

void Loadding::update(float seconds) {
  const float before = remaining_;
  remaining_ -= seconds;
  // Only the step that crosses zero counts: with 0.01 s left, a step of 0.016 s fires once, while
  // a clock already at 0 does not fire.
  if (before > 0 && remaining_ <= 0) {
    remaining_ = 0;
    const engine::Shared<Loadding> self = this;
    dismiss();
    // Called through a copy, so the callback may itself set another one while it runs.
    if (const auto callback = onTimeOut_) callback();
  }
  if (remaining_ < 0) remaining_ = 0;
}

}  // namespace kavo
