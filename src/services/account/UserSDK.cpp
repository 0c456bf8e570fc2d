#include "services/account/UserSDK.h"

#include <algorithm>

#include "engine/core/Base64.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/http/HttpClient.h"
#include "framework/core/Keys.h"
#include "framework/core/MD5.h"
#include "services/util/Validators.h"

namespace sdk {
namespace {

using namespace tarvo::accountKey;

constexpr char kVerifyPath[] = "/api/user/verifyUserInfo";
constexpr char kOfflineScope[] = "offline_access";
constexpr int kHttpOk = 200;

enum class Recovery { NameAlone = 1, ByEmail = 2, ByPhone = 3 };

AccountError errorFor(int status, CommandType command) {
  switch (status) {
    case 403:
      return AccountError::WrongLogin;
    case 420:
      return AccountError::UserExists;
    case 421:
    case 423:
      return AccountError::BadData;
    case 422:
      return command == CommandType::CheckCode ? AccountError::WrongCode : AccountError::Rejected;
    case 424:
      return AccountError::UnknownUser;
    case 425:
      return AccountError::NoEmailOrPhone;
    default:
      return AccountError::Network;
  }
}

}  // namespace

UserSDK* UserSDK::getInstance() {
  static UserSDK* const instance = [] {
    UserSDK& client = engine::immortal<UserSDK>();
    client.init();
    return &client;
  }();
  return instance;
}

void UserSDK::init() {
  userInfo_.loadCache();
  setUserProfile(nullptr);
}

void UserSDK::config(std::string clientId, std::string clientSecret, std::string keySecret,
                     std::string paymentSecret, std::string authenUrl) {
  clientId_ = std::move(clientId);
  clientSecret_ = std::move(clientSecret);
  keySecret_ = std::move(keySecret);
  paymentSecret_ = std::move(paymentSecret);
  authenUrl_ = std::move(authenUrl);
}

void UserSDK::config(const tarvo::BuildConfig::Servers& servers) {
  config(servers.clientId, servers.clientSecret, servers.keySecret, tarvo::buildConfig().paymentSecret,
         servers.accountUrl);
}

void UserSDK::setUserProfile(engine::Shared<Profile> profile) {
  profile_ = profile ? std::move(profile) : engine::make<Profile>();
}

void UserSDK::clearSession() {
  clearQueue();
  setUserProfile(nullptr);
}

void UserSDK::signin(const Form& parameters) {
  clearQueue();
  post("/oauth/token", CommandType::Token, Credentials::Client, parameters);
}

void UserSDK::signin(const std::string& user, const std::string& password) {
  if (!acceptUserPass(user, password, "Mat khau  mat khau")) return;
  signin({{kUsername, user}, {kPassword, password}, {kGrantType, "password"}, {kScope, kOfflineScope}});
}

void UserSDK::signinOpenId(const std::string& token, int accountType) {
  signin(withDevice({{kExtraData, token},
                     {kGrantType, "openid"},
                     {kScope, kOfflineScope},
                     {kAccountType, std::to_string(accountType)}}));
}

void UserSDK::refreshToken() {
  signin(Form{{kRefreshToken, userInfo_.getRefreshToken()}, {kGrantType, "refresh_token"}});
}

void UserSDK::signup(const std::string& user, const std::string& password, const std::string& email) {
  if (!acceptUserPass(user, password, "Mat khau phai tu a-z")) return;
  clearQueue();
  post("/api/signup", CommandType::SignUp, Credentials::None,
       withDevice({{kUsername, user},
                   {kPassword, password},
                   {kEmail, email},
                   {kClientId, clientId_},
                   {kClientSecret, clientSecret_},
                   {kSignature, signature(user, SignatureKind::Client)}}));
}

void UserSDK::forgotPassword(const std::string& user, const std::string& email, const std::string& phone) {
  Form form{{kUsername, user}, {kDeviceId, deviceId_}, {kSignature, signature(user, SignatureKind::Device)}};
  Recovery recovery = Recovery::NameAlone;
  if (!email.empty()) {
    form[kEmail] = email;
    recovery = Recovery::ByEmail;
  } else if (!phone.empty()) {
    form[kPhoneNumber] = phone;
    recovery = Recovery::ByPhone;
  }
  form[kForgotType] = std::to_string(static_cast<int>(recovery));
  post("/api/forgotPassword", CommandType::ForgotPassword, Credentials::None, form);
}

void UserSDK::getProfile() {
  engine::log("getprofile");
  makeAndSendRequest(authenUrl_ + "/api/user/getProfile", engine::HttpMethod::Get, CommandType::Profile,
                     headersWith(Credentials::AccessToken), {});
}

void UserSDK::updateProfile(const Form& changes) {
  post(kVerifyPath, CommandType::Profile, Credentials::AccessToken, changes);
}

void UserSDK::validCode(const std::string& code) {
  post(kVerifyPath, CommandType::CheckCode, Credentials::AccessToken, {{kCode, code}});
}

AccountError UserSDK::validUserPass(std::string_view user, std::string_view password) {
  if (!kavo::validUser(user)) return AccountError::InvalidUserName;
  return kavo::validUser(password) ? AccountError::None : AccountError::InvalidPassword;
}

bool UserSDK::acceptUserPass(const std::string& user, const std::string& password, const char* complaint) {
  const AccountError error = validUserPass(user, password);
  if (error != AccountError::None && delegate_) delegate_->onHandleError(error, complaint);
  return error == AccountError::None;
}

std::string UserSDK::signature(const std::string& text, SignatureKind kind) const {
  if (kind == SignatureKind::Client) return tarvo::md5(text + ':' + clientId_ + ':' + keySecret_);
  if (kind == SignatureKind::Device) return tarvo::md5(text + ':' + deviceId_ + ':' + keySecret_);
  return tarvo::md5(text);
}

Form UserSDK::withDevice(Form form) const {
  form.insert({{kDeviceId, deviceId_},
               {kPlatform, std::to_string(platform_)},
               {kDtId, std::to_string(dtid_)},
               {kSpId, spid_}});
  return form;
}

std::vector<std::string> UserSDK::headersWith(Credentials credentials) const {
  std::vector<std::string> headers{"Content-Type:application/x-www-form-urlencoded"};
  if (credentials == Credentials::Client) {
    headers.push_back("Authorization:Basic " + engine::base64::encode(clientId_ + ':' + clientSecret_));
  } else if (credentials == Credentials::AccessToken) {
    headers.push_back("Authorization:Bearer " + userInfo_.getAccessToken());
  }
  return headers;
}

void UserSDK::post(const char* path, CommandType command, Credentials credentials, const Form& parameters) {
  makeAndSendRequest(authenUrl_ + path, engine::HttpMethod::Post, command, headersWith(credentials),
                     parameters);
}

engine::Shared<engine::HttpRequest> UserSDK::makeAndSendRequest(std::string url, engine::HttpMethod method,
                                                                CommandType command,
                                                                std::vector<std::string> headers,
                                                                const Form& parameters) {
  auto request = engine::make<engine::HttpRequest>();
  request->url = std::move(url);
  request->method = method;
  request->tag = std::to_string(static_cast<int>(command));
  request->headers = std::move(headers);
  if (method == engine::HttpMethod::Post) request->body = urlEncodeMap(parameters);
  request->callback = [this, command](const engine::HttpResponse& response) {
    onResponse(command, response);
  };
  queue_.push_back(request);
  engine::HttpClient::getInstance()->sendImmediate(request);
  return request;
}

bool UserSDK::waitResponse(const engine::HttpRequest* request) const {
  return std::find(queue_.begin(), queue_.end(), request) != queue_.end();
}

void UserSDK::onResponse(CommandType command, const engine::HttpResponse& response) {
  std::erase(queue_, response.request);
  if (response.status != kHttpOk) {
    if (delegate_) delegate_->onHandleError(errorFor(response.status, command), response.error);
    return;
  }

  const auto document = tarvo::ZrObject::fromJson(response.body);
  engine::log("Buff: %s", replyForLog(*document).c_str());
  if (command == CommandType::SignUp || command == CommandType::Token) userInfo_.updateInfo(*document);
  if (command == CommandType::Profile) profile_->update(*document);
  if (delegate_) delegate_->onHandleResponse(command, *document);
}

}  // namespace sdk
