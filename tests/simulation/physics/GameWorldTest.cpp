/*
 * Checks the motion of the balls against numbers worked out by hand, first over single steps of
 * 0.01 s and then over whole shots. A test places the balls, gives them speed and spin, and steps
 * the world or calls one contact function directly. The trace then tells which contacts happened
 * and in what order, with a border written as the complement of its index. It grows over
 * successive steps, so tests that run several cases on one world and compare the trace reset it in
 * between.
 */
#include "simulation/Tables.h"
#include "simulation/physics/ContactTime.h"
#include "simulation/physics/Impact.h"
#include "simulation/physics/Pockets.h"

namespace kavo {
namespace {

using Physics = TableTest;
using testing::ElementsAre;

constexpr double kRadius = kDiameter / 2;
constexpr double kSlideDeceleration = 3.9240002632141113;

// Spin at which the point touching the bed stands still. At 1 m/s along +y it is -1 / 0.035 =
// -28.57 rad/s about x.
RealVector rollingSpin(RealVector v) { return {-v.y / kRadius, v.x / kRadius, 0}; }

TEST_F(Physics, ASlidingBallSlowsAndPicksUpSpin) {
  place({{0, {0, 0}}});
  board.move({0, 1, 0}, {});
  step();
  // The step moves the ball at its starting speed, a full centimetre, and friction changes the
  // speed only afterwards.
  EXPECT_THAT(ball(0).r, isNear({0, 0.01, 0}));
  EXPECT_THAT(ball(0).v, isNear({0, 0.9607599973678589, 0}));
  // Friction takes 0.03924 m/s off the speed, and for a solid ball the spin gains 5/2 of that over
  // the radius: 2.5 * 0.03924 / 0.035 = 2.803 rad/s.
  EXPECT_THAT(ball(0).w, isNear({-2.802857330867222, 0, 0}));
}

TEST_F(Physics, ARollingBallKeepsRollingAndASpinningOneStops) {
  place({{0, {0, 0}}, {1, {0.3, 0}}});
  board.move({0, 1, 0}, rollingSpin({0, 1, 0}));
  ball(1).w = {0, 0, 3};
  step();
  // Rolling costs far less than sliding: 0.00245 m/s in a step against 0.0392.
  EXPECT_NEAR(ball(0).v.y, 1 - 2.5 * 9.81 * 0.01 * kStepTime, 1e-8);
  EXPECT_THAT(perimeter_speed(ball(0)), isNear({}));
  EXPECT_EQ(ball(1).w, vec_null());
}

TEST_F(Physics, ACentralHitHandsTheSpeedOn) {
  place({{0, {0, 0}}, {1, {0, kDiameter}}});
  ball(0).v = {0, 1, 0};
  ball_ball_interaction(ball(0), ball(1), materials());
  EXPECT_THAT(ball(0).v, isNear({}));
  EXPECT_THAT(ball(1).v, isNear({0, 0.9, 0}));
  // The struck ball leaves already rolling: 0.9 / 0.035 = 25.714 rad/s.
  EXPECT_THAT(ball(1).w, isNear({-25.714285714285708, 0, 0}));
}

TEST_F(Physics, ACushionTakesEnergyAndFrictionActsOnlyAfterTheHit) {
  // At 1.2 m/s the ball reaches the cushion after 0.0028 s, which leaves 0.0072 s of the step for
  // friction.
  place({{0, {kHalfWidth - kRadius - 1.2 * 0.0028, 0.5}}});
  board.move({1.2, 0, 0}, {});
  step();
  // The last factor is sqrt(1 - 0.26962), the energy loss at 1.2 m/s that the next test also uses.
  const double rebound = 0.8 * 1.2 * 0.8546224093422778;
  EXPECT_NEAR(ball(0).v.x, -rebound + kSlideDeceleration * 0.0072, 1e-9);
  EXPECT_THAT(board.getWorld().getTraceBack(), ElementsAre(TracedContact{0, ~0}));
}

TEST_F(Physics, AFasterCushionHitLosesLessOfItsEnergy) {
  const struct { double speed, loss; } cases[] = {{1.2, 0.26962053745}, {3, 0.18504060685}};
  for (const auto& c : cases) {
    place({{0, {kHalfWidth - kRadius, 0.5}}});
    ball(0).v = {c.speed, 0, 0};
    // Called directly, so neither travel nor bed friction mixes with the loss. At 3 m/s the
    // rebound is 0.8 * sqrt(1 - 0.18504) * 3 = 2.167 m/s.
    ball_wall_interaction(ball(0), borders().border[0], materials());
    EXPECT_NEAR(ball(0).v.x, -0.8 * std::sqrt(1 - c.loss) * c.speed, 1e-10) << c.speed << " m/s";
  }
  EXPECT_EQ(materials().spinThreshold, 0.8333333134651184);
}

TEST_F(Physics, ABallPressedDownMeetsTheBedInTheOpen) {
  place({{0, {0.1, 0}}});
  // The slight downward speed is what makes the ball meet the bed, which is a border like the
  // cushions and so shows in the trace.
  board.move({0, 1, -0.05}, {});
  step();
  EXPECT_THAT(board.getWorld().getTraceBack(), ElementsAre(TracedContact{0, ~kFirstBedBorder}));
  EXPECT_NEAR(ball(0).v.z, 0, 1e-12);
}

TEST_F(Physics, ABallFallsIntoASidePocketAndRattlesFiveTimes) {
  place({{0, {0.45, 0}}});
  board.move({1.5, 0, 0}, {});
  int steps = 0;
  for (; ball(0).in_game; ++steps) ASSERT_TRUE(step());
  EXPECT_EQ(steps, 7);
  EXPECT_EQ(ball(0).bounce, 1);
  // Seven steps of sliding friction at 0.03924 m/s each bring 1.5 down to 1.225. The sign is left
  // open because the fall already includes one rebound.
  EXPECT_NEAR(std::abs(ball(0).v.x), 1.225, 0.001);
  EXPECT_NEAR(vec_abs(ball(0).r - borders().hole[1].pos), 0.0225, 1e-8);
  // A pot names the pocket from 0, whereas in_hole counts from 1.
  EXPECT_THAT(board.getWorld().getPots(), ElementsAre(Pot{0, 1}));
  while (step()) ASSERT_LT(++steps, 100);
  EXPECT_EQ(ball(0).bounce, 5);
}

TEST_F(Physics, ABallThatCrossedAPocketWithinTheStepFallsIn) {
  // Each centre has run over the pocket's middle and now lies beyond its rim.
  const struct {
    int pocket;
    RealVector direction;
  } cases[] = {{1, {1, 0, 0}}, {2, vec_unit({1, 1, 0})}};
  for (const auto& c : cases) {
    const HoleType& pocket = borders().hole[c.pocket];
    BallType& crossing = ball(0);
    // The ball ends 1 cm beyond the rim, so looking only at where it lies now would miss the
    // pocket. The path of the last 8 cm has to be followed back.
    crossing.r = pocket.pos + c.direction * (pocket.radius + 0.01);
    crossing.v = c.direction * 8;  // m/s, to run 8 cm in the step
    EXPECT_EQ(ball_in_hole(crossing, borders(), kStepTime), c.pocket + 1) << c.pocket;
  }
}

TEST_F(Physics, ASlowBallIsHurriedIntoThePocket) {
  place({{0, {0.537, 0}}});
  board.move({0.3, 0, 0}, rollingSpin({0.3, 0, 0}));
  step();
  EXPECT_EQ(ball(0).in_hole, 2);
  // Rolling would leave the ball just under 0.3 m/s, but the fall raises it to 0.5 so that it does
  // not linger at the rim. It is also allowed fewer rebounds, 3 where the faster ball above made
  // 5.
  EXPECT_NEAR(std::abs(ball(0).v.x), 0.5, 1e-12);
  EXPECT_EQ(ball(0).bounce_max, 3);
}

TEST_F(Physics, ABallThatIsTurnedAwayNeverArrives) {
  // Ball 2 expects the cue ball late in the step, but ball 1 deflects it first.
  place({{0, {0, 0}}, {1, {-0.01, 0.08}}, {2, {0.069, 0.15}}});
  board.move({0, 15, 0}, {});
  // Makes sure that the contact is really expected. Alone, the cue ball would meet ball 2 after
  // about 9.2 ms, but it meets ball 1 after about 0.7 ms, so the later time has to be worked out
  // again.
  ASSERT_TRUE(calcBallCollisionTimeNew(ball(0), ball(2), kStepTime));
  step();
  ASSERT_EQ(events().size(), 1u);
  EXPECT_EQ(events().front().ballB, 1);
  EXPECT_EQ(ball(2).v, vec_null());
}

TEST_F(Physics, ABallRestingOnABorderByRoundingStillRebounds) {
  const AdvBorderType& cushion = borders().border[0];
  const AdvBorderType& edge = borders().border[16];
  // A touching ball rebounds at time zero if it overlaps by no more than about 1 mm and closes in
  // faster than about 1e-5 m/s. The cases lie on either side of both limits, for the face of a
  // cushion and for its end. A deeper overlap, a slower approach or a ball moving away gives no
  // contact.
  const struct {
    const AdvBorderType& border;
    double y, overlap, speed;
    bool touches;
  } cases[] = {
      {cushion, 0.5, 1e-15, 1, true},        {cushion, 0.5, 0.9e-3, 2e-5, true},
      {cushion, 0.5, 1e-15, 0.9e-5, false},  {cushion, 0.5, 1.1e-3, 1, false},
      {cushion, 0.5, 1e-15, -1, false},      {edge, edge.pnt1.y, 1e-9, 1, true},
      {edge, edge.pnt1.y, 1.1e-3, 1, false}, {edge, edge.pnt1.y, 1e-9, 0.9e-5, false},
  };
  for (const auto& c : cases) {
    ball(0).r = {kHalfWidth - kRadius + c.overlap, c.y, 0};
    ball(0).v = {c.speed, 0, 0};
    EXPECT_EQ(calcWallCollisionTimeNew(ball(0), c.border, kStepTime),
              c.touches ? std::optional(0.0) : std::nullopt)
        << "y " << c.y << ", overlap " << c.overlap << ", speed " << c.speed;
  }
}

TEST_F(Physics, ABallThatReachesACushionOrAnEdgeAsTheStepEndsTouchesIt) {
  const int edge = 16;
  const double edgeY = borders().border[edge].pnt1.y;
  const double aside = 0.01;  // from the edge's line towards the pocket
  const struct {
    int border;
    double y, offAtTouch;  // how far the centre is from the cushion's line when they touch
  } cases[] = {{0, 0.5, kRadius},
               {edge, edgeY - std::copysign(aside, edgeY), std::sqrt(kRadius * kRadius - aside * aside)}};
  for (const auto& c : cases) {
    for (const double speed : {0.5, 2.0, 6.0}) {
      // Starts the ball as far back as it travels in 99% of a step, so the touch falls just before
      // the end.
      place({{0, {kHalfWidth - c.offAtTouch - speed * 0.99 * kStepTime, c.y}}});
      board.getWorld().resetAllParams();
      board.move({speed, 0, 0}, {});
      step();
      EXPECT_THAT(board.getWorld().getTraceBack(), ElementsAre(TracedContact{0, ~c.border}))
          << c.border << " at " << speed << " m/s";
    }
  }
}

TEST_F(Physics, OverlappingBallsCollideAtOnceUnlessTheyPart) {
  // One rounding step less than a diameter, the smallest overlap there can be.
  place({{0, {0, 0}}, {1, {0, std::nextafter(kDiameter, 0)}}});
  ball(0).v = {0, 1, 0};
  // The time is tiny but not zero, unlike the zero for a ball resting on a border.
  EXPECT_EQ(calcBallCollisionTimeNew(ball(0), ball(1), kStepTime), 1e-12);
  ball(0).v = {0, -1, 0};
  EXPECT_EQ(calcBallCollisionTimeNew(ball(0), ball(1), kStepTime), std::nullopt);
}

TEST_F(Physics, OfTwoContactsAtOnceTheLowerBallsComesFirst) {
  // Both balls are 3.4 mm from touching the same cushion at the same speed, so their contacts tie
  // and the ball number has to decide.
  place({{0, {0, -0.9}}, {3, {0.495, 0.5}}, {7, {0.495, 0.3}}});
  ball(3).v = ball(7).v = {1, 0, 0};
  step();
  EXPECT_THAT(board.getWorld().getTraceBack(), ElementsAre(TracedContact{3, ~0}, TracedContact{7, ~0}));
}

// The pairs differ in which ball has the lower number and in which one moves, because a search
// that looked ahead from only one of them could miss the contact.
TEST_F(Physics, BallsThatMeetLateInAStepAreFoundWhicheverMoves) {
  // Each pair closes in at 4 m/s and touches just before the step ends.
  const double gap = 4 * 0.99 * kStepTime;
  const struct {
    int behind, ahead;
    double speedBehind, speedAhead;
  } cases[] = {{2, 5, 2, -2}, {5, 2, 2, -2}, {2, 5, 4, 0}, {5, 2, 0, -4}, {2, 5, 6, 2}};
  for (const auto& c : cases) {
    place({{0, {-0.4, -0.9}}, {c.behind, {0.2, 0}}, {c.ahead, {0.2, kDiameter + gap}}});
    board.getWorld().resetAllParams();
    ball(c.behind).v = {0, c.speedBehind, 0};
    ball(c.ahead).v = {0, c.speedAhead, 0};
    step();
    // A contact is listed with the lower number first, whichever ball was moving.
    EXPECT_THAT(board.getWorld().getTraceBack(),
                ElementsAre(TracedContact{std::min(c.behind, c.ahead), std::max(c.behind, c.ahead)}))
        << c.behind << " behind " << c.ahead;
  }
}

TEST_F(Physics, AShotEndsEvenWithEveryBallOnOneSpot) {
  BallPositions heap;
  // Centres at the same point have no direction between them, so this tests contacts without a
  // usable normal.
  for (int number = 0; number < kBallCount; ++number) heap[number] = {0.1, 0.1};
  place(heap);
  table.strike({.power = 100});
  for (int steps = 0; step(); ++steps) ASSERT_LT(steps, 10'000);
}

TEST_F(Physics, SkippingWhatIsOutOfReachChangesNothing) {
  BordersType everywhere = borders();
  // Without this extent no ball can be passed over as out of reach of the borders, so the second
  // run tests them all.
  everywhere.openExtent = {};
  GameWorld& world = board.getWorld();
  table.strike({.power = 100, .spinX = 140, .spinY = 60, .elevation = 3000, .rotation = 90});
  // Copied after the strike, so both runs start with the same speed and spin.
  BallsType thorough = board.getBalls();
  while (step()) world.proceed_dt(thorough, everywhere, kStepTime);
  for (const BallType& twin : thorough) {
    EXPECT_EQ(twin.in_hole, ball(twin.nr).in_hole);
    if (twin.in_game) {
      // Exact equality is meant: the shortcut may save work but not change a single bit.
      EXPECT_EQ(twin.r, ball(twin.nr).r);
    }
  }
}

TEST_F(Physics, BackingUpToAContactAgreesWithLookingAhead) {
  place({{0, {0, 0}}, {1, {0.01, 0.075}}, {2, {0.495, 0.5}}});
  ball(0).v = {0, 1, 0};
  ball(2).v = {1, 0, 0};
  // Copied before any step, so both methods start from the same state.
  BallsType backedUp = board.getBalls();
  board.getWorld().proceed_dt_euler(backedUp, borders(), kStepTime);
  // Read before step() adds its own contacts. Ball 2 touches after 3.4 ms and the cue ball after
  // about 5.7 ms, so the order is that of time and not of ball numbers.
  EXPECT_THAT(board.getWorld().getTraceBack(), ElementsAre(TracedContact{2, ~0}, TracedContact{0, 1}));
  step();
  for (const int number : {0, 1, 2}) EXPECT_THAT(backedUp.ball[number].r, isNear(ball(number).r, 1e-8));
}

}  // namespace
}  // namespace kavo
