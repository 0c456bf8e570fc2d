// The whole game with its table screen open on a full eight-ball rack, broken with full power again and
// again: the frames that the table screen costs when it has the most to show.
#pragma once

#include "support/game/GameStage.h"
#include "table/level/OfflineScreen.h"

namespace bench {

class TableBreak {
 public:
  /// Starts the game as the desktop does, at 1280x768, and opens the level through the application
  /// manager, as the map does.
  explicit TableBreak(bool online);

  support::GameStage& game() { return game_; }
  support::Stage& stage() { return game_.stage(); }
  kavo::OfflineScreen& screen() { return *game_.game().shownTable(); }
  /// Whether the table screen is shown with the balls racked.
  bool isReady() const { return ready_; }

  /// Once the balls rest, closes what the last break opened, plays the level again and breaks: with the
  /// power bar pulled all the way, as a finger does. Runs frames of its own, which are not a break's.
  void breakWhenResting();
  /// The breaks struck so far.
  int breaks() const { return breaks_; }

 private:
  void rack();
  void strike();

  support::GameStage game_;
  bool ready_ = false;
  int breaks_ = 0;
};

}  // namespace bench
