/*
 * Turns a kick into cue-ball motion on a default board, then steps the simulation until it reports
 * rest.
 */
#include "shot/BareTable.h"

#include "simulation/board/DefaultBoard.h"
#include "simulation/rules/GameRule.h"

namespace kavo {

BareTable::BareTable() { board_.updateBoardInfo(defaultBoard().get()); }

void BareTable::strike(const Kick& kick) {
  board_.resetTurn();
  board_.getGameRule()->forgetShot();
  const Strike strike = strikeOf(kick, board_.getBalls().ball[kCueBall], *board_.getTableInfo());
  board_.move(strike.velocity, strike.spin);
}

int BareTable::play(const Kick& kick) {
  strike(kick);
  // Counts the final update, which returns false: three true ones give 4.
  int steps = 1;
  while (board_.update(kStepTime)) ++steps;
  return steps;
}

}  // namespace kavo
