// The cue on the table: its turn, kept within one turn; the turn that a finger sweeps round the cue ball;
// the shot's direction; and the tip against the ball, drawn back by the power bar's pull.
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "framework/core/Scale.h"
#include "table/TableStage.h"
#include "table/view/Cue.h"

namespace kavo {
namespace {

using engine::Vec2;

constexpr float kCueLength = 760;  // layout points, as the table view shows it

class CueTest : public testing::Test {
 protected:
  CueTest() {
    cue->setAnchor(engine::anchor::kRight);
    cue->setDisplaySize(tarvo::fScales(kCueLength, 0));
    cue->setPicture("cue_1.png");
    cue->setPosition(kBall);
    stage.add(cue);
  }

  static constexpr Vec2 kBall{400, 240};
  TableStage stage{{854, 480}};  // with layout lengths scaled
  engine::Shared<Cue> cue = Cue::createWithFile("cue_1.png");
};

TEST_F(CueTest, TurnsStayWithinOneTurn) {
  struct Turn {
    float from, by, to;
  };
  const Turn turns[] = {{5, -10, 355}, {355, 10, 5},   {0, 360, 0},
                        {90, -450, 0}, {0, -1e-6f, 0}, {10, 0.25f, 10.25f}};
  for (const auto& [from, by, to] : turns) {
    SCOPED_TRACE(testing::Message() << from << " by " << by);
    cue->setRotation(from);
    cue->rotateMore(by);
    EXPECT_NEAR(cue->rotation(), to, 1e-4);
    EXPECT_GE(cue->rotation(), 0);
    EXPECT_LT(cue->rotation(), 360);
  }
}

TEST_F(CueTest, AFingerSweptRoundTheBallTurnsItByTheSweepAndADoubleTapPointsItThere) {
  const auto round = [](float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return kBall + Vec2{std::cos(radians), std::sin(radians)} * 120.f;
  };
  struct Sweep {
    float from, to;  // degrees round the ball, anticlockwise from the right
    float turn;      // of the cue, clockwise
  };
  // Sweeping anticlockwise turns the cue anticlockwise; whatever the radius, only the angle counts.
  const Sweep sweeps[] = {{0, 30, -30}, {30, 0, 30}, {170, -170, -20}, {-90, -89, -1}};
  for (const auto& [from, to, turn] : sweeps) {
    SCOPED_TRACE(testing::Message() << from << " to " << to);
    cue->setRotation(180);
    cue->rotate(round(from), kBall + (round(to) - kBall) * 0.5f);
    EXPECT_NEAR(cue->rotation(), 180 + turn, 1e-3);
  }
  // The ball's very centre has no direction.
  cue->setRotation(180);
  cue->rotate(kBall, round(40));
  EXPECT_EQ(cue->rotation(), 180);

  // A double tap points the shot at the spot.
  for (const float degrees : {0.f, 45.f, 90.f, 200.f, 300.f}) {
    cue->rotateTo(round(-degrees));
    EXPECT_NEAR(cue->rotation(), degrees, 1e-3) << degrees;
    const Vec2 shot = cue->direct();
    const Vec2 toSpot = (round(-degrees) - kBall).normalized();
    EXPECT_NEAR(shot.x, toSpot.x, 1e-5) << degrees;
    EXPECT_NEAR(shot.y, toSpot.y, 1e-5) << degrees;
  }
  EXPECT_NEAR(Cue::direct(90).y, -1, 1e-6);
  EXPECT_NEAR(Cue::direct(90).x, 0, 1e-6);
}

TEST_F(CueTest, TheTipTouchesTheBallAndAFullPullDrawsItBackByHalfTheCue) {
  const float diameter = tarvo::fScale(26);
  cue->updateInfo(diameter);
  const float length = tarvo::fScale(kCueLength);
  ASSERT_NEAR(cue->worldBox().size.width, length, 0.01f);
  const float pulls[] = {0, 0.25f, 1};
  for (const float pull : pulls) {
    SCOPED_TRACE(pull);
    cue->setPercent(pull);
    // At rest the cue lies left of the ball, pointing right.
    EXPECT_NEAR(cue->worldBox().right(), kBall.x - diameter / 2 - pull * length / 2, 0.01f);
    EXPECT_NEAR(cue->worldBox().center().y, kBall.y, 0.01f);
  }
}

}  // namespace
}  // namespace kavo
