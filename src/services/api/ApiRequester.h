// The client of the game's HTTP service. Every request is a signed POST; every reply goes to one delegate.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "services/api/DataRequest.h"

namespace kavo {

class ApiRequester : public engine::RefCounted {
 public:
  /// The "platform" that requests carry.
  static constexpr int kPlatformCode = 2;
  /// For `saveData`: leaves the hearts or the stars out.
  static constexpr int kUnchanged = -1;
  /// Only the last is ever sent again, so the oldest can go.
  static constexpr size_t kMostRemembered = 32;

  static ApiRequester* getInstance();
  ApiRequester();

  void setup(std::string url) { setUrl(std::move(url)); }
  const std::string& getUrl() const { return url_; }
  void setUrl(std::string url) { url_ = std::move(url); }
  ApiDelegate* getApiDelegate() const { return delegate_; }
  void setApiDelegate(ApiDelegate* delegate) { delegate_ = delegate; }

  /// Asks for the service's present base address, which then replaces this one and the setting "ip"; does
  /// nothing when the host has fixed the address.
  void getIp();

  // The account.
  /// Logs in with the shell's device id, whatever the argument; it is never held back.
  void getData(const std::string& deviceId = {});
  void getSecret();
  void login(const std::string& uid, const std::string& fbId, const std::string& fullName,
             const std::string& accessToken);
  void disconnectFb();
  void replaceAccount(const std::string& uid, const std::string& oldId, const std::string& newId,
                      const std::string& fbId, const std::string& accessToken, const std::string& fullName);

  // Progress.
  /// `levels` is null, or a list of {"level", "star"}.
  void saveData(const std::string& uid, int heart, int star, const tarvo::ZrObject* levels);
  void getLevelInfo(const std::string& uid, int from, int to);
  void getSeasion(int number);

  // Purchases and videos.
  void getList();
  void payment(const std::string& receipt, const std::string& storeSignature);
  void buyTurn(const std::string& uid);
  void buyHeart(const std::string& uid);
  /// `count` says which rollback of this play it is.
  void buyRollback(const std::string& uid, int count);
  /// Every 405 is answered with this request, so after a run of them one call does nothing, to end the run.
  void getAdsData(const std::string& uid, int platform);
  void getOpenAds(const std::string& uid, int platform);
  void markVideo(const std::string& uid, int id, int type, int status, int awardType);

  // Friends and mail.
  void getTop(const std::string& uid);
  void getLevelFriends(const std::string& uid, int level);
  void getListFriendRequest();
  void getNotification();
  void getHeart(const std::string& uid, const std::string& friendId);
  void sendHeart(const std::string& uid, const std::string& friendId);
  /// `friends` is a list of user ids.
  void requestHeart(const tarvo::ZrObject* friends);
  void markBeat(const std::string& uid, const std::string& friendId);

  // News.
  void getListNews(int category);
  void getDetailNews(int id);
  void getNewsByCate(int category);

  /// Remembers the request and, unless it must be held back, sends it.
  void newRequest(RequestKey key, std::string url, engine::ValueMap parameters, engine::HttpMethod type);
  void newRequest(const DataRequest* request);
  /// Whether a request may go out now. Without network it tells the player; without a user id it logs in.
  bool isNetworkEnable();
  /// Sends the last remembered request again and forgets them all. False when there was none. A purchase
  /// is repeated only while the player still waits for it and it cannot have been charged.
  bool requestAgain();
  void onResponse(const engine::HttpResponse& response);

  /// Whether the request was awaiting its reply; it no longer does afterwards.
  bool isRequested(const engine::HttpRequest* request);
  bool checkHasRequestByKey(RequestKey key) const;
  /// Whether any request is on its way and has yet to be answered or to fail. One that an engine stopped
  /// since abandoned is awaited no more.
  bool isAwaitingReply() const;
  void removeDataRequestBykey(RequestKey key);
  size_t rememberedCount() const { return remembered_.size(); }

  /// A map as "a=1&b=2", a list as "1|2", anything else as an empty text. Nothing is escaped. The log gets
  /// the text with all but harmless values hidden.
  static std::string formatParams(const engine::Value& value);

 private:
  struct Pending {
    engine::Shared<engine::HttpRequest> request;
    engine::Shared<DataRequest> remembered;  // null for the address lookup
  };

  void post(RequestKey key, const char* path, engine::ValueMap parameters);
  void send(RequestKey key, Pending pending);
  engine::Shared<DataRequest> rememberedFor(const engine::HttpRequest* request) const;
  void takeAddress(const std::string& text);
  void renewToken();
  void countAdRefusals(RequestKey key, int ec);

  ApiDelegate* delegate_ = nullptr;  // the application manager; lives as long as the process
  std::string url_;
  std::vector<Pending> pending_;
  std::vector<engine::Shared<DataRequest>> remembered_;  // in the order made
  int renewals_ = 0;                                     // since a request was last let through
  int adRefusals_ = 0;                                   // since a video was last rewarded
};

}  // namespace kavo
