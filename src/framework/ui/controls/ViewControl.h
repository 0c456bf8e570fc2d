// The base of every touchable control: turns a touch into phases, fires their callbacks and keeps a state.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Layer.h"
#include "framework/ui/controls/TouchInterface.h"

namespace tarvo {

enum class ControlState { Normal = 0, Highlighted = 1, Disabled = 2, Selected = 4 };

/// Unlike a plain layer it is positioned by its anchor. It swallows the touches that it claims.
class ViewControl : public engine::Layer, public TouchInterface {
 public:
  using Callback = std::function<void(ViewControl* sender, TouchType phase)>;

  ViewControl();
  static engine::Shared<ViewControl> create() { return engine::create<ViewControl>(); }

  /// A phase's callbacks run in the order added. They may remove the control.
  void addAction(Callback callback, TouchType phase);
  void removeAction(TouchType phase) { actions_.erase(phase); }
  void removeAllAction() { actions_.clear(); }
  void callFunction(TouchType phase);
  /// Behaves as if a finger were lifted from the control's middle.
  void performClick();

  /// Also shows the normal or the disabled state.
  void enable(bool enabled) override;
  /// Selects and shows it; `setSelected` only stores the flag.
  virtual void changeSelect(bool selected);
  bool isSelected() const { return selected_; }
  void setSelected(bool selected) { selected_ = selected; }
  ControlState getState() const { return state_; }

  /// Where touches count as inside: the bounding box, grown by the padding.
  engine::Rect frameRect() const;
  void setTouchPadding(float top, float bottom, float left, float right);
  engine::Vec2 getPaddingLeftBottom() const { return paddingLeftBottom_; }
  void setPaddingLeftBottom(engine::Vec2 padding) { paddingLeftBottom_ = padding; }
  engine::Vec2 getPaddingRightTop() const { return paddingRightTop_; }
  void setPaddingRightTop(engine::Vec2 padding) { paddingRightTop_ = padding; }
  /// When above zero, a touch that strays more points than this from where it went down is dropped.
  int getDistanceCancel() const { return distanceCancel_; }
  void setDistanceCancel(int points) { distanceCancel_ = points; }

  bool onLogicBegan(const engine::Touch& touch) override;
  void onLogicMoved(const engine::Touch& touch) override;
  void onLogicEnded(const engine::Touch& touch) override;
  void onLogicCancelled(const engine::Touch& /*touch*/) override { showRestingState(); }
  bool transferTouchEvent(const engine::Touch& touch, TouchInterface& sender) override {
    return offerToAncestor(touch, sender);
  }

 protected:
  void onEnter() override;
  void onExit() override;

  // Each changes the state, then fires its phase.

  virtual void onTouchDown(const engine::Touch& touch);
  virtual void onTouchDragInside(const engine::Touch& touch);
  virtual void onTouchDragOutside(const engine::Touch& touch);
  virtual void onTouchDragEnter(const engine::Touch& touch);
  virtual void onTouchDragExit(const engine::Touch& touch);
  virtual void onTouchUpInside(const engine::Touch& touch);
  virtual void onTouchUpOutside(const engine::Touch& touch);
  /// Follows the second tap's up phase.
  virtual void onDoubleClick(const engine::Touch& /*touch*/) {}

  virtual void onStateNormal() { state_ = ControlState::Normal; }
  virtual void onStateHightlighted() { state_ = ControlState::Highlighted; }
  virtual void onStateSelected() { state_ = ControlState::Selected; }
  virtual void onStateDisabled() { state_ = ControlState::Disabled; }

 private:
  bool isInside(engine::Vec2 world) const { return frameRect().contains(parentPoint(world)); }
  void showRestingState() { selected_ ? onStateSelected() : onStateNormal(); }
  void countClick(const engine::Touch& touch);

  std::map<TouchType, std::vector<Callback>> actions_;
  engine::Vec2 paddingLeftBottom_;
  engine::Vec2 paddingRightTop_;
  ControlState state_ = ControlState::Normal;
  bool selected_ = false;
  int distanceCancel_ = -1;

  double downTime_ = 0;
  engine::Vec2 downLocation_;
  bool clickPending_ = false;  // a tap was seen that may become a double click
  double lastClickTime_ = 0;
  engine::Vec2 lastClickLocation_;
};

}  // namespace tarvo
