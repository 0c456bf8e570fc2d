/*
 * Plays the game by touch on the offscreen stage and reports on standard output what it did or
 * found, while a parent may kill the process or let its disk fail. Playing installs the disk
 * fault, launches to the map and then wins one level after another; checking makes the same launch
 * but reads back the stars instead of playing. Both go through one player object, which must reach
 * the map before anything else is asked of it. A step that does not come off ends the run with
 * status 1 and its reason on standard error, so standard output holds nothing but report lines.
 */
#include "play/saves/TrialGame.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "levels/LevelSource.h"
#include "screens/map/LevelItem.h"
#include "screens/map/MapItem.h"
#include "screens/map/MapScreen.h"
#include "screens/popups/ButtonLogin.h"
#include "screens/popups/GameResultPopup.h"
#include "screens/splash/SplashScreen.h"
#include "services/records/ManagerSeasion.h"
#include "services/records/ObjectLevel.h"
#include "services/records/Seasion.h"
#include "services/records/UserInfo.h"
#include "support/game/GameStage.h"
#include "support/game/TableFinger.h"
#include "support/paths/Paths.h"

namespace trial {
namespace {

using kavo::GameResultPopup;
using kavo::MapScreen;
using kavo::SplashScreen;

constexpr int kFirstSeason = 1;
/// The first levels, whose recorded wins a finger plays: one shot each, where the cue turns freely.
constexpr int kLevelsPlayed = 4;

// Parsed on the first call and kept for the life of the process, so a win can walk through a
// level's shots by reference.
const kavo::levels::Season& firstSeason() {
  static const kavo::levels::Season season = [] {
    std::ifstream in(support::sourcePath("assets/levels/season1.json"));
    std::stringstream text;
    text << in.rdbuf();
    return kavo::levels::readSeason(text.str());
  }();
  return season;
}

void say(const std::string& line) {
  std::fputs((line + '\n').c_str(), stdout);
  // Output to a pipe is held back in a buffer, and a kill would take with it lines about saves
  // already made. Flushing hands over each line before the game goes on.
  std::fflush(stdout);
}

// Every number brings its own leading space, so the text goes straight after a level number: stars
// 1, 0, 1 on level 3 make "level 3 1 0 1".
std::string starsOf(const kavo::ObjectLevel& level) {
  std::string stars;
  for (const int star : level.getStar()) stars += ' ' + std::to_string(star);
  return stars;
}

// Searches the whole tree below the node and keeps the last match, a popup taking precedence over
// one nested inside it. A popup that is closing does not count. The node must not be null.
GameResultPopup* shownResult(engine::Node* node) {
  GameResultPopup* found = nullptr;
  for (const engine::Shared<engine::Node>& child : node->children()) {
    if (GameResultPopup* deeper = shownResult(child.get())) found = deeper;
    auto* popup = dynamic_cast<GameResultPopup*>(child.get());
    if (popup && popup->isShowing() && !popup->isClosing()) found = popup;
  }
  return found;
}

/// A player at the offscreen game, on the writable directory and clock of the run.
class Player {
 public:
  explicit Player(const GameRun& run) : game_({.online = false}), stage_(game_.stage()), finger_(stage_) {
    // Both are set before the game starts, so that its launch already reads the run's saves and
    // the run's time.
    engine::files::setWritableDirectory(run.dataDirectory);
    engine::clock::drive(support::Stage::kStartOfTime + run.clock);
  }

  /// From the launch to the map, by the title's play button.
  bool reachMap() {
    if (!game_.start() || !game_.runUntilShown<SplashScreen>()) return failed("the title did not show");
    const bool ready = stage_.runUntil([this] {
      const SplashScreen* splash = game_.shown<SplashScreen>();
      return splash && splash->getPlayButton() && splash->getPlayButton()->isVisibleInTree();
    });
    if (!ready) return failed("the title has no play button");
    stage_.run(1);
    stage_.tap(*game_.shown<SplashScreen>()->getPlayButton());
    if (!stage_.runUntil([this] { return game_.settle() && onMap(); })) return failed("the map did not show");
    return true;
  }

  /// Plays the level's recorded win from the map and goes back there.
  bool win(int level) {
    const kavo::LevelItem* item = page()->getLevelItem(level - 1);
    if (!item) return failed("no level " + std::to_string(level) + " on the map");
    stage_.run(0.2);
    // The tap leads either straight to the table or to the result held from before. The wait that
    // follows tells them apart, and when its one second runs out that is no failure but a level
    // with nothing to show.
    stage_.tap(*item->getButton());
    // A level won before shows what it holds first, with a button to play it again.
    if (stage_.runUntil([] { return shownResult(engine::Director::get().scene()) != nullptr; }, 1)) {
      stage_.run(0.5);
      stage_.tap(*shownResult(engine::Director::get().scene())->getPlayButton());
    }
    if (!game_.runUntilShown<kavo::OfflineScreen>(5)) return failed("no table for " + std::to_string(level));
    settle(0.5);
    for (const kavo::levels::Shot& shot : firstSeason().levels.at(level - 1).solution) {
      // The recording holds rotation and power in hundredths: a rotation of 4550 is aimed as 45.5.
      finger_.aimAt(table(), static_cast<float>(shot.kick.rotation) / 100);
      finger_.strike(table(), static_cast<float>(shot.kick.power) / 100);
      settle(1);
    }
    GameResultPopup* result = shownResult(engine::Director::get().scene());
    if (!result || !result->isWin()) return failed("level " + std::to_string(level) + " was not won");
    stage_.tap(*result->getPlayButton());
    // The page must have stopped moving as well, because the next win taps a level at the place
    // where it stands.
    if (!stage_.runUntil([this] { return onMap() && !page()->isMoving(); }, 10)) {
      return failed("no map after level " + std::to_string(level));
    }
    settle(0.5);
    return true;
  }

  const kavo::Seasion& season() const {
    return *kavo::ManagerSeasion::getInstance()->getSeasionByKey(kFirstSeason);
  }
  int currentLevel() const { return kavo::manager().getCurrentLevel(); }
  const kavo::ObjectLevel& levelRecord() const { return *kavo::manager().getLevelRecord(); }
  int playerStars() const { return kavo::manager().getUserInfo()->getStar(); }

 private:
  // Returns false whatever the reason, so that a caller can report and give up in one statement.
  static bool failed(const std::string& why) {
    std::fprintf(stderr, "trial: %s\n", why.c_str());
    return false;
  }
  bool onMap() { return game_.shown<MapScreen>() && !game_.isChanging(); }
  const kavo::MapItem* page() { return game_.shown<MapScreen>()->pageOfSeason(kFirstSeason); }
  kavo::OfflineScreen& table() { return *kavo::manager().shownTable(); }
  // Lets time pass first, so that what falls due in it has begun before the game is settled, and
  // then gives the outcome another half second. A call with 0.5 thus runs at least one second.
  void settle(double seconds) {
    stage_.run(seconds);
    game_.settle();
    stage_.run(0.5);
  }

  // The order of these members matters: the stage is taken from the game and the finger is built
  // on the stage.
  support::GameStage game_;
  support::Stage& stage_;
  support::TableFinger finger_;
};

}  // namespace

int play(const PlayRun& run) {
  // Installed before the player exists, so that the launch runs under the fault as well as the
  // wins.
  installDiskFault(run.fault, run.faultStep);
  Player player(run);
  if (!player.reachMap()) return 1;

  std::mt19937_64 random(run.seed);
  for (int won = 0; run.wins == 0 || won < run.wins; ++won) {
    const int next = player.currentLevel();
    // Levels 1 to 4 are played as they come up. With the current level at 5, say, one of the four
    // is drawn instead, and the same seed gives the same draws.
    const int level = next >= 1 && next <= kLevelsPlayed
                          ? next
                          : std::uniform_int_distribution<int>(1, kLevelsPlayed)(random);
    const long failuresBefore = diskFailures();
    if (!player.win(level)) return 1;
    // A failure counted during this win withholds its line but does not end the run: the parent
    // may hold the game only to stars that were announced.
    if (diskFailures() == failuresBefore) {
      say("saved " + std::to_string(level) + starsOf(player.levelRecord()));
    }
  }
  say("steps " + std::to_string(diskSteps()));
  return 0;
}

int check(const GameRun& run) {
  Player player(run);
  if (!player.reachMap()) return 1;
  bool complete = true;
  for (const auto& level : player.season().getLevels()) {
    say("level " + std::to_string(level->getId()) + starsOf(*level));
    // Later levels are reported but not judged. One star missing on any of the first four is
    // enough to keep "complete" from being said.
    if (level->getId() <= kLevelsPlayed)
      complete = complete && level->getCountStarSuccess() == kavo::kGoalCount;
  }
  say("player " + std::to_string(player.playerStars()));
  if (complete) say("complete");
  return 0;
}

}  // namespace trial
