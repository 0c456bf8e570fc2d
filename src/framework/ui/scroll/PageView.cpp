/*
 * Ends a drag with a glide to a whole page instead of a free throw, and tells the indicator which
 * page is in view. A lifted or cancelled finger leads to snap, which rounds the pending offset to
 * a page and passes that page's offset to animationTo. The indicator is not updated in the frames
 * of a drag or glide; stopDecelerating reports the page reached.
 */
#include "framework/ui/scroll/PageView.h"

#include "engine/core/Log.h"

namespace tarvo {
namespace {

constexpr float kSnapSeconds = 0.25f;
/// A faster drag turns the page however short it was.
constexpr float kFlickSpeed = 500;  // points/s

}  // namespace

using engine::Vec2;

void PageView::computePositionOfRow(int row) {
  GridView::computePositionOfRow(row);
  setContentOffset(maxOffset());
  if (indicator_) indicator_->numberPage(rowCount());
  updateFocus();
}

void PageView::layoutSubview() {
  GridView::layoutSubview();
  if (!isDragging() && !isDecelerating()) updateFocus();
}

Vec2 PageView::pagesAt(Vec2 offset) const {
  const engine::Size page = getPageSize();
  if (page.isEmpty()) return {};
  const Vec2 moved = offset - margin();
  return {moved.x / page.width, moved.y / page.height};
}

void PageView::updateFocus() {
  if (!indicator_ || getDirector() == Direction::None) return;
  const Vec2 pages = pagesAt(getContentOffset());
  const float page = overlaps(getDirector(), Direction::Horizontal) ? pages.x : pages.y;
  // The count goes negative as the content moves left or down: with pages 300 wide and no margin,
  // offset -600 gives -2, so page 2.
  indicator_->enterPage(static_cast<unsigned>(std::abs(std::round(page))));
}

void PageView::stopDecelerating() {
  GridView::stopDecelerating();
  updateFocus();
}

void PageView::onLogicEnded(const engine::Touch& touch) {
  if (!follows(touch)) return;
  appendTouch(touch);
  snap(history().isThrow());
}

void PageView::onLogicCancelled(const engine::Touch& touch) {
  if (follows(touch)) snap(false);
}

void PageView::snap(bool mayFlick) {
  setDragging(false);
  cancelCellPress();
  if (getDelegate()) getDelegate()->scrollViewWillEndDragging(this);

  Vec2 pages = pagesAt(pendingOffset());
  if (mayFlick) {
    engine::log("Time: %.15f", history().seconds());
    const Vec2 velocity = history().meanVelocity();
    const auto halfPage = [](float speed) { return speed > 0 ? 0.5f : -0.5f; };
    // Half a page along the throw tips the rounding: at -0.2 pages a fast throw to the left gives
    // -0.7 and so page -1, while a slow one returns to 0.
    if (velocity.length() > kFlickSpeed) pages += {halfPage(velocity.x), halfPage(velocity.y)};
  }
  animationTo(clampOffset(getPageSize().at({std::round(pages.x), std::round(pages.y)}) + margin()));
  // Reads the motion that animationTo has just planned, so it has to come last.
  reportEndOfDrag();
}

void PageView::animationTo(Vec2 target) {
  // Stopping wipes the planned motion, so it must come before planMotion.
  if (isDecelerating()) stopDecelerating();
  planMotion(isBounces() ? target : clampOffset(target), kSnapSeconds, DecelerateType::QuartOut);
  startDecelerating();
}

void PageView::additionDuration(float /*seconds*/) {
  if (getDecelerateType() != DecelerateType::Constant) setDuration(kSnapSeconds);
}

}  // namespace tarvo
