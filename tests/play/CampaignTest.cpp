// The whole campaign by touch, from a first run: every level won with all its stars from its season's page,
// each season's first level opening once the season before is done, and the game stopped and started again
// on the way, on its saved files. It prints the memory in use after the tenth level and after the last.
//
// For the first so many levels only:
//   KAVO_CAMPAIGN_LEVELS=15 build/tests/play_tests --gtest_filter='*Campaign.*'
#include <gmock/gmock.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>

#include "play/WholeGame.h"
#include "screens/map/LevelItem.h"
#include "screens/map/MapItem.h"
#include "screens/map/MapScreen.h"
#include "services/records/ManagerSeasion.h"
#include "services/records/ObjectLevel.h"
#include "services/records/Seasion.h"
#include "services/records/UserInfo.h"

namespace kavo {
namespace {

using testing::ElementsAre;

/// The game is closed and started again after so many levels.
constexpr int kRestartEvery = 7;
/// Memory in use after the last level may exceed that after the tenth by this much.
constexpr double kMemoryGrowth = 0.10;
// The sanitizers' allocators keep no count that the C library can give, and hold freed memory back a while.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

struct Memory {
  size_t resident = 0;   // bytes of the process in memory
  size_t allocated = 0;  // bytes that the allocator has handed out and not had back

  static Memory now() {
    Memory memory;
    memory.resident = residentBytes();
    const struct mallinfo2 info = mallinfo2();
    memory.allocated = info.uordblks + info.hblkhd;
    return memory;
  }

  static size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    statm >> pages >> pages;  // the total, then the resident
    return pages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
  }
};

std::ostream& operator<<(std::ostream& out, const Memory& memory) {
  return out << memory.resident / 1024 << " KiB resident, " << memory.allocated / 1024 << " KiB allocated";
}

/// Whether `later` is within the growth allowed of `earlier`.
bool withinGrowth(size_t later, size_t earlier) {
  return static_cast<double>(later) <= static_cast<double>(earlier) * (1 + kMemoryGrowth);
}

int levelsToPlay(int shipped) {
  if (const char* asked = std::getenv("KAVO_CAMPAIGN_LEVELS"))
    return std::clamp(std::atoi(asked), 1, shipped);
  return shipped;
}

const ObjectLevel& levelRecord(int level) {
  return *ManagerSeasion::getInstance()->getSeasionByLevel(level)->getLevelById(level);
}

class Campaign : public WholeGame {
 protected:
  /// The season's page, swiped into view.
  const MapItem* page(int season) {
    showSeason(season);
    return game.shown<MapScreen>() ? game.shown<MapScreen>()->pageOfSeason(season) : nullptr;
  }

  /// Before the last level of a season, the next season's first level is there but does not open.
  void expectNextSeasonClosed(int season) {
    const MapItem* next = page(season + 1);
    ASSERT_NE(next, nullptr);
    const LevelItem& first = *next->getLevelItem(0);
    EXPECT_FALSE(first.getButton()->isEnabled());
    tap(*first.getButton());
    stage.run(1);
    EXPECT_NE(game.shown<MapScreen>(), nullptr) << "a level of season " << season + 1 << " opened";
  }

  /// The game opens again on the season of the level that the player has come to.
  void restartAt(int level) {
    ASSERT_TRUE(game.restart());
    ASSERT_NO_FATAL_FAILURE(playFromSplash());
    EXPECT_EQ(player().getStar(), 3 * level);
    const int current = std::min(level + 1, shippedLevels());
    EXPECT_EQ(manager().getCurrentLevel(), current);
    const MapItem* shown =
        game.shown<MapScreen>()->pageOfSeason(ManagerSeasion::getNumberSeasionByLevel(current));
    EXPECT_TRUE(shown && isInView(*shown->getLevelArea()));
    EXPECT_THAT(levelRecord(level).getStar(), ElementsAre(1, 1, 1));
  }
};

TEST_P(Campaign, EveryLevelIsWonWithEveryStarFromAFirstRun) {
  const int last = levelsToPlay(shippedLevels());
  const ManagerSeasion& seasons = *ManagerSeasion::getInstance();
  for (int season = 2; season <= seasons.getCountSeasion(); ++season) {
    EXPECT_FALSE(seasons.getSeasionByKey(season)->isUnlock())
        << "season " << season << " is open without stars";
  }
  std::optional<Memory> afterTenth;
  Memory afterLast;
  for (int level = 1; level <= last; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const int season = ManagerSeasion::getNumberSeasionByLevel(level);
    const bool endsSeason = level % MapItem::kLevelsPerPage == 0;
    if (endsSeason && seasons.getSeasionByKey(season + 1)) {
      ASSERT_NO_FATAL_FAILURE(expectNextSeasonClosed(season));
    }

    ASSERT_NO_FATAL_FAILURE(win(level));
    ASSERT_THAT(levelRecord(level).getStar(), ElementsAre(1, 1, 1));
    EXPECT_EQ(player().getStar(), 3 * level);
    EXPECT_EQ(game.shown<MapScreen>()->getStarsLabel()->string(), std::to_string(3 * level));
    const int next = std::min(level + 1, shippedLevels());
    EXPECT_EQ(manager().getCurrentLevel(), next);
    const MapItem* nextPage = page(ManagerSeasion::getNumberSeasionByLevel(next));
    ASSERT_NE(nextPage, nullptr);
    const LevelItem& reached = *nextPage->getLevelItem((next - 1) % MapItem::kLevelsPerPage);
    EXPECT_TRUE(reached.getButton()->isEnabled());
    EXPECT_TRUE(reached.isFocused());

    // Both on the map after a win, before any restart.
    if (level == 10) afterTenth = Memory::now();
    if (level == last) afterLast = Memory::now();
    if (level % kRestartEvery == 0) {
      ASSERT_NO_FATAL_FAILURE(restartAt(level));
    }
  }

  if (online()) {
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_EQ(game.service()->stars(player().getUserId()), 3 * last);
  }
  ASSERT_NO_FATAL_FAILURE(restartAt(last));
  if (!afterTenth) return;
  std::cout << "[ memory   ] after level 10: " << *afterTenth << "; after level " << last << ": " << afterLast
            << "\n";
  if (!kSanitized) {
    EXPECT_PRED2(withinGrowth, afterLast.allocated, afterTenth->allocated);
    EXPECT_PRED2(withinGrowth, afterLast.resident, afterTenth->resident);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, Campaign, testing::ValuesIn(kModes));

}  // namespace
}  // namespace kavo
