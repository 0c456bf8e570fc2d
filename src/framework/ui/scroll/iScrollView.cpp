// The range of the offset, the indicators and the touches. The motions are in iScrollViewMotion.cpp.
#include "framework/ui/scroll/iScrollView.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "framework/ui/Factories.h"

namespace tarvo {
namespace {

/// A drag that began on a child is the child's until it has gone this far.
constexpr float kTakeOverDistance = 50;  // layout units
/// The least share of a finger's movement that the content follows, however far it is pulled.
constexpr float kStiffestBand = 0.01f;

constexpr float kIndicatorThickness = 6;  // layout units
constexpr float kIndicatorFadeSeconds = 0.25f;
constexpr int kIndicatorZOrder = 100;
constexpr char kIndicatorPicture[] = "indicator.png";

/// What is left of a movement to `end` after the pull of the rubber band.
float againstBand(float movement, float end, float low, float high, float viewLength) {
  // How far `end` lies outside the range; zero or less means inside, where the movement counts in
  // full. Just past an edge about half of it counts. With a view of 400 and an excess of 100 it is
  // (200 - 100) / 400, a quarter, and from 196 on the floor of 0.01 holds.
  const float excess = std::max(low - end, end - high);
  if (excess <= 0 || viewLength <= 0) return movement;
  return movement * std::clamp((viewLength / 2 - excess) / viewLength, kStiffestBand, 1.0f);
}

/// The share of the content that the view shows along one axis.
float shareInView(float viewLength, float contentLength) {
  // Empty content counts as wholly in view, which also avoids a division by zero.
  return contentLength > 0 ? viewLength / contentLength : 1;
}

}  // namespace

using engine::Shared;
using engine::Size;
using engine::Touch;
using engine::Vec2;

bool iScrollView::initWithSize(Size viewSize, Shared<Node> container) {
  if (!BaseScrollView::initWithSize(viewSize, container)) return false;
  swallows(true);
  setVerticalIndicator(addScale9Sprite(nullptr, kIndicatorPicture, {}, {}));
  setHorizontalIndicator(addScale9Sprite(nullptr, kIndicatorPicture, {}, {}));
  // Comes after the bars are made, because setContentSize gives their lengths only to bars that
  // exist.
  if (container) setContentSize(container->getContentSize());
  return true;
}

void iScrollView::onEnter() {
  BaseScrollView::onEnter();
  // A motion cut short by onExit can leave the offset out of range. The corrected one reaches the
  // container at the next drawing.
  pendingOffset_ = clampOffset(pendingOffset_);
  addListener(*this);
}

void iScrollView::onExit() {
  removeListener();
  // Neither the finger's lifting nor the motion's next step will come now.
  dragging_ = false;
  tracking_ = nullptr;
  // With `dragging_` already false, the delegate hears that the motion has ended.
  if (decelerating_) stopDecelerating();
  // Hides the bars at once instead of relying on the fade that stopDecelerating starts.
  for (const auto& indicator : {horizontalIndicator_, verticalIndicator_}) {
    if (indicator) indicator->setOpacity(0);
  }
  BaseScrollView::onExit();
}

// The offset and its range

void iScrollView::setViewSize(Size size) {
  BaseScrollView::setViewSize(size);
  // The range and the lengths of the bars depend on the view's size too, so both are worked out
  // again.
  if (!contentSize_.isEmpty()) setContentSize(contentSize_);
}

void iScrollView::setContentSize(Size size) {
  // Must be stored before updateBoundOffset, since setBounds reads it. The offset is not clamped
  // to the new range here.
  contentSize_ = size;
  BaseScrollView::setContentSize(size);
  updateBoundOffset();

  const Size view = getViewSize();
  const float thickness = fScale(kIndicatorThickness);
  if (verticalIndicator_) {
    verticalIndicator_->setContentSize({thickness, view.height * shareInView(view.height, size.height)});
  }
  if (horizontalIndicator_) {
    horizontalIndicator_->setContentSize({view.width * shareInView(view.width, size.width), thickness});
  }
  updateIndicator();
}

void iScrollView::setBounds(Vec2 margin) {
  // `spare` is the view's length less the content's. Content smaller than the view gets a single
  // allowed offset: 100 to spare and a float point of 1 give 100 for both ends, and the margin is
  // ignored. Otherwise a view of 400, content of 1000 and margin of 50 give -650 to 50. A negative
  // margin could turn the ends round, so std::min keeps the low end from passing the high one, as
  // clampOffset needs.
  const auto range = [](float spare, float restsAt, float room) {
    return spare > 0 ? std::pair(spare * restsAt, spare * restsAt)
                     : std::pair(std::min(spare - room, room), room);
  };
  const Size view = getViewSize();
  std::tie(minOffset_.x, maxOffset_.x) = range(view.width - contentSize_.width, floatPoint_.x, margin.x);
  std::tie(minOffset_.y, maxOffset_.y) = range(view.height - contentSize_.height, floatPoint_.y, margin.y);
}

void iScrollView::widenBounds(Vec2 belowMin, Vec2 aboveMax) {
  // Adds to the present range, so a second call before the next setBounds widens it further.
  minOffset_ -= belowMin;
  maxOffset_ += aboveMax;
}

Vec2 iScrollView::clampOffset(Vec2 offset) const {
  return {std::clamp(offset.x, minOffset_.x, maxOffset_.x), std::clamp(offset.y, minOffset_.y, maxOffset_.y)};
}

Vec2 iScrollView::alongDirector(Vec2 vector) const {
  return {overlaps(director_, Direction::Horizontal) ? vector.x : 0,
          overlaps(director_, Direction::Vertical) ? vector.y : 0};
}

void iScrollView::setContentOffset(Vec2 offset, bool animated) {
  if (animated) {
    animationTo(offset);
    return;
  }
  // Stopping sets the pending offset back to where the container stands, so the new one is stored
  // afterwards.
  if (decelerating_) stopDecelerating();
  pendingOffset_ = offset;
}

void iScrollView::setContentOffset(Vec2 offset) {
  // NaN would slip through every clamp and spoil each later sum, so it is replaced by zero before
  // it is stored.
  if (std::isnan(offset.x) || std::isnan(offset.y)) {
    engine::log("Crash");
    offset = {};
  }
  contentOffset_ = pendingOffset_ = offset;
  getContainer()->setPosition(offset);
  updateIndicator();
}

void iScrollView::addOffset(Vec2 movement) {
  movement = alongDirector(movement);
  // Only a finger feels the rubber band. A planned motion must land exactly where it was computed
  // to, so its steps pass unchanged.
  if (dragging_) {
    const Vec2 end = pendingOffset_ + movement;
    movement = {againstBand(movement.x, end.x, minOffset_.x, maxOffset_.x, getViewSize().width),
                againstBand(movement.y, end.y, minOffset_.y, maxOffset_.y, getViewSize().height)};
  }
  pendingOffset_ += movement;
  if (!bounces_) pendingOffset_ = clampOffset(pendingOffset_);
}

void iScrollView::_scrollToTop(bool animated) {
  // The float point picks a place between the ends: 0 gives the maximum and 1 the minimum. With y
  // from -600 to 0 and a float point of 1 the offset is -600, which puts the content's top at the
  // view's top.
  const Vec2 range = minOffset_ - maxOffset_;
  setContentOffset(maxOffset_ + Vec2{range.x * floatPoint_.x, range.y * floatPoint_.y}, animated);
}

void iScrollView::_layoutSubview() {
  // A child that was disabled or removed under the finger passes no more of its touch on.
  if (tracking_ && !(tracking_->isRunning() && dynamic_cast<TouchInterface&>(*tracking_).isEnabled())) {
    dropChild();
  }

  // Clearing the flag makes this one jump per request. It waits for the drawing, so it uses the
  // range as it is by then.
  const bool jumps = std::exchange(scrollToTopPending_, false);
  if (jumps) _scrollToTop(false);
  // A jump goes on to the layout even when the offset stays the same.
  if (!jumps && pendingOffset_ == contentOffset_) return;
  setContentOffset(pendingOffset_);
  layoutSubview();
}

// Indicators

void iScrollView::setHorizontalIndicator(Shared<Node> indicator) {
  replaceIndicator(horizontalIndicator_, std::move(indicator), engine::anchor::kBottomLeft);
}

void iScrollView::setVerticalIndicator(Shared<Node> indicator) {
  replaceIndicator(verticalIndicator_, std::move(indicator), engine::anchor::kBottom);
}

void iScrollView::replaceIndicator(Shared<Node>& slot, Shared<Node> indicator, Vec2 anchor) {
  // `old` keeps the former bar alive until it has left its parent. A null `indicator` just empties
  // the slot.
  if (const auto old = std::exchange(slot, indicator)) old->removeFromParent();
  if (!indicator) return;
  indicator->setAnchor(anchor);
  // Unseen until visibleIndicator fades it in. Its length is not set here but at the next
  // setContentSize.
  indicator->setOpacity(0);
  indicator->setName("vIndicator");
  addFixedChild(std::move(indicator), kIndicatorZOrder);
}

bool iScrollView::usesIndicator(Direction direction) const {
  return overlaps(director_, direction) &&
         (direction == Direction::Horizontal ? showHorizontalIndicator_ : showVerticalIndicator_);
}

void iScrollView::visibleIndicator(bool show) {
  const auto fade = [&](Node* indicator, Direction direction) {
    if (!indicator) return;
    // An earlier fade would otherwise go on working against the new one.
    indicator->stopActions();
    indicator->run(engine::act::fadeTo(kIndicatorFadeSeconds, show && usesIndicator(direction) ? 255 : 0));
  };
  fade(horizontalIndicator_.get(), Direction::Horizontal);
  fade(verticalIndicator_.get(), Direction::Vertical);
}

void iScrollView::updateIndicator() {
  const Size view = getViewSize();
  // The bar moves by the same share that sets its length. With a view of 400 and content of 1000
  // it is 160 long; offset -600 puts it at 240, so it ends at 400, the view's top.
  if (verticalIndicator_ && usesIndicator(Direction::Vertical)) {
    verticalIndicator_->setPosition({view.width - verticalIndicator_->width(),
                                     -contentOffset_.y * shareInView(view.height, contentSize_.height)});
  }
  if (horizontalIndicator_ && usesIndicator(Direction::Horizontal)) {
    horizontalIndicator_->setPosition(
        {-contentOffset_.x * shareInView(view.width, contentSize_.width), horizontalIndicator_->height()});
  }
}

// Touches

bool iScrollView::onLogicBegan(const Touch& touch) {
  if (!boundingBox().contains(parentPoint(touch.location))) return false;
  // Set before stopDecelerating, which tells the delegate that a motion ended only when no drag is
  // under way.
  dragging_ = true;
  dragAnnounced_ = false;
  touchId_ = touch.id;
  stopDecelerating();
  // Has to follow stopDecelerating, which clears the history. The bars are shown after it for a
  // like reason: it fades them out.
  history_.start(touch.location);
  // A touch on a child is most often a tap, so it counts as a drag only once it moves.
  if (!tracking_) announceDrag();
  if (getClippingToBounds()) visibleIndicator(true);
  return true;
}

void iScrollView::announceDrag() {
  // The flag lets each drag be announced once, however many moves call this.
  if (!std::exchange(dragAnnounced_, true) && delegate_) delegate_->scrollViewWillBeginDragging(this);
}

void iScrollView::onLogicMoved(const Touch& touch) {
  if (!follows(touch)) return;
  announceDrag();
  // Measured from the last recorded point, so the new point is appended only afterwards; the other
  // way round, the movement would be zero.
  addOffset(touch.location - history_.lastTouchLocation());
  appendTouch(touch);
}

void iScrollView::onLogicEnded(const Touch& touch) {
  if (!follows(touch)) return;
  dragging_ = false;
  appendTouch(touch);
  if (delegate_) delegate_->scrollViewWillEndDragging(this);

  // Going back into range takes precedence over a throw. scrollToFloatPoint only readies that
  // motion, so it is started here.
  if (scrollToFloatPoint(true)) {
    startDecelerating();
  } else if (history_.isThrow()) {
    animationWithVolecity(computeVolecity());
  } else {
    // No motion follows, so there is no target to report.
    visibleIndicator(false);
    return;
  }
  reportEndOfDrag();
}

void iScrollView::reportEndOfDrag() {
  // Uses what planMotion stored, so a motion has to be planned before this is called.
  if (delegate_) delegate_->scrollViewDidEndDragging(this, volecity_, animationStart_ + animationDelta_);
}

void iScrollView::onLogicCancelled(const Touch& touch) {
  if (!follows(touch)) return;
  dragging_ = false;
  visibleIndicator(false);
  if (scrollToFloatPoint(true)) startDecelerating();
}

bool iScrollView::transferTouchEvent(const Touch& touch, TouchInterface& sender) {
  const bool isOwn = &sender == this;
  // Ancestors come first. When one takes a child's touch, the drag that this view was following is
  // cancelled.
  if (offerToAncestor(touch, sender)) {
    if (!isOwn) dropChild();
    return true;
  }
  return !isOwn && followChild(touch, sender);
}

bool iScrollView::followChild(const Touch& touch, TouchInterface& child) {
  if (touch.phase == engine::TouchPhase::Began) {
    // Read now because onLogicBegan stops the motion. `tracking_` is likewise set before that
    // call, which looks at it to decide whether to announce the drag at once.
    const bool wasMoving = decelerating_;
    const Shared<Node> earlier = std::exchange(tracking_, child.node());
    if (!onLogicBegan(touch)) {
      // The finger is on a part of the child that the view hides.
      tracking_ = earlier;
      child.setDestroyTouch(true);
    }
    return wasMoving;
  }

  const bool goesOurWay = !swallowOnDirection_ || overlaps(child.getDragType(), director_);
  const bool takes = goesOurWay && child.getMaxMoveDist() >= fScale(kTakeOverDistance);
  if (touch.phase == engine::TouchPhase::Moved) {
    // The content follows the finger from the first move in a suitable direction, before the
    // take-over distance is reached.
    if (goesOurWay) onLogicMoved(touch);
  } else {
    // Only a drag that went far enough may throw the content. A shorter one ends as cancelled,
    // which just brings it back into range.
    takes&& touch.phase == engine::TouchPhase::Ended ? onLogicEnded(touch) : onLogicCancelled(touch);
    tracking_ = nullptr;
  }
  return takes;
}

void iScrollView::dropChild() {
  // The stored id makes follows() accept this made-up touch. It carries no location, so a handler
  // of cancelled touches must not read one.
  if (std::exchange(tracking_, nullptr)) onLogicCancelled({touchId_, engine::TouchPhase::Cancelled});
}

}  // namespace tarvo
