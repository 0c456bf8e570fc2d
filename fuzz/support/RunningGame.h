// The whole game, offline on the offscreen stage, started once for a fuzz target's process and kept on its
// map screen, so that each input reaches it as it would reach a player's game.
#pragma once

#include <cstdlib>

#include "screens/map/MapScreen.h"
#include "support/InMemory.h"
#include "support/game/GameStage.h"

namespace fuzz {

/// Frames run after each input, for what it starts: timers, popups and screen changes.
constexpr int kFramesAfterInput = 3;

inline support::GameStage& runningGame() {
  static support::GameStage* const game = [] {
    keepTemporaryFilesInMemory();
    auto* stage = new support::GameStage({.online = false});  // lives as long as the process
    if (!stage->start()) std::abort();
    stage->game().gotoMapScreen();
    if (!stage->runUntilShown<kavo::MapScreen>()) std::abort();
    return stage;
  }();
  return *game;
}

/// Lets the game take in what it was given, and forgets what it asked of the shell meanwhile.
inline void settle(support::GameStage& game) {
  game.stage().step(kFramesAfterInput);
  game.shell().actions.clear();
}

}  // namespace fuzz
