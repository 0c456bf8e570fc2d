// Levels played through from the map: won, lost, fouled and taken back.
#include <gmock/gmock.h>

#include "play/WholeGame.h"
#include "screens/map/LevelItem.h"
#include "screens/map/MapItem.h"
#include "screens/map/MapScreen.h"
#include "screens/popups/GameResultPopup.h"
#include "screens/popups/NotifyPopup.h"
#include "screens/popups/VideoPopup.h"
#include "services/records/ObjectLevel.h"
#include "services/records/UserInfo.h"
#include "table/level/LevelHeader.h"

namespace kavo {
namespace {

using testing::ElementsAre;

class Levels : public WholeGame {};

TEST_P(Levels, AWinStoresItsStarsRollsTheBallOnAndIsKept) {
  ASSERT_NO_FATAL_FAILURE(open(1));
  const int hearts = player().getHeart();
  playTheWin(1);

  EXPECT_TRUE(table().isEnded());
  EXPECT_TRUE(support::isLocked(table()));
  EXPECT_EQ(player().getHeart(), hearts);  // taken by the first shot, given back by the win
  EXPECT_THAT(manager().getLevelRecord()->getStar(), ElementsAre(1, 1, 1));
  GameResultPopup* result = shownPopup<GameResultPopup>();
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->isWin());

  tap(*result->getPlayButton());
  ASSERT_TRUE(game.runUntilShown<MapScreen>(5));
  const MapItem* page = game.shown<MapScreen>()->pageOfSeason(1);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->isMoving());
  ASSERT_TRUE(stage.runUntil([page] { return !page->isMoving(); }, 5));
  EXPECT_EQ(manager().getCurrentLevel(), 2);
  EXPECT_TRUE(page->getLevelItem(1)->isFocused());
  EXPECT_TRUE(page->getLevelItem(1)->getButton()->isEnabled());
  ASSERT_NO_FATAL_FAILURE(settle());
  if (online()) {
    EXPECT_EQ(game.service()->stars(player().getUserId()), 3);
  }

  ASSERT_TRUE(game.restart());
  ASSERT_NO_FATAL_FAILURE(playFromSplash());
  EXPECT_EQ(manager().getCurrentLevel(), 2);
  const LevelItem* first = game.shown<MapScreen>()->pageOfSeason(1)->getLevelItem(0);
  ASSERT_NE(first->getLevelRecord(), nullptr);
  EXPECT_THAT(first->getLevelRecord()->getStar(), ElementsAre(1, 1, 1));
  EXPECT_EQ(player().getStar(), 3);
}

TEST_P(Levels, TurnsFouledAwayLoseTheLevelOnceForOneHeart) {
  ASSERT_NO_FATAL_FAILURE(open(1));
  const int hearts = player().getHeart();
  // Two turns a foul. Against the service each foul offers a rollback, which the player lets run out.
  for (int foul = 0; foul < 3; ++foul) {
    miss();
    ASSERT_NO_FATAL_FAILURE(settle(3));
  }

  EXPECT_TRUE(table().isEnded());
  EXPECT_TRUE(support::isLocked(table()));
  EXPECT_EQ(player().getHeart(), hearts - 1);
  EXPECT_THAT(manager().getLevelRecord()->getStar(), ElementsAre(0, 0, 0));
  GameResultPopup* result = shownPopup<GameResultPopup>();
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->isWin());

  // The power bar has gone, and a finger where it was strikes nothing and pays nothing.
  finger.strike(table(), 0.5f);
  EXPECT_FALSE(table().isSimulating());
  EXPECT_EQ(player().getHeart(), hearts - 1);

  tap(*result->getPlayButton());
  ASSERT_NO_FATAL_FAILURE(settle());
  EXPECT_FALSE(table().isEnded());
  EXPECT_FALSE(support::isLocked(table()));
  EXPECT_EQ(table().getHeader()->getTurnLabel()->string(), "6");
  miss();
  EXPECT_EQ(player().getHeart(), hearts - 2);
}

// On the first level with two balls: a pot earns a star, and a foul can use up the last turns.
TEST_P(Levels, AFoulIsTakenBackWithItsBoardAndStarsAndPaidForOnce) {
  for (int level = 1; level <= 4; ++level) ASSERT_NO_FATAL_FAILURE(win(level));
  ASSERT_NO_FATAL_FAILURE(open(5));
  OfflineScreen& play = table();
  const BoardStateCode start = play.getModel().boardState();
  const int64_t gold = player().getGold();

  shoot(shipped(5).solution.at(0).kick);
  ASSERT_EQ(play.getBallNeedEatInBoards(), std::vector<int>{2});
  ASSERT_TRUE(play.getHeader()->isStarLit(1));
  ASSERT_EQ(play.referee().getStar()[1], 1);

  // The first rollback of a play is free, with the network or without.
  tap(*play.getRollbackButton());
  ASSERT_NO_FATAL_FAILURE(settle());
  NotifyPopup* confirm = shownPopup<NotifyPopup>();
  ASSERT_NE(confirm, nullptr);
  tap(*confirm->getLeftButton());
  ASSERT_NO_FATAL_FAILURE(settle());
  EXPECT_EQ(play.getModel().boardState(), start);
  EXPECT_FALSE(play.getHeader()->isStarLit(1));
  EXPECT_EQ(play.referee().getStar()[1], 0);
  EXPECT_EQ(play.getHeader()->getTurnLabel()->string(), "8");

  // Four fouls use up the eight turns; the offers of the first three run out.
  for (int foul = 0; foul < 3; ++foul) {
    miss();
    ASSERT_NO_FATAL_FAILURE(settle(3));
  }
  ASSERT_EQ(play.getHeader()->getTurnLabel()->string(), "2");
  const BoardStateCode beforeTheLast = play.getModel().boardState();
  miss();
  // Against the service the offer of the second rollback is taken up, for one gold; offline there is none,
  // and the level is lost at once.
  if (VideoPopup* offer = shownPopup<VideoPopup>()) tap(*offer->getVideoButton());
  ASSERT_NO_FATAL_FAILURE(settle(3));  // longer than the offer would have lasted

  EXPECT_EQ(play.isEnded(), !online());
  if (online()) {
    EXPECT_EQ(play.getModel().boardState(), beforeTheLast);
    EXPECT_EQ(play.getHeader()->getTurnLabel()->string(), "2");
    EXPECT_FALSE(support::isLocked(play));
    EXPECT_EQ(player().getGold(), gold - 1);
    EXPECT_EQ(game.service()->gold(player().getUserId()), gold - 1);
    EXPECT_EQ(game.service()->history("/payment/rollback").size(), 1u);
  } else {
    EXPECT_EQ(player().getGold(), gold);
    EXPECT_NE(shownPopup<GameResultPopup>(), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, Levels, testing::ValuesIn(kModes));

}  // namespace
}  // namespace kavo
