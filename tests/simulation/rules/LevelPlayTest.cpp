// Real shots, judged by both referees together.
#include "simulation/rules/LevelPlay.h"
#include "simulation/rules/Referee.h"

namespace kavo {
namespace {

using testing::ElementsAre;

/// The cue ball and one ball in line with the side pocket at +x.
BallPositions linedUp(int ball) { return {{kCueBall, {0.1, 0}}, {ball, {0.4, 0}}}; }

// Sends the cue ball along +x into the ball in line. The scratch is turned by 18000, half way
// round, and leaves that ball behind it.
constexpr Kick kPot{.power = 45, .elevation = 0, .rotation = 9000};
constexpr Kick kScratch{.power = 30, .rotation = 27000};

TEST(LevelPlay, AFoulIsRespottedAndTakenBackAndThenTheLevelIsWon) {
  // The point of the second goal lies on ball 3's way from 0.4 to the pocket. The third goal names
  // another pocket and stays unmet, which gives the stars {1,1,0}.
  LevelPlay play({.gameId = "free",
                  .layout = layout(linedUp(3)),
                  .turns = 5,
                  .ballsToPot = {3},
                  .goals = {goal(7), goal(3, R"([3,"0.48 0"])"), goal(2, "[3,5]")}});

  EXPECT_EQ(play.shoot(kScratch).level, ErrorLevel::SeriousFoul);
  // The scratch costs 3 of the 5 turns, and the rollback below gives them back.
  EXPECT_EQ(play.turnsLeft(), 2);
  EXPECT_THAT(play.board().positionOfBall(kCueBall), isNear({0, -kHalfLength / 2}));

  play.rollBack();
  EXPECT_EQ(play.turnsLeft(), 5);
  EXPECT_EQ(play.shoot(kPot).level, ErrorLevel::Clean);
  EXPECT_TRUE(play.isWon());
  EXPECT_EQ(play.storedStars(), Stars({1, 1, 0}));

  play.replay();
  EXPECT_FALSE(play.isOver());
  EXPECT_THAT(play.ballsLeftToPot(), ElementsAre(3));
}

TEST(LevelPlay, ADecidingBallThatFallsOutOfTurnComesBack) {
  const struct {
    const char* game;
    int ball;
    RealVector comesBackTo;
  } cases[] = {{"8pool", kEightBall, {0, 0}}, {"9pool", kNineBall, {0.4, 0}}};
  for (const auto& c : cases) {
    BallPositions balls = linedUp(c.ball);
    // Ball 1 is still to be potted, so the 8 or 9 falls too early. That costs 3 turns, and the 8
    // returns to the centre but the 9 to where it lay.
    balls[1] = {0, 0.8};
    LevelPlay play({.gameId = c.game, .layout = layout(balls), .turns = 5});
    play.shoot(kPot);
    EXPECT_EQ(play.turnsLeft(), 2) << c.game;
    EXPECT_THAT(play.ballsLeftToPot(), ElementsAre(1, c.ball));
    EXPECT_THAT(play.board().positionOfBall(c.ball), isNear(c.comesBackTo));
  }
}

}  // namespace
}  // namespace kavo
