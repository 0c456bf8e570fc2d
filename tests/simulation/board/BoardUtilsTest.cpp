/*
 * Checks where balls may be put by hand or by the rules, and the text code for vectors. Respotting
 * works on a plain map of positions, looking along the middle line for the free place nearest to
 * the spot. Dropping works on a live board, from a screen point, and moves the ball to the nearest
 * allowed place once compute has listed the free ones.
 */
#include "simulation/Tables.h"
#include "simulation/board/BoardUtils.h"

namespace kavo {
namespace {

using Placement = TableTest;

constexpr double kHeadSpot = -kHalfLength / 2;
// The extra micrometre keeps neighbours from counting as overlapping.
constexpr double kBeside = kDiameter + 0.000001;

TEST_F(Placement, RespotsOnTheSpotOrAsNearAsThereIsRoom) {
  const struct {
    BallPositions others;
    std::vector<int> balls;
    RealVector lastPlace;
  } cases[] = {
      {{{1, {0.08, kHeadSpot}}}, {0}, {0, kHeadSpot}},
      {{{1, {0, 0}}}, {0, 8}, {-kBeside, 0}},
      {{{1, {0, 0}}, {2, {-0.1, 0}}}, {8}, {kBeside, 0}},
      {{{1, {0.01, 0}}, {2, {-0.1, 0}}, {3, {0.12, 0}}}, {8}, {-0.1 - kBeside, 0}},
      {{}, {8, 9}, {-kBeside, 0}},
  };
  for (auto c : cases) {
    // Takes the positions by reference and adds to them, hence the copy of each case. In the
    // fourth case the places beside ball 1, at 0.080001 and -0.060001, are blocked by balls 3 and
    // 2. The next free one is to the left of ball 2, at -0.170001, which is nearer than 0.190001
    // beyond ball 3.
    const auto placed =
        decodePlacements(BoardUtils::bringBallToGame(c.others, c.balls, 2 * kHalfLength, kDiameter));
    ASSERT_EQ(placed.value().size(), c.balls.size());
    EXPECT_EQ(placed->back().ball, c.balls.back());
    EXPECT_THAT(placed->back().position, isNear(c.lastPlace));
  }
}

TEST_F(Placement, ADroppedBallLandsOnTheBedClearOfOthers) {
  place({{0, {0.3, 0.3}}, {1, {0, 0}}, {2, {0.1, 0.05}}});
  board.setPixelPerMeter(1000);
  const auto drop = [&](RealVector at, CueBallMode mode = CueBallMode::Anywhere) {
    return BoardUtils::validPoint(board, kCueBall, board.convert3dTo2d(at), mode);
  };
  EXPECT_THAT(drop({0.01, 0}), isNear({0.01, 0})) << "with no list of free places";

  BoardUtils::compute(board, kCueBall);
  EXPECT_THAT(drop({0.3, 0.3}), isNear({0.3, 0.3}));
  // The centre stays a radius inside the cushions: 0.5334 - 0.035 and 1.0668 - 0.035.
  EXPECT_THAT(drop({5, -5}), isNear({0.4984, -1.0318}, 1e-7));
  EXPECT_THAT(drop({0, 0.9}, CueBallMode::BehindHeadString), isNear({0, kHeadSpot}));
  EXPECT_THAT(drop({-0.03, -0.03}), isNear({-0.0701, -0.0701}));
  // Other balls are kept clear by squares reaching 0.0701 to each side. The right side of ball 1's
  // square is x = 0.0701, and the lower side of ball 2's is y = 0.05 - 0.0701 = -0.0201.
  EXPECT_THAT(drop({0.06, -0.01}), isNear({0.0701, -0.0201})) << "where the two balls' squares cross";
}

TEST(VectorCode, RoundTrips) {
  EXPECT_EQ(BoardUtils::decryptVec(BoardUtils::encryptMyvec({0.1, -2, 3e9})), vec_xyz(0.1, -2, 3e9));
  EXPECT_EQ(BoardUtils::decryptVec("AAAAAAAA8D8="), vec_null());
}

}  // namespace
}  // namespace kavo
