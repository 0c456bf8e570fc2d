// The recorded wins of shipped levels, of each season and game, played on the table screen and by the
// screenless level play that the tools and the bake use: after every shot both have the same turns left, the
// same stars and the same table, and both win. The two call the same board and referees in their own code, so
// this is what keeps them from drifting apart.
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "framework/core/Scale.h"
#include "levels/LevelSource.h"
#include "services/manager/GameManager.h"
#include "services/records/ManagerSeasion.h"
#include "services/records/UserInfo.h"
#include "simulation/rules/LevelPlay.h"
#include "support/game/GameStage.h"
#include "support/paths/Paths.h"
#include "table/controls/AngleSelector.h"
#include "table/controls/CenterSelector.h"
#include "table/controls/ForceControl.h"
#include "table/controls/Selector.h"
#include "table/level/OfflineScreen.h"
#include "table/view/BoardView.h"
#include "table/view/Cue.h"

namespace kavo {
namespace {

/// Along the cue's line, stopping long before any ball.
constexpr Kick kBarelyAKick{.power = 1, .rotation = 0};

/// A level's number among all levels, from 1.
class HeadlessPlay : public testing::TestWithParam<int> {
 protected:
  HeadlessPlay() : game({.online = false}), stage(game.stage()) {}

  /// The level as its season's source gives it, with its recorded win.
  static levels::Level shipped(int number) {
    const int season = (number - 1) / levels::kLevelsPerSeason + 1;
    std::ifstream in(support::sourcePath("assets/levels/season" + std::to_string(season) + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return levels::readSeason(text.str()).levels.at((number - 1) % levels::kLevelsPerSeason);
  }

  /// Sets the controls to the kick and lets go of the power bar. Each value is half a hundredth past its own,
  /// which the screen rounds down to hundredths.
  static void release(OfflineScreen& table, const Kick& kick) {
    const auto past = [](int hundredths) { return (static_cast<float>(hundredths) + 0.5f) / 100; };
    Selector& selector = *table.getSelector();
    selector.getSpinPad()->setCenter({past(kick.spinX) - 1, past(kick.spinY) - 1});
    selector.getElevationPad()->setAngle(past(kick.elevation));
    table.getBoardView()->getCue()->setRotation(past(kick.rotation));
    table.rotate(past(kick.rotation));
    table.getForceControl()->setPercent(past(kick.power));
    table.getForceControl()->callFunction(tarvo::TouchType::UpInside);
  }

  support::GameStage game;
  support::Stage& stage;
};

TEST_P(HeadlessPlay, PlaysTheRecordedWinShotForShotAsTheTableDoes) {
  const int number = GetParam();
  const levels::Level level = shipped(number);
  ASSERT_FALSE(level.solution.empty());
  ASSERT_TRUE(game.start());
  // The player has come this far, so the first level's lessons are over.
  manager().setCurrentLevel(number);
  manager().gotoBoardScreen(ManagerSeasion::getNumberSeasionByLevel(number), number);
  ASSERT_TRUE(game.runUntilShown<OfflineScreen>(5));
  stage.run(0.5);
  OfflineScreen& table = *game.shown<OfflineScreen>();
  const UserInfo& player = *manager().getUserInfo();
  // Star points and target areas are sized in layout points on the table, whose picture each screen scales
  // to fit: on this one the bed is a little shorter than the tools' 960 points.
  LevelSetup setup = level.setup();
  setup.bedLength = table.getBoardView()->width() * tarvo::getScaleCoordinate();
  LevelPlay play(setup);
  ASSERT_DOUBLE_EQ(table.getModel().getPixelPerMeter(), play.board().getPixelPerMeter());

  const auto expectAlike = [&] {
    EXPECT_EQ(table.getModel().boardState(), play.board().boardState());
    EXPECT_EQ(player.getCountHitball(), play.turnsLeft());
    EXPECT_EQ(table.referee().getStar(), play.stars());
  };
  const auto shoot = [&](const Kick& kick) {
    ASSERT_FALSE(table.isEnded());
    release(table, kick);
    ASSERT_TRUE(table.isSimulating());
    ASSERT_TRUE(stage.runUntil([&] { return !table.isSimulating(); }, 60));
    stage.run(0.5);
    play.shoot(kick);
    expectAlike();
  };
  expectAlike();

  {
    SCOPED_TRACE("a touch too soft to reach a ball, taken back");
    ASSERT_NO_FATAL_FAILURE(shoot(kBarelyAKick));
    EXPECT_LT(play.turnsLeft(), level.turns - 1);  // a foul
    table.rollBack();
    stage.run(0.5);
    play.rollBack();
    expectAlike();
    EXPECT_EQ(play.turnsLeft(), level.turns);
  }
  for (size_t shot = 0; shot < level.solution.size(); ++shot) {
    SCOPED_TRACE(testing::Message() << "shot " << shot + 1);
    ASSERT_NO_FATAL_FAILURE(shoot(level.solution[shot].kick));
  }
  EXPECT_TRUE(play.isWon());
  EXPECT_TRUE(table.isEnded());
  EXPECT_THAT(play.stars(), testing::Each(1));
}

// Free play in the first two seasons, nine-ball with a break, eight-ball, spin, eight-ball with a break.
INSTANTIATE_TEST_SUITE_P(Levels, HeadlessPlay, testing::Values(15, 30, 45, 60, 61, 83),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Level" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace kavo
