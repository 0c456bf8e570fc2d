// The game in a process of its own, on the offscreen stage and offline, for a trial that kills it or fills
// its disk. It tells its parent on standard output what it has done, a line at a time:
//   saved LEVEL A B C    the stars of a win, once its save has met no disk failure
//   level LEVEL A B C    the stars that a start found on a level
//   player STARS         the player's count of stars that a start found
//   complete             when the levels that a play wins all have every star
//   steps N              the file steps that a play took, at its end
#pragma once

#include <cstdint>
#include <string>

#include "play/saves/DiskFaults.h"

namespace trial {

struct GameRun {
  std::string dataDirectory;
  /// Seconds since the stage's start of time: each start comes later, as after a kill, so hearts come back.
  double clock = 0;
};

struct PlayRun : GameRun {
  /// Levels to win; 0 plays on until killed.
  int wins = 0;
  /// Picks the levels to play again once every one has been won.
  uint64_t seed = 1;
  Fault fault = Fault::None;
  long faultStep = 0;
};

/// Starts the game, goes to the map and wins levels there by touch: the next one while there is one, and
/// then any of the first few again. The exit status is 0 when every win was played, whatever the disk did.
int play(const PlayRun& run);

/// Starts the game, goes to the map and reports the stars it found there. The exit status is 0 when the start
/// reached the map.
int check(const GameRun& run);

}  // namespace trial
