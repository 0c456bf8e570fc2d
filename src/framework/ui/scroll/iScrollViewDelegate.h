// Who is told how a scroll view is dragged and how it moves on.
#pragma once

#include "engine/core/Geometry.h"

namespace tarvo {

class iScrollView;

class iScrollViewDelegate {
 public:
  virtual void scrollViewDidScroll(iScrollView* /*view*/) {}
  virtual void scrollViewWillBeginDragging(iScrollView* /*view*/) {}
  virtual void scrollViewWillEndDragging(iScrollView* /*view*/) {}
  /// `target` is the offset at which the motion that follows the drag will end.
  virtual void scrollViewDidEndDragging(iScrollView* /*view*/, engine::Vec2 /*velocity*/,
                                        engine::Vec2 /*target*/) {}
  virtual void scrollViewDidScrollToTop(iScrollView* /*view*/) {}
  virtual void scrollViewBeginDeceleration(iScrollView* /*view*/) {}
  virtual void scrollViewEndDeceleration(iScrollView* /*view*/) {}

 protected:
  virtual ~iScrollViewDelegate() = default;
};

}  // namespace tarvo
