// The inbox, by touch, with mail that the local service holds for the player.
#include "ShopFixture.h"
#include "engine/scene/View.h"
#include "framework/core/Keys.h"
#include "framework/core/Language.h"
#include "screens/popups/MailPopup.h"
#include "services/api/ApiRequester.h"
#include "services/social/NotifyManager.h"

namespace kavo {
namespace {

using service::Mail;

// Gives the player one mail of each of three kinds, each from a different friend, and polls for
// them before the inbox is created. Tests then compare three places that must agree: the service's
// mail, the notify manager's list and the rows of the grid.
class MailPopupTest : public ShopFixture {
 protected:
  MailPopupTest() {
    manager().getSetting()->set(tarvo::key::kFbEnable, 1);
    // Naming std::pair in the first element fixes the type of the list, and the braces after it
    // convert to that type. The first name is long on purpose, so that its label has to be cut.
    for (const auto& [name, kind] : {std::pair{"Nguyễn Thị Phương Thảo Hoàng Anh", Mail::HeartSent},
                                     {"Trần Văn Bình", Mail::HeartAsked},
                                     {"Lê Minh", Mail::Beaten}}) {
      const std::string friendUid = service().addFriend({.fbId = std::string("fb-") + name, .name = name});
      service().addMail(uid, friendUid, kind);
      senders[static_cast<int>(kind)] = friendUid;
    }
    pollMail();
    inbox = MailPopup::create();
  }

  void pollMail() {
    ApiRequester::getInstance()->getNotification();
    settle();
  }
  // Reloads before showing, so that mail added after the popup was created gets a row too.
  void openInbox() {
    inbox->reload();
    open(inbox);
  }
  /// The row that shows the mail of that kind; null when there is none.
  MailCell* rowOf(Mail kind) {
    for (int row = 0; row < inbox->getGrid()->rowCount(); ++row) {
      // A row may have no cell or a hidden one. Both are passed over, and the first visible match
      // is returned.
      if (MailCell* cell = cellAt<MailCell>(inbox->getGrid(), row);
          cell && cell->isVisible() && cell->getType() == static_cast<int>(kind)) {
        return cell;
      }
    }
    return nullptr;
  }
  // Asks the service, not the popup, so it tells whether an answer really reached the other side.
  bool hasMail(Mail kind) {
    return std::ranges::any_of(service().mail(uid), [kind](const auto& mail) { return mail == kind; });
  }

  // The friend who sent each mail, keyed by the kind's number.
  std::map<int, std::string> senders;
  engine::Shared<MailPopup> inbox;
};

TEST_F(MailPopupTest, EachKindOfMailShowsItsAnswerAndTheSender) {
  openInbox();
  struct Case {
    Mail kind;
    const char* button;
    const char* message;
  };
  for (const Case& test :
       {Case{Mail::HeartSent, "text_get", "text_receive_heart"},
        Case{Mail::HeartAsked, "send", "text_request_heart"}, Case{Mail::Beaten, "text_ok", ""}}) {
    MailCell* row = rowOf(test.kind);
    ASSERT_NE(row, nullptr) << test.button;
    EXPECT_EQ(row->getButtonLabel()->getKeyText(), test.button);
    // An empty message is compared as it is, without going through the translation.
    EXPECT_EQ(row->getMessageLabel()->string(), test.message[0] ? tarvo::translate(test.message) : "");
    EXPECT_EQ(row->getFriendId(), senders[static_cast<int>(test.kind)]);
    // A long name is cut short of the button.
    EXPECT_LT(row->getNameLabel()->worldBox().right(), row->getButton()->worldBox().left());
  }
}

TEST_F(MailPopupTest, AnsweringAMailSendsItsRequestAndTakesItOffTheList) {
  // Starting from 3, the one heart received below must give exactly 4.
  manager().getUserInfo()->setHeart(3);
  openInbox();

  game.stage().tap(*rowOf(Mail::Beaten)->getButton());
  // Answering this kind does not put up the waiting state, unlike taking a heart below.
  EXPECT_FALSE(isWaiting());
  settle();
  EXPECT_EQ(asked("/friend/markBeat"), 1u);
  EXPECT_FALSE(hasMail(Mail::Beaten));

  // Looked at before the next frame, which may already bring the reply.
  const engine::Vec2 heart = rowOf(Mail::HeartSent)->getButton()->worldBox().center();
  // The tap is made by hand, as a touch down, one frame and a touch up, so that no frame runs
  // between the release and the check.
  game.stage().touchDown(heart);
  game.stage().step();
  game.stage().touchUp(heart);
  EXPECT_TRUE(isWaiting());
  settle();
  EXPECT_FALSE(isWaiting());
  EXPECT_EQ(manager().getUserInfo()->getHeart(), 4);

  press(rowOf(Mail::HeartAsked)->getButton());
  // Answering a request sends a heart, so the friend who asked now has a HeartSent mail of their
  // own.
  EXPECT_THAT(service().mail(senders[static_cast<int>(Mail::HeartAsked)]), ElementsAre(Mail::HeartSent));
  EXPECT_THAT(service().mail(uid), IsEmpty());
  EXPECT_EQ(NotifyManager::getInstance()->getCount(), 0);
  EXPECT_EQ(inbox->getGrid()->rowCount(), 0);
}

TEST_F(MailPopupTest, AMailOfAnotherKindIsOnlyTakenOffTheList) {
  // Put straight into the manager, so the service knows nothing of it. The list then holds four
  // mails, and taking this one off leaves three.
  NotifyManager::getInstance()->add(
      tarvo::ZrObject::map({{"type", 9}, {"friendId", "7"}, {"fullname", "?"}}));
  openInbox();
  // Counted after the inbox is open, so that requests made while opening it do not matter.
  const size_t before = service().history().size();
  MailCell* odd = nullptr;
  for (int row = 0; row < inbox->getGrid()->rowCount(); ++row) {
    if (MailCell* cell = cellAt<MailCell>(inbox->getGrid(), row); cell && cell->getType() == 9) odd = cell;
  }
  ASSERT_NE(odd, nullptr);
  press(odd->getButton());
  EXPECT_EQ(service().history().size(), before);
  EXPECT_EQ(NotifyManager::getInstance()->getCount(), 3);
}

TEST_F(MailPopupTest, ARowKeepsItsMailThroughTheNextPollAndAnswersItsOwnSender) {
  openInbox();
  // The pointer is kept across the poll and the clean below. The inbox is not reloaded in between,
  // so this stays the same row.
  MailCell* row = rowOf(Mail::HeartSent);
  ASSERT_NE(row, nullptr);
  // The next poll replaces every mail of the list, and the one after empties it.
  pollMail();
  // With the manager's list empty, the row can answer only from the mail it holds itself.
  NotifyManager::getInstance()->clean();
  ASSERT_NE(row->getMail(), nullptr);
  EXPECT_EQ(row->getMail()->getStringByKey("friendId"), senders[static_cast<int>(Mail::HeartSent)]);
  press(row->getButton());
  EXPECT_FALSE(hasMail(Mail::HeartSent));
  EXPECT_TRUE(hasMail(Mail::HeartAsked));
}

TEST_F(MailPopupTest, TheInboxSlidesInFromTheRightAndATouchBesideItClosesIt) {
  const engine::Size screenSize = engine::visibleSize();
  inbox->reload();
  // Shown directly rather than through openInbox(), because the next check needs the first frame
  // of the slide.
  tarvo::PopupManager::getInstanse()->showPopup(inbox);
  game.stage().step();
  // On a screen 1280 wide, the left edge must still be beyond 768 here. Half a second later the
  // right edge rests on the screen's, within one unit.
  EXPECT_GT(inbox->getContent()->worldBox().left(), screenSize.width * 0.6f);
  game.stage().run(0.5);
  EXPECT_NEAR(inbox->getContent()->worldBox().right(), screenSize.width, 1);
  EXPECT_GE(inbox->getContent()->worldBox().bottom(), 0);
  EXPECT_TRUE(inbox->getBanner()->isVisible());
  // The house banner leads to the store page, and the invite button to the shell's invitation.
  manager().setShopKind(TypeCharge::Lives);
  game.stage().tap(*inbox->getBanner());
  game.stage().tap(*inbox->getInviteButton());
  EXPECT_EQ(shellCalls(NativeAction::OpenUrl), 1u);
  EXPECT_EQ(shellCalls(NativeAction::InviteFriends), 1u);
  // The kind was Lives before the tap, so Cash can only come from the banner.
  EXPECT_EQ(manager().getShopKind(), TypeCharge::Cash);
  EXPECT_TRUE(inbox->isShowing());
  inbox->hideDefaultAds();
  EXPECT_FALSE(inbox->getBanner()->isVisible());
  // The panel rests against the right edge, so a point near the left corner is beside it.
  game.stage().tap({5, 5});
  EXPECT_FALSE(staysOpen(inbox.get()));
}

}  // namespace
}  // namespace kavo
