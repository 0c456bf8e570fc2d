/*
 * Checks the popup that shows a level's goals and the outcome of a game: its texts, its callbacks,
 * its timed stars and its grid of friends. A level reaches it in one of two ways. Either showInfo
 * is given the level directly, or the manager selects one from the season that the fixture
 * registers and applyData then fills the popup, so the selection has to come first. The animations
 * are followed by running the stage for set times and looking at the lines in between.
 */
#include "screens/popups/GameResultPopup.h"

#include "PopupFixture.h"
#include "screens/popups/FriendInviteCell.h"
#include "services/manager/GameManager.h"
#include "services/records/ManagerSeasion.h"

namespace kavo {
namespace {

class GameResultPopupTest : public PopupFixture {
 protected:
  GameResultPopupTest() { addSeason(); }
  // The seasons belong to a single shared instance that outlives the fixture, so they are cleared
  // here, or a later test would start with this one's levels.
  ~GameResultPopupTest() override { ManagerSeasion::getInstance()->clearSeasion(); }

  /// Season 1 with the eight-ball levels 2 and 3, three goals each, for the manager to select.
  static void addSeason() {
    const auto season = Seasion::create(1);
    season->setData(tarvo::ZrObject::fromJson(R"({"unlock":0,"version":1,"levelFrom":1,"levelTo":15,"levels":[
        {"id":2,"seasonId":1,"gameId":"8pool","display":"2","star":[0,0,0],"turn":8,
         "stars":"[{\"ruleId\":12},{\"ruleId\":5},{\"ruleId\":11}]"},
        {"id":3,"seasonId":1,"gameId":"8pool","display":"3","star":[0,0,0],"turn":8,
         "stars":"[{\"ruleId\":12},{\"ruleId\":2,\"params\":[0,3]},{\"ruleId\":11}]"}]})"));
    // The levels are made from the data set just above, so this has to follow setData.
    season->loadLevels();
    ManagerSeasion::getInstance()->addSeasion(1, season);
  }
  /// An eight-ball level with these goals, as the level data gives them, and these stars already won.
  static engine::Shared<ObjectLevel> level(int id, std::string_view goals, const tarvo::ZrObject* stars) {
    // The level is given the goals as a raw pointer, and this local keeps them alive until create
    // returns.
    const auto text = engine::make<tarvo::ZrObject>(goals);
    return ObjectLevel::create(id, 1, "8pool", std::to_string(id), {}, stars, nullptr, text.get(), "", 10,
                               nullptr);
  }
  // A hidden line gives "-" instead of being left out, so the result has one entry for each star
  // and an index in it is the number of the line.
  static std::vector<std::string> shownGoals(const GameResultPopup& popup) {
    std::vector<std::string> texts;
    for (int i = 0; i < ObjectLevel::kStarCount; ++i) {
      const LineGameResult* line = popup.getLine(i);
      texts.push_back(line->isVisible() ? line->getTextLabel()->string() : "-");
    }
    return texts;
  }
  void tapPlay() { stage.tap(*popup->getPlayButton()->getButton()); }

  engine::Shared<GameResultPopup> popup = GameResultPopup::create();
  engine::Shared<ObjectLevel> three = level(4, R"([{"ruleId":12},{"ruleId":2,"params":[0,3]},{"ruleId":11}])",
                                            tarvo::ZrObject::list({1, 0, 1}).get());
  // Has two goals, one fewer than there are lines, so that a test can see what becomes of the
  // third.
  engine::Shared<ObjectLevel> two =
      level(5, R"([{"ruleId":5},{"ruleId":10,"params":[2]}])", tarvo::ZrObject::list({1, 0, 0}).get());
};

TEST_F(GameResultPopupTest, PlayClosesUnlessToldToStayForOnePressAndCloseHasItsOwnCallback) {
  popup->setOnclick(note("play"));
  popup->setOnClose(note("close"));
  popup->setOnHidePopup(note("hidden"));
  popup->showInfo(three.get());
  open(popup.get());

  // Holds for one press only: the first tap below reports "play" and leaves the popup open, and
  // the second reports it again and closes.
  popup->setHide(false);
  tapPlay();
  EXPECT_TRUE(staysOpen(popup.get()));
  EXPECT_THAT(news(), ElementsAre("play"));
  tapPlay();
  EXPECT_FALSE(staysOpen(popup.get()));
  // Reading the news also empties it: the "play" of the first tap was taken by the check above and
  // is not repeated here.
  EXPECT_THAT(news(), ElementsAre("play", "hidden"));

  open(popup.get());
  // A tap beside the popup neither closes it nor calls anything back, as the news at the end holds
  // only what the close button caused.
  stage.tap(outside());
  EXPECT_TRUE(staysOpen(popup.get()));
  stage.tap(*popup->getCloseButton());
  EXPECT_FALSE(staysOpen(popup.get()));
  EXPECT_THAT(news(), ElementsAre("close", "hidden"));
}

TEST_F(GameResultPopupTest, AGoalLineShowsOnlyAGoalOfTheLevelShownAndKeepsItAlive) {
  popup->showInfo(three.get());
  EXPECT_THAT(shownGoals(*popup),
              ElementsAre("Pot two or more marked balls in one shot", "Pot ball of your choice in pocket 3",
                          "Bank a marked ball off a cushion into a pocket"));
  // Filling the popup again must replace everything: the third line, which showed the goal of the
  // level before, has to hide and let go of it.
  popup->showInfo(two.get());
  EXPECT_THAT(
      shownGoals(*popup),
      ElementsAre("Bounce the cue ball off a cushion, then pot a ball in the same shot",
                  "Knock in 2 of the marked balls with another ball, untouched by the cue ball", "-"));
  EXPECT_EQ(popup->getLine(2)->getGoal(), nullptr);

  // The map lets go of its records when the seasons are fetched again; the popup still shows its own.
  const RuleModel* goal = two->getRules()[1].get();
  // Gives up the test's own reference to the level. The goal's address was taken first, because
  // the level can't be reached through `two` any more; the popup's reference now has to keep both
  // alive.
  two = nullptr;
  EXPECT_EQ(popup->getLevel()->getRules()[1].get(), goal);
  EXPECT_EQ(popup->getLine(1)->getGoal(), goal);
  // The animation runs over the lines and must not bring the unused third one back into view.
  popup->animationShowInfo();
  stage.run(1.5);
  EXPECT_THAT(shownGoals(*popup)[2], "-");
}

TEST_F(GameResultPopupTest, StarsOfAnotherLevelNeverReachTheLines) {
  open(popup.get());
  manager().selectLevel(1, 3);
  popup->applyData(true);
  const int stars[] = {1, 1, 1};
  popup->animationWin(stars);
  stage.run(0.5);
  // Refilled for another level before the stars of the first have come.
  manager().selectLevel(1, 2);
  popup->applyData(false);
  // The test of a win below finds the last star by 2.85 after animationWin. Here 0.5 + 3 = 3.5
  // have passed, so stars still under way from the first level would have shown by now.
  stage.run(3);
  for (int i = 0; i < ObjectLevel::kStarCount; ++i) EXPECT_FALSE(popup->getLine(i)->isStarGold()) << i;
}

TEST_F(GameResultPopupTest, AWinShowsTheBadgeForAWhileAndThenEachStarInTurn) {
  manager().selectLevel(1, 3);
  popup->applyData(true);
  open(popup.get());
  EXPECT_EQ(popup->getTitle()->string(), "YOU WIN!");
  EXPECT_EQ(popup->getPlayButton()->getLabel()->string(), "NEXT");
  const int stars[] = {1, 0, 1};
  popup->animationWin(stars);

  struct Moment {
    double at;
    bool badge;
    bool firstStar;
    bool lastStar;
  };
  double now = 0;
  // The times count from animationWin and stand in pairs around each change: the badge comes
  // between 0.45 and 0.55, the first star between 2.05 and 2.15, the badge goes between 2.65 and
  // 2.75, and the last star comes between 2.75 and 2.85.
  for (const Moment& moment :
       {Moment{0.45, false, false, false}, Moment{0.55, true, false, false}, Moment{2.05, true, false, false},
        Moment{2.15, true, true, false}, Moment{2.65, true, true, false}, Moment{2.75, false, true, false},
        Moment{2.85, false, true, true}}) {
    SCOPED_TRACE(moment.at);
    // The stage runs for a duration, not up to a time, so only the difference is passed: from 0.45
    // to 0.55 it runs 0.1.
    stage.run(moment.at - now);
    now = moment.at;
    EXPECT_EQ(popup->getWinIcon()->isVisible(), moment.badge);
    EXPECT_EQ(popup->getLine(0)->isStarGold(), moment.firstStar);
    EXPECT_EQ(popup->getLine(2)->isStarGold(), moment.lastStar);
  }
  EXPECT_FALSE(popup->getLine(1)->isStarGold());

  popup->applyData(false);
  // The same stars after a lost game: the badge must stay away even though the animation is asked
  // for.
  popup->animationWin(stars);
  stage.run(3);
  EXPECT_FALSE(popup->getWinIcon()->isVisible());
  EXPECT_EQ(popup->getTitle()->string(), "YOU LOSE");
  EXPECT_EQ(popup->getPlayButton()->getLabel()->string(), "PLAY AGAIN");
}

TEST_F(GameResultPopupTest, TheLevelsNamesFollowTheLanguage) {
  popup->showInfo(three.get());
  EXPECT_EQ(popup->getTitle()->string(), "GOALS - 8POOL");
  EXPECT_EQ(popup->getLevelLabel()->string(), "Level 4");
  EXPECT_EQ(popup->getPlayButton()->getLabel()->string(), "PLAY");
  // The popup is not filled again after this, so it has to translate the texts it already shows.
  speak("vi");
  EXPECT_EQ(popup->getTitle()->string(), "MỤC TIÊU - 8POOL");
  EXPECT_EQ(popup->getLevelLabel()->string(), "Màn 4");
  EXPECT_EQ(popup->getLine(0)->getTextLabel()->string(),
            "Đưa ít nhất hai bi được đánh dấu vào lỗ trong một cú đánh");
}

TEST_F(GameResultPopupTest, OnlyAListOfFriendsFillsTheGrid) {
  tarvo::GridView* grid = popup->getFriendsGrid();
  // One friend's record is a map and not a list, so it must give no rows, rather than one for each
  // of its entries.
  popup->setFriend(tarvo::ZrObject::map({{"fullname", "Lan"}}).get());
  EXPECT_EQ(popup->numberRowInGridView(grid), 0u);

  popup->setFriend(tarvo::ZrObject::list({tarvo::ZrObject::map({{"fullname", "Lan"},
                                                                {"star", tarvo::ZrObject::list({1, 0, 1})}}),
                                          tarvo::ZrObject::map({{"fullname", "Minh"}})})
                       .get());
  ASSERT_EQ(popup->numberRowInGridView(grid), 2u);
  // The cell is taken into a Shared within the same statement, while the returned reference still
  // holds it; a plain pointer kept from here could outlive the cell.
  const auto cell = engine::Shared<FriendInviteCell>(
      dynamic_cast<FriendInviteCell*>(popup->cellForPosition(grid, {0, 0}).get()));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ((*cell->getFriend())["fullname"].asString(), "Lan");
}

}  // namespace
}  // namespace kavo
