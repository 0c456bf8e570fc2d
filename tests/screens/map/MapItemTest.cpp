/*
 * Checks the picture tables, page layout and rolling ball of the season map. The first two tests
 * call static functions and need no game; the others start one through the fixture, put a page or
 * a ball on the stage and advance time by hand. Timed checks come in pairs, just before and just
 * after the moment something should happen, so the run times must stay in step with the
 * animations.
 */
#include "screens/map/MapItem.h"

#include "engine/scene/View.h"
#include "screens/ScreenFixture.h"
#include "screens/map/Avatar.h"
#include "screens/map/BallFocus.h"
#include "screens/map/LevelItem.h"
#include "services/records/ManagerSeasion.h"
#include "services/records/Seasion.h"

namespace kavo {
namespace {

using engine::Vec2;
using testing::ElementsAre;

TEST(MapItemPlaces, TheBallRollsFromOneLevelThroughAWaypointToTheNext) {
  EXPECT_EQ(MapItem::getPositionByIndex(0), (Vec2{46, 423}));
  EXPECT_EQ(MapItem::getPositionByIndex(14), (Vec2{938, 75}));
  // Places exist for indexes 0 to 14; an index outside them gives the zero vector.
  EXPECT_EQ(MapItem::getPositionByIndex(15), Vec2());
  EXPECT_EQ(MapItem::getPositionByIndex(-1), Vec2());

  // Relative to where the ball starts.
  EXPECT_THAT(MapItem::getArrayPos(1, 2), ElementsAre(Vec2{0, 0}, Vec2{35, -82}, Vec2{21, -182}));
  // Arguments are level numbers from 1, so 14 and 15 stand at places 13 and 14.
  EXPECT_THAT(MapItem::getArrayPos(14, 15), ElementsAre(Vec2{0, 0}, Vec2{-2, -92}, Vec2{75, -131}));
}

TEST(LevelItemPictures, EveryLevelHasABall) {
  // Pictures repeat every 15 levels: 16 is back at bi_1 and 30 at bi_15. Nought stands outside the
  // cycle with its own picture.
  for (const auto& [number, picture] : {std::pair{0, "bi_bg.png"},
                                        {1, "bi_1.png"},
                                        {15, "bi_15.png"},
                                        {16, "bi_1.png"},
                                        {30, "bi_15.png"},
                                        {31, "bi_1.png"}}) {
    EXPECT_EQ(LevelItem::getPoolImageByNumber(number), picture) << number;
  }
}

class MapItemTest : public ScreenFixture {
 protected:
  engine::Shared<MapItem> page(int season) {
    startGame();
    auto item = MapItem::create({1454, engine::visibleSize().height}, season);
    stage.add(item);
    return item;
  }
};

TEST_F(MapItemTest, ASeasonsTitleHasAPictureForEachDigitButNought) {
  const auto item = page(1);
  ASSERT_TRUE(item);
  // Season 10 has one picture but is as wide as 12, so the nought keeps its room. The same page is
  // titled three times, so each call must also replace the earlier digits.
  for (const auto& [season, pictures, width] : {std::tuple{1, 1u, 37.0f}, {10, 1u, 81.0f}, {12, 2u, 81.0f}}) {
    item->createTextSeasion(season);
    const engine::Node* title = item->getTitle();
    EXPECT_EQ(title->children().size(), pictures) << season;
    EXPECT_EQ(title->width(), width) << season;
  }
}

TEST_F(MapItemTest, APageForASeasonWithoutRecordsKeepsItsBuiltInCaption) {
  const auto item = page(1);
  ASSERT_TRUE(item);
  ASSERT_EQ(ManagerSeasion::getInstance()->getSeasionByKey(99), nullptr);
  item->applyData(99);
  EXPECT_EQ(item->getStarCount()->string(), "73");
  // A title for 99 would hold two pictures, so a count of one shows that the title was left alone.
  EXPECT_EQ(item->getTitle()->children().size(), 1u);
  EXPECT_EQ(item->getLevelItem(0), nullptr);

  item->applyData(1);
  EXPECT_EQ(item->getStarCount()->string(),
            std::to_string(ManagerSeasion::getInstance()->getSeasionByKey(1)->getStarUnlock()));
}

TEST_F(MapItemTest, ALevelIsPlacedByItsRecordOnlyWhenBothCoordinatesAreGiven) {
  const auto item = page(1);
  ASSERT_TRUE(item);
  ObjectLevel* first = ManagerSeasion::getInstance()->getSeasionByKey(1)->getLevelByIndex(0);
  // An x of 0 drops the whole given point, its y of 250 included. With both given, x is kept,
  // while a y of 93 lands at 400 on the page.
  for (const auto& [given, placed] :
       {std::pair{Vec2{0, 250}, MapItem::getPositionByIndex(0)}, {Vec2{100, 93}, Vec2{100, 400}}}) {
    first->setPosision(given);
    item->applyData(1);
    EXPECT_EQ(item->getLevelItem(0)->position(), placed);
  }
}

TEST_F(MapItemTest, TheFirstLevelOfASeasonIsReachedFromTheLastPlaceOfItsPage) {
  const auto item = page(1);
  ASSERT_TRUE(item);
  item->applyData(1);
  bool arrived = false;
  item->onMoveEnd([&] { arrived = true; });
  // Level 16 is the first of the next season, so its place wraps round to index 0 of this page.
  item->move(15, 16);
  EXPECT_EQ(item->getBall()->position(), MapItem::getPositionByIndex(14));
  stage.run(1.5);
  EXPECT_EQ(item->getBall()->position(), MapItem::getPositionByIndex(0));
  // Reaching the place is not yet the end: the callback and the hiding of the ball follow shortly
  // after.
  EXPECT_FALSE(arrived);
  stage.run(0.35);
  EXPECT_TRUE(arrived);
  EXPECT_FALSE(item->getBall()->isVisible());
}

TEST_F(MapItemTest, ALevelWithATapCallbackHandsItTheLevelInPlaceOfPlayingIt) {
  const auto item = page(1);
  ASSERT_TRUE(item);
  item->applyData(1);
  BaseScreen* before = manager().currentScreen();
  std::vector<std::pair<int, int>> taps;
  item->getLevelItem(0)->setFunc([&](int season, int level) { taps.emplace_back(season, level); });
  stage.tap(item->getLevelItem(0)->getButton()->worldBox().center());
  // Leaves time for a change of screen to show, had the tap started one.
  stage.run(kFade * 2);
  EXPECT_THAT(taps, ElementsAre(std::pair(1, 1)));
  EXPECT_EQ(manager().currentScreen(), before);
}

TEST_F(MapItemTest, TheStandAloneBallRollsThroughItsPointsWithTheAvatarAbove) {
  startGame();
  const auto focus = BallFocus::create();
  ASSERT_TRUE(focus);
  stage.add(focus);
  bool arrived = false;
  focus->onMoveEnd([&] { arrived = true; });
  // Points count from the middle of the node, which itself stays at the start position while the
  // ball moves inside it.
  const Vec2 middle = focus->getContentSize().center();
  focus->move({30, 40}, {{0, 0}, {100, 80}, {200, -50}});
  EXPECT_EQ(focus->position(), (Vec2{30, 40}));

  stage.run(2);
  EXPECT_EQ(focus->getBall()->position(), (middle + Vec2{200, -50}));
  // The avatar keeps 60 units above the ball: -50 + 60 = 10.
  EXPECT_EQ(focus->getAvatar()->position(), (middle + Vec2{200, 10}));
  EXPECT_FALSE(arrived);
  stage.run(0.35);
  EXPECT_TRUE(arrived);
  // The picture is taken only when the environment variable names a folder.
  if (const char* folder = std::getenv("KAVO_SHOTS")) {
    EXPECT_TRUE(stage.screenshot(std::string(folder) + "/ball-focus.png"));
  }
}

}  // namespace
}  // namespace kavo
