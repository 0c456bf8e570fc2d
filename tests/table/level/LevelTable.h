// The level screen on a stage, with a season of small levels whose shots are known, and a finger that aims
// and strikes as a player does.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "framework/core/ZrObject.h"
#include "services/manager/GameManager.h"
#include "services/records/ManagerSeasion.h"
#include "services/records/Seasion.h"
#include "simulation/board/BoardStateCode.h"
#include "support/game/GameStage.h"
#include "support/game/TableFinger.h"
#include "table/TableStage.h"
#include "table/controls/ForceControl.h"
#include "table/level/OfflineScreen.h"
#include "table/view/BoardView.h"
#include "table/view/Cue.h"

namespace kavo {

/// Levels of the first season, in place of those that the game ships. On each, ball 1 lies a short way from
/// the top right pocket, with the cue ball behind it on the line to the pocket, and ball 2 far away.
enum TestLevel {
  kTwoBalls = 1,     // free play: balls 1 and 2, six turns; goals: ball 1 into any pocket, clear the table
  kOneBall = 2,      // free play: ball 1, two turns; goal: clear the table
  kLastTurn = 3,     // like kTwoBalls, with one turn
  kMarkedGoals = 4,  // like kTwoBalls; goals: pass a star point, stop in an area, ball 1 into any pocket
};

/// The power that pots ball 1 cleanly when the cue points at it; the cue ball stays on the table.
inline constexpr float kPotBallOne = 0.4f;

class LevelTable : public testing::Test {
 public:
  static constexpr double kTableWidth = 2.1336;  // m

 protected:
  /// The game started offline, with the network down until a test raises it.
  explicit LevelTable(engine::Size pixels = {1280, 768}) : LevelTable({.online = false, .pixels = pixels}) {}
  /// Online, against the local service, the network is up and the player logged in.
  explicit LevelTable(support::GameStage::Options options);

  /// Opens the level through the application manager, as the map does. The first level's lessons stay off.
  OfflineScreen& open(TestLevel level);
  /// Closes what is open over the table and goes to the map, so that the next `open` starts afresh.
  void leaveTable();
  OfflineScreen& screen() const { return *manager().shownTable(); }
  UserInfo& player() const { return *manager().getUserInfo(); }

  // What a finger does.

  /// Turns the cue by dragging on the cloth round the cue ball, until it points at the ball to pot.
  void aimAtBallOne();
  /// The same with the cue at so many degrees, clockwise from the right of the screen.
  void aimAt(float degrees);
  /// Pulls the power bar that far and lets go, and waits for the balls to rest.
  void strike(float power);
  void aimAndStrike(float power) {
    aimAtBallOne();
    strike(power);
  }
  /// Along the table, past every ball: a foul of two turns.
  void miss();
  /// Taps the middle of the node.
  void tap(const engine::Node& node) { stage.tap(node.worldBox().center()); }

  /// Lets popups come in and timers run.
  void settle(double seconds = 0.5) { stage.run(seconds); }
  bool isLocked() const;

  support::GameStage game;
  support::Stage& stage;
  support::RecordingShell& shell;
  support::TableFinger finger;
};

}  // namespace kavo
