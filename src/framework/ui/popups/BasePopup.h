// The base of every popup: a content node that is animated in and out, and the ways in which it closes.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Layer.h"
#include "framework/ui/KeyBackInterface.h"
#include "framework/ui/controls/TouchInterface.h"
#include "framework/ui/popups/PopupDelegate.h"

namespace tarvo {

class ZrObject;

/// A derived popup builds its box in `init`, names it with `setContent` and, to be modal, calls
/// `swallows(true)`. A popup can be shown again and again. Each showing closes once: while the hide animation
/// plays, further closings are ignored and its controls take no touches.
class BasePopup : public engine::Layer, public TouchInterface, public KeyBackInterface {
 public:
  /// Called with true when closing starts, and with false when the popup has left the scene.
  using CloseAction = std::function<void(BasePopup* popup, bool starting)>;
  using Action = std::function<void(BasePopup* popup, int action, ZrObject* data)>;

  /// The names of the two animations.
  static constexpr std::string_view kShow = "show";
  static constexpr std::string_view kHide = "hide";
  static constexpr float kNeverClose = -1;

  /// Shows the popup over the running scene, where the back key finds it.
  virtual void showPopup();
  /// Closes the popup; harmless when it is not open.
  void dismiss();

  /// Plays the show animation, in `parent` when one is given. It calls off a closing that is under way.
  virtual void show(engine::Node* parent = nullptr);
  /// Starts closing, without telling the popup manager.
  virtual void willHide();
  void closePopup() { willHide(); }
  /// Ends the closing: leaves the scene at once.
  virtual void hide();
  /// An animation reports its end here.
  virtual void didFinishAnimation(std::string_view name);
  virtual void updateData(const ZrObject& /*values*/) {}

  /// From `show` until the popup has left the scene, so also while it is closing.
  bool isShowing() const { return showing_; }
  bool isClosing() const { return closing_; }

  engine::Node* getContent() const { return content_.get(); }
  /// Only names the node; adding it is up to the caller.
  void setContent(engine::Shared<engine::Node> content) { content_ = std::move(content); }
  PopupDelegate* getDelegate() const { return delegate_; }
  void setDelegate(PopupDelegate* delegate) { delegate_ = delegate; }
  bool getCloseWhenTouchOut() const { return closeWhenTouchOut_; }
  void setCloseWhenTouchOut(bool closes) { closeWhenTouchOut_ = closes; }
  const CloseAction& getCloseAction() const { return closeAction_; }
  void setCloseAction(CloseAction action) { closeAction_ = std::move(action); }
  /// For a derived popup to report its buttons through.
  const Action& getAction() const { return action_; }
  void setAction(Action action) { action_ = std::move(action); }
  /// Counts from the next time that the popup enters the scene.
  void setTimeToClose(float seconds) { timeToClose_ = seconds; }

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& /*touch*/) override {}
  bool transferTouchEvent(const engine::Touch& /*touch*/, TouchInterface& /*sender*/) override {
    return closing_;
  }

 protected:
  void onEnter() override;
  void onExit() override;

  /// True when the popup plays the animation by other means than the two below.
  virtual bool runAnimation(std::string_view /*name*/) { return false; }
  /// An override must see to it that `didFinishAnimation` is called; `animateContent` does.
  virtual void manualShow();
  virtual void manualHide();
  /// Plays the action on the content, in place of the last one, and then reports `name` finished.
  void animateContent(std::string_view name, engine::Shared<engine::Action> action);

 private:
  bool isOutsideContent(engine::Vec2 world) const;

  engine::Shared<engine::Node> content_;
  PopupDelegate* delegate_ = nullptr;
  CloseAction closeAction_;
  Action action_;
  float timeToClose_ = kNeverClose;
  bool closeWhenTouchOut_ = true;
  bool showing_ = false;
  bool closing_ = false;
  bool touchBeganOutside_ = false;
  engine::Vec2 touchBeginLocation_;
};

}  // namespace tarvo
