/*
 * Moves a list by simulated touches and frames, then checks which rows stand where on the screen.
 * show() feeds the list from the numbered rows, puts it on the stage and runs one frame, so that
 * there are cells to look at. rowAt() reads the result back from the visible cells, and reports()
 * empties the journal of presses, taps and requests. A test that changes rows.rows afterwards
 * tells the list by reloadData() or appendData().
 */
#include "UiFixture.h"
#include "framework/ui/scroll/PageIndicator.h"
#include "framework/ui/scroll/PageView.h"
#include "support/ui/NumberedList.h"

namespace tarvo {
namespace {

/// A window of 400 by 400 in the middle of the screen; rows of 50 run down it.
class GridViewTest : public UiFixture {
 protected:
  // The window spans y 184 to 584 and y grows upwards, so the top row is centred at 584 - 25 =
  // 559.
  static constexpr Vec2 kTopRow = kMiddle + Vec2{0, 175};

  void show(Shared<GridView> view, Direction direction = Direction::Vertical) {
    list = std::move(view);
    list->setPosition(kMiddle);
    rows.feed(*list, direction);
    stage.add(list);
    stage.step();
  }
  void show(unsigned count) {
    rows.rows = count;
    show(GridView::create({400, 400}));
  }
  /// The row that the cell seen there shows; -1 for none.
  int rowAt(Vec2 world) const {
    int row = -1;
    for (const auto& cell : list->getContainer()->children()) {
      if (!cell->isVisible() || !cell->worldBox().contains(world)) continue;
      EXPECT_EQ(row, -1) << "two cells overlap";
      row = cell->tag();
    }
    return row;
  }
  Journal reports() { return std::exchange(rows.reports, {}); }

  support::NumberedList rows{0, {400, 50}};
  Shared<GridView> list;
};

TEST_F(GridViewTest, ShortAndLongListsStartWithRowZeroAtTheTop) {
  for (const unsigned count : {3, 100}) {
    show(count);
    EXPECT_EQ(rowAt(kTopRow), 0);
    EXPECT_EQ(rowAt(kTopRow - Vec2{0, 100}), 2);
    EXPECT_TRUE(list->isAtTop());
    // Content points count y from the bottom of the column: 25 is the middle of the last row, and
    // -1 lies below it.
    EXPECT_EQ(list->cellIndexAt({10, 25}).row, static_cast<int>(count) - 1);
    EXPECT_EQ(list->cellIndexAt({10, -1}), IndexPath{});
  }
}

TEST_F(GridViewTest, TenThousandRowsNeedOneScreenfulOfCells) {
  show(10'000);
  // Five pulls of 380 points make 1900, or 38 rows, so the throws must carry the list the rest of
  // the way past row 100.
  for (int i = 0; i < 5; ++i) stage.drag(kMiddle - Vec2{0, 190}, kMiddle + Vec2{0, 190}, 4);
  stage.run(4);
  EXPECT_GT(list->firstVisibleRow(), 100);

  const std::tuple<int, GridViewPosition, Vec2> moves[] = {
      {9'999, GridViewPosition::Top, kMiddle - Vec2{0, 175}},  // as far as the list goes
      {5'000, GridViewPosition::Middle, kMiddle},
      {7, GridViewPosition::Top, kTopRow},
      {300, GridViewPosition::Bottom, kMiddle - Vec2{0, 175}}};
  for (const auto& [row, position, place] : moves) {
    list->moveItem(row, position);
    stage.run(3.2);
    EXPECT_EQ(rowAt(place), row);
  }
  list->setContentOffset({0, 1e6}, false);
  stage.step();
  // A window of 400 shows 8 rows of 50, or parts of 9 between two stops; a tenth cell would mean
  // that cells are not reused.
  EXPECT_LE(rows.cellsMade, 9);
}

TEST_F(GridViewTest, APressEndsAsATapOrIsGivenUpForADrag) {
  show(100);
  stage.drag(kTopRow, kTopRow + Vec2{0, 4});
  EXPECT_THAT(reports(), ElementsAre("press 0", "tap 0"));
  EXPECT_FALSE(list->isDragging());

  // So slowly that the cell keeps up with the finger.
  stage.drag(kMiddle, kMiddle + Vec2{0, 100}, 50);
  // The middle is 200 below the window's top, so 200 / 50 gives row 4. The 100 points dragged here
  // later bring row 6 under the same place.
  EXPECT_THAT(reports(), ElementsAre("press 4", "cancel 4"));
  stage.tap(kMiddle);
  EXPECT_THAT(reports(), IsEmpty()) << "the list was still moving";

  stage.touchDown(kMiddle);
  // Row 6 vanishes under the finger, so its press must end in a cancel and the lift must not
  // become a tap.
  rows.rows = 1;
  list->reloadData();
  stage.step();
  stage.touchUp(kMiddle);
  EXPECT_THAT(reports(), ElementsAre("press 6", "cancel 6"));
}

TEST_F(GridViewTest, ATouchOnAButtonPressesNoCellAndSpoilsNoLaterTap) {
  show(100);
  const auto shown = addButton(list->itemAt(IndexPath{1, 0}), "red", {50, 25});
  // At 125 up a cell only 50 high it lies above the window, where it is clipped away.
  const auto hidden = addButton(list->itemAt(IndexPath{0, 0}), "red", {50, 125});
  stage.tap(*shown);
  stage.tap(*hidden);
  stage.tap(kTopRow);
  EXPECT_THAT(reports(), ElementsAre("press 0", "tap 0"));
}

TEST_F(GridViewTest, AListThatDoesNotClipStaysStill) {
  show(100);
  list->setClippingToBounds(false);
  stage.drag(kMiddle, kMiddle + Vec2{0, 150});
  stage.run(1);
  EXPECT_TRUE(list->isAtTop());
}

TEST_F(GridViewTest, AnEmptyListTakesDragsAndFillsLater) {
  show(0);
  stage.drag(kMiddle, kMiddle + Vec2{0, 150});
  list->moveItem(0, GridViewPosition::Top);
  list->updateItem({0, 0});
  stage.run(2);
  // The top is at window height minus content height: 400 - 0 here, but 400 - 1000 = -600 once
  // there are 20 rows.
  EXPECT_EQ(list->getContentOffset(), (Vec2{0, 400}));

  rows.rows = 20;
  list->reloadData();
  stage.step();
  EXPECT_EQ(rowAt(kTopRow), 0);
  rows.rows = 0;
  list->reloadData();
  stage.step();
  EXPECT_EQ(rowAt(kTopRow), -1);
}

TEST_F(GridViewTest, ChangesKeepTheViewInRangeAndTheCellsOnTheirRows) {
  show(100);
  list->moveItem(40, GridViewPosition::Top);
  stage.run(2);
  // Rows added at the end shift the offset, which counts from the bottom: to keep row 40 on top it
  // must go from 400 - 5000 + 2000 = -2600 to 400 - 7500 + 2000 = -5100.
  rows.rows = 150;
  list->appendData();
  stage.step();
  EXPECT_EQ(rowAt(kTopRow), 40);

  list->updateItem({10, 0});
  stage.step();
  EXPECT_EQ(rowAt(kTopRow), 10);

  // Twelve rows are 600 high, so offsets run from -200 to 0. The old one, -6600, is out of range,
  // and -200 has row 0 on top.
  rows.rows = 12;
  list->reloadData();
  stage.step();
  EXPECT_EQ(rowAt(kTopRow), 0);
}

TEST_F(GridViewTest, PullingAControlIntoViewAsksForDataAndHoldsItThere) {
  for (const Direction direction : {Direction::Vertical, Direction::Horizontal}) {
    // The pull that uncovers the start of the list: down for a column, right for a strip. The
    // second pass reverses it to uncover the end.
    const Vec2 towardsEnd = direction == Direction::Vertical ? Vec2{0, -1} : Vec2{1, 0};
    rows = {8, {50, 50}};
    show(GridView::create({400, 400}), direction);
    const auto makeControl = [] {
      auto control = engine::make<RefreshControl>();
      control->setContentSize({30, 30});
      return control;
    };
    list->setRefreshControl(makeControl());
    list->setLoadMoreControl(makeControl());

    for (const float way : {1, -1}) {
      stage.drag(kMiddle, kMiddle + towardsEnd * (way * 300));
      stage.run(2);
      const engine::Node* control = way > 0 ? list->getRefreshControl() : list->getLoadMoreControl();
      EXPECT_EQ(list->getViewRect().intersection(control->worldBox()).size, (Size{30, 30}));
    }
    EXPECT_THAT(reports(), ElementsAre("refresh", "more"));
    list->removeFromParent();
  }
}

TEST_F(GridViewTest, APageSnapsToTheNearestOrOnAFlickToTheNext) {
  PageIndicator* dots = stage.add(PageIndicator::create());
  const auto pages = PageView::create({500, 400});
  pages->setPageSize({400, 400});
  pages->setIndicator(dots);
  rows = {3, {400, 400}};
  show(pages, Direction::Horizontal);
  EXPECT_EQ(dots->width(), 70);

  // At one move a frame, -160 over 40 moves is slow and under half a page of 400, so page 0
  // returns, while -240 passes half and gives page 1. A drag of 40 in 3 moves is a flick and turns
  // the page; at the last page a flick onwards stays there.
  const struct {
    float drag;
    int moves;
    int page;
  } steps[] = {{0, 0, 0}, {-160, 40, 0}, {-240, 60, 1}, {-40, 3, 2}, {-200, 3, 2}, {40, 3, 1}};
  for (const auto& step : steps) {
    stage.drag(kMiddle, kMiddle + Vec2{step.drag, 0}, step.moves);
    stage.run(0.3);
    EXPECT_EQ(pages->itemAt(IndexPath{step.page, 0})->worldBox().center(), kMiddle) << step.drag;
    EXPECT_EQ(dots->getCurrentPage(), static_cast<unsigned>(step.page));
  }
}

}  // namespace
}  // namespace tarvo
