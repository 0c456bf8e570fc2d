/*
 * Exercises the service through the game's API client and through requests built by hand, then
 * compares the replies with the state the service object reports. The fixture supplies the client,
 * the player and the server. A test first calls logIn() or startService(), then sends a request
 * and takes its answer with reply(). Requests that the client would not build go through
 * ecAsPlayer() to ecOfRawPost(), which hands back the reply's ec. The tests about stalled or
 * endless requests go below HTTP and write to loopback sockets, since they must control exactly
 * which bytes arrive and when. Many steps depend on what earlier ones left in the service, so
 * their order matters.
 */
#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/http/HttpClient.h"
#include "framework/core/Format.h"
#include "services/ServicesFixture.h"
#include "services/api/Encode.h"

namespace kavo {
namespace {

using service::LocalService;
using service::Mail;
using testing::ElementsAre;

class LocalServiceThreads : public ServicesFixture {
 protected:
  // Posts the body as it stands, with no signing, and returns the ec of the reply. The result
  // stays -1 when no reply comes or when the reply has no ec, so a lost request cannot be taken
  // for success, which is 0.
  int ecOfRawPost(const std::string& target, const std::string& body) {
    int ec = -1;
    auto request = engine::make<engine::HttpRequest>();
    request->method = engine::HttpMethod::Post;
    request->url = server->url() + target;
    request->headers = {"Content-Type: text/plain"};
    request->body = body;
    // Writes to a local by reference, so the callback has to run before this function returns; the
    // wait for replies below sees to that.
    request->callback = [&](const engine::HttpResponse& response) {
      ec = json(response.body)->getIntByKey("ec", -1);
    };
    engine::HttpClient::getInstance()->sendImmediate(request);
    EXPECT_TRUE(support::awaitHttpReplies());
    return ec;
  }
  // Needs a logged-in player, as it sends uid(). The assertion returns from this helper only: a
  // failure is recorded, but the calling test goes on.
  void connect() {
    api.login(uid(), "fb-me", "Me", server->signIn("fb-me"));
    ASSERT_EQ(reply()["fullname"].asString(), "Me");
  }
  /// Posts to `path` for the player, signed with the player's own token.
  int ecAsPlayer(const char* path, const std::string& parameters) {
    // The signature uses the token held at this moment, so logIn() must have run. The player is
    // named by the query and the proof is the body.
    const std::string body = Encode::getInstance()->createSignature(parameters, user->getSecretToken());
    return ecOfRawPost(std::string(path) + "?uid=" + uid(), body);
  }
  // Sends 99 as the star total whatever the levels say. The progress test still expects a total of
  // 2 after two such saves, so the service has to count for itself. The answer is taken here so
  // that the next reply() belongs to the next request.
  void save(const char* levels) {
    api.saveData(uid(), 5, 99, json(levels).get());
    reply();
  }
};

TEST_F(LocalServiceThreads, ANewPlayerGetsWhatAFirstRunStartsWith) {
  gameData = saveFile::read(saveFile::kGameData);
  ASSERT_TRUE(gameData);
  user->loadCache();

  logIn();

  const tarvo::ZrObject& login = *replies.back();
  // A single entry means that the first request was accepted as sent; a token that had to be
  // renewed first would have left more requests in the history.
  EXPECT_EQ(server->history().size(), 1u) << "the shipped token is the built-in one";
  for (const char* key : {"gold", "heart", "star"}) {
    EXPECT_EQ(login["user"][key].asInt(), (*gameData)["user"][key].asInt()) << key;
  }
  EXPECT_EQ(login["seasonVersions"].toString(), (*gameData)["seasonVersions"].toString());
  EXPECT_EQ(login["friends"].toString(), "[]");
  // Every season of the bundle, fifteen levels each.
  ASSERT_EQ(login["seasonVersions"].size(), 6u);
  // Six seasons of fifteen levels make 90 levels, which is why the test of made-up progress takes
  // 90 as the last good level and 91 as the first bad one.
  for (int key = 1; key <= 6; ++key) {
    api.getSeasion(key);
    const std::string levels = reply()["levels"].toString();
    EXPECT_EQ(levels, (*saveFile::read(saveFile::ofSeason(key)))["levels"].toString()) << key;
    EXPECT_EQ(json(levels)->size(), 15u) << key;
  }
}

// Posts a table of altered requests and one sound one, and checks both the code of each and that
// gold is spent only once. The logged-in player is "1" and the friend added after it is "2", which
// is what the ids in the table refer to.
TEST_F(LocalServiceThreads, OnlyThePlayersOwnLiveTokenSpendsGold) {
  logIn();
  server->setGold("1", 100);
  server->addFriend({"fb-an", "An"});
  const auto sign = [](const char* payload, const std::string& key) {
    return Encode::getInstance()->createSignature(payload, key);
  };
  const std::string secret = user->getSecretToken();
  const std::string good = sign(R"({"uid":"1"})", secret);
  // Cuts just behind the last dot, so that header and payload stay and the signature is empty:
  // "h.p.s" becomes "h.p.".
  const std::string unsignedToken = good.substr(0, good.rfind('.') + 1);

  // The rows tell two refusals apart. The good token posted for uid=2 gives 406, as its signature
  // does not belong to the player in the query; a payload naming "2" but signed with the key of
  // "1" gives 403, as the signature holds and the id inside does not.
  const struct {
    const char* what;
    const char* target;
    std::string body;
    int ec;
  } cases[] = {
      {"built-in key", "/payment/buyTurn?uid=1", sign("{}", tarvo::buildConfig().defaultSecretToken), 406},
      {"no signature", "/payment/buyTurn?uid=1", unsignedToken, 406},
      {"algorithm none", "/payment/buyTurn?uid=1", "eyJhbGciOiJub25lIn0.e30.", 400},
      {"not a token", "/payment/buyTurn?uid=1", "{}", 400},
      {"another's account", "/payment/buyTurn?uid=2", good, 406},
      {"another's id inside", "/payment/buyTurn?uid=1", sign(R"({"uid":"2"})", secret), 403},
      {"SQL as id", "/payment/buyTurn?uid=0%20OR%201", good, 401},
      {"taking over a friend", "/user/replace?uid=1",
       sign(R"({"deviceId":"test-device","newId":"2"})", secret), 403},
      {"renewal with a wrong key", "/user/getSecret", sign(R"({"deviceId":"test-device"})", "x"), 403},
      {"unknown path", "/payment/free?uid=1", good, 404},
      {"sound", "/payment/buyTurn?uid=1", good, 0},
  };
  // The sound row comes last and is the only one expected to succeed, so 100 gold must end as 95,
  // the price of one turn. A lower sum would mean that a refused row was charged too.
  for (const auto& row : cases) EXPECT_EQ(ecOfRawPost(row.target, row.body), row.ec) << row.what;
  EXPECT_EQ(server->gold("1"), 95);

  // The same body was accepted a moment ago, so the 406 can only come from the time that has
  // passed: 31 days on the engine's clock.
  engine::clock::advance(31 * 24 * 3600);
  EXPECT_EQ(ecOfRawPost("/payment/buyTurn?uid=1", good), 406);
}

// The steps share one balance and run in order: 15 to 0 for hearts, +50 for the pack, -1 and -10
// for the rollbacks to 39, then +5 for a video to 44 and +5 for a later one to 49. Moving or
// adding a step changes the sums of those after it.
TEST_F(LocalServiceThreads, GoldChangesOnceForEachThingPaidOrEarned) {
  logIn();
  server->setGold(uid(), 15);
  // One order is used for three attempts. The forged one must not use it up, the first genuine one
  // pays 50, and the repeat pays nothing.
  const char* receipt = R"({"orderId":"A","productId":"gold_50"})";

  const struct {
    const char* what;
    std::function<void()> ask;
    int gold;
  } steps[] = {
      {"hearts with the last coin", [&] { api.buyHeart(uid()); }, 0},
      {"turns without gold", [&] { api.buyTurn(uid()); }, 0},
      {"a forged receipt", [&] { api.payment(receipt, "forged"); }, 0},
      {"a pack", [&] { api.payment(receipt, "sandbox"); }, 50},
      {"its receipt again", [&] { api.payment(receipt, "sandbox"); }, 50},
      {"the second rollback", [&] { api.buyRollback(uid(), 2); }, 49},
      {"a rollback past the table", [&] { api.buyRollback(uid(), 40); }, 39},
      {"a rollback before the first", [&] { api.buyRollback(uid(), -3); }, 39},
      {"opening a video", [&] { api.getOpenAds(uid(), 2); }, 39},
      {"its reward", [&] { api.markVideo(uid(), 1, 1, 1, 1); }, 44},
      {"its reward again", [&] { api.markVideo(uid(), 1, 1, 1, 1); }, 44},
      {"another video", [&] { api.getOpenAds(uid(), 2); }, 44},
      {"its reward within the pause, which pays no gold", [&] { api.markVideo(uid(), 1, 1, 1, 1); }, 44},
      {"a third video", [&] { api.getOpenAds(uid(), 2); }, 44},
      {"its reward after the pause",
       [&] {
         // The third video is already open here; moving the clock on by a minute before claiming
         // it is what ends the pause that left the second without gold.
         engine::clock::advance(60);
         api.markVideo(uid(), 1, 1, 1, 1);
       },
       49},
  };
  for (const auto& step : steps) {
    step.ask();
    // Not every reply tells the gold, so the expected value is the default and a reply without it
    // passes this check. The comparison with the service's own balance below holds for all steps.
    const int told = reply().getIntByKey("gold", step.gold);
    EXPECT_EQ(told, step.gold) << step.what;
    EXPECT_EQ(server->gold(uid()), step.gold) << step.what;
  }
  // The first turn was asked for with an empty purse, after the hearts took the last coin, and
  // must be refused as 402 rather than merely leave the gold alone.
  EXPECT_EQ(server->history("/payment/buyTurn").at(0).ec, 402);
}

/// What the game reads a member of a reply as.
enum class Kind { Number, Text, Scalar, List, Map };

// An absent member, passed as null, is of no kind, so a wrong path fails the check instead of
// crashing it.
bool isOfKind(const tarvo::ZrObject* member, Kind kind) {
  if (!member) return false;
  // Defined by exclusion: whatever is not null, text, a list or a map counts as a number,
  // whichever numeric type the parser chose for it.
  const bool number = !member->isNull() && !member->isString() && !member->isVector() && !member->isMap();
  switch (kind) {
    case Kind::Number:
      return number;
    case Kind::Text:
      return member->isString();
    case Kind::Scalar:
      return number || member->isString();
    case Kind::List:
      return member->isVector();
    case Kind::Map:
      return member->isMap();
  }
  return false;
}

/// A member by its path, "config.videoAds.gold" or "list.0.package"; null when there is none.
const tarvo::ZrObject* memberAt(const tarvo::ZrObject& reply, std::string_view path) {
  // Walks one step per turn and stops early when a step finds nothing. For "list.0.package" the
  // steps are "list", then index 0 because the node is now a list, then "package", after which the
  // path is empty. An empty path gives the reply itself.
  const tarvo::ZrObject* node = &reply;
  while (node && !path.empty()) {
    const size_t dot = path.find('.');
    const std::string_view step = path.substr(0, dot);
    if (node->isVector()) {
      // A step into a list must be a number, as std::stoul throws on anything else. An index equal
      // to the size is already past the end and gives null.
      const size_t index = std::stoul(std::string(step));
      node = index < node->size() ? &(*node)[index] : nullptr;
    } else {
      node = node->at(step);
    }
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  }
  return node;
}

// For each request that the game sends, the members of the reply that the game's handling of it reads, of
// the kind that it reads them as: the service that the game is played against must give them all.
TEST_F(LocalServiceThreads, EachReplyHoldsWhatTheGameReadsOfIt) {
  logIn();
  // Keeps its own handle on the login reply, because `bundle` refers into it and is still read
  // after later replies have arrived.
  const Tree login = replies.back();
  const tarvo::ZrObject& bundle = (*login)["config"];
  server->setGold(uid(), 100);
  const std::string an = server->addFriend({"fb-an", "An", {{1, {1, 1, 0}}}});
  const std::string receipt = R"({"orderId":"B","productId":"gold_300"})";

  using Fields = std::vector<std::pair<const char*, Kind>>;
  // The rows build on each other. The account is connected before friends are asked for, a level
  // is saved before progress is read, a video is opened before its reward is claimed, and the mail
  // added for Notification is the one that GetHeart then collects. The 100 gold set above pays for
  // the purchases.
  const struct {
    RequestKey key;
    std::function<void()> ask;
    Fields fields;
  } rows[] = {
      {RequestKey::GetData,
       [&] { api.getData(); },
       {{"user", Kind::Map},
        {"user.uid", Kind::Scalar},
        {"user.secret", Kind::Text},
        {"user.gold", Kind::Number},
        {"user.heart", Kind::Number},
        {"user.star", Kind::Number},
        {"seasonVersions", Kind::List},
        {"config.version", Kind::Text},
        {"config.maxHeart", Kind::Number},
        {"config.cooldown", Kind::Number},
        {"config.heartPrice", Kind::Number},
        {"config.turnPrice", Kind::Number},
        {"config.turnNumber", Kind::Number},
        {"config.videoTurn", Kind::Number},
        {"config.inviteTurn", Kind::Number},
        {"config.totalInviteTurn", Kind::Number},
        {"config.totalInviteHeart", Kind::Number},
        {"config.rollbackPrice", Kind::List},
        {"config.videoAds.gold", Kind::Number},
        {"config.videoAds.enable", Kind::Number},
        {"config.videoAds.data", Kind::Text}}},
      {RequestKey::ConnectFacebook,
       [&] { api.login(uid(), "fb-me", "Me", server->signIn("fb-me")); },
       {{"fullname", Kind::Text}, {"friends", Kind::List}}},
      {RequestKey::Save,
       [&] { api.saveData(uid(), 5, 2, json(R"([{"level":1,"star":[1,1,0]}])").get()); },
       {}},
      {RequestKey::GetProgress,
       [&] { api.getLevelInfo(uid(), 1, 15); },
       {{"progress", Kind::List},
        {"progress.0.level", Kind::Number},
        {"progress.0.star", Kind::List},
        {"progress.0.friends", Kind::List},
        {"star", Kind::Number}}},
      {RequestKey::GetSeason, [&] { api.getSeasion(1); }, {{"levels", Kind::List}}},
      {RequestKey::PaymentList,
       [&] { api.getList(); },
       {{"list.0.package", Kind::Scalar}, {"list.0.money", Kind::Scalar}, {"list.0.gold", Kind::Scalar}}},
      {RequestKey::TopUp, [&] { api.payment(receipt, "sandbox"); }, {{"gold", Kind::Number}}},
      {RequestKey::BuyTurn, [&] { api.buyTurn(uid()); }, {{"gold", Kind::Number}, {"turn", Kind::Number}}},
      {RequestKey::BuyHeart, [&] { api.buyHeart(uid()); }, {{"gold", Kind::Number}}},
      {RequestKey::BuyRollback, [&] { api.buyRollback(uid(), 2); }, {{"gold", Kind::Number}}},
      {RequestKey::AvailableAds,
       [&] { api.getAdsData(uid(), 2); },
       {{"videoAds.data", Kind::Text}, {"videoAds.gold", Kind::Number}, {"videoAds.enable", Kind::Number}}},
      {RequestKey::OpenAds, [&] { api.getOpenAds(uid(), 2); }, {{"data", Kind::Scalar}}},
      {RequestKey::MarkVideo,
       [&] { api.markVideo(uid(), 1, 1, 1, 1); },
       {{"gold", Kind::Number}, {"wait", Kind::Number}}},
      {RequestKey::Top, [&] { api.getTop(uid()); }, {{"list", Kind::List}, {"list.0.fullname", Kind::Text}}},
      {RequestKey::LevelFriends, [&] { api.getLevelFriends(uid(), 1); }, {{"list", Kind::List}}},
      {RequestKey::Notification,
       [&] {
         server->addMail(uid(), an, Mail::HeartSent);
         api.getNotification();
       },
       {{"list", Kind::List}, {"list.0.type", Kind::Number}, {"list.0.friendId", Kind::Scalar}}},
      {RequestKey::GetHeart, [&] { api.getHeart(uid(), an); }, {{"heart", Kind::Number}}},
      {RequestKey::FriendList, [&] { api.getListFriendRequest(); }, {{"list", Kind::List}}},
      {RequestKey::GetSecret, [&] { api.getSecret(); }, {{"secret", Kind::Text}}},
  };
  for (const auto& row : rows) {
    row.ask();
    const tarvo::ZrObject& answer = reply();
    const int key = static_cast<int>(row.key);
    // Stops at the first refusal, since the rows after it rely on what this one should have done
    // and would only fail in its wake.
    ASSERT_EQ(answer["ec"].asInt(), 0) << key << ": " << answer.toString();
    EXPECT_EQ(answer["type"].asInt(), key);
    for (const auto& [path, kind] : row.fields) {
      EXPECT_TRUE(isOfKind(memberAt(answer, path), kind)) << key << " " << path << ": " << answer.toString();
    }
    // A reply that tells the gold tells what the service holds.
    if (answer.hasKey("gold")) {
      EXPECT_EQ(answer["gold"].asInt64(), server->gold(uid())) << key;
    }
    // What is sold must match what was announced: the turns in this reply are compared with the
    // turnNumber in the configuration sent at login.
    if (row.key == RequestKey::BuyTurn) {
      EXPECT_EQ(answer["turn"].asInt(), bundle["turnNumber"].asInt());
    }
  }
}

// Signs each attempt correctly with the player's own token, so a refusal can only be due to the
// access token of the sign-in. Made-up tokens are tried, and also a genuine one that belongs to a
// different account.
TEST_F(LocalServiceThreads, AnAccountIsConnectedOrTakenOverOnlyWithTheTokenOfItsSignIn) {
  logIn();
  const std::string an = server->addFriend({"fb-an", "An"});
  // A recognisable sum: it must still be there after the refused takeovers.
  server->setGold(an, 500);
  const std::string mine = server->signIn("fb-me");
  const auto connecting = [](const std::string& fbId, const std::string& token) {
    return R"({"uid":"1","deviceId":"test-device","fullname":"X","fbId":")" + fbId + R"(","accessToken":")" +
           token + R"("})";
  };
  const auto replacing = [&](const std::string& token) {
    return R"({"uid":"1","deviceId":"test-device","oldId":"1","newId":")" + an +
           R"(","fbId":"fb-an","fullname":"X","accessToken":")" + token + R"("})";
  };

  const struct {
    const char* what;
    const char* path;
    std::string parameters;
  } attempts[] = {
      {"the own account with a made-up token", "/user/connectFacebook", connecting("fb-me", "anything")},
      {"another's account with a made-up token", "/user/connectFacebook", connecting("fb-an", "anything")},
      {"another's account with the own token", "/user/connectFacebook", connecting("fb-an", mine)},
      {"another's player with a made-up token", "/user/replace", replacing("anything")},
      {"another's player with the own token", "/user/replace", replacing(mine)},
  };
  for (const auto& attempt : attempts)
    EXPECT_EQ(ecAsPlayer(attempt.path, attempt.parameters), 403) << attempt.what;
  // A refusal must also change nothing: the device still belongs to the first player, and the
  // friend still has the 500 gold.
  EXPECT_EQ(server->playerOf("test-device"), uid());
  EXPECT_EQ(server->gold(an), 500);

  connect();
  EXPECT_EQ(replies.back()->at("friends")->toString(), R"([{"fullname":"An","star":0,"uid":"2"}])")
      << "An keeps the account, whose id is not shown";

  // A second device signed in to the same account takes over the player that holds it.
  shell.data[0] = "second-device";
  // Drops the first player's id and goes back to the built-in token, so that logIn() on the
  // changed device id makes a new player instead of continuing the old one.
  user->setUserId("");
  user->setSecretToken(tarvo::buildConfig().defaultSecretToken);
  logIn();
  const std::string second = uid();
  // The token issued for "fb-me" earlier in the test is used again, now from the second device.
  // The player made for that device gives way to player "1", and the device then leads to "1" as
  // well.
  api.replaceAccount(second, second, "1", "fb-me", mine, "");
  EXPECT_EQ(reply()["user"]["uid"].asString(), "1");
  EXPECT_EQ(server->playerOf("second-device"), "1");
}

TEST_F(LocalServiceThreads, MadeUpProgressIsRefusedWhole) {
  logIn();
  // Puts a good entry, level 1 with one star, before the doubtful one. Had the service kept the
  // good part of a bad save, the star count below would be 1 and not 0. The quotes are escaped
  // because levels is itself JSON text inside a JSON string.
  const auto saving = [](const char* extra) {
    return std::string(R"({"uid":"1","heart":5,"levels":"[{\"level\":1,\"star\":[1,0,0]},)") + extra +
           R"(]"})";
  };
  // The wrapping level is 2^32 + 1, which becomes 1 when cut to 32 bits, so the range has to be
  // checked on the full value.
  const struct {
    const char* what;
    std::string parameters;
  } saves[] = {
      {"a level past the last", saving(R"({\"level\":91,\"star\":[1,1,1]})")},
      {"level 0", saving(R"({\"level\":0,\"star\":[1,1,1]})")},
      {"a level below 0", saving(R"({\"level\":-3,\"star\":[1,1,1]})")},
      {"a level that wraps to the first", saving(R"({\"level\":4294967297,\"star\":[1,1,1]})")},
      {"more than three stars", saving(R"({\"level\":2,\"star\":[1,1,1,1,1]})")},
      {"no stars", saving(R"({\"level\":2})")},
      {"hearts below none",
       R"({"uid":"1","heart":-100000000000,"levels":"[{\"level\":1,\"star\":[1,0,0]}]"})"},
      {"hearts past the most", R"({"uid":"1","heart":11,"levels":"[{\"level\":1,\"star\":[1,0,0]}]"})"},
  };
  for (const auto& save : saves) EXPECT_EQ(ecAsPlayer("/user/save", save.parameters), 400) << save.what;
  EXPECT_EQ(server->stars(uid()), 0);

  // The same wrapping with level 90 is accepted, which shows that the entries above were refused
  // for their content and not for their form. The stars are 1 from level 1 and 3 from level 90,
  // together 4.
  EXPECT_EQ(ecAsPlayer("/user/save", saving(R"({\"level\":90,\"star\":[1,1,1]})")), 0);
  EXPECT_EQ(server->stars(uid()), 4);
  api.getData();
  EXPECT_EQ(reply()["user"]["heart"].asInt(), 5);
}

TEST_F(LocalServiceThreads, ProgressIsCountedFromTheLevelsAndOutlivesTheService) {
  logIn();
  // The friend's level 40 lies outside the range 1 to 15 asked for below and so must not show up
  // in the answer; level 2 does.
  server->addFriend({"fb-an", "An", {{2, {1, 1, 0}}, {40, {1, 0, 0}}}, 77});
  connect();
  // The two saves win different stars of one level. They are merged, not replaced: [1,0,0] and
  // [0,0,1] give [1,0,1], hence the total of 2.
  save(R"([{"level":1,"star":[1,0,0]}])");
  save(R"([{"level":1,"star":[0,0,1]}])");

  // The first service is destroyed before the second starts, so the answer can only come from what
  // was stored on disk.
  server.reset();
  startService();
  api.getLevelInfo(uid(), 1, 15);

  EXPECT_EQ(
      reply().toString(),
      R"({"ec":0,"progress":[{"friends":[],"level":1,"star":[1,0,1]},{"friends":[{"avatar":{"id":77,)"
      R"("version":1},"fbId":"fb-an","fullname":"An","star":[1,1,0],"uid":"2"}],"level":2,"star":[0,0,0]}],)"
      R"("star":2,"type":103})");
}

TEST_F(LocalServiceThreads, AGameSavedAgainstAnotherServiceLogsInByItsDevice) {
  startService();
  // Neither this id nor this token was issued by the service. They are set after startService()
  // and before the first request, so the device id is the only thing left by which the player can
  // be found.
  user->setUserId("4711");
  user->setSecretToken("from elsewhere");
  api.getData();
  reply();
  EXPECT_EQ(uid(), server->playerOf("test-device"));
}

TEST_F(LocalServiceThreads, FriendsRankAndExchangeMailOnlyWhileConnected) {
  logIn();
  const std::string an = server->addFriend({"fb-an", "An", {{1, {1, 1, 1}}}});
  const std::string binh = server->addFriend({"fb-binh", "Bình", {{1, {1, 0, 0}}}});
  api.getTop(uid());
  // Before the account is connected, the ranking holds a single entry although two friends exist.
  EXPECT_EQ(reply()["list"].size(), 1u);

  connect();
  // Two stars put the player past the friend with one and leave the friend with three ahead. That
  // gives rank 2, and a Beaten mail for the overtaken friend only.
  save(R"([{"level":1,"star":[1,1,0]}])");
  api.getTop(uid());
  const tarvo::ZrObject& top = reply();
  std::vector<std::string> names;
  for (const Tree& entry : top["list"].elements()) names.push_back(entry->getStringByKey("fullname"));
  EXPECT_THAT(names, ElementsAre("An", "Me", "Bình"));
  EXPECT_TRUE(top["list"][1].hasKey("isMe"));
  EXPECT_EQ(top["me"]["rank"].asInt(), 2);
  EXPECT_THAT(server->mail(binh), ElementsAre(Mail::Beaten));

  server->addMail(uid(), an, Mail::HeartSent);
  server->addMail(uid(), an, Mail::HeartAsked);
  api.getNotification();
  // Index 1 is the second mail added, the request for a heart; the heart that was sent comes
  // before it in the list.
  EXPECT_EQ(reply()["list"][1].toString(),
            R"({"fbId":"fb-an","friendId":"2","fullname":"An","star":3,"type":2,"uid":"2"})");
  api.getHeart(uid(), an);
  EXPECT_EQ(reply()["heart"].asInt(), 1);
  // Collecting a heart uses up its mail, so asking a second time finds nothing and gives 404.
  api.getHeart(uid(), an);
  EXPECT_EQ(reply()["ec"].asInt(), 404);
  api.sendHeart(uid(), an);
  reply();
  api.requestHeart(json(R"(["2"])").get());
  reply();
  EXPECT_THAT(server->mail(an), ElementsAre(Mail::HeartSent, Mail::HeartAsked));
  EXPECT_THAT(server->mail(uid()), ElementsAre());

  // The known id "3" comes before the unknown one, so mail for it may already have been written
  // when the request fails; that mail must not remain.
  api.requestHeart(json(R"(["3","nobody"])").get());
  EXPECT_EQ(reply()["ec"].asInt(), 404);
  EXPECT_THAT(server->mail(binh), ElementsAre(Mail::Beaten)) << "a refused request is undone whole";
}

/// A caller that sends the start of a request and then a header line now and again, never reaching its end.
class TricklingCaller {
 public:
  // Counts as connected only when the first bytes went out too. The head lacks the blank line that
  // ends HTTP headers, so the service keeps waiting for more.
  explicit TricklingCaller(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                 sendSome("POST /user/getData HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n");
  }
  ~TricklingCaller() { close(socket_); }
  // The object owns its descriptor; a copy would close the same one a second time.
  TricklingCaller(const TricklingCaller&) = delete;
  TricklingCaller& operator=(const TricklingCaller&) = delete;

  bool isConnected() const { return connected_; }
  void trickle() { sendSome("X-Slow: 1\r\n"); }
  /// Whether the service has hung up, having answered or not.
  bool isHungUp() {
    // Reads away whatever has arrived, because the end of the connection shows only after the
    // bytes sent before it. Nothing waiting means the connection is still open. A read of 0 is an
    // orderly close, and an error other than EAGAIN, such as a reset, counts as hung up too.
    for (char bytes[512];;) {
      pollfd watched{socket_, POLLIN, 0};
      if (poll(&watched, 1, 0) <= 0) return false;
      const ssize_t read = recv(socket_, bytes, sizeof bytes, MSG_DONTWAIT);
      if (read <= 0) return read == 0 || errno != EAGAIN;
    }
  }

 private:
  bool sendSome(std::string_view bytes) {
    // MSG_NOSIGNAL turns writing to a closed connection into an error; without it SIGPIPE would
    // end the whole test process.
    return send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0;
  }

  int socket_;
  bool connected_ = false;
};

TEST_F(LocalServiceThreads, CallersThatTrickleTheirRequestsAreHungUpOnAndOthersAnswered) {
  startService();
  // Takes the digits behind the last colon of the address: one ending in ":8080" gives 8080.
  const int port = std::stoi(server->url().substr(server->url().rfind(':') + 1));
  // Three times as many as the service has workers, each sending a line twice a second: no read waits long.
  constexpr int kCallers = 24;
  std::vector<std::unique_ptr<TricklingCaller>> callers;
  for (int i = 0; i < kCallers; ++i) {
    // All callers are made before the thread starts, as the vector must not grow while the thread
    // walks through it.
    callers.push_back(std::make_unique<TricklingCaller>(port));
    ASSERT_TRUE(callers.back()->isConnected());
  }
  std::atomic<bool> trickling = true;
  std::thread trickler([&] {
    while (trickling) {
      for (auto& caller : callers) caller->trickle();
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
  });

  const auto asked = std::chrono::steady_clock::now();
  api.getData();
  // Results are kept in variables and checked only after the join. An assertion that returned
  // earlier would destroy a running std::thread, which terminates the process.
  const bool answered = reply()["ec"].asInt() == 0;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
  RecordProperty("secondsToAnswer", std::to_string(seconds));
  const bool allHungUp = support::runTasksUntil(
      [&] { return std::ranges::all_of(callers, [](auto& caller) { return caller->isHungUp(); }); });
  trickling = false;
  trickler.join();
  EXPECT_TRUE(answered);
  EXPECT_TRUE(allHungUp);
}

/// How much of an endless request the service takes before it hangs up, if it does within `time` and before
/// it has taken `most` bytes.
struct Poured {
  size_t bytes = 0;
  // Stays false when the connection failed, the time ran out or the limit was reached; only a
  // failed send sets it.
  bool hungUp = false;
};
Poured pourInto(int port, std::string_view head, std::string_view filler, std::chrono::seconds time,
                size_t most) {
  const int caller = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  Poured poured;
  const bool connected = connect(caller, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                         send(caller, head.data(), head.size(), MSG_NOSIGNAL) > 0;
  for (const auto end = std::chrono::steady_clock::now() + time;
       connected && poured.bytes < most && std::chrono::steady_clock::now() < end;) {
    pollfd watched{caller, POLLOUT, 0};
    // Waits at most 100 ms at a time, so the deadline is still looked at when the service has
    // stopped reading and the buffers are full.
    if (poll(&watched, 1, 100) <= 0) continue;
    const ssize_t sent = send(caller, filler.data(), filler.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    // EAGAIN only means that there is no room just now. Any other error is taken as the service
    // having closed the connection.
    if (sent < 0 && errno != EAGAIN) {
      poured.hungUp = true;
      break;
    }
    // Counts what the local socket accepted, which includes bytes still in buffers that the
    // service has not read.
    if (sent > 0) poured.bytes += static_cast<size_t>(sent);
  }
  close(caller);
  return poured;
}

TEST_F(LocalServiceThreads, CallersThatPourInMoreThanARequestAreHungUpOn) {
  startService();
  const int port = std::stoi(server->url().substr(server->url().rfind(':') + 1));
  // Chunk sizes are written in hexadecimal, so "10000" announces the 0x10000, or 65536, bytes that
  // follow.
  const std::string chunk = "10000\r\n" + std::string(0x10000, 'a') + "\r\n";
  const std::string headerLine = "X-Filler: " + std::string(1000, 'a') + "\r\n";
  // Far more than a request and the buffers of a loopback connection together.
  constexpr size_t kMostTaken = 64 << 20;
  // The service parses header lines slowly, a megabyte a second or so, and slower still on a busy machine;
  // the wait ends as soon as it hangs up.
  constexpr std::chrono::seconds kLongestWait(30);

  const struct {
    const char* what;
    std::string head;
    const std::string& filler;
  } callers[] = {
      {"a chunked body without end",
       "POST /user/getData HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n", chunk},
      {"headers without end", "POST /user/getData HTTP/1.1\r\nHost: 127.0.0.1\r\n", headerLine},
  };
  for (const auto& caller : callers) {
    const Poured poured = pourInto(port, caller.head, caller.filler, kLongestWait, kMostTaken);
    EXPECT_TRUE(poured.hungUp) << caller.what;
    EXPECT_LT(poured.bytes, kMostTaken) << caller.what;
  }
  api.getData();
  EXPECT_EQ(reply()["ec"].asInt(), 0) << "and it goes on answering";
}

TEST_F(LocalServiceThreads, ItsDatabaseIsReadableByItsOwnerAloneWhateverTheUmask) {
  // This mask is 022, under which a file created with mode 0666 ends up as 644. A result of 600
  // must therefore come from the service and not from the mask.
  const mode_t umaskBefore = umask(S_IWGRP | S_IWOTH);
  const std::string database = serviceFolder.path() + "/service.db";
  const auto modes = [&] {
    std::vector<std::string> found;
    // SQLite keeps its write-ahead log and shared memory in files beside the database, and they
    // carry its content too. The database itself has no suffix, so its entry begins with the space
    // of the format: " 600".
    for (const char* suffix : {"", "-wal", "-shm"}) {
      struct stat status {};
      found.push_back(stat((database + suffix).c_str(), &status) == 0
                          ? tarvo::formatText("%s %o", suffix, status.st_mode & 0777)
                          : std::string(suffix) + " missing");
    }
    return found;
  };

  logIn();
  EXPECT_THAT(modes(), ElementsAre(" 600", "-wal 600", "-shm 600")) << "made by this run";

  server.reset();
  // Loosened while no service runs, so the next start has to tighten files that already exist. The
  // result of chmod is not checked, as the two side files may be gone after a clean close.
  for (const char* suffix : {"", "-wal", "-shm"}) chmod((database + suffix).c_str(), 0644);
  startService();
  api.getData();
  reply();
  EXPECT_THAT(modes(), ElementsAre(" 600", "-wal 600", "-shm 600")) << "made readable by all before";
  // The mask belongs to the whole process, so it is put back for the tests that follow.
  umask(umaskBefore);
}

TEST_F(LocalServiceThreads, ItStopsWhileHoldingARequest) {
  logIn();
  server->misbehave("", LocalService::Fault::NeverAnswer);
  api.buyTurn(uid());
  // Waits until the service has the request in hand; stopping it sooner would not test a held
  // request.
  ASSERT_TRUE(support::runTasksUntil([&] { return !server->history("/payment/buyTurn").empty(); }));
  EXPECT_TRUE(api.checkHasRequestByKey(RequestKey::BuyTurn));

  server.reset();

  // Stopping must end the held request for the client as well: it gets a null reply, and the key
  // is free again.
  EXPECT_TRUE(reply().isNull());
  EXPECT_FALSE(api.checkHasRequestByKey(RequestKey::BuyTurn));
}

}  // namespace
}  // namespace kavo
