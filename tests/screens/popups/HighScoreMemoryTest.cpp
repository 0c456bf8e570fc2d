// The memory that a leaderboard of friends with very large avatars costs, with the list open and after.
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "ShopFixture.h"
#include "engine/render/Image.h"
#include "framework/native/NativeUtils.h"
#include "screens/map/MapScreen.h"
#include "screens/popups/HighScorePopup.h"

namespace kavo {
namespace {

constexpr int kFriends = 20;
constexpr uint64_t kFirstAvatar = 9000;  // picture ids, one past it for each friend
/// The largest picture the decoder takes at all: each would be 64 MB as pixels, and as much again in the
/// driver.
constexpr int kAvatarSide = engine::Image::kLargestSide;
/// Well above what twenty avatars at the size they are shown need, and far below one of them at its own.
constexpr size_t kGrowthAllowed = size_t{60} << 20;  // bytes

size_t residentBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0;
  statm >> pages >> pages;  // the total, then the resident
  return pages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

class HighScoreMemoryTest : public ShopFixture {
 protected:
  HighScoreMemoryTest() {
    const std::string avatar = engine::Image(kAvatarSide, kAvatarSide, {40, 90, 160}).encodePng().value();
    for (int i = 1; i <= kFriends; ++i) {
      const uint64_t id = kFirstAvatar + i;
      service().addPicture(id, avatar);
      service().addFriend(
          {.fbId = "fb-" + std::to_string(i), .name = "Bạn " + std::to_string(i), .avatarId = id});
    }
    tarvo::NativeUtils::getInstance()->facebookLogin();
    EXPECT_TRUE(game.stage().runUntil([this] { return game.settle() && manager().isFacebookEnabled(); }, 10));
    settle();
    manager().gotoMapScreen();
    EXPECT_TRUE(game.runUntilShown<MapScreen>());
    game.stage().setPainting(true);
    settle();
  }

  /// Scrolls the list a few rows at a time, so that each avatar is asked for and painted.
  void showEveryRow(HighScorePopup& board) {
    constexpr int kRowsInView = 3;
    tarvo::GridView& grid = *board.getGrid();
    for (int row = 0; row < grid.rowCount(); row += kRowsInView) {
      grid.moveItem(row, tarvo::GridViewPosition::Top, false);
      settle();
    }
    grid.moveItem(grid.rowCount() - 1, tarvo::GridViewPosition::Bottom, false);
    settle();
  }
  size_t avatarsFetched() {
    size_t fetched = 0;
    for (int i = 1; i <= kFriends; ++i)
      fetched += asked("/pictures/0/9/avatar_" + std::to_string(kFirstAvatar + i));
    return fetched;
  }
};

TEST_F(HighScoreMemoryTest, LargeAvatarsCostLittleWhileShownAndLessOnceTheListCloses) {
  const size_t before = residentBytes();
  press(game.shown<MapScreen>()->getHighScoreButton());
  HighScorePopup* board = shownPopup<HighScorePopup>();
  ASSERT_NE(board, nullptr);
  showEveryRow(*board);
  const size_t shown = residentBytes();
  const auto withAvatar =
      std::ranges::count_if(board->getRecords(), [](const auto& row) { return row->hasKey("avatar"); });
  EXPECT_EQ(avatarsFetched(), static_cast<size_t>(withAvatar))
      << "the list holds the player and the first friends";
  EXPECT_GE(withAvatar, kFriends - 1);

  tarvo::PopupManager::getInstanse()->clearPopup();
  settle();
  const size_t after = residentBytes();
  std::cout << "Resident: " << before / 1024 << " KiB before, " << shown / 1024 << " KiB with the list, "
            << after / 1024 << " KiB after\n";
  EXPECT_LT(shown, before + kGrowthAllowed);
  EXPECT_LT(after, before + kGrowthAllowed);
}

}  // namespace
}  // namespace kavo
