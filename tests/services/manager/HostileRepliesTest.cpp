// The service's real replies with one member made wrong, as a broken or hostile service sends them: none
// costs the player a heart, a coin or the use of the game, and a sound value is still taken.
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>

#include "framework/core/Keys.h"
#include "screens/map/MapScreen.h"
#include "services/api/ApiRequester.h"
#include "services/social/NotifyManager.h"
#include "support/game/GameStage.h"
#include "support/game/ProbeScreen.h"
#include "support/game/ReplyTamper.h"

namespace kavo {
namespace {

using support::ProbeScreen;
using support::ReplyTamper;
using tarvo::ZrObject;

/// Out of 32 bits: each reads as another number when cut to them, 2^32 as 0 and the most of 64 bits as -1.
constexpr char kTwoToThe32[] = "4294967296";
constexpr char kMost64[] = "9223372036854775807";
constexpr char kMostUnsigned64[] = "18446744073709551615";
constexpr char kTrillion[] = "1000000000000";

/// A member made wrong: its JSON, or none to leave it out.
struct Wrong {
  const char* value;
  bool missing = false;
  std::optional<std::string> json() const {
    return missing ? std::nullopt : std::optional<std::string>(value);
  }
};
constexpr Wrong kLeftOut{"(left out)", true};

class HostileRepliesTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.start());
    screen = ProbeScreen::show();
    api().getData();
    ASSERT_TRUE(game.settle());
    api().login(uid(), "fb-me", "Me", game.service()->signIn("fb-me"));
    ASSERT_TRUE(game.settle());
    // The friends' progress that the login brings ends on the map; the probe comes back over it.
    ASSERT_TRUE(game.runUntilShown<MapScreen>());
    screen = ProbeScreen::show();
    friendId = game.service()->addFriend({"fb-an", "An", {}});
    tamper.emplace();
  }
  void TearDown() override { tamper.reset(); }
  static ApiRequester& api() { return *ApiRequester::getInstance(); }
  GameManager& manager() { return game.game(); }
  UserInfo& player() { return *manager().getUserInfo(); }
  const GameInfo& config() { return *manager().getGameInfo(); }
  std::string uid() { return player().getUserId(); }

  /// The reply that the service really gives to what `ask` sends.
  engine::Shared<ZrObject> realReply(RequestKey key, const std::function<void()>& ask) {
    ReplyTamper noting;
    noting.change(key, "", std::nullopt);
    ask();
    // A reply may come of what the shell does after the service has answered, such as a video played.
    EXPECT_TRUE(game.stage().runUntil([&] { return game.settle() && noting.lastChanged().isMap(); }, 10));
    return noting.lastChanged().clone();
  }
  /// Hands the game `reply` with the member at `path` made `wrong`.
  void feed(const ZrObject& reply, const char* path, const Wrong& wrong) {
    // A reply that comes while no screen is shown is dropped.
    ASSERT_TRUE(game.stage().runUntil([this] { return !game.isChanging(); }, 10));
    auto changed = reply.clone();
    ReplyTamper::alter(*changed, path, wrong.json());
    manager().onApiResponse(0, changed);
    game.stage().step();
  }

  support::GameStage game;
  ProbeScreen* screen = nullptr;
  std::string friendId;
  std::optional<ReplyTamper> tamper;  // once the game is there to hand the replies to
};

// Counts.

TEST_F(HostileRepliesTest, AHeartTakenFromTheMailOnlyEverGivesHearts) {
  const struct {
    Wrong heart;
    bool full;  // else the hearts stay as they were
  } rows[] = {
      {{"-5"}, false},     {{"-2147483648"}, false}, {{"-1000000000000"}, false}, {{R"("2")"}, false},
      {{"[1]"}, false},    {{"{}"}, false},          {{"null"}, false},           {kLeftOut, false},
      {{kTrillion}, true}, {{kMost64}, true},        {{kMostUnsigned64}, false},  {{kTwoToThe32}, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.heart.value);
    player().setHeart(3);
    game.service()->addMail(uid(), friendId, service::Mail::HeartSent);
    tamper->change(RequestKey::GetHeart, "heart", row.heart.json());
    api().getHeart(uid(), friendId);
    ASSERT_TRUE(game.settle());
    ASSERT_EQ(tamper->lastChanged()["type"].asInt(), static_cast<int>(RequestKey::GetHeart));
    ASSERT_FALSE(tamper->lastChanged().hasKey("ec") && tamper->lastChanged()["ec"].asInt() != 0);
    EXPECT_EQ(player().getHeart(), row.full ? config().getMaxHeart() : 3);
  }
  // As the service sends it: one heart.
  tamper->stop();
  player().setHeart(3);
  game.service()->addMail(uid(), friendId, service::Mail::HeartSent);
  api().getHeart(uid(), friendId);
  ASSERT_TRUE(game.settle());
  EXPECT_EQ(player().getHeart(), 4);
}

// A login while playing: the configuration that the records hold keeps its value where the reply's is out of
// the game's range, and the player's hearts are not taken by a most of none.
TEST_F(HostileRepliesTest, ALoginsConfigurationOutOfRangeKeepsWhatWasThere) {
  using Read = std::function<int64_t(const GameInfo&)>;
  const Read maxHeart = &GameInfo::getMaxHeart;
  const struct {
    const char* path;
    Wrong value;
    Read read;
  } rows[] = {
      {"config.maxHeart", {"-1"}, maxHeart},
      {"config.maxHeart", {"0"}, maxHeart},
      {"config.maxHeart", kLeftOut, maxHeart},
      {"config.maxHeart", {kTwoToThe32}, maxHeart},
      {"config.maxHeart", {kMost64}, maxHeart},
      {"config.maxHeart", {"1e300"}, maxHeart},
      {"config.cooldown", {"-5"}, &GameInfo::getCooldown},
      {"config.interval", {"-30"}, &GameInfo::getInterval},
      {"config.turnNumber", {"-5"}, &GameInfo::getturnNumberOfBuy},
      {"config.turnPrice", {kTwoToThe32}, &GameInfo::getTurnPrice},
      {"config.heartPrice", {"-15"}, &GameInfo::getHeartPrice},
      {"config.videoTurn", {"-3"}, &GameInfo::getVideoTurn},
      {"config.inviteTurn", {"-100"}, &GameInfo::getInviteTurn},
      {"config.totalInviteHeart", {"-1"}, &GameInfo::getTotalInviteHeart},
      {"config.videoAds.gold", {"-1"}, &GameInfo::getVideoGold},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.path) + " " + row.value.value);
    player().setHeart(4);
    const int64_t before = row.read(config());
    tamper->change(RequestKey::GetData, row.path, row.value.json());
    api().getData();
    ASSERT_TRUE(game.settle());
    ASSERT_EQ(tamper->lastChanged()["type"].asInt(), static_cast<int>(RequestKey::GetData));
    EXPECT_EQ(row.read(config()), before);
    player().setHeart(player().getHeart());
    EXPECT_EQ(player().getHeart(), 4);
  }
  // A sound value is taken.
  tamper->change(RequestKey::GetData, "config.maxHeart", "8");
  api().getData();
  ASSERT_TRUE(game.settle());
  EXPECT_EQ(config().getMaxHeart(), 8);
}

TEST_F(HostileRepliesTest, VideosOfAnotherKindKeepWhatTheGameKnewOfThem) {
  const auto real = realReply(RequestKey::AvailableAds, [&] { api().getAdsData(uid(), 2); });
  ASSERT_TRUE(real->at("videoAds"));
  const int64_t pays = config().getVideoGold();
  ASSERT_GT(pays, 0);
  const struct {
    const char* path;
    Wrong value;
  } rows[] = {
      {"videoAds", {"[]"}},       {"videoAds", {"5"}},
      {"videoAds", {R"("all")"}}, {"videoAds", {"null"}},
      {"videoAds.gold", {"-1"}},  {"videoAds.gold", {R"("lots")"}},
      {"videoAds.gold", {"[5]"}}, {"videoAds.gold", {kMostUnsigned64}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.path) + " " + row.value.value);
    manager().setEnableAds(true);
    feed(*real, row.path, row.value);
    EXPECT_EQ(config().getVideoGold(), pays);
  }
  feed(*real, "videoAds", {R"([{"enable":1}])"});
  EXPECT_TRUE(manager().getEnableAds());
  feed(*real, "videoAds.gold", {"12"});
  EXPECT_EQ(config().getVideoGold(), 12);
}

// The pause that a video reward asks for: none for one that is not a number of seconds, and at most a day,
// so that the videos come back.
TEST_F(HostileRepliesTest, AVideoPauseIsBoundedToTheGamesRange) {
  manager().setTypeWatchVideo(TypeWatchVideo::Gold);
  // The shell plays the video that the service names, and the game asks for its reward.
  const auto real = realReply(RequestKey::MarkVideo, [&] { api().getOpenAds(uid(), 2); });
  ASSERT_TRUE(real->isMap() && real->hasKey("ec") && (*real)["ec"].asInt() == 0) << real->toString();
  constexpr int kDay = 24 * 60 * 60;
  const struct {
    Wrong wait;
    std::optional<int> pause;  // none: the videos are offered at once
  } rows[] = {
      {{"-5"}, std::nullopt},        {{"-2147483648"}, std::nullopt},
      {{R"("lots")"}, std::nullopt}, {{"[30]"}, std::nullopt},
      {{"null"}, std::nullopt},      {kLeftOut, std::nullopt},
      {{kTrillion}, kDay},           {{kMost64}, kDay},
      {{kTwoToThe32}, kDay},         {{"30"}, 30},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.wait.value);
    manager().setEnableAds(true);
    feed(*real, "wait", row.wait);
    EXPECT_EQ(manager().getEnableAds(), !row.pause);
    if (row.pause) {
      EXPECT_EQ(manager().getTimeWaitAds(), *row.pause);
    }
  }
}

// Texts and lists.

TEST_F(HostileRepliesTest, ANewSecretThatIsNoTextKeepsTheTokenThatSigns) {
  const auto real = realReply(RequestKey::GetSecret, [&] { api().getSecret(); });
  const std::string held = player().getSecretToken();
  ASSERT_FALSE(held.empty());
  for (const Wrong& secret :
       {Wrong{"5"}, Wrong{"{}"}, Wrong{"[]"}, Wrong{R"("")"}, Wrong{"null"}, Wrong{"true"}, kLeftOut}) {
    SCOPED_TRACE(secret.value);
    feed(*real, "secret", secret);
    EXPECT_EQ(player().getSecretToken(), held);
    EXPECT_EQ((*manager().getGameData())["user"]["secret"].asString(), held);
  }
  feed(*real, "secret", {R"("fresh")"});
  EXPECT_EQ(player().getSecretToken(), "fresh");
}

TEST_F(HostileRepliesTest, MailOfAnotherKindLeavesThePlayersMail) {
  game.service()->addMail(uid(), friendId, service::Mail::HeartSent);
  const auto real = realReply(RequestKey::Notification, [&] { api().getNotification(); });
  ASSERT_EQ(NotifyManager::getInstance()->getCount(), 1);
  for (const Wrong& list : {Wrong{R"({"a":{"type":1},"b":{"type":1}})"}, Wrong{R"("mail")"}, Wrong{"7"}}) {
    SCOPED_TRACE(list.value);
    feed(*real, "list", list);
    EXPECT_EQ(NotifyManager::getInstance()->getCount(), 1);
  }
}

// The error code.

// A code that is not a whole number, or one that 32 bits would cut to 0, is no success: the reply changes
// nothing and the screen hears of the failure.
TEST_F(HostileRepliesTest, AnErrorCodeOfAnotherKindIsARefusal) {
  player().setGold(100);
  game.service()->setGold(uid(), 100);
  const auto real = realReply(RequestKey::BuyHeart, [&] { api().buyHeart(uid()); });
  ASSERT_TRUE(real->hasKey("gold"));
  for (const Wrong& ec : {Wrong{R"("fail")"}, Wrong{R"("0")"}, Wrong{"[]"}, Wrong{"{}"}, Wrong{"true"},
                          Wrong{"0.5"}, Wrong{kTwoToThe32}, Wrong{kMostUnsigned64}}) {
    SCOPED_TRACE(ec.value);
    player().setGold(40);
    player().setHeart(1);
    screen->failures.clear();
    screen->packets.clear();
    feed(*real, "ec", ec);
    EXPECT_EQ(player().getGold(), 40);
    EXPECT_EQ(player().getHeart(), 1);
    EXPECT_THAT(screen->packets, testing::IsEmpty());
    EXPECT_THAT(screen->failures, testing::ElementsAre(RequestKey::BuyHeart));
  }
  feed(*real, "ec", {"0"});
  EXPECT_EQ(player().getGold(), (*real)["gold"].asInt64());
}

}  // namespace
}  // namespace kavo
