// The game API's request table: each operation's key, path and parameters.
#include "framework/core/Keys.h"
#include "framework/native/NativeUtils.h"
#include "services/api/ApiRequester.h"
#include "services/records/GameContext.h"
#include "services/records/UserInfo.h"
#include "services/storage/Setting.h"

namespace kavo {
namespace {

using namespace tarvo::key;

constexpr int kMostAdRefusals = 3;
constexpr char kNameless[] = "fullname khong co";

const UserInfo& user() { return *GameContext::current()->getUserInfo(); }
const std::string& userId() { return user().getUserId(); }
std::string deviceId() { return tarvo::NativeUtils::getInstance()->getDeviceId(); }

/// Who is buying, and from which store.
engine::ValueMap storeParameters() {
  return {{kUid, userId()},
          {kDtId, user().getDtId()},
          {kPlatform, ApiRequester::kPlatformCode},
          {kBundleId, tarvo::NativeUtils::getInstance()->getBundleID()}};
}

}  // namespace

void ApiRequester::post(RequestKey key, const char* path, engine::ValueMap parameters) {
  newRequest(key, url_ + path, std::move(parameters), engine::HttpMethod::Post);
}

void ApiRequester::getData(const std::string&) {
  engine::ValueMap parameters{{kDeviceId, deviceId()}, {kDtId, user().getDtId()}, {kPlatform, kPlatformCode}};
  if (!userId().empty()) parameters[kUid] = userId();
  post(RequestKey::GetData, "/user/getData", std::move(parameters));
}

void ApiRequester::getSecret() {
  post(RequestKey::GetSecret, "/user/getSecret", {{kUid, userId()}, {kDeviceId, deviceId()}});
}

void ApiRequester::login(const std::string& uid, const std::string& fbId, const std::string& fullName,
                         const std::string& accessToken) {
  post(RequestKey::ConnectFacebook, "/user/connectFacebook",
       {{kUid, uid},
        {kFbId, fbId},
        {kFullname, fullName},
        {kDeviceId, deviceId()},
        {kAccessToken, accessToken}});
}

void ApiRequester::disconnectFb() {
  const Setting& setting = *GameContext::current()->getSetting();
  post(RequestKey::DisconnectFacebook, "/user/disconnectFacebook",
       {{kUid, userId()},
        {kAccessToken, setting.getAsString(kAccessToken)},
        {kFbId, setting.getAsString(kFbId)},
        {kDeviceId, deviceId()}});
}

void ApiRequester::replaceAccount(const std::string& uid, const std::string& oldId, const std::string& newId,
                                  const std::string& fbId, const std::string& accessToken,
                                  const std::string& fullName) {
  post(RequestKey::ReplaceAccount, "/user/replace",
       {{kUid, uid},
        {kOldId, oldId},
        {kNewId, newId},
        {kFbId, fbId},
        {kDeviceId, deviceId()},
        {kAccessToken, accessToken},
        {kFullname, fullName.empty() ? kNameless : fullName}});
}

void ApiRequester::saveData(const std::string& uid, int heart, int star, const tarvo::ZrObject* levels) {
  engine::ValueMap parameters{{kUid, uid}, {kLevel, GameContext::current()->getCurrentLevel()}};
  if (heart != kUnchanged) {
    parameters[kHeart] = heart;
    GameContext::current()->getUserInfo()->setHeartSent(heart);
  }
  if (star != kUnchanged) parameters[kStar] = star;
  if (levels) parameters[kLevels] = levels->toString();
  post(RequestKey::Save, "/user/save", std::move(parameters));
}

void ApiRequester::getLevelInfo(const std::string& uid, int from, int to) {
  post(RequestKey::GetProgress, "/user/getProgress", {{kUid, uid}, {kLevelFrom, from}, {kLevelTo, to}});
}

void ApiRequester::getSeasion(int number) {
  if (!isSeasonAsked(number)) seasonsWanted_.push_back(number);
  sendWantedSeasons();
}

void ApiRequester::getList() { post(RequestKey::PaymentList, "/payment/getList", storeParameters()); }

void ApiRequester::payment(const std::string& receipt, const std::string& storeSignature) {
  engine::ValueMap parameters = storeParameters();
  parameters[kReceipt] = receipt;
  parameters[kStoreSignature] = storeSignature;
  post(RequestKey::TopUp, "/payment/topup", std::move(parameters));
}

void ApiRequester::buyTurn(const std::string& uid) {
  post(RequestKey::BuyTurn, "/payment/buyTurn", {{kUid, uid}});
}

void ApiRequester::buyHeart(const std::string& uid) {
  post(RequestKey::BuyHeart, "/payment/buyHeart", {{kUid, uid}});
}

void ApiRequester::buyRollback(const std::string& uid, int count) {
  post(RequestKey::BuyRollback, "/payment/rollback", {{kUid, uid}, {kCount, count}});
}

void ApiRequester::getAdsData(const std::string& uid, int platform) {
  if (adRefusals_ >= kMostAdRefusals) {
    adRefusals_ = 0;
    return;
  }
  post(RequestKey::AvailableAds, "/ads/available", {{kUid, uid}, {kPlatform, platform}});
}

void ApiRequester::getOpenAds(const std::string& uid, int platform) {
  post(RequestKey::OpenAds, "/ads/get", {{kUid, uid}, {kPlatform, platform}});
}

void ApiRequester::markVideo(const std::string& uid, int id, int type, int status, int awardType) {
  post(RequestKey::MarkVideo, "/ads/mark",
       {{kUid, uid}, {kId, id}, {kType, type}, {kStatus, status}, {kAwardType, awardType}});
}

void ApiRequester::getTop(const std::string& uid) { post(RequestKey::Top, "/user/top", {{kUid, uid}}); }

void ApiRequester::getLevelFriends(const std::string& uid, int level) {
  post(RequestKey::LevelFriends, "/friend/getLevelFriends", {{kUid, uid}, {kLevel, level}});
}

void ApiRequester::getListFriendRequest() {
  post(RequestKey::FriendList, "/friend/getList", {{kUid, userId()}});
}

void ApiRequester::getNotification() {
  post(RequestKey::Notification, "/friend/getNotification", {{kUid, userId()}});
}

void ApiRequester::getHeart(const std::string& uid, const std::string& friendId) {
  post(RequestKey::GetHeart, "/friend/getHeart", {{kUid, uid}, {kFriendId, friendId}});
}

void ApiRequester::sendHeart(const std::string& uid, const std::string& friendId) {
  post(RequestKey::SendHeart, "/friend/sendHeart", {{kUid, uid}, {kFriendId, friendId}});
}

void ApiRequester::requestHeart(const tarvo::ZrObject* friends) {
  post(RequestKey::RequestHeart, "/friend/requestHeart",
       {{kUid, userId()}, {kFriends, tarvo::ZrObject::orNull(friends).toString()}});
}

void ApiRequester::markBeat(const std::string& uid, const std::string& friendId) {
  post(RequestKey::MarkBeat, "/friend/markBeat", {{kUid, uid}, {kFriendId, friendId}});
}

void ApiRequester::getListNews(int category) {
  post(RequestKey::NewsList, "/news/getList", {{kUid, userId()}, {kCate, category}});
}

void ApiRequester::getDetailNews(int id) {
  post(RequestKey::NewsDetail, "/news/getNews", {{kUid, userId()}, {kId, id}});
}

void ApiRequester::getNewsByCate(int category) {
  post(RequestKey::NewsByCategory, "/news/getNewsByCate", {{kUid, userId()}, {kCate, category}});
}

}  // namespace kavo
