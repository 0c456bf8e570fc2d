// The shop, the inbox, the leaderboard and the friends to ask for hearts, reached as a player reaches them:
// from the map and the title screen, by touch, against the local service with a few friends.
#include "ShopFixture.h"
#include "framework/core/Keys.h"
#include "framework/core/Language.h"
#include "framework/native/NativeUtils.h"
#include "framework/ui/popups/ToastMessage.h"
#include "screens/map/LevelItem.h"
#include "screens/map/MapItem.h"
#include "screens/map/MapScreen.h"
#include "screens/popups/ChargePopup.h"
#include "screens/popups/GameTopFriend.h"
#include "screens/popups/HighScorePopup.h"
#include "screens/popups/MailPopup.h"
#include "screens/splash/SplashScreen.h"
#include "services/api/ApiRequester.h"
#include "services/social/FriendInvite.h"
#include "services/social/NotifyManager.h"

namespace kavo {
namespace {

using service::Mail;

class ShopCallersTest : public ShopFixture {
 protected:
  static constexpr const char* kNames[] = {"Nguyễn Thị Phương Thảo Hoàng Anh Bảo Ngọc", "Trần Văn Bình",
                                           "Lê Minh Đức"};

  ShopCallersTest() {
    FriendInvite::getInstance()->clean();
    for (const char* name : kNames) {
      friends.push_back(service().addFriend({.fbId = std::string("fb-") + name, .name = name}));
    }
    // The desktop's sign-in connects the player, whose friends the others then are.
    tarvo::NativeUtils::getInstance()->facebookLogin();
    EXPECT_TRUE(game.stage().runUntil([this] { return game.settle() && manager().isFacebookEnabled(); }, 10));
    settle();
    manager().gotoMapScreen();
    EXPECT_TRUE(game.runUntilShown<MapScreen>());
    map = game.shown<MapScreen>();
    manager().getUserInfo()->setHeart(0);
  }

  void pollMail() {
    ApiRequester::getInstance()->getNotification();
    settle();
  }
  void nativeEvent(tarvo::NativeEvent event, const std::string& text) {
    manager().recvNativeData(event, text.c_str(), static_cast<int>(text.size()));
    game.stage().step();
  }
  ChargePopup* shop() { return manager().getChargePopup(); }
  ChargeCell* card(int index) { return cellAt<ChargeCell>(shop()->getGrid(), index); }

  std::vector<std::string> friends;
  MapScreen* map = nullptr;
};

TEST_F(ShopCallersTest, TheMapsButtonsOpenWhatTheServiceSends) {
  ASSERT_NE(map, nullptr);
  press(map->getBuyGoldButton());
  ASSERT_EQ(shownPopup<ChargePopup>(), shop());
  EXPECT_EQ(shop()->getTypeChange(), TypeCharge::Cash);
  EXPECT_EQ(shop()->getPackages().size(), 3u);
  EXPECT_FALSE(isWaiting());
  press(shop()->getCloseButton());

  press(map->getBuyHeartsButton());
  ASSERT_EQ(shownPopup<ChargePopup>(), shop());
  EXPECT_EQ(shop()->getTypeChange(), TypeCharge::Lives);
  press(shop()->getCloseButton());
  EXPECT_EQ(game.shown<MapScreen>(), map);

  press(map->getHighScoreButton());
  const HighScorePopup* board = shownPopup<HighScorePopup>();
  ASSERT_NE(board, nullptr);
  std::vector<std::string> names;
  for (const auto& record : board->getRecords()) names.push_back(record->getStringByKey("fullname"));
  EXPECT_THAT(names, testing::IsSupersetOf({kNames[0], kNames[1], kNames[2]}));
  EXPECT_FALSE(isWaiting());
  tarvo::PopupManager::getInstanse()->clearPopup();
  settle();

  service().addMail(uid, friends[0], Mail::HeartSent);
  pollMail();
  press(map->getMailButton());
  ASSERT_EQ(shownPopup<MailPopup>(), manager().getMailPopup());
  EXPECT_EQ(manager().getMailPopup()->getGrid()->rowCount(), 1);
  // Mail that comes while the inbox is open shows at once, and an advert of the shell's takes the banner's
  // place.
  service().addMail(uid, friends[1], Mail::HeartAsked);
  pollMail();
  EXPECT_EQ(manager().getMailPopup()->getGrid()->rowCount(), 2);
  nativeEvent(tarvo::kNativeHideDefaultAds, "");
  EXPECT_FALSE(manager().getMailPopup()->getBanner()->isVisible());
}

TEST_F(ShopCallersTest, WithoutAHeartALevelOpensTheHeartsShopWhoseCloseLeadsToTheMap) {
  ASSERT_NE(map, nullptr);
  const MapItem* page = map->pageOfSeason(1);
  ASSERT_NE(page, nullptr);
  game.stage().tap(*page->getLevelItem(0)->getButton());
  settle();
  ASSERT_EQ(shownPopup<ChargePopup>(), shop());
  EXPECT_EQ(shop()->getTypeChange(), TypeCharge::Lives);
  press(shop()->getCloseButton());
  EXPECT_EQ(shownPopup<ChargePopup>(), nullptr);
  EXPECT_EQ(game.shown<MapScreen>(), map);
  EXPECT_FALSE(game.isChanging());
}

TEST_F(ShopCallersTest, APagesHiddenVideoButtonAsksTwiceForAVideoUntilTheServiceHasListedThem) {
  tarvo::Button* video = map->pageOfSeason(1)->getVideoButton();
  ASSERT_NE(video, nullptr);
  EXPECT_FALSE(video->isVisible());
  video->setVisible(true);  // nothing shows it, but its tap is what it would do
  manager().setVideoData("");
  manager().setShopKind(TypeCharge::Lives);
  settle();  // the start's own requests have all arrived
  const size_t before = asked("/ads/get");
  const size_t watched = asked("/ads/mark");
  // The service answers on its own thread while the clock stands still, and the shell tells of each video
  // watched a frame later. The first video is watched and rewarded before the clock reaches the second ask,
  // as it would be on a real network.
  const auto rewarded = [&](size_t videos) {
    return game.stage().waitUntil([&] { return asked("/ads/mark") == watched + videos; }) && game.settle();
  };
  game.stage().tap(*video);
  ASSERT_TRUE(rewarded(1));
  const int64_t paid = service().gold(uid);
  game.stage().run(2.1);
  // The second video ends within the pause that the first one's reward announced: it is marked watched, and
  // pays no gold, so the player is not sent to watch more.
  ASSERT_TRUE(rewarded(2));
  game.stage().run(1);
  ASSERT_TRUE(game.settle());
  EXPECT_EQ(asked("/ads/mark"), watched + 2);
  EXPECT_EQ(asked("/ads/get"), before + 2);
  const auto marks = service().history("/ads/mark");
  ASSERT_EQ(marks.size(), watched + 2);
  EXPECT_EQ(marks.at(watched).ec, 0);
  EXPECT_EQ(marks.at(watched + 1).ec, 0);
  EXPECT_EQ(service().gold(uid), paid);
  EXPECT_EQ(manager().getUserInfo()->getGold(), paid);
  EXPECT_EQ(manager().getShopKind(), TypeCharge::Cash);

  tarvo::PopupManager::getInstanse()->clearPopup();
  game.setNetwork(false);
  game.stage().tap(*video);
  const tarvo::ToastMessage* toast = tarvo::PopupManager::getInstanse()->getToast();
  ASSERT_TRUE(toast && toast->isShowing());
  EXPECT_EQ(toast->getMessageLabel()->getKeyText(), "error_connect_gate");
  game.setNetwork(true);
  settle();
  EXPECT_EQ(asked("/ads/get"), before + 2);
}

TEST_F(ShopCallersTest, FriendsTickedForHeartsAreAskedThroughTheShellAndThenTheService) {
  press(map->getBuyHeartsButton());
  press(card(2)->getBuyButton());
  RequestHeartPopup* asking = shownPopup<RequestHeartPopup>();
  ASSERT_EQ(asking, manager().getRequestHeartPopup());
  ASSERT_EQ(asking->getRecords().size(), 3u);
  EXPECT_FALSE(isWaiting());
  for (const int row : {0, 2}) press(cellAt<HightScoreCell>(asking->getGrid(), row)->getTickBox());
  const std::string first = asking->getRecords()[0]->getStringByKey("uid");
  const std::string third = asking->getRecords()[2]->getStringByKey("uid");
  press(asking->getSendButton());
  // The desktop's shell confirms the request in a later frame, and the game tells the service whom.
  settle();
  EXPECT_EQ(shellCalls(NativeAction::RequestFriend), 1u);
  ASSERT_EQ(asked("/friend/requestHeart"), 1u);
  EXPECT_THAT(service().mail(first), ElementsAre(Mail::HeartAsked));
  EXPECT_THAT(service().mail(third), ElementsAre(Mail::HeartAsked));

  // Those asked today are not offered again.
  press(map->getBuyHeartsButton());
  press(card(2)->getBuyButton());
  ASSERT_EQ(shownPopup<RequestHeartPopup>(), asking);
  ASSERT_EQ(asking->getRecords().size(), 1u);
  EXPECT_EQ(asking->getRecords()[0]->getStringByKey("fullname"), kNames[1]);
}

TEST_F(ShopCallersTest, AnInvitationCountsOnTheOpenShopsCard) {
  press(map->getBuyHeartsButton());
  const auto caption = [this] { return card(1)->getButtonLabel()->string(); };
  const std::string needed = "/" + std::to_string(manager().getGameInfo()->getTotalInviteHeart()) + ")";
  EXPECT_THAT(caption(), testing::EndsWith("(0" + needed));
  manager().setShopKind(TypeCharge::Lives);
  manager().setShopCell(kInviteCell);
  nativeEvent(tarvo::kNativeInviteResult, R"(["friend-1"])");
  EXPECT_THAT(caption(), testing::EndsWith("(1" + needed));
  // Whatever is not a friend's id is no invitation.
  for (const char* junk : {R"([{"id":"x"}, [], null, "", true])", R"({"0":"y"})", "[", ""}) {
    nativeEvent(tarvo::kNativeInviteResult, junk);
  }
  EXPECT_THAT(caption(), testing::EndsWith("(1" + needed));
}

TEST_F(ShopCallersTest, ShellEventsWithEmptyMalformedOrWronglyTypedTextsDoNoHarm) {
  // Everything that an event can reach is open.
  press(map->getMailButton());
  manager().chargePopup();
  manager().requestHeartPopup()->applyData(nullptr);
  manager().setShopKind(TypeCharge::Lives);
  manager().setShopCell(kInviteCell);
  const int64_t gold = service().gold(uid);
  const int hearts = manager().getUserInfo()->getHeart();

  const tarvo::NativeEvent events[] = {
      tarvo::kNativeHideDefaultAds, tarvo::kNativeFriendRequestResult,
      tarvo::kNativeVideoResult,    tarvo::kNativeInviteResult,
      tarvo::kNativeContacts,       tarvo::kNativeDeviceToken,
      tarvo::kNativeIabResult1,     tarvo::kNativeIabResult2,
      tarvo::kNativeIabResult3,     tarvo::kNativeFacebookLogin,
      tarvo::kNativeHideLoading,
  };
  const std::string texts[] = {
      "",
      "{",
      "[1,",
      "null",
      "42",
      R"("text")",
      "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
      R"({"ec":"x","id":{},"type":[]})",
      R"({"contacts":5})",
      R"({"contacts":[1,null,{"phone":3}]})",
      R"({"data":7,"signature":[]})",
      R"({"data":"{\"orderId\":1}","signature":"sandbox"})",
      R"([{"fbId":1},null])",
      std::string("\0\xff\xfe", 3),
  };
  for (const tarvo::NativeEvent event : events) {
    for (const std::string& text : texts) {
      nativeEvent(event, text);
      manager().recvNativeData(event, text.c_str(), -1);
      manager().recvNativeData(event, nullptr, 0);
    }
    settle();
  }
  tarvo::PopupManager::getInstanse()->clearPopup();
  settle();
  EXPECT_EQ(service().gold(uid), gold);
  EXPECT_EQ(manager().getUserInfo()->getGold(), gold);
  EXPECT_EQ(manager().getUserInfo()->getHeart(), hearts);
  EXPECT_EQ(FriendInvite::getInstance()->getCountFriendInviteHeart(), 0);
  EXPECT_EQ(asked("/friend/requestHeart"), 0u);
}

TEST_F(ShopCallersTest, TheTitleScreenShowsTheFriendsInPlaceOfTheSignIn) {
  game.screen()->goSplash("");
  ASSERT_TRUE(game.runUntilShown<SplashScreen>());
  // Kept here, as the friends' progress that follows a login opens the map.
  const engine::Shared<SplashScreen> splash = game.shown<SplashScreen>();
  const engine::Shared<GameTopFriend> strip = splash->getTopFriend();
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(strip->isVisible());
  EXPECT_FALSE(splash->getFacebookButton()->isVisible());
  EXPECT_EQ(strip->getFriends().size(), 3u);
  // A login's player data brings the friends anew; the strip keeps them when the reply is gone.
  service().addFriend({.fbId = "fb-4", .name = "Phạm Thị Hương"});
  ApiRequester::getInstance()->getData();
  settle();
  EXPECT_EQ(strip->getFriends().size(), 4u);
  EXPECT_TRUE(strip->isVisible());
  EXPECT_EQ(strip->getFriends()[3]->getStringByKey("fullname"), "Phạm Thị Hương");

  manager().getSetting()->set(tarvo::key::kFbEnable, 0);
  splash->setStateFB();
  EXPECT_FALSE(strip->isVisible());
  EXPECT_TRUE(splash->getFacebookButton()->isVisible());
}

}  // namespace
}  // namespace kavo
