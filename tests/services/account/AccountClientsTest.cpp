#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/Files.h"
#include "framework/core/Format.h"
#include "framework/core/MD5.h"
#include "services/account/PaymentSDK.h"
#include "services/account/UserSDK.h"
#include "support/engine/HttpServer.h"
#include "support/paths/Paths.h"
#include "support/paths/SpoiltPlaces.h"

namespace sdk {
namespace {

using namespace std::string_literals;
using tarvo::formatText;
using tarvo::md5;
using tarvo::ZrObject;
using testing::ElementsAre;

constexpr char kTokens[] =
    R"({"access_token":"ACCESS","token_type":"bearer","refresh_token":"RE+FRESH","expires_in":60,"userId":258})";

class AccountClientsTest : public testing::Test, public UserSdkDelegate {
 protected:
  AccountClientsTest() {
    engine::clock::drive(0x01020304);
    engine::files::setWritableDirectory(dir_.path());
    account_ = UserSDK::getInstance();
    account_->config("app", "CLIENTSECRET", "KEYSECRET", "PAYSECRET", server_.url());
    account_->setPaymentURL(server_.url());
    account_->setDeviceId("phone");
    account_->setDelegate(this);
    server_.reply("", "{}");
    server_.reply("/oauth/token", kTokens);
  }
  ~AccountClientsTest() override {
    engine::shutDownThreads();
    engine::setLogSink({});
  }

  void onHandleError(AccountError code, const std::string&) override {
    heard_.push_back(formatText("error %d", static_cast<int>(code)));
  }
  void onHandleResponse(CommandType command, const ZrObject&) override {
    heard_.push_back(formatText("reply %d", static_cast<int>(command)));
  }
  void onPaymentResponse(TransactionType transaction, ResponseCode code, const ZrObject& document) override {
    heard_.push_back(formatText("payment %d %d %s", static_cast<int>(transaction), static_cast<int>(code),
                                document.toString()));
  }
  std::string languageId() override { return "en"; }
  void callConsumRequest() override { heard_.emplace_back("consume"); }

  /// Waits for the reply, and tells the request as the server saw it.
  std::string exchanged() {
    if (!support::awaitHttpReplies() || server_.requests().empty()) return "nothing";
    auto request = server_.requests().back();
    EXPECT_EQ(request.headers["Content-Type"], "application/x-www-form-urlencoded");
    return formatText("%s %s [%s] %s", request.method, request.path, request.headers["Authorization"],
                      request.body);
  }

  support::TempDir dir_;
  support::HttpServer server_;
  UserSDK* account_;
  PaymentSDK* payment_ = PaymentSDK::getInstance();
  std::vector<std::string> heard_;
};

TEST_F(AccountClientsTest, SendsEachAccountRequestEscapedAndSigned) {
  const std::string token = "POST /oauth/token [Basic YXBwOkNMSUVOVFNFQ1JFVA==] ";
  account_->signin("player_1", "secret1");
  EXPECT_EQ(exchanged(),
            token + "grant_type=password&password=secret1&scope=offline_access&username=player_1");
  account_->refreshToken();
  EXPECT_EQ(exchanged(), token + "grant_type=refresh_token&refresh_token=RE%2bFRESH");
  account_->signinOpenId("a=b&c", 3);
  EXPECT_EQ(exchanged(), token +
                             "account_type=3&deviceId=phone&dtId=1&extra_data=a%3db%26c&grant_type=openid"
                             "&platform=2&scope=offline_access&spId=0");
  account_->signup("player_1", "secret1", "a@b.vn");
  EXPECT_EQ(exchanged(),
            "POST /api/signup [] client_id=app&client_secret=CLIENTSECRET&deviceId=phone&dtId=1"
            "&email=a%40b.vn&password=secret1&platform=2&signature=" +
                md5("player_1:app:KEYSECRET") + "&spId=0&username=player_1");

  const std::string signedName = "&signature=" + md5("Lê A:phone:KEYSECRET") + "&username=L%c3%aa%20A";
  const std::string forgot = "POST /api/forgotPassword [] deviceId=phone";
  account_->forgotPassword("Lê A", "mail", "090");
  EXPECT_EQ(exchanged(), forgot + "&email=mail&forgotType=2" + signedName);
  account_->forgotPassword("Lê A", "", "090");
  EXPECT_EQ(exchanged(), forgot + "&forgotType=3&phoneNumber=090" + signedName);

  account_->getProfile();
  EXPECT_EQ(exchanged(), "GET /api/user/getProfile [Bearer ACCESS] ");
  account_->updateProfile({{"sex", "1"}});
  EXPECT_EQ(exchanged(), "POST /api/user/verifyUserInfo [Bearer ACCESS] sex=1");
  account_->validCode("1234");
  EXPECT_EQ(exchanged(), "POST /api/user/verifyUserInfo [Bearer ACCESS] code=1234");
  EXPECT_THAT(heard_, ElementsAre("reply 1", "reply 1", "reply 1", "reply 0", "reply 2", "reply 2", "reply 5",
                                  "reply 5", "reply 4"));
}

TEST_F(AccountClientsTest, BadInputNeverReachesTheService) {
  account_->signin("four", "secret1");
  account_->signup("player_1", "with-hyphen", "");
  account_->signin("player_1", std::string(17, 'x'));
  account_->getUserInfo().setAccessToken("x\r\nInjected: 1");
  account_->getProfile();
  EXPECT_EQ(exchanged(), "nothing");
  EXPECT_THAT(heard_, ElementsAre("error 9", "error 10", "error 10", "error 1"));
}

TEST_F(AccountClientsTest, TurnsStatusesIntoErrorsAndForgetsAnsweredRequests) {
  using enum CommandType;
  const std::tuple<int, CommandType, int> rows[] = {{403, Token, 8},  {420, SignUp, 3},    {421, Token, 2},
                                                    {422, SignUp, 5}, {422, CheckCode, 7}, {423, Token, 2},
                                                    {424, Token, 4},  {425, Token, 6},     {201, Token, 1}};
  for (const auto& [status, command, code] : rows) {
    server_.reply("", kTokens, status);
    const auto request =
        account_->makeAndSendRequest(server_.url("/x"), engine::HttpMethod::Get, command, {}, {});
    EXPECT_TRUE(account_->waitResponse(request.get()));
    ASSERT_TRUE(support::awaitHttpReplies());
    EXPECT_FALSE(account_->waitResponse(request.get()));
    EXPECT_EQ(heard_.back(), formatText("error %d", code));
  }
  EXPECT_EQ(account_->getUserInfo().getAccessToken(), "");
}

TEST_F(AccountClientsTest, TokensLastUntilTheyExpireAndACutFileIsIgnored) {
  account_->signin("player_1", "secret1");
  exchanged();
  const std::string file = "\0\0\0\6ACCESS\0\0\0\6bearer\0\0\0\10RE+FRESH\0\0\0\74\0\0\1\2\0\0\0\0\1\2\3\4"s;
  ASSERT_EQ(engine::files::read(dir_ / "userinfo.dat"), file);

  const auto loaded = [this](const std::string& bytes) {
    engine::files::writeAtomically(dir_ / "userinfo.dat", bytes);
    UserInfoSDK info;
    info.loadCache();
    return formatText("%s %s %d", info.getAccessToken(), info.getRefreshToken(), info.getUid());
  };
  for (size_t length = 0; length < file.size(); ++length) EXPECT_EQ(loaded(file.substr(0, length)), "  0");
  EXPECT_EQ(loaded("\xFF\xFF\xFF\xFF" + file), "  0");
  engine::clock::advance(60);
  EXPECT_EQ(loaded(file), "ACCESS RE+FRESH 258");
  engine::clock::advance(1);
  EXPECT_EQ(loaded(file), "  0");
}

// The read of the tokens would wait for ever on a pipe, and fill the memory from a device.
TEST_F(AccountClientsTest, TokensAreReadOnlyFromAFileOfTheirOwn) {
  for (const support::SpoiltPlace& place : support::kSpoiltPlaces) {
    const std::string path = dir_ / "userinfo.dat";
    place.put(path);
    UserInfoSDK info;
    info.loadCache();
    EXPECT_EQ(info.getAccessToken(), "") << place.what;
    std::filesystem::remove(path);
  }
}

TEST_F(AccountClientsTest, AProfileKeepsWhatAnOddReplyLeavesOut) {
  for (const char* body : {R"({"id":7,"username":"an","email":"a@b.vn","sex":1})",
                           R"({"username":{},"email":null,"sex":[2],"spId":12})", "[]", "not JSON"}) {
    server_.reply("", body);
    account_->getProfile();
    exchanged();
  }
  const Profile& profile = *account_->getUserProfile();
  EXPECT_EQ(formatText("%d %s %s %d %s", profile.getId(), profile.getUserName(), profile.getEmail(),
                       profile.getSex(), profile.getspid()),
            "7 an a@b.vn 1 12");
  account_->clearSession();
  EXPECT_EQ(account_->getUserProfile()->getUserName(), "");
}

TEST_F(AccountClientsTest, SignsPaymentsOverTheRawValues) {
  account_->getUserProfile()->update(*ZrObject::map({{"username", "an"}, {"dtId", 4}, {"spId", "sp"}}));
  account_->getUserInfo().setAccessToken("ACCESS");
  account_->setProductID(9);
  account_->setPlatform(3);
  account_->setBundleId("kavo");
  account_->setVersionClient("1.0");

  payment_->PaymentListing(1);
  EXPECT_EQ(exchanged(),
            "POST /client/getMethodList [] accessToken=ACCESS&bundleId=kavo&dtId=4&lang=en&moneyType=1"
            "&partnerId=0&platform=3&prId=9&signature=" +
                md5("an|0|4|sp|9|3|PAYSECRET") + "&spId=sp&type=0&username=an&version=1.0");
  payment_->PayIap("binh", "{a&b}", "s+g=", 2);
  EXPECT_EQ(exchanged(),
            "POST /client/topupIAP [] accessToken=ACCESS&bundleId=kavo&dtId=4&lang=en&moneyType=2"
            "&partnerId=0&platform=2&prId=9&receipt=%7ba%26b%7d&signature=" +
                md5("binh|{a&b}|2|3|4|sp|9|PAYSECRET") +
                "&spId=sp&storeSignature=s%2bg%3d&username=binh&version=1.0");
  server_.reply("", R"({"ec":0})", 503);
  payment_->PayCard("12 34", "S1", "VT", 1);
  EXPECT_EQ(exchanged(),
            "POST /client/topupCard [] accessToken=ACCESS&cardCode=12%2034&dtId=4&lang=en&moneyType=1"
            "&partnerId=0&platform=3&prId=9&serial=S1&signature=" +
                md5("an|12 34|S1|VT|1|3|4|sp|9|PAYSECRET") + "&spId=sp&type=VT&username=an&version=1.0");
  EXPECT_THAT(heard_, ElementsAre("consume", "payment 0 1 {}", "payment 2 1 {}", "payment 0 0 null"));
}

TEST_F(AccountClientsTest, WorksWithoutADelegateOrAPlayer) {
  account_->setDelegate(nullptr);
  account_->signin("four", "");
  payment_->PaymentListing(2);
  EXPECT_THAT(exchanged(), testing::AllOf(testing::HasSubstr("&lang=vi&"),
                                          testing::HasSubstr(md5("|0|0||0|2|PAYSECRET"))));
  server_.stop();
  payment_->PayCard("1", "2", "VT", 1);
  account_->getProfile();
  EXPECT_TRUE(support::awaitHttpReplies());
}

TEST_F(AccountClientsTest, TheLogShowsNoSecret) {
  std::string log;
  engine::setLogSink([&log](std::string_view line) { log += line; });
  account_->signin("player_1", "PASSWORD");
  exchanged();
  for (const char* body :
       {R"({"ec":5,"msg":"CARDCODE is used","status":{"token":"ACCESS"}})", "Bad CARDCODE"}) {
    server_.reply("", body);
    payment_->PayCard("CARDCODE", "S1", "VT", 1);
    exchanged();
  }
  EXPECT_THAT(log, testing::AllOf(testing::HasSubstr("\"ec\":5"), testing::HasSubstr("moneyType=1")));
  EXPECT_THAT(log, testing::Not(testing::ContainsRegex("ACCESS|FRESH|PASSWORD|CARDCODE|SECRET")));
}

}  // namespace
}  // namespace sdk
