// A view that scrolls by touch: a rubber band at the edges, inertia after a throw, and fading indicators.
#pragma once

#include "framework/ui/controls/TouchInterface.h"
#include "framework/ui/scroll/BaseScrollView.h"
#include "framework/ui/scroll/DragHistory.h"
#include "framework/ui/scroll/iScrollViewDelegate.h"

namespace tarvo {

/// The curve that a moving offset follows.
enum class DecelerateType {
  Constant = 0,  // brakes evenly
  QuartIn = 1,
  QuartOut = 2,
  QuartInOut = 3,
  SineOut = 4,
  SineIn = 5,
  SineInOut = 6,
  CubicIn = 7,
  CubicOut = 8,
  CubicInOut = 9,
  BackIn = 10,
  BackOut = 11,
  QuadIn = 12,
  QuadOut = 13,
  QuintIn = 14,
  QuintOut = 15,
};

/// An offset is the place of the container's bottom-left corner in the view. Touches and animations only ask
/// for one; the container moves once a frame, as the view is drawn.
class iScrollView : public BaseScrollView, public TouchInterface {
 public:
  static engine::Shared<iScrollView> create(engine::Size viewSize, engine::Shared<Node> container = nullptr) {
    return createScrollView<iScrollView>(viewSize, std::move(container));
  }
  bool initWithSize(engine::Size viewSize, engine::Shared<Node> container) override;

  void setViewSize(engine::Size size) override;
  engine::Size getContentSize() const override { return contentSize_; }
  void setContentSize(engine::Size size) override;

  engine::Vec2 getContentOffset() const { return contentOffset_; }
  /// Stops any motion and goes there, by the next drawing or over time.
  void setContentOffset(engine::Vec2 offset, bool animated);
  /// Moves the container now, and nothing else.
  void setContentOffset(engine::Vec2 offset);
  /// Jumps to the rest position at the next drawing.
  void scrollToTop(bool /*animated*/ = false) { scrollToTopPending_ = true; }
  engine::Vec2 minOffset() const { return minOffset_; }
  engine::Vec2 maxOffset() const { return maxOffset_; }

  Direction getDirector() const { return director_; }
  void setDirector(Direction director) { director_ = director; }
  /// Whether the content can be pulled and thrown beyond its range.
  bool isBounces() const { return bounces_; }
  void setBounces(bool bounces) { bounces_ = bounces; }
  /// Where the content rests, and where one smaller than the view lies: 0 is left or bottom, 1 right or top.
  engine::Vec2 getFloatPoint() const { return floatPoint_; }
  void setFloatPoint(engine::Vec2 point) { floatPoint_ = point; }
  /// Whether a drag on a child is left to it unless it goes a way that the view scrolls.
  bool isSwallowOnDirection() const { return swallowOnDirection_; }
  void setSwallowOnDirection(bool onlyAlong) { swallowOnDirection_ = onlyAlong; }
  iScrollViewDelegate* getDelegate() const { return delegate_; }
  void setDelegate(iScrollViewDelegate* delegate) { delegate_ = delegate; }

  // The motion that is under way

  bool isDragging() const { return dragging_; }
  void setDragging(bool dragging) { dragging_ = dragging; }
  /// Coasting, bouncing back or going to an offset.
  bool isDecelerating() const { return decelerating_; }
  void setDecelerating(bool decelerating) { decelerating_ = decelerating; }
  /// At its start, in points a second.
  engine::Vec2 getVolecity() const { return volecity_; }
  void setVolecity(engine::Vec2 velocity) { volecity_ = velocity; }
  float getDuration() const { return duration_; }
  void setDuration(float seconds) { duration_ = seconds; }
  DecelerateType getDecelerateType() const { return decelerateType_; }
  void setDecelerateType(DecelerateType type) { decelerateType_ = type; }
  virtual void stopDecelerating();

  // The bars that show where the view is during a drag

  bool isShowHorizontalIndicator() const { return showHorizontalIndicator_; }
  void setShowHorizontalIndicator(bool show) { showHorizontalIndicator_ = show; }
  bool isShowVerticalIndicator() const { return showVerticalIndicator_; }
  void setShowVerticalIndicator(bool show) { showVerticalIndicator_ = show; }
  Node* getHorizontalIndicator() const { return horizontalIndicator_.get(); }
  void setHorizontalIndicator(engine::Shared<Node> indicator);
  Node* getVerticalIndicator() const { return verticalIndicator_.get(); }
  void setVerticalIndicator(engine::Shared<Node> indicator);

  bool onLogicBegan(const engine::Touch& touch) override;
  void onLogicMoved(const engine::Touch& touch) override;
  void onLogicEnded(const engine::Touch& touch) override;
  void onLogicCancelled(const engine::Touch& touch) override;
  bool transferTouchEvent(const engine::Touch& touch, TouchInterface& sender) override;

 protected:
  void onEnter() override;
  void onExit() override;
  void _layoutSubview() override;
  /// Runs in each drawing in which the offset has changed.
  virtual void layoutSubview() {}

  virtual void updateBoundOffset() { setBounds({}); }
  /// Sets the range of the offset, with `margin` of room beyond each end of the content.
  void setBounds(engine::Vec2 margin);
  /// Lets the content rest this much farther out at its two ends, until the range is next worked out.
  void widenBounds(engine::Vec2 belowMin, engine::Vec2 aboveMax);
  engine::Vec2 clampOffset(engine::Vec2 offset) const;
  /// The offset that the next drawing will apply.
  engine::Vec2 pendingOffset() const { return pendingOffset_; }
  void addOffset(engine::Vec2 movement);
  void _scrollToTop(bool animated);

  /// Whether this finger is the one that drags the view.
  bool follows(const engine::Touch& touch) const { return dragging_ && touch.id == touchId_; }
  /// Whether the touch began on a child.
  bool isTracking() const { return static_cast<bool>(tracking_); }
  const DragHistory& history() const { return history_; }
  void appendTouch(const engine::Touch& touch) { history_.append(touch.location); }
  virtual engine::Vec2 computeVolecity() const;
  /// Tells the delegate where the motion that has just started will end.
  void reportEndOfDrag();

  virtual void animationTo(engine::Vec2 target);
  void animationWithVolecity(engine::Vec2 velocity);
  /// Brings the offset back into its range. True when that takes a motion, which is then ready to start.
  bool scrollToFloatPoint(bool animated);
  /// Lengthens an eased motion by up to `seconds`, the more the farther it goes.
  virtual void additionDuration(float seconds);
  /// Readies a motion from the present offset that brakes to a halt at `target`.
  void planMotion(engine::Vec2 target, float seconds, DecelerateType type);
  virtual void startDecelerating();
  void visibleIndicator(bool show);

 private:
  engine::Vec2 alongDirector(engine::Vec2 vector) const;
  bool followChild(const engine::Touch& touch, TouchInterface& child);
  void dropChild();
  void announceDrag();
  void decelerate(float seconds);
  void replaceIndicator(engine::Shared<Node>& slot, engine::Shared<Node> indicator, engine::Vec2 anchor);
  bool usesIndicator(Direction direction) const;
  void updateIndicator();

  engine::Size contentSize_;
  engine::Vec2 contentOffset_;
  engine::Vec2 pendingOffset_;
  engine::Vec2 minOffset_;
  engine::Vec2 maxOffset_;
  engine::Vec2 floatPoint_ = engine::anchor::kTopLeft;
  Direction director_ = Direction::Both;
  bool bounces_ = true;
  bool swallowOnDirection_ = false;
  bool scrollToTopPending_ = false;
  iScrollViewDelegate* delegate_ = nullptr;

  bool dragging_ = false;
  bool dragAnnounced_ = false;
  int touchId_ = 0;
  engine::Shared<Node> tracking_;  // the child on which the touch began
  DragHistory history_;

  bool decelerating_ = false;
  DecelerateType decelerateType_ = DecelerateType::QuartOut;
  engine::Vec2 animationStart_;
  engine::Vec2 animationDelta_;
  engine::Vec2 volecity_;
  engine::Vec2 deceleration_;  // points/s²
  float duration_ = 0;
  float elapsed_ = 0;

  engine::Shared<Node> horizontalIndicator_;
  engine::Shared<Node> verticalIndicator_;
  bool showHorizontalIndicator_ = true;
  bool showVerticalIndicator_ = true;
};

}  // namespace tarvo
