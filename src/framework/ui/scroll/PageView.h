// A list that snaps to whole pages after a drag.
#pragma once

#include "framework/ui/scroll/GridView.h"
#include "framework/ui/scroll/iPageIndicator.h"

namespace tarvo {

/// Each row is a page: the delegate gives the page's length as its height.
class PageView : public GridView {
 public:
  PageView() { setSwallowOnDirection(true); }
  static engine::Shared<PageView> create(engine::Size viewSize, engine::Shared<Node> container = nullptr) {
    return createScrollView<PageView>(viewSize, std::move(container));
  }

  /// The view's size unless set. A smaller page is centred and shows its neighbours at the edges.
  engine::Size getPageSize() const { return pageSize_ == engine::Size{} ? getViewSize() : pageSize_; }
  void setPageSize(engine::Size size) { pageSize_ = size; }
  /// Not owned. Pages are counted from the left, or from the bottom.
  iPageIndicator* getIndicator() const { return indicator_; }
  void setIndicator(iPageIndicator* indicator) { indicator_ = indicator; }

  void animationTo(engine::Vec2 target) override;
  void stopDecelerating() override;
  void onLogicEnded(const engine::Touch& touch) override;
  void onLogicCancelled(const engine::Touch& touch) override;

 protected:
  void computePositionOfRow(int row) override;
  void updateBoundOffset() override { setBounds(margin()); }
  void additionDuration(float seconds) override;
  void layoutSubview() override;

 private:
  /// From the view's corner to the corner of a centred page.
  engine::Vec2 margin() const { return getViewSize().center() - getPageSize().center(); }
  /// How many pages the content has moved at that offset, on each axis.
  engine::Vec2 pagesAt(engine::Vec2 offset) const;
  void snap(bool mayFlick);
  void updateFocus();

  engine::Size pageSize_;
  iPageIndicator* indicator_ = nullptr;
};

}  // namespace tarvo
