// The mix-in through which every touchable widget gets its touches, and by which a list takes a drag away
// from a button inside it.
#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "engine/scene/TouchListener.h"

namespace tarvo {

/// The phases of a touch on a control. Callbacks are matched by the exact value.
enum class TouchType {
  Down = 1,
  DragInside = 2,
  DragOutside = 4,
  DragEnter = 8,
  DragExit = 16,
  UpInside = 32,  // a click
  UpOutside = 64,
};

/// The way a finger has gone, or the ways a view scrolls.
enum class Direction { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

constexpr bool overlaps(Direction a, Direction b) { return (static_cast<int>(a) & static_cast<int>(b)) != 0; }

/// Mix it into a node. It follows one touch at a time: a second finger takes over from the first.
class TouchInterface {
 public:
  TouchInterface();

  // What the engine calls

  virtual bool onTouchBegan(const engine::Touch& touch);
  virtual void onTouchMoved(const engine::Touch& touch);
  virtual void onTouchEnded(const engine::Touch& touch);
  virtual void onTouchCancelled(const engine::Touch& touch);

  // What a widget implements. After a take-over it gets `onLogicCancelled`, and must ignore what follows.

  /// True claims the touch.
  virtual bool onLogicBegan(const engine::Touch& /*touch*/) { return true; }
  virtual void onLogicMoved(const engine::Touch& /*touch*/) {}
  virtual void onLogicEnded(const engine::Touch& /*touch*/) {}
  virtual void onLogicCancelled(const engine::Touch& /*touch*/) {}
  /// Is offered every event of a touch on `sender`, which is this widget or one inside it. True takes the
  /// touch away from the sender.
  virtual bool transferTouchEvent(const engine::Touch& /*touch*/, TouchInterface& /*sender*/) {
    return false;
  }

  void addListener(engine::Node& node) { listener_->attach(node); }
  void removeListener() { listener_->detach(); }
  virtual void enable(bool enabled) { listener_->enabled = enabled; }
  bool isEnabled() const { return listener_->enabled; }
  /// Whether what lies behind misses the touches that this widget claims.
  void swallows(bool swallow) { listener_->swallows = swallow; }
  engine::TouchListener* getListener() const { return listener_.get(); }
  /// Points the listener at this widget's handlers and uses it from now on.
  void setListener(std::unique_ptr<engine::TouchListener> listener);

  /// The node that this is mixed into.
  engine::Node* node() { return dynamic_cast<engine::Node*>(this); }
  bool isShow() { return node() && node()->isVisibleInTree(); }

  /// The farthest that the touch has been from its start, in points.
  float getMaxMoveDist() const { return maxMoveDist_; }
  void setMaxMoveDist(float distance) { maxMoveDist_ = distance; }
  /// Decided once for each touch, when it has gone far enough to tell.
  Direction getDragType() const { return dragType_; }
  void setDragType(Direction direction) { dragType_ = direction; }
  /// Silences the rest of the touch.
  bool getDestroyTouch() const { return destroyTouch_; }
  void setDestroyTouch(bool destroy) { destroyTouch_ = destroy; }

 protected:
  virtual ~TouchInterface() = default;

  /// Offers the event round; true when that has just lost this widget the touch.
  bool processTouchEvent(const engine::Touch& touch);
  /// Offers the event to the nearest touchable ancestor; false when there is none.
  bool offerToAncestor(const engine::Touch& touch, TouchInterface& sender);
  /// Forgets the last touch and measures from here.
  void startMeasuring(const engine::Touch& touch);
  /// Brings the drag's distance and direction up to date.
  void measure(const engine::Touch& touch);

  /// Whether the touch is no longer this widget's.
  bool isTransferred() const { return transferred_; }
  void setTransferred(bool transferred) { transferred_ = transferred; }
  engine::Vec2 beginLocation() const { return beginLocation_; }

 private:
  std::unique_ptr<engine::TouchListener> listener_;
  engine::Vec2 beginLocation_;
  float maxMoveDist_ = 0;
  Direction dragType_ = Direction::None;
  bool destroyTouch_ = false;
  bool transferred_ = false;
};

}  // namespace tarvo
