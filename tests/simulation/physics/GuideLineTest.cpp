/*
 * Checks where the aiming line ends by giving GuideLineMath::update a direction and comparing the
 * ball it meets, the place of the cue ball at that contact and the distance there.
 */
#include "simulation/Tables.h"
#include "simulation/physics/GuideLineMath.h"

namespace kavo {
namespace {

using GuideLine = TableTest;

TEST_F(GuideLine, StopsAtTheFirstThingInTheWay) {
  // The ghost is the cue ball's centre at the touch. For ball 9, which is 0.03 aside, it stops
  // sqrt(0.07² - 0.03²) = 0.0632 short of y = 0.3. A ball 0.071 aside is just missed. At the
  // cushion's end, 0.021 aside and a radius of 0.035 leave 0.028. Where no ball is met the result
  // is -1.
  const struct {
    const char* what;
    BallPositions balls;
    RealVector aim;
    int met;
    RealVector ghost;
  } cases[] = {
      {"the nearer ball",
       {{0, {0, -0.5}}, {2, {0, 0.6}}, {9, {0.03, 0.3}}},
       {0, 1},
       9,
       {0, 0.23675444275140767}},
      {"balls behind and aside", {{0, {0, -0.5}}, {1, {0, -0.6}}, {2, {0.071, 0}}}, {0, 1}, -1, {0, 1.0318}},
      {"a cushion", {{0, {0.3, 0.2}}}, {0.8, 0.6}, -1, {0.4983999991416931, 0.3487999993562698}},
      {"the far wall of a pocket", {{0, {0, 0}}}, {1, 0}, -1, {0.6184000000357628, 0}},
      {"the end of a cushion",
       {{0, {0, 0.06673895 - 0.021}}},
       {1, 0},
       -1,
       {kHalfWidth - 0.028, 0.06673895 - 0.021}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    place(c.balls);
    ball(5).r = ball(0).r + c.aim * 0.1;  // pocketed, so not in the way
    RealVector ghost;
    double distance = 0;
    EXPECT_EQ(GuideLineMath::update(c.aim, board.getBalls(), borders(), kDiameter, ghost, distance), c.met);
    EXPECT_THAT(ghost, isNear(c.ghost, 1e-8));
    EXPECT_NEAR(distance, vec_abs(ghost - ball(0).r), 1e-12);
  }
}

}  // namespace
}  // namespace kavo
