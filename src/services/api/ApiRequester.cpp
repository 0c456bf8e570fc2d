// Sending, holding back, renewing the token and resending. The requests themselves are in ApiRequests.cpp.
#include "services/api/ApiRequester.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/http/HttpClient.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/Keys.h"
#include "framework/core/TextKeys.h"
#include "framework/core/Url.h"
#include "framework/core/ValueJson.h"
#include "framework/native/NativeUtils.h"
#include "services/account/Form.h"
#include "services/api/Encode.h"
#include "services/records/GameContext.h"
#include "services/records/GameInfo.h"
#include "services/records/ManagerSeasion.h"
#include "services/records/UserInfo.h"
#include "services/storage/Setting.h"

namespace kavo {
namespace {

using tarvo::ZrObject;

/// How long a loading overlay waits for a reply; after that the player has moved on.
constexpr unsigned kPatience = 10;  // s
/// A service that refuses more new tokens than this in a row will refuse the next too.
constexpr int kMostRenewals = 3;

bool isNetworkUp() { return tarvo::NativeUtils::getInstance()->isNetworkAvailable(); }

RequestKey keyOf(const engine::HttpRequest& request) {
  return static_cast<RequestKey>(std::atoi(request.tag.c_str()));
}

engine::Shared<engine::HttpRequest> signedRequest(const DataRequest& data) {
  const UserInfo& user = *GameContext::current()->getUserInfo();
  const std::string& secret = data.getKey() == RequestKey::GetSecret ? tarvo::buildConfig().defaultSecretToken
                                                                     : user.getSecretToken();

  auto request = engine::make<engine::HttpRequest>();
  request->method = data.getType();
  request->url = data.getUrl();
  if (!user.getUserId().empty()) request->url += "?uid=" + tarvo::urlEncode(user.getUserId());
  request->headers = {"Content-Type: text/plain; charset=utf-8"};
  request->body =
      Encode::getInstance()->createSignature(tarvo::convertValueToJsonString(data.getValueData()), secret);
  return request;
}

bool mayRepeat(const DataRequest& request) {
  switch (request.getKey()) {
    case RequestKey::GetSecret:
      return false;  // it is what leads to the repeat
    case RequestKey::BuyTurn:
    case RequestKey::BuyHeart:
    case RequestKey::BuyRollback:
      return !request.isInDoubt() && request.age() <= kPatience;
    default:
      return true;
  }
}

}  // namespace

ApiRequester* ApiRequester::getInstance() { return &engine::immortal<ApiRequester>(); }

ApiRequester::ApiRequester() : url_(tarvo::buildConfig().apiUrl) {}

void ApiRequester::getIp() {
  if (!isNetworkUp() || tarvo::buildConfig().apiUrlIsFixed) return;
  auto request = engine::make<engine::HttpRequest>();
  request->method = engine::HttpMethod::Post;
  request->url = tarvo::buildConfig().addressLookupUrl() +
                 tarvo::urlEncode(GameContext::current()->getGameInfo()->getVersion());
  send(RequestKey::AddressLookup, {request, nullptr});
}

void ApiRequester::newRequest(RequestKey key, std::string url, engine::ValueMap parameters,
                              engine::HttpMethod type) {
  const auto data = engine::make<DataRequest>(key, std::move(url), std::move(parameters), type);
  if (key == RequestKey::GetData || isNetworkEnable()) {
    data->setInDoubt(true);
    send(key, {signedRequest(*data), data});
  }
  if (remembered_.size() == kMostRemembered) remembered_.erase(remembered_.begin());
  remembered_.push_back(data);
}

void ApiRequester::newRequest(const DataRequest* request) {
  newRequest(request->getKey(), request->getUrl(), request->getValueData(), request->getType());
}

void ApiRequester::send(RequestKey key, Pending pending) {
  pending.request->tag = std::to_string(static_cast<int>(key));
  pending.request->callback = [this](const engine::HttpResponse& response) { onResponse(response); };
  engine::HttpClient::getInstance()->sendImmediate(pending.request);
  pending_.push_back(std::move(pending));
}

bool ApiRequester::isNetworkEnable() {
  GameContext& game = *GameContext::current();
  if (!isNetworkUp()) {
    game.hideLoadding();
    game.showToast(tarvo::textKey::kErrorConnectGate);
    return false;
  }
  if (game.getUserInfo()->getUserId().empty() && !game.isSplashShown()) {
    if (!checkHasRequestByKey(RequestKey::GetData)) getData();
    return false;
  }
  return true;
}

void ApiRequester::onResponse(const engine::HttpResponse& response) {
  const RequestKey key = keyOf(*response.request);
  const engine::Shared<DataRequest> remembered = rememberedFor(response.request.get());
  isRequested(response.request.get());

  // Whatever is not a JSON object, such as a hotspot's sign-in page, has no "ec" and would pass for success.
  const bool isLookup = key == RequestKey::AddressLookup;
  const auto reply = isLookup ? ZrObject::map() : ZrObject::fromJson(response.body);
  if (!response.succeeded || !reply->isMap()) {
    engine::log("Request %d failed, status %d", static_cast<int>(key), response.status);
    return;
  }
  if (isLookup) takeAddress(response.body);
  reply->add(static_cast<int>(key), tarvo::key::kType);

  const int ec = reply->getIntByKey(tarvo::gateKey::kEc);
  if (ec == kEcTokenExpired) {
    if (remembered) remembered->setInDoubt(false);
    return renewToken();
  }
  if (key != RequestKey::GetSecret) renewals_ = 0;
  countAdRefusals(key, ec);
  std::erase(remembered_, remembered);
  if (delegate_) delegate_->onApiResponse(0, reply);
}

void ApiRequester::takeAddress(const std::string& text) {
  const std::string address = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
  if (!tarvo::isBaseAddress(address)) return engine::log("The address lookup gave no address");
  url_ = address;
  GameContext::current()->getSetting()->set(tarvo::gateKey::kIp, address);
}

void ApiRequester::renewToken() {
  if (checkHasRequestByKey(RequestKey::GetSecret)) return;
  if (++renewals_ <= kMostRenewals) return getSecret();
  renewals_ = 0;  // the player's next request starts afresh
}

void ApiRequester::countAdRefusals(RequestKey key, int ec) {
  if (ec == kEcAskForAdsAgain) ++adRefusals_;
  if (ec == 0 && key == RequestKey::MarkVideo) adRefusals_ = 0;
}

bool ApiRequester::requestAgain() {
  removeDataRequestBykey(RequestKey::GetProgress);
  std::erase_if(remembered_, [](const auto& request) { return !mayRepeat(*request); });
  if (remembered_.empty()) return false;

  GameContext& game = *GameContext::current();
  const engine::Shared<DataRequest> last = remembered_.back();
  engine::ValueMap parameters = last->getValueData();
  parameters[tarvo::key::kUid] = game.getUserInfo()->getUserId();
  last->setValueData(std::move(parameters));

  if (last->getKey() != RequestKey::GetProgress) ManagerSeasion::getInstance()->requestLevelData();
  game.showLoadding(kPatience);
  newRequest(last.get());
  remembered_.clear();
  return true;
}

engine::Shared<DataRequest> ApiRequester::rememberedFor(const engine::HttpRequest* request) const {
  for (const Pending& pending : pending_) {
    if (pending.request == request) return pending.remembered;
  }
  return nullptr;
}

bool ApiRequester::isRequested(const engine::HttpRequest* request) {
  return std::erase_if(pending_, [request](const Pending& pending) { return pending.request == request; }) >
         0;
}

bool ApiRequester::isAwaitingReply() const {
  return !pending_.empty() && !engine::HttpClient::getInstance()->isIdle();
}

bool ApiRequester::checkHasRequestByKey(RequestKey key) const {
  return std::ranges::any_of(pending_,
                             [key](const Pending& pending) { return keyOf(*pending.request) == key; });
}

void ApiRequester::removeDataRequestBykey(RequestKey key) {
  const auto first =
      std::ranges::find_if(remembered_, [key](const auto& entry) { return entry->getKey() == key; });
  if (first != remembered_.end()) remembered_.erase(first);
}

std::string ApiRequester::formatParams(const engine::Value& value) {
  std::string text;
  std::string shown;  // parameters may hold an access token, so the log shows only the harmless ones
  if (value.isMap()) {
    text = tarvo::convertMapToUrlParmams(value.asMap());
    sdk::Form form;
    for (const auto& [name, item] : value.asMap()) form.emplace(name, item.asString());
    shown = sdk::formForLog(form);
  } else {
    for (const engine::Value& item : value.asList()) {
      const std::string_view bar = shown.empty() ? "" : "|";
      text.append(bar).append(item.asString());
      shown.append(bar).append(sdk::kHidden);
    }
  }
  engine::log("Data: %s", shown.c_str());
  return text;
}

}  // namespace kavo
