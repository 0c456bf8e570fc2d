// The whole game as a player plays it, by touch alone on the driven clock: from the title to the map, onto a
// level's table and back, on the seasons that the game ships. Each test runs against the local service and
// offline.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "levels/LevelSource.h"
#include "support/game/GameStage.h"
#include "support/game/TableFinger.h"
#include "support/ui/ShownPopup.h"
#include "table/level/OfflineScreen.h"

namespace kavo {

using support::shownPopup;

class UserInfo;

struct Mode {
  const char* name;
  bool online;
};

inline void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.name; }

inline constexpr Mode kModes[] = {{"AgainstTheService", true}, {"Offline", false}};

class WholeGame : public testing::TestWithParam<Mode> {
 protected:
  WholeGame();
  /// Starts the game and goes from the title to the map.
  void SetUp() override;

  bool online() const { return GetParam().online; }
  UserInfo& player() const;
  /// The table that is shown; the test fails without one.
  OfflineScreen& table() const;
  /// The recorded win of that level, from its season's source.
  static const levels::Level& shipped(int level);
  /// How many levels the seasons' sources hold.
  static int shippedLevels();

  // What a player does.

  /// From the title screen to the map, by the play button.
  void playFromSplash();
  /// Swipes the map until the season's page is in full view.
  void showSeason(int season);
  /// Taps the level's ball on its season's page, swiping to the page first when it is out of view.
  void tapLevel(int level);
  /// The same, and waits for its table.
  void open(int level);
  /// Sets the spin and the elevation of the kick where they differ from the table's, aims and strikes.
  void shoot(const Kick& kick);
  /// Every kick of the level's recorded win.
  void playTheWin(int level);
  /// Straight along the table, past every ball: a foul of two turns on the first levels.
  void miss();
  /// Wins that level from the map and goes back there by the result's button, as far as the ball rolls on.
  void win(int level);
  void tap(const engine::Node& node) { stage.tap(node.worldBox().center()); }
  /// Lets popups come and go, and what the service was asked be answered.
  void settle(double seconds = 0.5);

  /// Whether the whole of the node lies on the screen.
  static bool isInView(const engine::Node& node);
  /// The language key of the toast on screen; empty without one.
  static std::string toast();

  support::GameStage game;
  support::Stage& stage;
  support::TableFinger finger;
};

}  // namespace kavo
