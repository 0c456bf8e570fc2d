// A win saved on a disk that fails at one step, for a moment or until the game starts again: the stars are
// kept once there is room, and the player's count of stars never runs ahead of what the levels hold.
#include <gmock/gmock.h>

#include <cerrno>
#include <optional>

#include "engine/files/AtomicFile.h"
#include "engine/files/Files.h"
#include "play/WholeGame.h"
#include "screens/map/LevelItem.h"
#include "screens/map/MapItem.h"
#include "screens/map/MapScreen.h"
#include "services/records/ObjectLevel.h"
#include "services/records/UserInfo.h"

namespace kavo {
namespace {

using engine::files::DiskStep;
using testing::ElementsAreArray;

struct DiskFault {
  const char* file;
  DiskStep step;
  bool full;   // every step fails from that one on, of every file
  Stars kept;  // on the level won, after the next start
};

/// The fault in place, and whether it has struck. Only the main thread writes these files.
std::optional<DiskFault> fault;
bool struck = false;

int failingDisk(DiskStep step, const std::string& path) {
  if (!fault) return 0;
  if (!struck && step == fault->step && path.ends_with(fault->file)) {
    struck = true;
    return ENOSPC;
  }
  return struck && fault->full ? ENOSPC : 0;
}

class FailingDisk : public WholeGame {
 protected:
  ~FailingDisk() override { engine::files::setDiskCheck(nullptr); }

  const LevelItem& firstLevel() { return *game.shown<MapScreen>()->pageOfSeason(1)->getLevelItem(0); }
};

TEST_P(FailingDisk, TheNextStartKeepsWhatWasWrittenAndCountsOnlyThat) {
  const DiskFault faults[] = {
      // The season's file holds the stars, and the game data the player's count of them. A season that could
      // not be written goes first at the next save of the game data, here that of the next start.
      {"Seasion1.dat", DiskStep::Write, false, {1, 1, 1}},
      {"Seasion1.dat", DiskStep::Rename, true, {1, 1, 1}},
      {"infouser.dat", DiskStep::Sync, false, {1, 1, 1}},
      {"infouser.dat", DiskStep::Create, true, {1, 1, 1}},
  };
  engine::files::setDiskCheck(failingDisk);
  for (const DiskFault& row : faults) {
    SCOPED_TRACE(testing::Message() << row.file << " at step " << static_cast<int>(row.step)
                                    << (row.full ? ", full from there" : ", once"));
    const support::TempDir data;
    ASSERT_TRUE(engine::files::setWritableDirectory(data.path()));
    ASSERT_TRUE(game.restart());
    ASSERT_NO_FATAL_FAILURE(playFromSplash());

    fault = row;
    struck = false;
    ASSERT_NO_FATAL_FAILURE(win(1));
    EXPECT_TRUE(struck);
    fault.reset();

    ASSERT_TRUE(game.restart());
    ASSERT_NO_FATAL_FAILURE(playFromSplash());
    ASSERT_NE(firstLevel().getLevelRecord(), nullptr);
    EXPECT_THAT(firstLevel().getLevelRecord()->getStar(), ElementsAreArray(row.kept));
    EXPECT_EQ(player().getStar(), row.kept[0] + row.kept[1] + row.kept[2]);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, FailingDisk, testing::Values(kModes[1]));

}  // namespace
}  // namespace kavo
