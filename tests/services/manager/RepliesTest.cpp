// The application manager's handling of the service's replies and the shell's events, on a screen that
// records them.
// records them.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "engine/core/Events.h"
#include "engine/files/Files.h"
#include "engine/files/UserDefaults.h"
#include "engine/http/HttpClient.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/EventNames.h"
#include "framework/core/Format.h"
#include "framework/core/Keys.h"
#include "framework/core/Language.h"
#include "framework/core/Scale.h"
#include "framework/core/TextKeys.h"
#include "framework/core/Time.h"
#include "framework/native/NativeCodes.h"
#include "framework/native/NativeUtils.h"
#include "framework/net/StorePackage.h"
#include "framework/ui/popups/PopupManager.h"
#include "screens/app/GameScene.h"
#include "screens/map/MapScreen.h"
#include "screens/splash/SplashScreen.h"
#include "services/api/ApiRequester.h"
#include "services/manager/ManagerTestKit.h"
#include "services/online/NetClient.h"
#include "services/records/ManagerSeasion.h"
#include "services/records/Seasion.h"
#include "services/social/NotifyManager.h"
#include "services/storage/SaveFile.h"
#include "services/storage/Setting.h"
#include "support/game/GameStage.h"
#include "support/game/ProbeScreen.h"
#include "support/paths/SpoiltPlaces.h"

namespace kavo {
namespace {

using support::GameStage;
using support::ProbeScreen;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace managertest;

// Hands replies to the manager as JSON text, with no request sent first, and reads what they
// changed in the records, the popups and the probe screen. The probe keeps the types of the
// replies that reached it, the failures it heard of and the offers of videos. These lists grow
// through a test, so a later check names the earlier entries too unless the test clears them.
// Events of the shell and the app's move to the background are driven the same way, by calling
// their entry points, and time passes only as the stage runs it.
class RepliesTest : public testing::Test {
 protected:
  RepliesTest() {
    EXPECT_TRUE(game.start());
    screen = ProbeScreen::show();
    // Without a network the overlay is put away at once.
    game.setNetwork(true);
  }
  // What a reply does to the records and the screen can be checked as soon as this returns; a
  // popup needs a step of the stage first.
  void reply(std::string_view text) { game.game().onApiResponse(0, json(text)); }

  // The game starts without a network; the constructor brings it back once the probe is shown.
  GameStage game{{.online = false}};
  ProbeScreen* screen = nullptr;
};

// A refusal may still carry members that look sound, here 999 gold, and none of them may be taken.
TEST_F(RepliesTest, ARefusalOnlyHidesTheOverlayAndTellsTheScreen) {
  screen->showLoadding(10);
  reply(R"({"ec":3,"type":108,"gold":999})");
  EXPECT_FALSE(screen->isLoadding());
  EXPECT_THAT(screen->packets, IsEmpty());
  EXPECT_THAT(screen->failures, ElementsAre(RequestKey::BuyTurn));
  EXPECT_NE(game.game().getUserInfo()->getGold(), 999);

  // Any step of a rewarded video that fails is the video's failure.
  reply(R"({"ec":5,"type":112})");
  // An error code of 0 is not enough here: this reply brings nothing but its type, and it too is
  // told as a failure of MarkVideo, not under its own type.
  reply(R"({"ec":0,"type":112})");
  EXPECT_THAT(screen->failures,
              ElementsAre(RequestKey::BuyTurn, RequestKey::MarkVideo, RequestKey::MarkVideo));
}

// The first 110 reply has no gold: the screen gets it, but the overlay stays. The 108 reply with
// gold takes the overlay down, and its 77 is written to the saved game as well as to the player.
TEST_F(RepliesTest, GoldRepliesKeepTheGoldAndEndTheWaitUnlessTheRollbackWasNotPaid) {
  screen->showLoadding(10);
  reply(R"({"ec":0,"type":110})");
  EXPECT_TRUE(screen->isLoadding());
  reply(R"({"ec":0,"type":108,"gold":77})");
  EXPECT_FALSE(screen->isLoadding());
  EXPECT_THAT(screen->packets, ElementsAre(110, 108));
  EXPECT_EQ((*game.game().getGameData())["user"]["gold"].asInt(), 77);

  // Two hearts to begin with, so that the refill by a 109 reply shows: it goes to the configured
  // most, not up by one.
  game.game().getUserInfo()->setHeart(2);
  reply(R"({"ec":0,"type":109,"gold":60})");
  EXPECT_EQ(game.game().getUserInfo()->getHeart(), game.game().getGameInfo()->getMaxHeart());
}

// Gold that is not an amount, as a hostile or broken service may send it, would read as none: it costs the
// player nothing.
TEST_F(RepliesTest, GoldOfAnotherKindKeepsThePlayersGold) {
  UserInfo& player = *game.game().getUserInfo();
  game.game().setTypeWatchVideo(TypeWatchVideo::Turns);
  for (const int type : {107, 108, 109, 110, 113}) {
    // A fraction is refused and not cut to a whole number: 2.5 leaves the 40 as it was, where
    // cutting would make it 2.
    for (const char* gold : {R"("lots")", "true", "null", "[5]", "{}", "2.5"}) {
      player.setGold(40);
      reply(tarvo::formatText(R"({"ec":0,"type":%d,"gold":%s})", type, gold));
      EXPECT_EQ(player.getGold(), 40) << type << " " << gold;
    }
  }
  // A sound amount still passes, which shows that the rows above were refused for their gold and
  // not for the whole reply.
  reply(R"({"ec":0,"type":108,"gold":12})");
  EXPECT_EQ(player.getGold(), 12);
}

TEST_F(RepliesTest, AVideoRewardWithAWaitPausesTheOffersForThatLong) {
  game.game().setTypeWatchVideo(TypeWatchVideo::Gold);
  reply(R"({"ec":0,"type":113,"gold":35,"wait":30})");
  EXPECT_EQ(game.game().getUserInfo()->getGold(), 35);
  EXPECT_FALSE(game.game().getEnableAds());
  EXPECT_THAT(screen->adsOffers, ElementsAre(false));

  // The wait is 30 seconds, checked from both sides: at 29.5 the offers are still off, and at 30.5
  // they are back. The screen hears once of each change.
  game.stage().run(29.5);
  EXPECT_FALSE(game.game().getEnableAds());
  game.stage().run(1);
  EXPECT_TRUE(game.game().getEnableAds());
  EXPECT_THAT(screen->adsOffers, ElementsAre(false, true));
}

// Versions are compared character by character, not number by number. Against 1.9, the version
// 1.10 is older because its third character, 1, comes before 9; 1.9.1 is newer because it has the
// same start and goes on. An equal version makes no offer.
TEST_F(RepliesTest, AnUpdateIsOfferedForANewerVersionByText) {
  const std::pair<const char*, bool> cases[] = {
      {R"({"version":"1.9","link":"https://x.invalid/get"})", false},
      {R"({"version":"1.10","link":"https://x.invalid/get"})", false},
      {R"({"version":"1.9.1","link":""})", false},
      // Only a link makes the offer; the configuration's download address is where it leads.
      {R"({"version":"1.9.1","link":"","download":"https://x.invalid/get"})", false},
      {R"({"version":"1.9.1","link":"https://x.invalid/get"})", true},
  };
  for (const auto& [config, offered] : cases) {
    // Set again in each round, so that every row is measured against 1.9 whatever the reply before
    // it left in the configuration.
    game.game().getGameInfo()->setVersion("1.9");
    // A popup left from an earlier row would count as this row's offer, so it is cleared and given
    // time to go.
    tarvo::PopupManager::getInstanse()->clearPopup();
    game.stage().step(30);
    reply(std::string(R"({"ec":0,"type":101,"config":)") + config + "}");
    game.stage().step();
    EXPECT_EQ(isPopupOpen("Rollback"), offered) << config;
  }
}

TEST_F(RepliesTest, ALoginWhilePlayingLeavesTheSavedGameAlone) {
  // The text is a copy of the whole saved game, so a change to any member would show.
  const std::string before = game.game().getGameData()->toString();
  reply(R"({"ec":0,"type":101,"user":{"uid":"42","secret":"abc","gold":5,"heart":1,"star":0}})");
  EXPECT_EQ(game.game().getGameData()->toString(), before);
  // The login's data waits in a cache beside the saved game, while the player's record already has
  // the new id.
  ASSERT_TRUE(game.game().getGameDataCache());
  EXPECT_EQ(game.game().getUserInfo()->getUserId(), "42");
  EXPECT_THAT(screen->packets, ElementsAre(101));

  // Gold paid since then is not undone when the cache becomes the saved game.
  reply(R"({"ec":0,"type":113,"gold":12})");
  EXPECT_EQ((*game.game().getGameDataCache())["user"]["gold"].asInt(), 12);
}

// The shop, the result popup and the heart-request popup are made by the first reply that fills them.
TEST_F(RepliesTest, RepliesForAKeptPopupThatCannotBeMadeStillReachTheScreen) {
  // A bundle without the popups' pictures.
  engine::files::clearSearchPaths();
  // Frames already loaded would still be found without their files, so both the search paths and
  // the frames have to go.
  engine::frames::dropAll();
  GameManager& manager = game.game();
  const struct {
    const char* reply;
    // Asked after the reply, through the manager's getter, so it tells whether that reply made the
    // popup.
    std::function<bool()> made;
  } cases[] = {
      {R"({"ec":0,"type":106,"list":[]})", [&] { return manager.getChargePopup() != nullptr; }},
      {R"({"ec":0,"type":115,"list":[{"uid":"2"}]})", [&] { return manager.getResultPopup() != nullptr; }},
      {R"({"ec":0,"type":124,"list":[{"uid":"2"}]})",
       [&] { return manager.getRequestHeartPopup() != nullptr; }},
  };
  for (const auto& c : cases) {
    screen->packets.clear();
    reply(c.reply);
    EXPECT_FALSE(c.made()) << c.reply;
    EXPECT_EQ(screen->packets.size(), 1u) << c.reply;
  }
}

// Mail 1 is known already, so 2 and 3 are new. The count is 3 and not 4 because the reply's list
// takes the place of the old one, and two new mails make a single vibration.
TEST_F(RepliesTest, NewMailIsAnnouncedOnceAndReplacesTheList) {
  game.game().getSetting()->set("fbEnable", 1);
  NotifyManager::getInstance()->add(json(R"({"id":1})"));
  reply(R"({"ec":0,"type":116,"list":[{"id":1},{"id":2},{"id":3}]})");
  EXPECT_EQ(NotifyManager::getInstance()->getCount(), 3);
  EXPECT_EQ(game.shell().actionsOf(tarvo::NativeAction::Vibrate).size(), 1u);
  ASSERT_TRUE(tarvo::PopupManager::getInstanse()->getTopdown());

  // With the setting off the reply's list is not taken: the three mails stay, and the one of id 9
  // does not replace them.
  game.game().getSetting()->set("fbEnable", 0);
  reply(R"({"ec":0,"type":116,"list":[{"id":9}]})");
  EXPECT_EQ(NotifyManager::getInstance()->getCount(), 3);
}

TEST_F(RepliesTest, AnAccountErrorReachesTheScreenInThePlayersWords) {
  using sdk::AccountError;
  namespace text = tarvo::textKey;
  const std::pair<AccountError, const char*> cases[] = {
      {AccountError::Network, text::kErrorAccountNetwork},
      {AccountError::InvalidUserName, text::kTextValidUserPassword},
      {AccountError::InvalidPassword, text::kTextValidUserPassword},
      {AccountError::Rejected, text::kTextUnknowError},
  };
  tarvo::StorePackage& store = *tarvo::StorePackage::getInstance();
  for (const auto& [error, key] : cases) {
    // An event left from the row before could hide a missing one: a wrong user name and a wrong
    // password share their text, so the old event would pass for the new.
    store.clearEvent();
    game.game().onHandleError(error, "");
    const engine::Shared<tarvo::EventPackage> event = store.getEvent();
    ASSERT_TRUE(event) << key;
    EXPECT_EQ(event->getSystemEvent(), tarvo::SystemEvent::AccountError);
    EXPECT_EQ(event->getData(), tarvo::translate(key));
  }
}

// The device holds one star and the reply's total is 0, so the device's side wins. The reply's
// three stars for level 1 are not taken, but the friend listed with them is.
TEST_F(RepliesTest, FriendsProgressWithFewerStarsSendsTheDevicesAndKeepsItsStars) {
  GameManager& manager = game.game();
  ObjectLevel& first = *ManagerSeasion::getInstance()->getSeasionByKey(1)->getLevelById(1);
  first.setStar(0, 1);
  manager.getUserInfo()->setStar(1);
  manager.setUnsaved(true);
  screen->showLoadding(10);

  // The progress list is indexed by level, so its entry 0 is null and has to be passed over.
  reply(
      R"({"ec":0,"type":103,"star":0,"progress":[null,{"level":1,"star":[1,1,1],"friends":[{"uid":"2"}]}]})");
  EXPECT_FALSE(manager.isUnsaved());  // the device's progress has been sent
  EXPECT_EQ(first.getCountStarSuccess(), 1);
  EXPECT_EQ(first.getFriendTop()->size(), 1u);
  EXPECT_FALSE(screen->isLoadding());
  EXPECT_THAT(screen->packets, ElementsAre(103));
  EXPECT_TRUE(game.runUntilShown<MapScreen>());
}

// The small operations.

TEST_F(RepliesTest, RemindersPictureAddressesLanguageAndVibration) {
  using tarvo::NativeAction;
  GameManager& manager = game.game();
  support::RecordingShell& shell = game.shell();
  manager.getGameInfo()->setMaxHeart(5);
  manager.getGameInfo()->setCooldown(600);
  // Whatever the start made the shell do is forgotten, so that the counts below are of this test's
  // calls alone.
  shell.actions.clear();
  manager.getUserInfo()->setHeart(5);
  GameManager::remindNotifyHeart();  // full: the old reminder only goes
  manager.getUserInfo()->setHeart(2);
  GameManager::remindNotifyHeart();
  // Each of the two calls cancels first, the one with full hearts included; only the second then
  // sets a reminder.
  EXPECT_EQ(shell.actionsOf(NativeAction::CancelReminder).size(), 2u);
  const auto reminders = shell.actionsOf(NativeAction::ReminderNewHeart);
  ASSERT_EQ(reminders.size(), 1u);
  // Three hearts are lacking at 600 seconds each: (5 - 2) * 600 = 1800 seconds until all are back.
  EXPECT_EQ(reminders[0].first, "1800");

  manager.setUrlConfig(json(R"({"RESOURCE_URL":"https://pictures.invalid/"})"));
  // The folders are the id's millions and then its thousands: 123456789 gives 123 and 456. An
  // avatar's file name also has a prefix.
  EXPECT_EQ(manager.urlBy("123456789", "", ResouceType::Avatar),
            "https://pictures.invalid/123/456/avatar_123456789");
  // A short id shows that the folders come from the number and not from its first characters: 1234
  // has 0 millions and 1 thousand.
  EXPECT_EQ(manager.urlBy("1234", "", ResouceType::Picture), "https://pictures.invalid/0/1/1234");

  manager.setLanguage(GameManager::kEnglish);
  // Each change goes to the other of the two languages and is stored in the settings, so two
  // changes end at English again.
  manager.changeLanguage();
  EXPECT_EQ(manager.languageId(), "vi");
  EXPECT_EQ(manager.getSetting()->getAsInt("language"), GameManager::kVietnamese);
  manager.changeLanguage();
  EXPECT_EQ(manager.languageId(), "en");

  manager.getSetting()->set("vibrate", false);
  manager.vibrate();
  manager.getSetting()->set("vibrate", true);
  manager.vibrate();
  EXPECT_EQ(shell.actionsOf(NativeAction::Vibrate).size(), 1u);
}

// The shell's events and the app's life.

TEST_F(RepliesTest, ShellEventsGoToTheShownScreenOnly) {
  const std::string contacts = R"({"contacts":[{"name":"A","phone":"1"},{"name":"B"},{"phone":"3"}]})";
  tarvo::NativeUtils::getInstance()->recvNativeData(tarvo::kNativeContacts, contacts.c_str(),
                                                    static_cast<int>(contacts.size()));
  // The contact without a phone is dropped, while the one without a name is kept with an empty
  // name and starts unchecked.
  ASSERT_EQ(game.game().getContacts().size(), 2u);
  EXPECT_EQ(game.game().getContacts()[1]->toString(), R"({"ischeck":0,"name":"","phone":"3"})");

  // Contacts that are no list leave the two already held.
  const std::string notAList = R"({"contacts":{"name":"C","phone":"4"}})";
  tarvo::NativeUtils::getInstance()->recvNativeData(tarvo::kNativeContacts, notAList.c_str(),
                                                    static_cast<int>(notAList.size()));
  EXPECT_EQ(game.game().getContacts().size(), 2u);

  const std::string video = R"({"ec":1,"id":3})";
  tarvo::NativeUtils::getInstance()->recvNativeData(tarvo::kNativeVideoResult, video.c_str(),
                                                    static_cast<int>(video.size()));
  EXPECT_THAT(screen->failures, ElementsAre(RequestKey::MarkVideo));
}

TEST_F(RepliesTest, GoingToTheBackgroundTellsTheScreenAndStopsTheFrames) {
  std::vector<std::string> order;
  const auto noted = engine::events::listen(tarvo::eventName::kComeToBackground, [&](const std::any&) {
    // The listener notes the screen's mode at the moment of the event, which shows that the event
    // goes out before the screen is told.
    order.emplace_back(screen->isBackgroundMode() ? "screen first" : "event first");
  });
  engine::Director::get().enterBackground();
  EXPECT_THAT(order, ElementsAre("event first"));
  EXPECT_TRUE(screen->isBackgroundMode());
  EXPECT_FALSE(engine::Director::get().isAnimating());

  UserInfo& user = *game.game().getUserInfo();
  game.game().getGameInfo()->setCooldown(600);
  user.setHeart(1);
  user.setTimeUpdatedLast(now());
  // 3900 seconds are six and a half cooldowns of 600.
  game.stage().run(3900);  // no frame runs, so no heart comes
  EXPECT_EQ(user.getHeart(), 1);

  // Six whole cooldowns give six hearts, 1 + 6 = 7. The 300 seconds left over count towards the
  // next heart, so the last update is put 300 seconds back and not at the present.
  engine::Director::get().enterForeground();
  EXPECT_FALSE(screen->isBackgroundMode());
  EXPECT_TRUE(engine::Director::get().isAnimating());
  // The hearts of the time away come all at once, and the next one's wait goes on.
  game.stage().step();
  EXPECT_EQ(user.getHeart(), 7);
  EXPECT_EQ(user.getTimeUpdatedLast(), now() - 300);
}

}  // namespace
}  // namespace kavo
