// A list that scrolls one way. Only the rows in view have cells; the others' cells wait to be used again.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/scroll/GridViewDelegate.h"
#include "framework/ui/scroll/iScrollView.h"

namespace tarvo {

/// Where row 0 lies.
enum class GridLayoutType {
  FromStart = 0,  // at the left, or at the bottom
  FromEnd = 1,    // at the right, or at the top
};

/// Where in the view a row is to be. In a horizontal list the top is the right.
enum class GridViewPosition { Top = 0, Middle = 1, Bottom = 2 };

/// Lies before the first or after the last row, and comes into view as the list is pulled.
class RefreshControl : public engine::Node {
 public:
  virtual void onRefresh(float /*pulled*/) {}
  virtual void refreshing() {}
};

/// Set the director (horizontal or vertical), the layout type, the delegate and the data source; the list
/// loads itself when it is first drawn.
class GridView : public iScrollView {
 public:
  /// A cell's name is its reuse identifier; this stands for no name.
  static constexpr std::string_view kUnnamedCell = "unknowkey";

  static engine::Shared<GridView> create(engine::Size viewSize, engine::Shared<Node> container = nullptr) {
    return createScrollView<GridView>(viewSize, std::move(container));
  }

  // These four take effect when the list is next drawn.

  void reloadData() { reloadPending_ = true; }
  /// Moves the cells to their rows' places, never animated.
  void updateVisibleRow(bool /*animated*/ = false) { updateVisibleRowPending_ = true; }
  /// Scrolls to the row, always animated.
  void moveItem(int row, GridViewPosition position, bool animated = true);
  /// Asks for the heights again and brings the row into view. Its cells stay as they are.
  void updateItem(IndexPath path) { updateItemPath_ = path; }

  /// Takes in rows that were added at the end; what is in view stays there.
  void appendData();
  /// A cell that has left the view, to be filled anew; nothing when there is none of that name and type.
  template <class Cell = Node>
  engine::Shared<Cell> dequeueUnusedCell(std::string_view identifier = kUnnamedCell) {
    const auto isCell = [](Node* node) { return dynamic_cast<Cell*>(node) != nullptr; };
    return static_cast<Cell*>(takeUnusedCell(identifier, isCell).get());
  }

  /// Nothing for a row out of view.
  Node* itemAt(IndexPath path) const;
  /// Points are in the container.
  Node* itemAt(engine::Vec2 point) const { return itemAt(cellIndexAt(point)); }
  IndexPath cellIndexAt(engine::Vec2 point) const;
  int rowCount() const { return static_cast<int>(rowPositions_.size()) - 1; }
  int firstVisibleRow() const { return firstVisibleRow_; }
  int lastVisibleRow() const { return lastVisibleRow_; }
  engine::Vec2 topOffset() const { return isHorizontal() ? maxOffset() : minOffset(); }
  bool isAtTop() const { return getContentOffset() == topOffset(); }

  /// Neither is owned; both must outlive the list's time in the scene.
  GridViewDelegate* getGridViewDelegate() const { return gridViewDelegate_; }
  void setGridViewDelegate(GridViewDelegate* delegate) { gridViewDelegate_ = delegate; }
  GridViewDataSource* getGridViewDataSource() const { return gridViewDataSource_; }
  void setGridViewDataSource(GridViewDataSource* source) { gridViewDataSource_ = source; }
  GridLayoutType getLayoutType() const { return layoutType_; }
  void setLayoutType(GridLayoutType type) { layoutType_ = type; }
  /// Where row 0 begins in the container; the rows run on from there.
  engine::Vec2 getGlobalOffset() const { return globalOffset_; }
  void setGlobalOffset(engine::Vec2 offset) { globalOffset_ = offset; }
  RefreshControl* getRefreshControl() const { return refreshControl_.get(); }
  void setRefreshControl(engine::Shared<RefreshControl> control);
  RefreshControl* getLoadMoreControl() const { return loadMoreControl_.get(); }
  void setLoadMoreControl(engine::Shared<RefreshControl> control);

  bool onLogicBegan(const engine::Touch& touch) override;
  void onLogicMoved(const engine::Touch& touch) override;
  void onLogicEnded(const engine::Touch& touch) override;
  void onLogicCancelled(const engine::Touch& touch) override;

 protected:
  void _layoutSubview() override;
  void layoutSubview() override;
  /// Asks for the row count, and for the heights from `row` on.
  virtual void computePositionOfRow(int row);
  /// Tells the delegate that a pressed cell will not be tapped.
  void cancelCellPress();

 private:
  using Cells = std::vector<engine::Shared<Node>>;

  bool isHorizontal() const { return getDirector() == Direction::Horizontal; }
  float along(engine::Vec2 vector) const { return isHorizontal() ? vector.x : vector.y; }
  float along(engine::Size size) const { return isHorizontal() ? size.width : size.height; }
  engine::Vec2 place(float along, float across = 0) const {
    return isHorizontal() ? engine::Vec2{along, across} : engine::Vec2{across, along};
  }

  /// How far a place on the container's axis is from the beginning of row 0.
  float depthAt(float position) const;
  /// The nearest row, for a depth beyond the ends.
  int rowAtDepth(float depth) const;
  float rowLength(int row) const { return rowPositions_[row + 1] - rowPositions_[row]; }
  /// The row's left or bottom edge in the container.
  float rowOrigin(int row) const;

  void reload();
  void clearItem();
  /// Frees the rows from `first` up to, but not including, `end`.
  void clearItem(int first, int end);
  /// Builds the rows from `first` to `last`, both included.
  void addNewItem(int first, int last);
  Cells buildRow(int row);
  engine::Shared<Node> takeUnusedCell(std::string_view identifier, bool (*fits)(Node*));
  void placeVisibleCells();
  void scrollToRow(int row, GridViewPosition position, bool animated);
  void refreshRow(int row);

  void replaceControl(engine::Shared<RefreshControl>& slot, engine::Shared<RefreshControl> control, int tag);
  void updateControl();
  /// How far the list is pulled beyond its beginning or its end; below zero when it is not.
  float refreshPull() const;
  float loadMorePull() const;
  void releaseControls();

  GridViewDelegate* gridViewDelegate_ = nullptr;
  GridViewDataSource* gridViewDataSource_ = nullptr;
  GridLayoutType layoutType_ = GridLayoutType::FromEnd;
  engine::Shared<RefreshControl> refreshControl_;
  engine::Shared<RefreshControl> loadMoreControl_;

  std::vector<float> rowPositions_{0};  // the depth at which each row begins, then the total
  engine::Vec2 globalOffset_;
  int firstVisibleRow_ = -1;
  int lastVisibleRow_ = -1;
  std::map<int, Cells> visibleCells_;
  std::map<std::string, Cells, std::less<>> unusedCells_;

  IndexPath touchedPath_;
  engine::Vec2 touchPoint_;  // in the world: the container moves with the finger

  bool reloadPending_ = true;
  bool updateVisibleRowPending_ = false;
  int moveItemRow_ = IndexPath::kUnset;
  GridViewPosition moveItemPosition_ = GridViewPosition::Top;
  IndexPath updateItemPath_;
};

}  // namespace tarvo
