/*
 * Drives the level's header and its row of balls on a bare stage, without opening a level. The
 * first test runs the stage in steps, to look at a star during its burst and after it. The second
 * gives the row and its rings the same list of balls, and marks balls as potted in the board
 * before it passes the shorter list.
 */
#include <gtest/gtest.h>

#include "framework/ui/controls/Button.h"
#include "simulation/board/BoardModel.h"
#include "simulation/board/DefaultBoard.h"
#include "table/TableStage.h"
#include "table/level/BallRow.h"
#include "table/level/LevelHeader.h"
#include "table/view/BoardView.h"

namespace kavo {
namespace {

TEST(LevelHeader, StarsLightAfterTheirBurstUnlessTheyAreResetFirst) {
  TableStage stage;
  LevelHeader& header = *stage.add(LevelHeader::create());
  header.setStar({1, 0, 1});
  EXPECT_TRUE(header.isStarLit(0) && !header.isStarLit(1) && header.isStarLit(2));
  header.resetStar();

  header.animationEatStar(1);
  stage.run(0.5);
  EXPECT_FALSE(header.isStarLit(1));
  stage.run(0.5);
  // The star lights at some point between 0.5 and 1 of running time.
  EXPECT_TRUE(header.isStarLit(1));

  // A replay that comes during a burst leaves the star out.
  header.resetStar();
  header.animationEatStar(2);
  header.resetStar();
  stage.run(1);
  EXPECT_FALSE(header.isStarLit(2));
  EXPECT_EQ(header.children().size(), 4u + kGoalCount);  // nothing of the bursts is left

  header.setTurns(12);
  EXPECT_EQ(header.getTurnLabel()->string(), "12");
}

TEST(BallRow, RemainingBallsCloseUpToTheLeftAndAreRingedOnTheTable) {
  TableStage stage;
  BallRow& row = *stage.add(BallRow::create());
  BoardView& view = *stage.add(BoardView::create());
  BoardModel board;
  board.updateBoardInfo(defaultBoard().get());
  board.updatePPM(view.width());

  row.addBallNeedEat({3, 5, 6, 9}, 4, true);
  row.focusBall({3, 5, 6, 9}, board, view);
  EXPECT_EQ(row.slotCount(), 4);
  EXPECT_EQ(row.ringCount(), 4);
  // Places count from 0, so ball 6, third in the list, has place 2.
  EXPECT_EQ(row.iconOf(6)->position(), BallRow::getPositionBall(2));

  board.setInHole(3);
  board.setInHole(6);
  row.addBallNeedEat({5, 9}, 4, false);
  row.focusBall({5, 9}, board, view);
  // The slots follow the count passed in, still 4, and not the two balls left.
  EXPECT_EQ(row.slotCount(), 4);
  EXPECT_EQ(row.iconOf(3), nullptr);
  EXPECT_EQ(row.iconOf(5)->position(), BallRow::getPositionBall(0));
  EXPECT_EQ(row.iconOf(9)->position(), BallRow::getPositionBall(1));
  EXPECT_EQ(row.ringCount(), 2);

  row.addBallNeedEat({1, 2}, 9, true);
  EXPECT_EQ(row.slotCount(), 9);
  EXPECT_EQ(row.iconOf(9), nullptr);
}

}  // namespace
}  // namespace kavo
