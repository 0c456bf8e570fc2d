// The default board with nothing around it, on which single shots are played to rest. The shot tool, the
// tests and the benchmarks all use it.
#pragma once

#include "simulation/board/BoardModel.h"
#include "simulation/board/Kick.h"

namespace kavo {

class BareTable {
 public:
  /// Racked for the break.
  BareTable();

  /// Sets the cue ball going and forgets the previous shot.
  void strike(const Kick& kick);
  /// Strikes, and gives the number of steps until all is at rest, the one that finds it so included.
  int play(const Kick& kick);

  BoardModel& board() { return board_; }

 private:
  BoardModel board_;
};

}  // namespace kavo
