/*
 * Plays whole games against the free play rule by handing it encoded board states, with the
 * fixture as its delegate. The `shoot` helper builds a simple state and `judge` submits it; the
 * callbacks then note points and respotted balls per shot, and keep the latest targets, cue ball
 * mode and bonuses. The score and the balls in holes carry over from shot to shot within a test.
 */
#include "simulation/Tables.h"
#include "simulation/rules/OfflineRule.h"

namespace kavo {
namespace {

using testing::ElementsAre;

class FreePlay : public testing::Test, private OfflineRuleDelegate {
 protected:
  FreePlay() {
    // Set before the game starts, because the opening cue ball mode arrives through the delegate.
    rule.setDelegate(this);
    rule.setTableWidth(2 * kHalfLength);
    rule.setBallDiameter(kDiameter);
    rule.pushStartGame();
  }

  /// The cue ball hits `first`, and the balls fall into a pocket that carries no bonus. Only the cue ball is
  /// reported on the table, so no ball carries one either.
  void shoot(int first, const std::vector<int>& balls) {
    // The second contact is with a cushion, so a shot that pots nothing is not a foul for lack of
    // one.
    BoardState shot{.positions = {{kCueBall, {0.3, 0.3}}}, .trace = {{kCueBall, first}, {first, ~1}}};
    for (const int ball : balls) {
      // Takes pocket 0 unless that is the bonus pocket, and then pocket 1.
      shot.pots.push_back({ball, bonusPocket == 0 ? 1 : 0});
      shot.positions.erase(ball);
    }
    judge(shot);
  }

  void judge(const BoardState& shot) {
    // Cleared before the verdict, so both lists hold what this one shot brought.
    points.clear();
    respotted.clear();
    rule.pushEndGame(encodeBoardState(shot));
  }

  OfflineRule rule;
  std::vector<int> points;
  std::vector<int> respotted;
  bool allowsRespots = true;
  BallMask targets = 0;
  CueBallMode mode = CueBallMode::Fixed;
  int bonusPocket = -1;
  int bonusBall = -1;
  int finalScore = -1;

 private:
  void beginTurn() override {}
  void updateBallCanEat(BallMask balls) override { targets = balls; }
  void moveCueBall(CueBallMode given) override { mode = given; }
  void splitBall() override {}
  void bringBallsToGame(const BallPlacementCode& code) override {
    const auto placements = decodePlacements(code);
    for (const BallPlacement& placement : placements.value()) respotted.push_back(placement.ball);
  }
  void endGame(int score) override { finalScore = score; }
  void updateScore(int delta, int /*total*/) override { points.push_back(delta); }
  void showCallHole(int pocket) override { bonusPocket = pocket; }
  void showDBall(int ball) override { bonusBall = ball; }
  void resetGame() override {}
  bool allowBringBallToGame(int /*ball*/) override { return allowsRespots; }
};

TEST_F(FreePlay, AWholeGame) {
  EXPECT_EQ(mode, CueBallMode::BehindHeadString);
  shoot(3, {3, 12});
  EXPECT_EQ(targets, 0x00FEu);
  // One bit per ball number: bit 3 is 0x0008 and bit 12 is 0x1000. The targets 0x00FE are likewise
  // balls 1 to 7.
  EXPECT_EQ(rule.getNewBallInHole(), 0x1008u);
  EXPECT_THAT(points, ElementsAre(2000));
  EXPECT_EQ(mode, CueBallMode::Fixed);

  shoot(1, {1, 2, 4, 5, 6, 7});
  EXPECT_THAT(points, ElementsAre(12000, 6000, 1000));
  // Balls 1 to 7 are all down, so bit 8 joins the targets.
  EXPECT_EQ(targets, 0x01FEu);

  shoot(8, {8, 0});
  EXPECT_THAT(points, ElementsAre(-800, -2000));
  EXPECT_THAT(respotted, ElementsAre(0, 8));

  const unsigned turns = rule.getTurnCount();
  shoot(8, {8});
  // The shots brought 2000, then 12000 + 6000 + 1000 = 19000, then -800 - 2000 = -2800, and the
  // last 8 another 2000: 20200 in all. The end of the game begins no new turn.
  EXPECT_EQ(finalScore, 2000 + 19000 - 2800 + 2000);
  EXPECT_EQ(rule.getTurnCount(), turns);
}

TEST_F(FreePlay, FoulsCostPointsDownToNothingAndGiveBallInHand) {
  shoot(9, {0});
  // The score is still 0, so the foul has nothing to take and no change is reported.
  EXPECT_THAT(points, ElementsAre());
  EXPECT_THAT(respotted, ElementsAre(0));

  shoot(9, {9});
  shoot(2, {});
  EXPECT_THAT(points, ElementsAre(-600));
  EXPECT_EQ(mode, CueBallMode::Anywhere);

  allowsRespots = false;
  shoot(10, {8});
  EXPECT_THAT(respotted, ElementsAre());
  EXPECT_EQ(rule.getScore(), 0);
  // Only bit 9 is set: the 8 that fell too early is not counted as down, even though the host
  // refused to respot it.
  EXPECT_EQ(rule.getBallInHole(), 0x0200u);
}

TEST_F(FreePlay, BonusesPayOnTop) {
  shoot(1, {1});
  for (int misses = 0; bonusPocket < 0 || bonusBall < 0; ++misses) {
    // Ends the test with a failure, not an endless loop, if the bonuses do not both appear.
    ASSERT_LT(misses, 1000);
    // Ball 12 is the one ball reported on the table, so the bonus ball must be the 12 potted
    // below.
    judge({.positions = {{12, {}}}});
  }
  judge({.pots = {{2, bonusPocket}, {12, 0}}, .trace = {{kCueBall, 12}}});
  EXPECT_THAT(points, ElementsAre(4000, 1000, 4000, 3000));
}

TEST_F(FreePlay, AMalformedCodeGetsNoVerdictAndLeavesNoBallOnRecord) {
  shoot(9, {});
  rule.pushEndGame("AP//");
  // The start gave turn 1 and the miss turn 2; the unreadable code adds none.
  EXPECT_EQ(rule.getTurnCount(), 2u);
  rule.bringBallsToGame(kCueBall);
  EXPECT_THAT(respotted, ElementsAre(kCueBall));
}

TEST(OfflineRule, StartsItsFirstTurnWithoutADelegate) {
  OfflineRule rule;
  rule.pushStartGame();
  EXPECT_EQ(rule.getTurnCount(), 1u);
}

}  // namespace
}  // namespace kavo
