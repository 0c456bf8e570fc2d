// The whole game, offline on the offscreen stage, started once for a fuzz target's process, so that each
// input reaches it as it would reach a player's game: on the map, or at the table of the first level.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/ui/popups/PopupManager.h"
#include "fuzz/support/InMemory.h"
#include "screens/map/MapScreen.h"
#include "support/game/GameStage.h"
#include "table/level/OfflineScreen.h"

namespace fuzz {

/// Frames run after each input, for what it starts: timers, popups and screen changes.
constexpr int kFramesAfterInput = 3;
/// Of the clock, for a screen to come in.
constexpr double kLongestTransition = 5;  // s

enum class Screen { Map, Table };

inline bool isShown(support::GameStage& game, Screen screen) {
  const bool shown = screen == Screen::Table ? game.shown<kavo::OfflineScreen>() != nullptr
                                             : game.shown<kavo::MapScreen>() != nullptr;
  return shown && !game.isChanging();
}

/// Goes there unless it is there already, closing whatever popup is open. Where an input has left the game
/// unable to go, the next input reaches the screen that is shown.
inline void show(support::GameStage& game, Screen screen) {
  if (isShown(game, screen)) return;
  tarvo::PopupManager::getInstanse()->clearPopup();
  if (screen == Screen::Table) {
    game.game().getUserInfo()->setHeart(game.game().getGameInfo()->getMaxHeart());
    game.game().gotoBoardScreen(1, 1);
  } else {
    game.game().gotoMapScreen();
  }
  game.stage().runUntil([&] { return isShown(game, screen); }, kLongestTransition);
}

inline support::GameStage& runningGame() {
  static support::GameStage* const game = [] {
    keepTemporaryFilesInMemory();
    auto* stage = new support::GameStage({.online = false});  // lives as long as the process
    // The process ends without taking the stage down, which would remove the game's folder.
    static const std::string folder = stage->stage().writableDirectory().path();
    std::atexit([] { std::filesystem::remove_all(folder); });
    if (!stage->start()) std::abort();
    show(*stage, Screen::Map);
    if (!isShown(*stage, Screen::Map)) std::abort();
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
