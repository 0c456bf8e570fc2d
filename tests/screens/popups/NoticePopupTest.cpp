// The notice centre's list: one reward notice at most, newest first, and the count of what is still open.
#include "ShopFixture.h"
#include "framework/core/Scale.h"
#include "screens/popups/NoticePopup.h"

namespace kavo {
namespace {

using tarvo::ZrObject;

// Creates the centre with the location set to "vn", under which it accepts notices, and offers
// helpers that build plain and reward notices.
class NoticePopupTest : public ShopFixture {
 protected:
  NoticePopupTest() {
    manager().setLocation("vn");
    centre = NoticePopup::create();
  }

  // Data is passed on only for a reward notice; for a plain one it is ignored.
  static engine::Shared<ObjectNotify> notice(const std::string& title, bool reward = false,
                                             const engine::Shared<ZrObject>& data = nullptr) {
    auto made = ObjectNotify::create(ZrObject::map({{"title", title}, {"msg", "Nội dung " + title}}));
    made->setIsReward(reward);
    // A reward notice carries its rewards, or nothing.
    if (reward) made->setData(data.get());
    return made;
  }
  // A received value of 1 means that part is taken, and a frequencyGold of 0 leaves nothing in
  // that part. So rewards(1, 0, 1) has nothing left, while rewards(0, 10, 1) still has 100 for the
  // level and 10 for the frequency.
  static engine::Shared<ZrObject> rewards(int levelReceived, int frequencyGold, int vipReceived) {
    return ZrObject::map({{"levelReceived", levelReceived},
                          {"levelGold", 100},
                          {"frequencyReceived", 0},
                          {"frequencyGold", frequencyGold},
                          {"vipReceived", vipReceived},
                          {"vipGold", 50}});
  }

  engine::Shared<NoticePopup> centre;
};

TEST_F(NoticePopupTest, OneRewardNoticeIsKeptAndTheNewestComesFirst) {
  centre->addNotify(notice("a"));
  centre->addNotify(notice("reward", true, rewards(0, 10, 0)));
  centre->addNotify(notice("b"));
  const auto second = rewards(1, 0, 1);
  centre->addNotify(notice("reward again", true, second));
  const auto again = centre->getNotices().front();
  centre->addNotify(again);  // already listed
  // The second reward takes the place of the first and goes to the front, and adding it again
  // changes nothing, so the order is second reward, b, a.
  ASSERT_EQ(centre->getNotices().size(), 3u);
  EXPECT_EQ(centre->getNotices()[0]->getId(), ObjectNotify::kRewardId);
  // The same data object proves that the later reward was kept, not the earlier one.
  EXPECT_EQ(centre->getNotices()[0]->getData(), second.get());
  EXPECT_EQ(centre->getNotices()[1]->getTitleFull(), "b");
  EXPECT_EQ(centre->getNotifyById(ObjectNotify::kRewardId), centre->getNotices()[0].get());
  EXPECT_EQ(centre->getNotifyById(77), nullptr);
}

TEST_F(NoticePopupTest, ARewardWithNothingLeftIsNotCountedAndItsRowFolds) {
  struct Case {
    engine::Shared<ZrObject> data;
    int count;
    float rowHeight;  // layout units
  };
  // Each case lists two plain notices and a reward. A reward with nothing left drops the count
  // from 3 to 2 and its row to 66 units; one without data counts as open and keeps the full 330.
  const Case cases[] = {{rewards(1, 0, 1), 2, 66}, {rewards(0, 10, 1), 3, 330}, {nullptr, 3, 330}};
  for (const Case& test : cases) {
    const auto fresh = NoticePopup::create();
    fresh->addNotify(notice("a"));
    fresh->addNotify(notice("b"));
    fresh->addNotify(notice("reward", true, test.data));
    EXPECT_EQ(fresh->getCount(), test.count);
    // The reward was added last, so it is row 0.
    EXPECT_FLOAT_EQ(fresh->heighOfRow(fresh->getGrid(), 0), tarvo::fScale(test.rowHeight));
  }

  // A notice made a reward once listed: the one with nothing left is found behind one still open.
  const auto claimable = notice("reward", true, rewards(0, 10, 1));
  centre->addNotify(claimable);
  const auto late = notice("late");
  centre->addNotify(late);
  // Marking it after it was added gets round the replacement that addNotify() makes, so the list
  // now holds two reward notices. Only the claimable one counts, which gives 1.
  late->setIsReward(true);
  late->setData(rewards(1, 0, 1).get());
  EXPECT_EQ(centre->getCount(), 1);
}

TEST_F(NoticePopupTest, OutsideVietnamNoNoticeIsListedAndTheEmptyListSaysSo) {
  // The centre was created under "vn", so this change works only because the location is read when
  // a notice is added.
  manager().setLocation("us");
  centre->addNotify(notice("a"));
  EXPECT_THAT(centre->getNotices(), IsEmpty());
  open(centre);
  EXPECT_TRUE(centre->getEmptyLabel()->isVisible());
  // This command opens its link through the shell and closes the centre.
  centre->onNavigateByCommand(ZrObject::map({{"target", 13}, {"extra", "https://example.org"}}).get());
  EXPECT_FALSE(staysOpen(centre.get()));
  EXPECT_EQ(shellCalls(NativeAction::OpenUrl), 1u);
}

TEST_F(NoticePopupTest, ALongNoticeUnfoldsToItsWholeText) {
  const auto shortOne = notice("Ngắn");
  EXPECT_FLOAT_EQ(shortOne->getHeightExtendView(), shortOne->getHeightNormalView());
  std::string story;
  // Forty sentences are more than a folded row can show, so the text has to be trimmed.
  for (int i = 0; i < 40; ++i) story += "Giải đấu mùa xuân bắt đầu hôm nay với nhiều phần quà hấp dẫn. ";
  const auto longOne = ObjectNotify::create(ZrObject::map({{"title", "Tin mới"}, {"msg", story}}));
  EXPECT_GT(longOne->getHeightExtendView(), longOne->getHeightNormalView());
  EXPECT_THAT(longOne->getContentTrim(), testing::EndsWith("..."));
  EXPECT_LT(longOne->getContentTrim().size(), story.size());
}

}  // namespace
}  // namespace kavo
