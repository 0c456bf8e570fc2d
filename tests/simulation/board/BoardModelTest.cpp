/*
 * Checks the board from the outside: its geometry and rack, the codes that save and load it, the
 * controls of a kick, and the turn, sound and seat rules around play. Tests on the fixture load a
 * layout, strike or move the cue ball, step until the board reports rest and then read the live
 * balls. Tests of sounds and turns build their own BoardModel on a RecordingHost and read back
 * what it was told. Saved codes also serve as snapshots, because two equal codes mean equal
 * positions, pots and trace.
 */
#include "engine/core/Base64.h"
#include "engine/core/Clock.h"
#include "simulation/Tables.h"
#include "simulation/board/DefaultBoard.h"

namespace kavo {
namespace {

using Board = TableTest;
using tarvo::ZrObject;
using testing::ElementsAre;

TEST_F(Board, BuildsTheTableAndTheRack) {
  const auto& border = borders().border;
  EXPECT_EQ(borders().nrborder, 32);
  EXPECT_THAT(border[1].pnt1, isNear({kHalfWidth, -0.9880330040694798, -0.035}));
  EXPECT_THAT(border[9].pnt2, isNear({-0.4546330032111729, kHalfLength, 0.035}));
  EXPECT_THAT(border[23].normal, isNear({0.6972252357106534, 0.7168521260959082, 0}));
  EXPECT_THAT(border[27].pnt3, isNear({-kHalfWidth - 1, 0.19723105, 0}));
  EXPECT_THAT(border[31].pnt2, isNear({-kHalfWidth, kHalfLength, -0.0351}));
  EXPECT_THAT(borders().hole[0].pos, isNear({0.5687553382010205, -1.1021553390593273, 0}));
  EXPECT_THAT(borders().hole[4].pos, isNear({-0.5958999991416931, 0, 0}));

  EXPECT_THAT(ball(0).r, isNear({0, -0.5334, 0}));
  // Rows of the rack lie kDiameter * sqrt(3) / 2 = 0.0606 m apart, counted from y = 0.5334: ball
  // 10 is in the second row, 13 in the third and 14 in the fifth.
  EXPECT_THAT(ball(10).r, isNear({-0.035000000700000006, 0.59402177947734625, 0}, 1e-15));
  EXPECT_THAT(ball(13).r, isNear({0.070000000350000008, 0.65464355834847476, 0}, 1e-15));
  EXPECT_THAT(ball(14).r, isNear({0.14000001070000001, 0.77588712669694959, 0}, 1e-15));
  EXPECT_EQ(board.getBoardType(), 8);
}

TEST_F(Board, BodyAxesStayOrthonormalThroughAShot) {
  // This must be a copy, because the axes turn in place during the shot.
  const auto before = ball(0).b;
  table.play({.power = 80, .spinX = 150, .elevation = 3000});
  const auto& axes = ball(0).b;
  // Axes that never turned would pass the checks below without testing anything.
  EXPECT_NE(axes, before);
  EXPECT_NEAR(vec_abs(axes[0]), 1, 1e-9);
  EXPECT_THAT(vec_cross(axes[0], axes[1]), isNear(axes[2], 1e-9));
}

TEST_F(Board, LiesAcrossTheScreen) {
  // The width in pixels covers the table's length, so 2133.6 / 2.1336 m gives 1000 pixels a metre.
  // Table y then runs along screen x, and table x runs up the screen, which is why 0.25 becomes
  // -250.
  board.updatePPM(2133.6);
  EXPECT_EQ(board.convert3dTo2d({0.25, 0.5, 0}), engine::Vec2({500, -250}));
  EXPECT_THAT(board.convert2dTo3d({500, -250}), isNear({0.25, 0.5, 0}));
  // The cue ball starts exactly on the line at y = -0.5334 and still counts as inside, while 0.4
  // mm further up the table is out.
  EXPECT_FALSE(board.outQuarter(kCueBall));
  EXPECT_TRUE(board.outQuarter({0, -0.533, 0}));
}

TEST(BoardStateCode, HasAFixedLayout) {
  BoardState state{.pots = {{9, 4}, {3, 1}}, .trace = {{0, 5}, {3, ~4}, {7, ~0}}, .firstPoint = true};
  // Balls 3, 9 and 12 are left out, so the code has to cope with gaps between the numbers. The
  // differing y values would show up balls stored in the wrong order.
  for (const int ball : {0, 1, 2, 4, 5, 6, 7, 8, 10, 11, 13, 14, 15})
    state.positions[ball] = {1, -ball / 20.0, 0};
  const std::string bytes = engine::base64::decode(encodeBoardState(state)).value();
  EXPECT_EQ(bytes.substr(0, 13), std::string("\x02\x4C\x19\xEF\xB7\0\0\0\0\0\0\xF0\x3F", 13));
  // The tail begins after 5 bytes of head and 16 bytes, x and y, for each of 13 balls: 5 + 208 =
  // 213. The explicit length of 8 is needed because the expected bytes include a zero.
  EXPECT_EQ(bytes.substr(5 + 13 * 16), std::string("\x06\x00\x05\x03\x85\x07\x81\x01", 8));
  EXPECT_EQ(decodeBoardState(encodeBoardState(state)), state);
}

TEST_F(Board, BadCodesAndListsChangeNothing) {
  const BoardStateCode rack = board.boardState();
  // Cuts the decoded bytes and encodes them again, so a try is well-formed base64 and is wrong
  // only in its length. The length wholeAt is not applied at all, since that prefix is a complete
  // code and would change the board.
  const auto refusesEveryPrefix = [](const std::string& code, auto apply, size_t wholeAt = 0) {
    const std::string bytes = engine::base64::decode(code).value();
    for (size_t length = 1; length < bytes.size(); ++length) {
      EXPECT_TRUE(length == wholeAt || !apply(engine::base64::encode(bytes.substr(0, length)))) << length;
    }
  };
  refusesEveryPrefix(
      encodeBoardState({.pots = {{2, 1}}, .positions = {{0, {}}, {1, {0.2, 0}}}, .trace = {{0, 2}}}),
      [&](const std::string& code) { return board.updateBoardState(code); });
  // A placement takes 17 bytes, one for the ball and 16 for x and y, so the first 17 of these 34
  // bytes are a valid list of one ball.
  refusesEveryPrefix(
      encodePlacements({{0, {}}, {8, {0.2, 0}}}),
      [&](const std::string& code) { return board.placeBalls(code); }, 17);

  // The last code names pocket 6, while pockets run from 0 to 5. The NAN layout shows that
  // positions must be finite as well as complete.
  for (const std::string& code : {std::string(), std::string("not a code!"), layout({{0, {NAN, 0}}}),
                                  encodeBoardState({.pots = {{1, 6}}})}) {
    EXPECT_FALSE(board.updateBoardState(code)) << code;
  }
  // The first placement is valid, so a loader that applied entries before checking the whole list
  // would be caught by the last comparison with the rack.
  EXPECT_FALSE(board.placeBalls(encodePlacements({{0, {}}, {16, {}}})));
  EXPECT_FALSE(board.placeBalls(encodePlacements({{0, {0, INFINITY}}})));
  for (const char* list :
       {"[]", "{}", "[0,1,1]", "[0,5]", "[0,-1]", "[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16]"}) {
    EXPECT_FALSE(board.updateBall(ZrObject::fromJson(list).get())) << list;
  }
  EXPECT_EQ(board.boardState(), rack);
}

TEST_F(Board, ABallThatACodeTakesOffTheTableIsAtRest) {
  // Ball 1 keeps the rebound counts of a fall, comes back, and is then left out of a layout.
  ball(1).bounce_max = 5;
  place({{0, {}}});
  EXPECT_EQ(ball(1).in_hole, 1);
  // in_hole counts pockets from 1, so the value 1 goes with hole[0], where the ball is put when no
  // pot is recorded for it.
  EXPECT_EQ(ball(1).r, borders().hole[0].pos);
  EXPECT_FALSE(step());
}

TEST_F(Board, ARespottedBallRattlesAgainWhenItFalls) {
  // Rotation is in hundredths of a degree from +y towards +x, so 9000 sends the ball from x = 0.4
  // straight along +x.
  const Kick intoTheSidePocket{.power = 20, .rotation = 9000};
  place({{0, {0.4, 0}}});
  const int steps = table.play(intoTheSidePocket);
  ASSERT_TRUE(board.placeBalls(encodePlacements({{0, {0.4, 0}}})));
  // Rebound counts left over from the first fall would end the rattle early and change the number
  // of steps.
  EXPECT_EQ(table.play(intoTheSidePocket), steps);
}

TEST_F(Board, ReloadingInTheMiddleOfAShotForgetsIt) {
  const BoardStateCode rack = board.boardState();
  table.strike({.power = 100});
  for (int i = 0; i < 50; ++i) step();
  // The reload comes while balls are moving. The code compared below holds pots and trace too, so
  // these must be cleared along with the positions.
  board.updateBoardInfo(defaultBoard().get());
  EXPECT_EQ(board.boardState(), rack);
}

TEST_F(Board, TheStuckTestEndsAShotThatGoesNowhere) {
  // Spin about the vertical alone turns the ball without moving it, so the shot would go on until
  // the spin had worn off.
  board.move({}, {0, 0, 500});
  EXPECT_TRUE(step());
  board.turnOnCheckFlag(true);
  EXPECT_FALSE(step());
  // Ending the shot must clear the spin as well, or the ball would not really be at rest.
  EXPECT_EQ(ball(0).w, vec_null());
}

TEST_F(Board, TheKickFollowsTheControls) {
  const auto strike = [&](const Kick& kick) { return strikeOf(kick, ball(0), *board.getTableInfo()); };
  const Strike full = strike({.power = 100});
  EXPECT_THAT(full.velocity, isNear({0, 17, 0}));
  EXPECT_THAT(full.spin, isNear({-9.81 * 0.01 * 5 / kDiameter, 0, 0}, 1e-5));
  // Power does not act linearly: 50 gives 0.35 of the full 17 m/s. An elevation of 60 degrees
  // halves what goes along the bed, so 17 * 0.35 / 2 = 2.975 m/s, and the rotation of 90 degrees
  // points it along +x.
  EXPECT_THAT(strike({.power = 50, .elevation = 6000, .rotation = 9000}).velocity,
              isNear({17 * 0.35 / 2, 0, 0}, 1e-5));
  EXPECT_THAT(strike({.power = 0}).spin, isNear({}));

  // Striking to the right spins the ball counter-clockwise, and beyond the rim is as good as on it.
  const Strike side = strike({.power = 50, .spinX = 200, .elevation = 3000});
  // Some elevation is needed here, as the sideways offset is compared through the spin it gives,
  // and the sign of z tells its sense.
  EXPECT_GT(side.spin.z, 0);
  EXPECT_THAT(strike({.power = 50, .spinX = 300, .elevation = 3000}).spin, isNear(side.spin));
}

TEST(BoardSounds, AtMostNineteenContactsAreHeardInFiveSeconds) {
  // The test drives the clock itself, so the thirty contacts below fall at one instant.
  engine::clock::drive(1000);
  RecordingHost host;
  BoardModel board(&host);
  for (int i = 0; i < 30; ++i) board.onBallCollision(0, 1);
  // Exactly five seconds later the first contacts still count, so the extra one is silent too.
  // Another 0.1 s lets sounds through again.
  engine::clock::advance(5);
  board.onBallCollision(0, 1);
  EXPECT_EQ(host.sounds, std::vector<std::string>(19, "sfx_ball_collision"));

  host.sounds.clear();
  engine::clock::advance(0.1);
  // A negative second number is a border, written as the complement of its index, and picks the
  // cushion sound.
  board.onBallCollision(0, ~3);
  board.onBallInHole(1, 2);
  EXPECT_THAT(host.sounds, ElementsAre("sfx_cushion_collision", "pot"));
  // Silent contacts are still recorded for the rules: 30 + 1 ball contacts, one cushion and one
  // pot make 33.
  EXPECT_EQ(board.getGameRule()->getActionsInTurn().size(), 33u);
}

TEST(BoardTurns, FollowTheServersMessages) {
  RecordingHost host;
  BoardModel board(&host);
  // The lowest bit of callHole says that a pocket must be called, and the bits above it name the
  // pocket: 7 = 2 * 3 + 1 gives pocket 3, and 1 gives pocket 0. 511 leaves 255, which reads as no
  // pocket yet. With the bit clear, as in 6, the pocket is ignored.
  const struct {
    const char* uid;
    int call;
    bool mustCall;
    int pocket;
  } turns[] = {{"me", 7, true, 3}, {"me", 511, true, -1}, {"you", 6, false, -1}, {"me", 1, true, 0}};
  for (const auto& turn : turns) {
    EXPECT_EQ(board.updateTurn(ZrObject::map({{"turn", turn.uid}, {"callHole", turn.call}}).get()),
              turn.uid == host.localUserId());
    EXPECT_EQ(board.isMustChoseHole(), turn.mustCall);
    EXPECT_EQ(board.getCallHole(), turn.pocket);
  }
  // Three messages give the local player the turn, but the second only repeats the first, so the
  // sound is played twice.
  EXPECT_THAT(host.sounds, ElementsAre("sfx_your_turn", "sfx_your_turn"));
  board.lockTurn();
  EXPECT_FALSE(board.isMyTurn());
  EXPECT_TRUE(board.updateMatchInfo(ZrObject::map({{"bet", 50}}).get()));
  // A message without a bet reports that nothing was updated.
  EXPECT_FALSE(board.updateMatchInfo(ZrObject::map().get()));
}

TEST(BoardTurns, TheLocalPlayerSitsOnceAndSetsTheBetAsBoss) {
  struct Me : BoardPlayer {
    const std::string& getUserId() const override { return uid; }
    std::string uid = "me";
  };
  RecordingHost host;
  BoardModel board(&host);
  board.setBoss("me");
  EXPECT_TRUE(board.seatable());
  // Being the boss is not enough to edit the bet; the local player must also have taken a seat.
  EXPECT_FALSE(board.isEditBet());
  board.addPlayer(engine::make<Me>());
  EXPECT_FALSE(board.seatable());
  EXPECT_TRUE(board.isEditBet());
}

}  // namespace
}  // namespace kavo
