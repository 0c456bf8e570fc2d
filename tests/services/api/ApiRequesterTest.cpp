#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "framework/core/SHA256.h"
#include "services/ServicesFixture.h"
#include "services/api/Encode.h"

namespace kavo {
namespace {

using service::LocalService;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class ApiRequesterThreads : public ServicesFixture {};

// The expected token was made with `openssl dgst -sha256 -hmac`.
TEST(Encode, SignsAsHs256) {
  EXPECT_EQ(Encode::getInstance()->createSignature(R"({"a":"???>>>~"})", "secret"),
            "eyJhbGciOiJIUzI1NiJ9.eyJhIjoiPz8_Pj4-fiJ9.QnVCdY50Zl-H1asoxtbyXBVMCwrw6A_nYrzpAY1Zm3s");

  // The HMAC example of RFC 7515, appendix A.1: its key, its signing input and its signature.
  const std::string key =
      engine::base64::decode(
          "AyM1SysPpbyDfgZld3umj1qzKObwVMkoqQ+EstJQLr/T+1qS0gZH75aKtMN3Yj0iPS4hcgUuTwjAzZr1Z9CAow==")
          .value();
  const std::string signingInput =
      "eyJ0eXAiOiJKV1QiLA0KICJhbGciOiJIUzI1NiJ9."
      "eyJpc3MiOiJqb2UiLA0KICJleHAiOjEzMDA4MTkzODAsDQogImh0dHA6Ly9leGFtcGxlLmNvbS9pc19yb290Ijp0cnVlfQ";
  EXPECT_EQ(Encode::format(engine::base64::encode(tarvo::hmacSha256(key, signingInput))),
            "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk");
}

TEST(ApiRequester, FormatsParametersAndLogsNoSecretOfThem) {
  const struct {
    engine::Value value;
    const char* text;
    const char* logged;
  } rows[] = {
      {engine::ValueMap{{"accessToken", "SECRET"}, {"platform", 2}}, "accessToken=SECRET&platform=2",
       "Data: accessToken=***&platform=2"},
      {engine::ValueList{"SECRET", 2}, "SECRET|2", "Data: ***|***"},
      {7, "", "Data: "},
  };
  for (const auto& row : rows) {
    std::string log;
    engine::setLogSink([&](std::string_view line) { log += line; });
    EXPECT_EQ(ApiRequester::formatParams(row.value), row.text);
    engine::setLogSink({});
    EXPECT_EQ(log, row.logged);
  }
}

TEST_F(ApiRequesterThreads, EveryRequestOfTheTableIsAcceptedWithItsParameters) {
  logIn();
  EXPECT_EQ(server->history().at(0).parameters, R"({"deviceId":"test-device","dtId":"1","platform":2})");
  ASSERT_EQ(uid(), "1");
  server->addFriend({"fb-an", "An"});
  server->addMail("1", "2", service::Mail::HeartSent);
  server->addMail("1", "2", service::Mail::HeartAsked);
  setting->set("fbId", "fb-me");
  const Tree levels = json(R"([{"level":1,"star":[1,0,0]}])");
  const Tree friends = json(R"(["2"])");
  const std::string token = server->signIn("fb-me");

  const struct {
    int key;
    const char* path;
    std::function<void()> ask;
    std::string parameters;
  } table[] = {
      {100, "/user/connectFacebook", [&] { api.login("1", "fb-me", "Tôi", token); },
       R"({"accessToken":")" + token +
           R"(","deviceId":"test-device","fbId":"fb-me","fullname":"Tôi","uid":"1"})"},
      {101, "/user/getData", [&] { api.getData("ignored"); },
       R"({"deviceId":"test-device","dtId":"1","platform":2,"uid":"1"})"},
      {102, "/user/save", [&] { api.saveData("1", 4, 1, levels.get()); },
       R"({"heart":4,"level":7,"levels":"[{\"level\":1,\"star\":[1,0,0]}]","star":1,"uid":"1"})"},
      {102, "/user/save", [&] { api.saveData("1", -1, -1, nullptr); }, R"({"level":7,"uid":"1"})"},
      {103, "/user/getProgress", [&] { api.getLevelInfo("1", 1, 30); },
       R"({"levelFrom":1,"levelTo":30,"uid":"1"})"},
      {104, "/user/replace", [&] { api.replaceAccount("1", "9", "1", "fb-me", token, ""); },
       R"({"accessToken":")" + token +
           R"(","deviceId":"test-device","fbId":"fb-me","fullname":"fullname khong co",)"
           R"("newId":"1","oldId":"9","uid":"1"})"},
      {105, "/season/get", [&] { api.getSeasion(1); }, R"({"seasonId":1})"},
      {106, "/payment/getList", [&] { api.getList(); },
       R"({"bundleId":"test.kavo","dtId":"1","platform":2,"uid":"1"})"},
      {107, "/payment/topup", [&] { api.payment(R"({"orderId":1,"productId":"gold_50"})", "sandbox"); },
       R"({"bundleId":"test.kavo","dtId":"1","platform":2,"receipt":"{\"orderId\":1,\"productId\":\"gold_50\"}",)"
       R"("storeSignature":"sandbox","uid":"1"})"},
      {108, "/payment/buyTurn", [&] { api.buyTurn("1"); }, R"({"uid":"1"})"},
      {109, "/payment/buyHeart", [&] { api.buyHeart("1"); }, R"({"uid":"1"})"},
      {110, "/payment/rollback", [&] { api.buyRollback("1", 2); }, R"({"count":2,"uid":"1"})"},
      {111, "/ads/available", [&] { api.getAdsData("1", 2); }, R"({"platform":2,"uid":"1"})"},
      {112, "/ads/get", [&] { api.getOpenAds("1", 2); }, R"({"platform":2,"uid":"1"})"},
      {113, "/ads/mark", [&] { api.markVideo("1", 8, 4, 1, 0); },
       R"({"awardType":0,"id":8,"status":1,"type":4,"uid":"1"})"},
      {114, "/user/top", [&] { api.getTop("1"); }, R"({"uid":"1"})"},
      {115, "/friend/getLevelFriends", [&] { api.getLevelFriends("1", 3); }, R"({"level":3,"uid":"1"})"},
      {116, "/friend/getNotification", [&] { api.getNotification(); }, R"({"uid":"1"})"},
      {117, "/friend/getHeart", [&] { api.getHeart("1", "2"); }, R"({"friendId":"2","uid":"1"})"},
      {118, "/friend/sendHeart", [&] { api.sendHeart("1", "2"); }, R"({"friendId":"2","uid":"1"})"},
      {119, "/friend/requestHeart", [&] { api.requestHeart(friends.get()); },
       R"({"friends":"[\"2\"]","uid":"1"})"},
      {120, "/friend/markBeat", [&] { api.markBeat("1", "2"); }, R"({"friendId":"2","uid":"1"})"},
      {121, "/news/getList", [&] { api.getListNews(5); }, R"({"cate":5,"uid":"1"})"},
      {122, "/news/getNews", [&] { api.getDetailNews(1); }, R"({"id":1,"uid":"1"})"},
      {123, "/news/getNewsByCate", [&] { api.getNewsByCate(5); }, R"({"cate":5,"uid":"1"})"},
      {124, "/friend/getList", [&] { api.getListFriendRequest(); }, R"({"uid":"1"})"},
      {125, "/user/disconnectFacebook", [&] { api.disconnectFb(); },
       R"({"accessToken":"","deviceId":"test-device","fbId":"fb-me","uid":"1"})"},
      {127, "/user/getSecret", [&] { api.getSecret(); }, R"({"deviceId":"test-device","uid":"1"})"},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.path);
    row.ask();
    const tarvo::ZrObject& answer = reply();
    EXPECT_EQ(answer.getIntByKey("ec", -1), 0);
    EXPECT_EQ(answer["type"].asInt(), row.key);
    EXPECT_EQ(server->history().back().path, row.path);
    EXPECT_EQ(server->history().back().parameters, row.parameters);
  }
  EXPECT_EQ(api.rememberedCount(), 0u);
}

TEST_F(ApiRequesterThreads, TheUserIdTravelsEscapedAndOnlyWhenKnown) {
  support::HttpServer http;
  http.reply("", "{}");
  api.setup(http.url());
  shell.networkAvailable = true;

  api.getList();
  reply();
  user->setUserId("a&b=c d#");
  api.getList();
  reply();

  const auto requests = http.requests();
  ASSERT_THAT(requests, SizeIs(2));
  EXPECT_EQ(requests[0].target, "/payment/getList");
  EXPECT_EQ(requests[0].headers.at("Content-Type"), "text/plain; charset=utf-8");
  EXPECT_EQ(requests[1].target, "/payment/getList?uid=a%26b%3dc%20d%23");
}

TEST_F(ApiRequesterThreads, AnExpiredTokenIsRenewedAndThePurchaseSentOnceMoreWithNoSecretLogged) {
  std::string log;
  engine::setLogSink([&](std::string_view line) { log += line; });
  logIn();
  const std::string oldSecret = user->getSecretToken();
  server->setGold(uid(), 20);
  server->expireTokens();

  api.buyTurn(uid());
  reply();
  engine::setLogSink({});

  const auto purchases = server->history("/payment/buyTurn");
  ASSERT_THAT(purchases, SizeIs(2));
  EXPECT_EQ(purchases[0].ec, 406);
  EXPECT_EQ(purchases[1].ec, 0);
  EXPECT_EQ(server->gold(uid()), 15);
  EXPECT_NE(user->getSecretToken(), oldSecret);
  EXPECT_THAT(server->history("/user/getProgress"), SizeIs(1));
  EXPECT_TRUE(loading);
  EXPECT_EQ(api.rememberedCount(), 0u);
  for (const Tree& answer : replies) EXPECT_EQ(answer->getIntByKey("ec"), 0);
  for (const std::string& secret : {oldSecret, user->getSecretToken(), std::string("eyJ")}) {
    EXPECT_THAT(log, Not(HasSubstr(secret)));
  }
}

TEST_F(ApiRequesterThreads, APurchaseIsNotRepeatedOnceItMayBeChargedOrThePlayerHasMovedOn) {
  logIn();
  server->setGold(uid(), 20);

  server->misbehave("/payment/buyTurn", LocalService::Fault::LoseReply, 1);
  api.buyTurn(uid());
  EXPECT_TRUE(reply().isNull());
  EXPECT_FALSE(api.requestAgain());

  server->expireTokens();
  server->misbehave("/user/getSecret", LocalService::Fault::ServerError, 1);
  api.buyHeart(uid());
  EXPECT_TRUE(reply().isNull());
  stage.run(11);
  api.getLevelInfo(uid(), 1, 15);
  EXPECT_EQ(reply()["type"].asInt(), 127);

  EXPECT_EQ(server->gold(uid()), 15);
}

TEST_F(ApiRequesterThreads, ARequestWithoutAUserIdWaitsForOneLogin) {
  startService();
  onSplash = false;

  api.getList();
  api.getTop("");
  reply();

  EXPECT_THAT(server->history("/user/getData"), SizeIs(1));
  EXPECT_THAT(server->history("/payment/getList"), IsEmpty());
  const auto resent = server->history("/user/top");
  ASSERT_THAT(resent, SizeIs(1));
  EXPECT_EQ(resent[0].parameters, R"({"uid":"1"})");
  EXPECT_EQ(resent[0].ec, 0);
}

TEST_F(ApiRequesterThreads, WithoutNetworkRequestsAreHeldInABoundedList) {
  logIn();
  shell.networkAvailable = false;
  loading = true;

  for (int i = 0; i < 100; ++i) api.getLevelFriends(uid(), i);

  EXPECT_FALSE(loading);
  EXPECT_EQ(toasts.at(0), "error_connect_gate");
  EXPECT_EQ(api.rememberedCount(), ApiRequester::kMostRemembered);
  shell.networkAvailable = true;
  EXPECT_TRUE(api.requestAgain());
  reply();
  const auto sent = server->history("/friend/getLevelFriends");
  ASSERT_THAT(sent, SizeIs(1));
  EXPECT_THAT(sent[0].parameters, HasSubstr("99"));
}

TEST_F(ApiRequesterThreads, AServiceThatKeepsRefusingIsLeftAloneUntilThePlayerAsksAgain) {
  logIn();
  for (const int ec : {406, 405}) {
    SCOPED_TRACE(ec);
    const size_t before = server->history().size();
    server->refuse("", ec);
    api.getOpenAds(uid(), 2);
    reply();
    EXPECT_LE(server->history().size() - before, 4u);

    server->behave();
    server->expireTokens();
    api.getAdsData(uid(), 2);
    reply();
    EXPECT_EQ(server->history("/ads/available").back().ec, 0);
  }
}

TEST_F(ApiRequesterThreads, OnlyAJsonObjectIsAReply) {
  support::HttpServer http;
  api.setup(http.url());
  shell.networkAvailable = true;
  for (const char* body : {"", "<html>Sign in</html>", R"({"ec":0,"gol)", "[1]", "0"}) {
    http.reply("", body);
    api.buyHeart("1");
    EXPECT_TRUE(reply().isNull()) << body;
  }
  http.reply("", R"({"ec":0})", 500);
  api.buyHeart("1");
  EXPECT_TRUE(reply().isNull());
}

TEST_F(ApiRequesterThreads, TheLookupReplacesTheBaseAddressOnlyWithAWebAddress) {
  support::HttpServer lookup;
  tarvo::buildConfig().addressLookupHost = lookup.url();
  api.setup("http://before");
  api.getIp();
  shell.networkAvailable = true;

  for (const char* answer : {"", "<html>", "file:///etc/passwd", "http://", "http://a b", "http://a/?x="}) {
    lookup.reply("/ip.php", answer);
    api.getIp();
    reply();
    EXPECT_EQ(api.getUrl(), "http://before") << answer;
  }
  EXPECT_FALSE(setting->haskey("ip"));
  EXPECT_THAT(lookup.requests(), SizeIs(6));
  EXPECT_EQ(lookup.requests().at(0).target, "/ip.php?version=1.0.0");

  startService();
  api.setup("http://before");
  tarvo::buildConfig().addressLookupHost = server->url();
  api.getIp();
  EXPECT_EQ(reply()["type"].asInt(), 126);
  EXPECT_EQ(api.getUrl(), server->url());
  EXPECT_EQ(setting->getAsString("ip"), server->url());
}

}  // namespace
}  // namespace kavo
