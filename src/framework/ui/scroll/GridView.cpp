/*
 * Turns row lengths into running totals, called depths here, and uses them to find which rows a
 * scroll offset shows. Layout compares that range with the previous one, pools the cells of rows
 * that left by name, and asks the data source for the rows that came in. Requests to reload, move
 * or update are only noted, and the next _layoutSubview carries them out in a fixed order. A touch
 * may press a cell, and the press then ends as a tap or is cancelled.
 */
#include "framework/ui/scroll/GridView.h"

#include <algorithm>

#include "framework/core/Scale.h"

namespace tarvo {
namespace {

/// A finger that goes farther than this is scrolling, not tapping.
constexpr float kTapDistance = 5;  // layout units
constexpr int kControlZOrder = 1000;
constexpr int kRefreshTag = 1000;
constexpr int kLoadMoreTag = 1001;

}  // namespace

using engine::Node;
using engine::Shared;
using engine::Size;
using engine::Touch;
using engine::Vec2;

// Where the rows lie

void GridView::computePositionOfRow(int row) {
  if (!gridViewDataSource_ || !gridViewDelegate_) {
    setContentSize({});
    return;
  }
  const auto count = static_cast<int>(gridViewDataSource_->numberRowInGridView(this));
  // Keeps the depths of the first `row` rows and measures the rest anew. The leading 0 stays, so
  // there is one entry more than there are rows: lengths of 44, 44 and 60 give 0, 44, 88, 148.
  rowPositions_.resize(std::clamp(row, 0, std::min(rowCount(), count)) + 1);
  while (rowCount() < count) {
    rowPositions_.push_back(rowPositions_.back() + gridViewDelegate_->heighOfRow(this, rowCount()));
  }

  const float total = rowPositions_.back();
  globalOffset_ = place(layoutType_ == GridLayoutType::FromEnd ? total : 0);
  const Size view = getViewSize();
  setContentSize(isHorizontal() ? Size{total, view.height} : Size{view.width, total});
  updateControl();
}

float GridView::depthAt(float position) const {
  const float fromRowZero = position - along(globalOffset_);
  return layoutType_ == GridLayoutType::FromEnd ? -fromRowZero : fromRowZero;
}

// A depth on a border belongs to the later row: with depths 0, 44, 88, a depth of 44 gives row 1.
// The clamp needs at least one row, so callers check for an empty list first.
int GridView::rowAtDepth(float depth) const {
  const auto next = std::ranges::upper_bound(rowPositions_, depth);
  return std::clamp(static_cast<int>(next - rowPositions_.begin()) - 1, 0, rowCount() - 1);
}

// From the end, depth grows towards lower coordinates, so a row's left or bottom edge is where the
// next row begins. With depths 0, 44, 88, 148 and row 0 starting at 148, row 0 has its edge at 104
// and row 2 at 0.
float GridView::rowOrigin(int row) const {
  return along(globalOffset_) +
         (layoutType_ == GridLayoutType::FromEnd ? -rowPositions_[row + 1] : rowPositions_[row]);
}

IndexPath GridView::cellIndexAt(Vec2 point) const {
  const float depth = depthAt(along(point));
  if (rowCount() == 0 || depth < 0 || depth > rowPositions_.back()) return {};

  IndexPath path{.row = rowAtDepth(depth)};
  if (const auto row = visibleCells_.find(path.row); row != visibleCells_.end()) {
    const Cells& cells = row->second;
    const auto hit =
        std::ranges::find_if(cells, [&](const auto& cell) { return cell->boundingBox().contains(point); });
    if (hit != cells.end()) path.column = static_cast<int>(hit - cells.begin());
  }
  return path;
}

Node* GridView::itemAt(IndexPath path) const {
  const auto row = visibleCells_.find(path.row);
  if (row == visibleCells_.end() || path.column < 0 || path.column >= std::ssize(row->second)) return nullptr;
  return row->second[path.column].get();
}

// Cells

void GridView::layoutSubview() {
  if (rowCount() == 0) {
    clearItem(0, lastVisibleRow_ + 1);
    firstVisibleRow_ = lastVisibleRow_ = -1;
    return;
  }
  // The offset is the container's place in the view, so the view's near edge lies at its negative.
  // Rows counted from the end run the other way, hence the swap.
  const float nearEdge = -along(getContentOffset());
  int first = rowAtDepth(depthAt(nearEdge));
  int last = rowAtDepth(depthAt(nearEdge + along(getViewSize())));
  if (first > last) std::swap(first, last);

  const int oldFirst = std::exchange(firstVisibleRow_, first);
  const int oldLast = std::exchange(lastVisibleRow_, last);
  // Leaving rows go first so that their cells can serve the incoming ones. Going from rows 3 to 7
  // to rows 5 to 9 frees 3 and 4 and builds 8 and 9; the other two ranges come out empty. After a
  // full clear both old ends are -1, and the last call builds the whole range.
  clearItem(oldFirst, first);  // NOLINT(readability-suspicious-call-argument): the rows now above the view
  clearItem(last + 1, oldLast + 1);
  addNewItem(first, std::min(oldFirst - 1, last));
  addNewItem(std::max(oldLast + 1, first), last);
}

void GridView::clearItem() {
  if (isDecelerating()) stopDecelerating();
  clearItem(firstVisibleRow_, lastVisibleRow_ + 1);
  firstVisibleRow_ = lastVisibleRow_ = -1;
}

void GridView::clearItem(int first, int end) {
  for (auto row = visibleCells_.lower_bound(first); row != visibleCells_.end() && row->first < end;
       row = visibleCells_.erase(row)) {
    for (auto& cell : row->second) {
      // Pooled cells are hidden but stay children of the container, so buildRow need not attach
      // them again.
      cell->setVisible(false);
      const std::string identifier(cell->name().empty() ? kUnnamedCell : cell->name());
      unusedCells_[identifier].push_back(std::move(cell));
    }
  }
}

void GridView::addNewItem(int first, int last) {
  for (int row = first; row <= last && gridViewDataSource_; ++row) visibleCells_[row] = buildRow(row);
}

GridView::Cells GridView::buildRow(int row) {
  Cells cells;
  const auto columns = static_cast<int>(gridViewDataSource_->numberColInGridView(this, row));
  for (IndexPath path{row, 0}; path.column < columns; ++path.column) {
    Shared<Node> cell = gridViewDataSource_->cellForPosition(this, path);
    if (!cell) break;
    cell->setAnchor(engine::anchor::kBottomLeft);
    cell->setPosition(place(rowOrigin(row), gridViewDataSource_->positionOfItemInRow(this, path)));
    if (cell->parent() != getContainer()) {
      cell->removeFromParent();
      getContainer()->addChild(cell);
    }
    cell->stopActions();
    cell->setVisible(true);
    cells.push_back(std::move(cell));
  }
  return cells;
}

Shared<Node> GridView::takeUnusedCell(std::string_view identifier, bool (*fits)(Node*)) {
  const auto pool = unusedCells_.find(identifier);
  if (pool == unusedCells_.end()) return nullptr;
  Cells& cells = pool->second;
  const auto found = std::ranges::find_if(cells, fits, &Shared<Node>::get);
  if (found == cells.end()) return nullptr;
  Shared<Node> cell = std::move(*found);
  cells.erase(found);
  return cell;
}

void GridView::placeVisibleCells() {
  for (const auto& [row, cells] : visibleCells_) {
    // After a recount the list may be shorter than the cells on show, and rowOrigin would read
    // past the depths. The map is sorted, so the first such row ends the loop.
    if (row >= rowCount()) break;
    for (const auto& cell : cells) isHorizontal() ? cell->setX(rowOrigin(row)) : cell->setY(rowOrigin(row));
  }
}

// What the owner asks for

void GridView::_layoutSubview() {
  // Each request is cleared before it is carried out, so one made by a callback meanwhile is kept.
  // A reload waits until both delegate and data source are set, and comes first so that the others
  // work on the new rows.
  if (gridViewDelegate_ && gridViewDataSource_ && std::exchange(reloadPending_, false)) reload();
  iScrollView::_layoutSubview();
  if (std::exchange(updateVisibleRowPending_, false)) placeVisibleCells();
  scrollToRow(std::exchange(moveItemRow_, IndexPath::kUnset), moveItemPosition_, true);
  if (updateItemPath_ != IndexPath{}) refreshRow(std::exchange(updateItemPath_, {}).row);
}

void GridView::reload() {
  // Must precede clearItem: once the cells have left the visible rows, the delegate could not be
  // told of the cancelled press.
  cancelCellPress();
  clearItem();
  const bool wasEmpty = getContentSize().isEmpty();
  computePositionOfRow(0);
  if (wasEmpty) {
    scrollToTop();
  } else {
    setContentOffset(clampOffset(pendingOffset()));
    layoutSubview();
  }
}

void GridView::appendData() {
  if (isDecelerating()) stopDecelerating();
  // Measures the offset from row 0, which moves when rows counted from the end are added. With an
  // offset of -100 and a total growing from 440 to 528, 340 is kept and the new offset is -188, so
  // the rows on show stay in place.
  const Vec2 offset = pendingOffset() + globalOffset_;
  const int oldCount = rowCount();
  computePositionOfRow(oldCount);
  if (oldCount == 0) {
    scrollToTop();
    return;
  }
  setContentOffset(offset - globalOffset_);
  placeVisibleCells();
  layoutSubview();
}

void GridView::moveItem(int row, GridViewPosition position, bool /*animated*/) {
  moveItemRow_ = row;
  moveItemPosition_ = position;
}

void GridView::scrollToRow(int row, GridViewPosition position, bool animated) {
  if (row < 0 || row >= rowCount()) return;
  // In a view 300 long, a row of 44 leaves 256 spare. Before the clamp, the row begins 256 from
  // the left or bottom edge for Top, 128 for Middle and 0 for Bottom.
  const float spare = along(getViewSize()) - rowLength(row);
  const float before = position == GridViewPosition::Top      ? spare
                       : position == GridViewPosition::Middle ? spare / 2
                                                              : 0;
  setContentOffset(clampOffset(place(before - rowOrigin(row))), animated);
}

void GridView::refreshRow(int row) {
  computePositionOfRow(0);
  if (row >= 0 && row < rowCount()) {
    const float inView = rowOrigin(row) + along(getContentOffset());
    if (clampOffset(getContentOffset()) != getContentOffset()) {
      if (scrollToFloatPoint(true)) startDecelerating();
    } else if (inView < 0) {
      scrollToRow(row, GridViewPosition::Bottom, false);
    } else if (inView + rowLength(row) >= along(getViewSize())) {
      scrollToRow(row, GridViewPosition::Top, false);
    }
  }
  setContentOffset(pendingOffset());
  placeVisibleCells();
  layoutSubview();
}

// The controls beyond the ends

void GridView::setRefreshControl(Shared<RefreshControl> control) {
  replaceControl(refreshControl_, std::move(control), kRefreshTag);
}

void GridView::setLoadMoreControl(Shared<RefreshControl> control) {
  replaceControl(loadMoreControl_, std::move(control), kLoadMoreTag);
}

void GridView::replaceControl(Shared<RefreshControl>& slot, Shared<RefreshControl> control, int tag) {
  if (const auto old = std::exchange(slot, control)) old->removeFromParent();
  if (!control) return;
  control->setTag(tag);
  addChildToContainer(std::move(control), kControlZOrder);
  updateControl();
}

void GridView::updateControl() {
  const auto putBeside = [this](Node* control, bool beforeOrigin) {
    if (!control) return;
    control->setPosition(place(beforeOrigin ? -along(control->getContentSize()) : along(getContentSize())));
  };
  putBeside(refreshControl_.get(), isHorizontal());
  putBeside(loadMoreControl_.get(), !isHorizontal());
}

// Sideways the beginning shows at the greatest offset, upright at the least, so the two are
// measured at opposite bounds. With a least offset of -200, a pending -230 is a pull of 30.
float GridView::refreshPull() const {
  return isHorizontal() ? pendingOffset().x - maxOffset().x : minOffset().y - pendingOffset().y;
}

float GridView::loadMorePull() const {
  return isHorizontal() ? minOffset().x - pendingOffset().x : pendingOffset().y - maxOffset().y;
}

void GridView::releaseControls() {
  const auto release = [this](const Shared<RefreshControl>& control, float pull, bool beforeOrigin) {
    // The pull must exceed the control's whole length: for one 60 long, 60 does nothing and 61
    // does. The result also says whether there is a delegate to call.
    if (!control || pull <= along(control->getContentSize())) return false;
    const Vec2 room = place(along(control->getContentSize()));
    beforeOrigin ? widenBounds({}, room) : widenBounds(room, {});
    control->refreshing();
    return gridViewDelegate_ != nullptr;
  };
  if (release(refreshControl_, refreshPull(), isHorizontal())) gridViewDelegate_->onRefreshData(this);
  if (release(loadMoreControl_, loadMorePull(), !isHorizontal())) gridViewDelegate_->onLoadmoreData(this);
}

// Touches

bool GridView::onLogicBegan(const Touch& touch) {
  updateBoundOffset();
  // Read before the base class handles the touch. A touch that lands on a moving list is still
  // accepted but presses no cell.
  const bool wasMoving = isDecelerating();
  if (!iScrollView::onLogicBegan(touch)) return false;
  cancelCellPress();
  if (wasMoving || isTracking() || !gridViewDelegate_ || !gridViewDelegate_->allowToTouchItem(this))
    return true;

  touchPoint_ = touch.location;
  touchedPath_ = cellIndexAt(getContainer()->localPoint(touchPoint_));
  if (Node* cell = itemAt(touchedPath_)) gridViewDelegate_->shouldTouchItemAt(this, cell, touchedPath_);
  return true;
}

void GridView::onLogicMoved(const Touch& touch) {
  // A list that does not clip shows all that it has, and stays still.
  if (!follows(touch) || !getClippingToBounds()) return;
  if (touch.location.distanceTo(touchPoint_) > fScale(kTapDistance)) cancelCellPress();
  if (refreshControl_ && refreshPull() > 0) refreshControl_->onRefresh(refreshPull());
  if (loadMoreControl_ && loadMorePull() > 0) loadMoreControl_->onRefresh(loadMorePull());
  iScrollView::onLogicMoved(touch);
}

void GridView::onLogicEnded(const Touch& touch) {
  if (!follows(touch)) return;
  // Clearing the path first keeps a tapped press from being cancelled as well. The cell is held
  // because the delegate may change the list during the call.
  const IndexPath path = std::exchange(touchedPath_, {});
  if (const Shared<Node> cell = itemAt(path); cell && gridViewDelegate_) {
    iScrollView::onLogicCancelled(touch);
    gridViewDelegate_->touchedItemAt(this, cell.get(), path);
    return;
  }
  releaseControls();
  getClippingToBounds() ? iScrollView::onLogicEnded(touch) : iScrollView::onLogicCancelled(touch);
}

void GridView::onLogicCancelled(const Touch& touch) {
  if (!follows(touch)) return;
  cancelCellPress();
  iScrollView::onLogicCancelled(touch);
}

void GridView::cancelCellPress() {
  const IndexPath path = std::exchange(touchedPath_, {});
  if (Node* cell = itemAt(path); cell && gridViewDelegate_) {
    gridViewDelegate_->cancelTouchedItemAt(this, cell, path);
  }
}

}  // namespace tarvo
