/*
 * Runs the turn clock on a table stage and compares its ring, colour, ticking, buzz and time-out
 * callback with the seconds run. A call of run() sets the start, and the stage's time then empties
 * the ring in three equal parts of the turn: from 100 to 60 percent, to 30, and to 0. Sound is
 * checked by rendering the audio mix, and buzzes by reading the actions the shell recorded.
 */
#include "table/players/InGameClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/Audio.h"
#include "framework/native/NativeCodes.h"
#include "support/engine/RecordingShell.h"
#include "table/TableStage.h"

namespace kavo {
namespace {

class InGameClockTest : public testing::Test {
 protected:
  InGameClockTest() {
    clock.setPosition({640, 384});
    clock.setOnTimeOut([this] { ++timeOuts; });
  }

  bool isTicking() {
    // This renders 0.3 s of the mix, so each call also moves the sound on.
    return std::ranges::any_of(engine::audio::renderMix(0.3),
                               [](float sample) { return std::abs(sample) > 0.01f; });
  }
  size_t buzzes() const { return shell.actionsOf(tarvo::NativeAction::Vibrate).size(); }

  // Declared before the stage, so it is there when the stage is built and is destroyed after it.
  support::RecordingShell shell;
  TableStage stage;
  InGameClock& clock = *stage.add(InGameClock::create());
  int timeOuts = 0;
};

TEST_F(InGameClockTest, ARingOfThirtySecondsEmptiesInThreeStagesAndWarnsInTheLast) {
  ASSERT_TRUE(engine::audio::openLoopback());
  EXPECT_FALSE(clock.isVisible());
  clock.run(0, 30);
  EXPECT_TRUE(clock.isVisible());
  EXPECT_EQ(clock.percentLeft(), 100);

  // Seconds on, percent left.
  const std::pair<double, float> checkpoints[] = {{5, 80}, {10, 60}, {15, 45}, {19.9, 30.3f}};
  double now = 0;
  for (const auto& [seconds, left] : checkpoints) {
    stage.run(seconds - now);
    now = seconds;
    EXPECT_NEAR(clock.percentLeft(), left, 0.1) << seconds;
    EXPECT_NEAR(clock.getHead()->rotation(), 3.6 * (100 - left), 0.5) << seconds;
  }
  EXPECT_FALSE(clock.isWarned());
  EXPECT_FALSE(isTicking());
  EXPECT_EQ(buzzes(), 0u);

  stage.run(0.2);
  EXPECT_TRUE(clock.isWarned());
  EXPECT_TRUE(isTicking());

  // Taken off the table, the clock waits in silence; put back, it ticks on from where it was.
  const engine::Shared<InGameClock> kept = &clock;
  clock.removeFromParent(engine::Node::Removal::KeepActions);
  // The first 0.1 s after the removal is rendered and dropped, so a sound just dying away is not
  // taken for ticking.
  engine::audio::renderMix(0.1);
  EXPECT_FALSE(isTicking());
  stage.run(5);
  stage.add(kept);
  EXPECT_TRUE(isTicking());
  EXPECT_NEAR(clock.percentLeft(), 29.7, 0.1);

  // The 5 s off the table do not count: 20.1 + 9.7 is 29.8 s of the turn.
  stage.run(9.7);
  EXPECT_EQ(buzzes(), 1u);
  EXPECT_EQ(timeOuts, 0);
  EXPECT_TRUE(clock.isVisible());

  stage.run(0.2);
  EXPECT_EQ(timeOuts, 1);
  EXPECT_FALSE(clock.isVisible());
  EXPECT_FALSE(clock.isWarned());
  EXPECT_EQ(clock.percentLeft(), 0);
  engine::audio::renderMix(0.1);
  EXPECT_FALSE(isTicking());
  stage.run(5);
  EXPECT_EQ(timeOuts, 1);
}

TEST_F(InGameClockTest, ACountThatStartsLateRunsOnlyWhatIsLeft) {
  struct Case {
    float elapsed, total;
    float startsAt;    // percent
    double endsAfter;  // s
  };
  const Case cases[] = {
      {25, 30, 100 - 250 / 3.f, 5},
      {12, 30, 60, 18},
      {30, 30, 0, 0},
      {45, 30, 0, 0},
      {0, 0, 0, 0},  // a turn with no time at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.elapsed << " of " << c.total);
    timeOuts = 0;
    clock.run(c.elapsed, c.total);
    EXPECT_NEAR(clock.percentLeft(), c.startsAt, 0.01);
    // Even a turn already over is visible right after run(); its time-out comes once the stage
    // runs.
    EXPECT_TRUE(clock.isVisible());
    EXPECT_EQ(clock.isWarned(), false);
    if (c.endsAfter > 0) {
      stage.run(c.endsAfter - 0.1);
      EXPECT_EQ(timeOuts, 0);
      EXPECT_GT(clock.percentLeft(), 0);
      EXPECT_TRUE(clock.isWarned());
    }
    stage.run(0.15);
    EXPECT_EQ(timeOuts, 1);
    EXPECT_FALSE(clock.isVisible());
  }
  // The two turns that had time left buzzed once each; the three that were over at the start did
  // not.
  EXPECT_EQ(buzzes(), 2u);
}

TEST_F(InGameClockTest, TheRingTurnsFromGreenToRedInTheSecondHalf) {
  const std::pair<float, engine::Color> colours[] = {
      {100, {0, 255, 0}}, {50, {0, 255, 0}}, {25, {92, 127, 20}}, {10, {148, 51, 32}}, {0, {185, 0, 40}}};
  for (const auto& [left, colour] : colours) EXPECT_EQ(InGameClock::colorOf(left), colour) << left;

  clock.run(20, 30);
  const engine::Color third = InGameClock::colorOf(100 - 200 / 3.f);
  EXPECT_EQ(clock.getTimer()->color(), third);
  EXPECT_EQ(clock.getCenter()->color(), third);
  EXPECT_EQ(clock.getHead()->color(), third);
}

TEST_F(InGameClockTest, WhatATimeOutStartsKeepsRunning) {
  clock.setOnTimeOut([this] {
    ++timeOuts;
    // Restarting from inside the callback works only if the clock has finished hiding itself by
    // then; otherwise it would put the new count away.
    clock.run(0, 10);
  });
  clock.run(0, 3);
  stage.run(3.1);
  EXPECT_EQ(timeOuts, 1);
  EXPECT_TRUE(clock.isVisible());
  stage.run(5);
  // About 0.1 s had already passed at the restart, which the tolerance of 1 covers.
  EXPECT_NEAR(clock.percentLeft(), 45, 1);  // 5 s into 10
  clock.stop();
  EXPECT_FALSE(clock.isVisible());
  stage.run(10);
  EXPECT_EQ(timeOuts, 1);
}

}  // namespace
}  // namespace kavo
