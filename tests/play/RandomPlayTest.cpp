// Random play, against the local service and offline: whatever a player, the phone and the network do, the
// game neither crashes nor leaves the player stuck. Run it in the sanitized build; for a long run, several
// seeds side by side, each like
//   KAVO_PLAY_EVENTS=100000 KAVO_PLAY_SEED=7 build/asan/tests/play_tests --gtest_filter='*RandomPlay*'
// and with KAVO_PLAY_TRACE=1 each move is written out as it starts, for a run that a sanitizer stops.
//
// Stuck means this. Every so often, and at the end, the player goes back to the map by plain actions alone:
// the back key, yes to the table's question whether to leave, on the title screen its play button, and after
// quitting, launching the game again. That must take no more than `kMostWaysOut` actions, and a loading
// overlay on the way must be gone by the end of the time that it was given. And all along, a table whose play
// is over, or that is locked with no turn left, must not sit for `kDeadTableTime` of game time with nothing
// open over it and nothing asked of the service: a play ends in its result, or on a table that can be played.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/popups/PopupManager.h"
#include "play/RandomPlayer.h"
#include "play/WholeGame.h"
#include "screens/app/Loadding.h"
#include "screens/map/MapScreen.h"
#include "screens/popups/ButtonLogin.h"
#include "screens/popups/NotifyPopup.h"
#include "screens/splash/SplashScreen.h"
#include "services/api/ApiRequester.h"
#include "table/level/LevelHeader.h"

namespace kavo {
namespace {

/// Of the back key, an answer or a button; a way back takes three on the table and two on the title screen.
constexpr int kMostWaysOut = 12;
constexpr long kCheckEvery = 250;  // events
/// Longer than any animation or popup on the way from a play's last shot to its result.
constexpr double kDeadTableTime = 15;  // s
/// Frames run before a table that has looked dead for long is called so, in case no frame ran meanwhile.
constexpr double kLastLook = 1;  // s

long setting(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text ? std::atol(text) : fallback;
}

tarvo::PopupManager& popups() { return *tarvo::PopupManager::getInstanse(); }

/// An open popup that is neither a toast nor a notice, both of which go by themselves.
bool isOpenPopup(const engine::Node& node) {
  const auto* popup = dynamic_cast<const tarvo::BasePopup*>(&node);
  return popup && popup->isShowing() && !popup->isClosing() &&
         !dynamic_cast<const tarvo::ToastMessage*>(popup) &&
         !dynamic_cast<const tarvo::TopdownMessage*>(popup);
}

const engine::Node* openPopupIn(const engine::Node& node) {
  for (const engine::Shared<engine::Node>& child : node.children()) {
    if (isOpenPopup(*child)) return child.get();
    if (const engine::Node* deeper = openPopupIn(*child)) return deeper;
  }
  return nullptr;
}

class RandomPlay : public WholeGame {
 protected:
  /// The player is back on the map, and nothing stands over it.
  bool isOnTheMap() {
    return game.shown<MapScreen>() && !game.isChanging() && !openPopupIn(*engine::Director::get().scene());
  }

  /// Waits for the loading overlay, if one is up, as long as it has left; false if it is still there.
  bool waitOutTheOverlay() {
    const Loadding* overlay = shownPopup<Loadding>();
    if (!overlay) return true;
    if (overlay->getTimeLeft() <= 0) return false;
    const double patience = overlay->getTimeLeft() + 1;
    return stage.runUntil([] { return !shownPopup<Loadding>(); }, patience);
  }

  /// One plain action towards the map.
  void takeAWayOut() {
    if (engine::Director::get().isEnding()) return relaunch();
    const engine::Node* front = popups().onTop();
    const auto* question = dynamic_cast<const NotifyPopup*>(front);
    if (question && game.shown<OfflineScreen>()) return tap(*question->getLeftButton());
    const SplashScreen* title = game.shown<SplashScreen>();
    if (!front && title && title->getPlayButton() && title->getPlayButton()->isVisibleInTree()) {
      return tap(*title->getPlayButton());
    }
    stage.pressKey(engine::Key::Back);
  }

  /// The player quit; the host has stopped the game, and the player starts it again.
  void relaunch() { ASSERT_TRUE(game.restart()); }

  /// Empty when the player got back to the map; otherwise, what stood in the way.
  std::string goBackToTheMap() {
    for (int action = 0;; ++action) {
      if (!waitOutTheOverlay()) return "a loading overlay outstayed its time-out";
      // What the last action started: a screen coming in, a popup going.
      stage.runUntil([this] { return !game.isChanging(); }, 5);
      stage.run(0.5);
      if (!game.settle()) return "the service did not answer";
      if (isOnTheMap()) return {};
      if (action == kMostWaysOut) return "still not on the map after " + std::to_string(action) + " actions";
      takeAWayOut();
    }
  }

  /// Empty unless the shown table's play is over, or it is locked with no turn left, with nothing open over
  /// it and no request awaiting its reply; then, which of the two.
  std::string deadTable() {
    const OfflineScreen* table = game.game().shownTable();
    if (!table || game.isChanging() || engine::Director::get().isEnding()) return {};
    const bool onItsWay = openPopupIn(*engine::Director::get().scene()) != nullptr ||
                          ApiRequester::getInstance()->isAwaitingReply();
    if (onItsWay) return {};
    if (table->isEnded()) return "a play that has ended";
    const bool noTurns = table->getHeader()->getTurnLabel()->string() == "0";
    if (noTurns && support::isLocked(*table)) return "a table locked at 0 turns";
    return {};
  }

  /// Empty while no table has looked dead for `kDeadTableTime`; otherwise, what it looks like, since which
  /// event, and the moves that led there.
  std::string watchForADeadTable(long event, const RandomPlayer& player) {
    const std::string dead = deadTable();
    const double now = engine::clock::now();
    if (dead.empty()) {
      deadSince_.reset();
      return {};
    }
    if (!deadSince_) deadSince_ = DeadSince{now, event, player.recentMoves()};
    if (now - deadSince_->time < kDeadTableTime) return {};
    stage.run(kLastLook);
    if (deadTable().empty()) {
      deadSince_.reset();
      return {};
    }
    return dead + ", with no result and nothing awaited, for " + std::to_string(now - deadSince_->time) +
           " s since event " + std::to_string(deadSince_->event) + ", after these moves:\n" +
           deadSince_->moves;
  }

  std::string whereThePlayerIs() {
    std::string place = game.screen() ? RandomPlayer::kindOf(*game.screen()) : "no screen";
    if (const engine::Node* popup = openPopupIn(*engine::Director::get().scene())) {
      place += " under a " + RandomPlayer::kindOf(*popup);
    }
    return place;
  }

  struct DeadSince {
    double time;
    long event;
    std::string moves;
  };
  std::optional<DeadSince> deadSince_;  // when the table last started to look dead
};

TEST_P(RandomPlay, ThePlayerAlwaysFindsTheWayBackToTheMap) {
  const long events = setting("KAVO_PLAY_EVENTS", 1500);
  const long seed = setting("KAVO_PLAY_SEED", 1);
  const bool trace = setting("KAVO_PLAY_TRACE", 0) != 0;
  engine::random::seed(seed);
  RandomPlayer player(game, seed);
  for (long event = 1; event <= events; ++event) {
    ASSERT_TRUE(player.move(trace)) << "the service did not answer, at event " << event << " of seed "
                                    << seed;
    if (engine::Director::get().isEnding()) {
      ASSERT_NO_FATAL_FAILURE(relaunch());
    }
    const Loadding* overlay = shownPopup<Loadding>();
    ASSERT_TRUE(!overlay || overlay->getTimeLeft() > 0)
        << "a loading overlay that waits for ever, at event " << event << " of seed " << seed << ":\n"
        << player.recentMoves();
    // A dead table fails the run but ends it no sooner than a way back to the map does, so that a long run
    // reports each one.
    const std::string dead = watchForADeadTable(event, player);
    EXPECT_EQ(dead, "") << "at event " << event << " of seed " << seed << ", " << whereThePlayerIs();
    if (event % kCheckEvery != 0 && event != events && dead.empty()) continue;
    if (trace) std::fprintf(stderr, "back to the map from %s\n", whereThePlayerIs().c_str());
    const std::string stuck = goBackToTheMap();
    ASSERT_EQ(stuck, "") << "at event " << event << " of seed " << seed << ", " << whereThePlayerIs()
                         << "; the last moves:\n"
                         << player.recentMoves();
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, RandomPlay, testing::ValuesIn(kModes));

}  // namespace
}  // namespace kavo
