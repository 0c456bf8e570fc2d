// The leaderboard, the friends to ask for hearts and the splash screen's strip of friends, by touch.
#include <cstdlib>

#include "ShopFixture.h"
#include "engine/render/Image.h"
#include "engine/scene/View.h"
#include "framework/core/Keys.h"
#include "framework/core/Language.h"
#include "framework/core/Scale.h"
#include "framework/native/NativeUtils.h"
#include "screens/map/MapScreen.h"
#include "screens/popups/FriendInviteCell.h"
#include "screens/popups/GameTopFriend.h"
#include "screens/popups/HighScorePopup.h"
#include "services/social/FriendInvite.h"

namespace kavo {
namespace {

using tarvo::ZrObject;

// Hands the popups records built by hand, through applyData and before they open, then finds the
// rows in the grid and reads or presses them. Most of the checks go through rowsInView, because
// the grid uses its cells again as it scrolls and a cell belongs to a record only while it is in
// view.
class HighScorePopupTest : public ShopFixture {
 protected:
  HighScorePopupTest() {
    // The player's own row is pinned only with this setting on, as the first test shows by
    // switching it off.
    manager().getSetting()->set(tarvo::key::kFbEnable, 1);
    // This instance is shared by the whole process, so it is cleaned of what an earlier test may
    // have left.
    FriendInvite::getInstance()->clean();
  }

  // The stars fall as the index rises, from 45 at index 0 to 16 at index 29, so a list of these is
  // already in order of rank. No rank is given: the one that the tests read from a row's record
  // was added after the popup took the list.
  static engine::Shared<ZrObject> friendRecord(int index) {
    const std::string id = std::to_string(index);
    return ZrObject::map({{"uid", "u" + id},
                          {"fbId", "fb" + id},
                          {"fullname", "Nguyễn Hoàng Phương Thảo Bảo Ngọc " + id},
                          {"star", 45 - index}});
  }
  static engine::Shared<ZrObject> friends(int count) {
    auto list = ZrObject::list();
    for (int i = 0; i < count; ++i) list->add(friendRecord(i));
    return list;
  }
  /// The leaderboard's rows in view, by the rank of their records.
  std::vector<HightScoreCell*> rowsInView(FriendListPopup& popup) {
    std::vector<HightScoreCell*> rows;
    const engine::Rect view = popup.getGrid()->getViewRect();
    for (int row = 0; row < popup.getGrid()->rowCount(); ++row) {
      // A row may have no cell at the moment. One that has counts only if its centre is in view,
      // so a row cut off by more than half at an edge is left out. The rows come out in list
      // order, with the uppermost first.
      HightScoreCell* cell = cellAt<HightScoreCell>(popup.getGrid(), row);
      if (cell && cell->isVisible() && view.contains(cell->worldBox().center())) rows.push_back(cell);
    }
    return rows;
  }
  /// The row shows its own rank and nothing of another's.
  static void expectShowsOwnRank(HightScoreCell& row) {
    const int rank = row.getRecord()->getIntByKey("rank");
    // Ranks 1 to 3 show a medal in place of the number, rank 4 shows "4", and a rank of 0 or less
    // shows "---". Both sides are checked each time, since a cell used again could still show the
    // medal of its last record.
    const bool medal = rank >= 1 && rank <= 3;
    EXPECT_EQ(row.getMedal()->isVisible(), medal) << rank;
    EXPECT_EQ(row.getMedalOverlay()->isVisible(), medal) << rank;
    EXPECT_EQ(row.getRankLabel()->isVisible(), !medal) << rank;
    if (!medal) {
      EXPECT_EQ(row.getRankLabel()->string(), rank > 0 ? std::to_string(rank) : "---");
    }
  }
};

TEST_F(HighScorePopupTest, ThePlayerIsPinnedUnderTheListOnlyWhenTheListLeavesThemOut) {
  struct Case {
    bool listed;
    int social;
    bool pinned;
  };
  // The player is pinned only in the second case, where the list leaves them out and the social
  // account is on.
  for (const Case& test : {Case{true, 1, false}, Case{false, 1, true}, Case{false, 0, false}}) {
    manager().getSetting()->set(tarvo::key::kFbEnable, test.social);
    // Four friends make the player's own rank 4 + 1 = 5 in each case below, even where the row
    // stays hidden.
    auto list = friends(4);
    if (test.listed) list->at(size_t{1})->add(1, "isMe");
    const auto reply =
        ZrObject::map({{"list", list}, {"me", ZrObject::map({{"uid", uid}, {"fullname", "Tôi"}})}});
    const auto board = HighScorePopup::create();
    board->applyData(reply.get());
    open(board);
    EXPECT_EQ(board->getOwnRow()->isVisible(), test.pinned);
    EXPECT_EQ(board->getOwnRowHighlight()->isVisible(), test.pinned);
    // The pinned row takes its room from the list, which gets 610 - 492 = 118 units shorter before
    // scaling.
    EXPECT_EQ(board->getGrid()->getViewSize().height, tarvo::fScale(test.pinned ? 492 : 610));
    // The player's rank comes after the list when the service gives none.
    EXPECT_EQ(board->getOwnRow()->getRankLabel()->string(), "5");
    EXPECT_TRUE(board->getOwnRow()->getOwnRowMark()->isVisible());
    // Closes this board before the next case opens its own.
    tarvo::PopupManager::getInstanse()->clearPopup();
  }
}

TEST_F(HighScorePopupTest, RowsShowOnlyTheirOwnRankAsTheyScrollAndAreUsedAgain) {
  const auto board = HighScorePopup::create();
  board->applyData(ZrObject::map({{"list", friends(30)}}).get());
  open(board);
  const engine::Vec2 middle = board->getGrid()->getViewRect().center();
  // Each drag starts and ends 0.4 of the list's height from its middle, so it covers 0.8 of the
  // height and stays inside the list.
  const engine::Vec2 lift{0, board->getGrid()->getViewSize().height * 0.4f};
  // A direction of 1 drags upwards and brings later rows into view. There is one more drag back
  // than forth, so that the list reaches its top again and rank 1 can be expected there.
  for (const int direction : {1, 1, 1, -1, -1, -1, -1}) {
    for (HightScoreCell* row : rowsInView(*board)) expectShowsOwnRank(*row);
    game.stage().drag(middle - lift * static_cast<float>(direction),
                      middle + lift * static_cast<float>(direction), 30);
    // Gives the list time to come to rest before its rows are read.
    game.stage().run(2);
  }
  ASSERT_FALSE(rowsInView(*board).empty());
  EXPECT_EQ(rowsInView(*board).front()->getRecord()->getIntByKey("rank"), 1);
  for (HightScoreCell* row : rowsInView(*board)) expectShowsOwnRank(*row);
}

TEST_F(HighScorePopupTest, TheRowsKeepTheirRecordsWhenTheReplyIsGone) {
  auto reply = ZrObject::map({{"list", friends(3)}, {"me", friendRecord(9)}});
  const auto board = HighScorePopup::create();
  board->applyData(reply.get());
  // This was the test's only reference to the reply and the records in it. What the rows show from
  // here on lives only if the popup has kept it.
  reply = nullptr;
  open(board);
  const std::vector<HightScoreCell*> rows = rowsInView(*board);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_THAT(rows.front()->getNameLabel()->string(), testing::StartsWith("Nguyễn"));
  EXPECT_EQ(board->getOwnRow()->getRecord()->getStringByKey("uid"), "u9");
}

TEST_F(HighScorePopupTest, MalformedRepliesShowAnEmptyBoard) {
  // In turn: a reply without a list, one that is not a map at all, fields of the wrong type, and a
  // list whose entries are not records.
  for (const char* json : {"{}", "[]", R"({"list": 5, "me": 3})", R"({"list": [1, null, "x"]})"}) {
    const auto board = HighScorePopup::create();
    board->applyData(ZrObject::fromJson(json).get());
    open(board);
    EXPECT_THAT(board->getRecords(), IsEmpty()) << json;
    EXPECT_FALSE(board->getOwnRow()->isVisible()) << json;
    tarvo::PopupManager::getInstanse()->clearPopup();
  }
  // There is nothing to compare here; the call only has to return when given no reply.
  HighScorePopup::create()->applyData(nullptr);
}

TEST_F(HighScorePopupTest, TickedFriendsAreAskedForHeartsInListOrder) {
  const auto asking = RequestHeartPopup::create();
  asking->applyData(friends(4).get());
  open(asking);
  std::vector<HightScoreCell*> rows = rowsInView(*asking);
  ASSERT_GE(rows.size(), 4u);
  // Ticked twice is not ticked.
  for (const int row : {2, 0, 1, 0}) press(rows[row]->getTickBox());
  EXPECT_TRUE(rows[1]->getTickBox()->isSelected());
  EXPECT_FALSE(rows[0]->getTickBox()->isSelected());
  press(asking->getSendButton());
  EXPECT_FALSE(asking->isShowing());
  const auto requests = game.shell().actionsOf(NativeAction::RequestFriend);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests.front().first, "fb1,fb2");
  EXPECT_EQ(requests.front().second, tarvo::translate("text_reuqest_to_heart"));

  // Once the shell has asked them, the service hears whom.
  asking->requestHeart();
  settle();
  const auto told = service().history("/friend/requestHeart");
  ASSERT_EQ(told.size(), 1u);
  // The shell was given the fbId of each friend, but the service is told the uid. The list travels
  // as JSON text inside a JSON string, which is why its quotes are escaped.
  EXPECT_THAT(told.front().parameters, testing::HasSubstr(R"([\"u1\",\"u2\"])"));
}

TEST_F(HighScorePopupTest, WithNobodyTickedNothingIsAskedAndThePopupCloses) {
  const auto asking = RequestHeartPopup::create();
  asking->applyData(friends(3).get());
  open(asking);
  press(asking->getSendButton());
  EXPECT_FALSE(asking->isShowing());
  // Even when called directly, this must send nothing for an empty choice.
  asking->requestHeart();
  settle();
  EXPECT_EQ(shellCalls(NativeAction::RequestFriend), 0u);
  EXPECT_EQ(asked("/friend/requestHeart"), 0u);
}

TEST_F(HighScorePopupTest, TheStripOfFriendsKeepsThemAndEndsWithoutASeparator) {
  const auto strip = GameTopFriend::create();
  game.stage().scene().add(strip);
  strip->setPosition(engine::visibleSize().center());
  game.stage().step();
  // The strip holds three entries before any data comes. The list applied next has to replace
  // them, giving two and not five.
  EXPECT_EQ(strip->getFriends().size(), 3u);
  auto list = friends(2);
  strip->applyData(list.get());
  list = nullptr;
  game.stage().step();
  ASSERT_EQ(strip->getFriends().size(), 2u);
  EXPECT_EQ(strip->getFriends()[1]->getStringByKey("uid"), "u1");
  // A reply without a usable list empties the strip instead of leaving the earlier friends in it.
  strip->applyData(ZrObject::fromJson(R"({"friends": 1})").get());
  game.stage().step();
  EXPECT_THAT(strip->getFriends(), IsEmpty());
}

/// A downloaded photograph is square, and its frame's rounded corners are drawn to hide its corners: none of
/// its colour shows just inside the corners of the box that it fills, in the leaderboard's rows and in the
/// friend cards of the result and the title screen.
class FramedPhotoTest : public HighScorePopupTest {
 protected:
  static constexpr int kFriends = 3;
  static constexpr uint64_t kFirstPicture = 7100;
  static constexpr engine::Color kPhoto{255, 0, 255};
  static constexpr float kInset = 1.5f;  // points in from the box's corner

  FramedPhotoTest() {
    const std::string photo = engine::Image(512, 512, kPhoto).encodePng().value();
    for (int i = 1; i <= kFriends; ++i) {
      service().addPicture(kFirstPicture + i, photo);
      service().addFriend({.fbId = "fb-photo-" + std::to_string(i),
                           .name = "Bạn " + std::to_string(i),
                           .avatarId = kFirstPicture + i});
    }
    // The corners are judged by painted pixels, so painting has to be on before a picture of the
    // stage is taken.
    game.stage().setPainting(true);
  }
  /// The corners of the avatars' boxes in which the photograph's colour shows.
  std::vector<std::string> bareCorners(const std::vector<const Avatar*>& avatars) {
    const engine::Image picture = game.stage().picture();
    std::vector<std::string> bare;
    for (size_t i = 0; i < avatars.size(); ++i) {
      const engine::Rect box = avatars[i]->worldBox();
      const std::pair<const char*, engine::Vec2> corners[] = {
          {"bottom left", {box.left() + kInset, box.bottom() + kInset}},
          {"bottom right", {box.right() - kInset, box.bottom() + kInset}},
          {"top left", {box.left() + kInset, box.top() - kInset}},
          {"top right", {box.right() - kInset, box.top() - kInset}}};
      for (const auto& [name, place] : corners) {
        const engine::Color seen = support::Stage::colorIn(picture, place);
        // Allows for small shifts of colour from scaling and blending: 230, 40, 230 still counts
        // as the photograph, while an even mix of it with white, 255, 128, 255, does not.
        if (seen.r > 200 && seen.g < 60 && seen.b > 200) bare.push_back(std::to_string(i) + " " + name);
      }
    }
    return bare;
  }
};

TEST_F(FramedPhotoTest, TheCornersOfASquarePhotographStayUnderItsFrame) {
  // The leaderboard, whose friends come with the social account.
  tarvo::NativeUtils::getInstance()->facebookLogin();
  // The login finishes only as the stage runs, so the map is not opened until the account is on.
  ASSERT_TRUE(game.stage().runUntil([this] { return game.settle() && manager().isFacebookEnabled(); }, 10));
  settle();
  manager().gotoMapScreen();
  ASSERT_TRUE(game.runUntilShown<MapScreen>());
  settle();
  press(game.shown<MapScreen>()->getHighScoreButton());
  auto* board = shownPopup<HighScorePopup>();
  ASSERT_NE(board, nullptr);
  settle();
  std::vector<const Avatar*> rows;
  for (HightScoreCell* row : rowsInView(*board)) {
    // A row without an avatar in its record has no downloaded photograph to check. The count below
    // then makes sure that the corners of all three friends are looked at, since an empty list
    // would pass.
    if (row->getRecord()->hasKey("avatar")) rows.push_back(row->getAvatar());
  }
  ASSERT_EQ(rows.size(), static_cast<size_t>(kFriends));
  EXPECT_THAT(bareCorners(rows), IsEmpty()) << "in the leaderboard";
  if (const char* folder = std::getenv("KAVO_SHOTS"))
    game.stage().screenshot(std::string(folder) + "/framed-photos.png");
  tarvo::PopupManager::getInstanse()->clearPopup();
  settle();

  // The friend cards.
  const auto strip = GameTopFriend::create();
  game.stage().scene().add(strip);
  strip->setPosition(engine::visibleSize().center());
  auto list = ZrObject::list();
  for (int i = 1; i <= kFriends; ++i) {
    // These are the ids of the pictures added in the constructor, 7101 to 7103, so the cards show
    // the same photograph as the leaderboard did.
    const auto picture = ZrObject::map({{"id", static_cast<int64_t>(kFirstPicture + i)}, {"version", 1}});
    list->add(ZrObject::map(
        {{"uid", "u" + std::to_string(i)}, {"fullname", "Bạn"}, {"star", 3}, {"avatar", picture}}));
  }
  strip->applyData(list.get());
  settle();
  std::vector<const Avatar*> cards;
  for (int i = 0; i < kFriends; ++i) {
    // A card that the grid has not made is skipped here and makes the count below fail.
    if (auto* card = cellAt<FriendInviteCell>(strip->getGrid(), i)) cards.push_back(card->getAvatar());
  }
  ASSERT_EQ(cards.size(), static_cast<size_t>(kFriends));
  EXPECT_THAT(bareCorners(cards), IsEmpty()) << "in the friend cards";
}

}  // namespace
}  // namespace kavo
