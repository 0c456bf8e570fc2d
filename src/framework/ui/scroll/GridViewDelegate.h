// What a list asks of its owner: its rows and cells, their heights, and what to do about touches.
#pragma once

#include "engine/scene/Node.h"
#include "framework/ui/scroll/iScrollViewDelegate.h"

namespace tarvo {

class GridView;

struct IndexPath {
  static constexpr int kUnset = -1;

  int row = kUnset;
  int column = kUnset;

  bool isValid() const { return row != kUnset && column != kUnset; }
  bool operator==(const IndexPath&) const = default;
};

class GridViewDataSource {
 public:
  virtual unsigned numberRowInGridView(GridView* view) = 0;
  virtual unsigned numberColInGridView(GridView* /*view*/, int /*row*/) { return 1; }
  /// Fills a cell from `GridView::dequeueUnusedCell`, or a new one. Nothing ends the row.
  virtual engine::Shared<engine::Node> cellForPosition(GridView* view, IndexPath path) = 0;
  /// Where the cell lies across the scrolling axis.
  virtual float positionOfItemInRow(GridView* /*view*/, IndexPath /*path*/) { return 0; }

 protected:
  virtual ~GridViewDataSource() = default;
};

class GridViewDelegate : public iScrollViewDelegate {
 public:
  /// The row's length along the scrolling axis, in points.
  virtual float heighOfRow(GridView* /*view*/, int /*row*/) { return 44; }
  virtual bool allowToTouchItem(GridView* /*view*/) { return true; }
  /// A cell is pressed; one of the next two follows.
  virtual void shouldTouchItemAt(GridView* /*view*/, engine::Node* /*cell*/, IndexPath /*path*/) {}
  virtual void touchedItemAt(GridView* /*view*/, engine::Node* /*cell*/, IndexPath /*path*/) {}
  virtual void cancelTouchedItemAt(GridView* /*view*/, engine::Node* /*cell*/, IndexPath /*path*/) {}
  /// The list was let go with its refresh control, or its load-more control, pulled into view.
  virtual void onRefreshData(GridView* /*view*/) {}
  virtual void onLoadmoreData(GridView* /*view*/) {}
};

}  // namespace tarvo
