/*
 * Drives the daily invite lists, the mail list and the choice of adverts after a match. The invite
 * tests move the engine's clock and call load() again, since that is when a day's lists are
 * cleared and when a spoilt friend.dat is dealt with. The other tests count events or read the
 * last action sent to the shell.
 */
#include <cstdio>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Events.h"
#include "engine/files/SetAside.h"
#include "services/ServicesFixture.h"
#include "services/social/FriendInvite.h"
#include "services/social/ManagerAds.h"
#include "services/social/NotifyManager.h"
#include "support/paths/SpoiltPlaces.h"

namespace kavo {
namespace {

class Social : public ServicesFixture {
 protected:
  FriendInvite& invites = *FriendInvite::getInstance();
};

TEST_F(Social, AFriendCountsOnceADayForEachReward) {
  config->setTotalInviteTurn(3);
  config->setTotalInviteHeart(3);
  engine::clock::advance(1234.5);
  invites.load();

  // The repeated "a" counts once, so two turns are saved. Turns and hearts have separate lists,
  // and "a" is still new to the hearts on the next line.
  invites.set(json(R"(["a","b","a"])").get(), true);
  EXPECT_FALSE(invites.set("a", false));
  invites.addFriendRequested(json("[12]").get());
  invites.addFriendRequested(json(R"(["12",12])").get());  // the shell reports each request again
  // Number 12 and text "12" are one friend. The reset time is the clock's 1700001234.5 cut to
  // whole seconds.
  EXPECT_EQ(savedBytes("friend.dat"),
            R"({"friendInviteHeart":["a"],"friendInviteTurn":["a","b"],"friendRequested":["12"],)"
            R"("inviteHeart":1,"inviteTurn":2,"timeResetFriendInvite":1700001234})");

  engine::clock::advance(86399);
  invites.load();
  // True means that the friend was already counted today; a first invitation gives false.
  EXPECT_TRUE(invites.set("b", true));
  invites.set("c", true);
  EXPECT_EQ(invites.getCountFriendInviteTurn(), 3);
  // Reading a count that has reached the configured 3 uses it up, so the second read gives 0. The
  // heart count of 1 is below its total and stays.
  EXPECT_EQ(invites.getCountFriendInviteTurn(), 0);
  EXPECT_EQ(invites.getCountFriendInviteHeart(), 1);
  const Tree friends = json(R"([{"fbId":"12"},{"fbId":"13"}])");
  EXPECT_THAT(invites.getFriendNotRequest(friends.get()), testing::ElementsAre(friends->at(1)));

  engine::clock::advance(1);
  invites.load();
  EXPECT_EQ(invites.getCountFriendInviteHeart(), 0);
  EXPECT_EQ(invites.getFriendNotRequest(friends.get()).size(), 2u);
}

TEST_F(Social, ADamagedInviteFileStillLetsFriendsBeAsked) {
  const Tree friends = json(R"([{"fbId":"1"},{"fbId":"2"}])");
  const struct {
    const char* bytes;
    // Only content that is no JSON object is set aside. An object with ill-typed fields is read,
    // and those fields count as empty.
    bool setAside;
  } cases[] = {
      {"", true},
      {R"({"inviteTurn":)", true},
      {"\xff\1", true},
      {"[1]", true},
      {R"({"timeResetFriendInvite":1700000000,"friendInviteTurn":3,"friendRequested":{}})", false},
      // Cleared in a day yet to come, which would keep these lists for good.
      {R"({"timeResetFriendInvite":9e12,"friendInviteTurn":["a"],"friendRequested":["1","2"]})", false},
  };
  for (const auto& [damaged, setAside] : cases) {
    // Without this, the copy from the row before would pass for this row's.
    std::remove(engine::files::writablePath("friend.dat.damaged").c_str());
    putFile("friend.dat", damaged);
    invites.load();
    EXPECT_EQ(savedBytes("friend.dat.damaged"), setAside ? damaged : "") << damaged;
    EXPECT_FALSE(invites.set("a", true)) << damaged;
    invites.addFriendRequested(json(R"(["1"])").get());
    EXPECT_EQ(invites.getFriendNotRequest(friends.get()).size(), 1u) << damaged;
  }
}

TEST_F(Social, WhatStandsInTheInviteFilesPlaceIsSetAsideAndTheDayIsKeptAgain) {
  const std::string path = engine::files::writablePath("friend.dat");
  for (const support::SpoiltPlace& place : support::kSpoiltPlaces) {
    place.put(path);
    invites.load();
    EXPECT_TRUE(engine::files::isTaken(engine::files::damagedCopy(path, 0))) << place.what;
    EXPECT_FALSE(invites.set("a", true)) << place.what;
    // Only the file can tell this load that "a" was counted, so the true below proves that the
    // path was writable again.
    invites.load();
    EXPECT_TRUE(invites.set("a", true)) << place.what;

    std::filesystem::remove(path);
    std::filesystem::remove_all(engine::files::damagedCopy(path, 0));
  }
}

TEST_F(Social, RemovingMailGoesByIdentityAndIsAlwaysAnnounced) {
  NotifyManager& mail = *NotifyManager::getInstance();
  int announced = 0;
  const auto listening = engine::events::listen("updateNotify", [&](const std::any&) { ++announced; });
  const Tree kept = json("{}");
  // The null notice is not kept, so index 1 is the last of the three.
  for (const Tree& notice : {kept, Tree(), json("{}")}) mail.add(notice);

  mail.remove(mail.getNotifyByIndex(1));
  // This one equals the kept notice in content but is another object. It removes nothing, yet it
  // is the second announcement.
  mail.remove(json("{}").get());

  EXPECT_EQ(mail.getCount(), 1);
  EXPECT_EQ(mail.getNotifyByIndex(0), kept.get());
  EXPECT_EQ(announced, 2);
}

TEST_F(Social, EverySecondWinAndThirdLossIsFullScreen) {
  std::string shown;
  // Wins and losses are counted apart: the full screens fall on match 3 (second win), 6 (third
  // loss) and 8 (fourth win).
  for (const char result : std::string("WLWLWLLW")) {
    ManagerAds::getInstance()->addMatchResult(result == 'W');
    shown += json(shell.actions.back().first)->getIntByKey("type") == 2 ? 'F' : 'b';
  }
  EXPECT_EQ(shown, "bbFbbFbF");
}

}  // namespace
}  // namespace kavo
