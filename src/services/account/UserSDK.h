// The client of the account service: tokens, sign-up, password recovery and the profile. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/http/HttpRequest.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/Cipher.h"
#include "services/account/Form.h"
#include "services/account/Profile.h"
#include "services/account/UserInfoSDK.h"
#include "services/account/UserSdkDelegate.h"

namespace sdk {

/// Results go to the delegate, when there is one.
class UserSDK {
 public:
  using CommandType = sdk::CommandType;
  /// What a signature covers besides its text and the key secret.
  enum class SignatureKind { Client = 0, Device = 1, TextAlone = 2 };

  /// The services' code for the platform that the game runs on.
  static constexpr int kPhonePlatform = 2;

  static UserSDK* getInstance();
  /// Loads the stored tokens and starts with an empty profile.
  void init();
  void config(std::string clientId, std::string clientSecret, std::string keySecret,
              std::string paymentSecret, std::string authenUrl);
  /// With `buildConfig().live` or `buildConfig().test`.
  void config(const tarvo::BuildConfig::Servers& servers);

  /// Asks for tokens with any grant.
  void signin(const Form& parameters);
  void signin(const std::string& user, const std::string& password);
  void signinOpenId(const std::string& token, int accountType);
  void refreshToken();
  void signup(const std::string& user, const std::string& password, const std::string& email);
  /// By email when there is one, else by phone when there is one.
  void forgotPassword(const std::string& user, const std::string& email, const std::string& phone);
  void getProfile();
  void updateProfile(const Form& changes);
  void validCode(const std::string& code);
  /// Empties the queue and the profile. The tokens stay, and replies under way are still handled.
  void clearSession();

  /// Each must be 5 to 16 letters, digits or underscores.
  static AccountError validUserPass(std::string_view user, std::string_view password);
  std::string signature(const std::string& text, SignatureKind kind) const;

  /// The request stays in the queue until it is answered.
  engine::Shared<engine::HttpRequest> makeAndSendRequest(std::string url, engine::HttpMethod method,
                                                         CommandType command,
                                                         std::vector<std::string> headers,
                                                         const Form& parameters);
  bool waitResponse(const engine::HttpRequest* request) const;
  void clearQueue() { queue_.clear(); }

  UserInfoSDK& getUserInfo() { return userInfo_; }
  /// Never null.
  Profile* getUserProfile() const { return profile_.get(); }
  void setUserProfile(engine::Shared<Profile> profile);
  UserSdkDelegate* getDelegate() const { return delegate_; }
  void setDelegate(UserSdkDelegate* delegate) { delegate_ = delegate; }

  const std::string& getClientID() const { return clientId_; }
  void setClientID(std::string value) { clientId_ = std::move(value); }
  const std::string& getClientSecret() const { return clientSecret_; }
  void setClientSecret(std::string value) { clientSecret_ = std::move(value); }
  const std::string& getkeySecret() const { return keySecret_; }
  void setkeySecret(std::string value) { keySecret_ = std::move(value); }
  const std::string& getPaymentSecret() const { return paymentSecret_; }
  void setPaymentSecret(std::string value) { paymentSecret_ = std::move(value); }
  const std::string& getPaymentURL() const { return paymentUrl_; }
  void setPaymentURL(std::string value) { paymentUrl_ = std::move(value); }
  const std::string& getAuthenUrl() const { return authenUrl_; }
  void setAuthenUrl(std::string value) { authenUrl_ = std::move(value); }
  const std::string& getDeviceId() const { return deviceId_; }
  void setDeviceId(std::string value) { deviceId_ = std::move(value); }
  int getPlatform() const { return platform_; }
  void setPlatform(int value) { platform_ = value; }
  const std::string& getBundleId() const { return bundleId_; }
  void setBundleId(std::string value) { bundleId_ = std::move(value); }
  int getProductID() const { return productId_; }
  void setProductID(int value) { productId_ = value; }
  int getdtid() const { return dtid_; }
  void setdtid(int value) { dtid_ = value; }
  const std::string& getVersionClient() const { return versionClient_; }
  void setVersionClient(std::string value) { versionClient_ = std::move(value); }
  const std::string& getspid() const { return spid_; }
  void setspid(std::string value) { spid_ = std::move(value); }

 private:
  enum class Credentials { None, Client, AccessToken };

  std::vector<std::string> headersWith(Credentials credentials) const;
  void post(const char* path, CommandType command, Credentials credentials, const Form& parameters);
  /// Tells the delegate when the two cannot be sent.
  bool acceptUserPass(const std::string& user, const std::string& password, const char* complaint);
  Form withDevice(Form form) const;
  void onResponse(CommandType command, const engine::HttpResponse& response);

  std::string clientId_;
  std::string clientSecret_;
  std::string keySecret_;  // signs account requests
  std::string paymentSecret_;
  std::string paymentUrl_ = tarvo::buildConfig().paymentUrl;
  std::string authenUrl_ = tarvo::buildConfig().live.accountUrl;
  std::string deviceId_;
  int platform_ = kPhonePlatform;
  std::string bundleId_;
  int productId_ = 0;
  int dtid_ = 1;  // distribution id
  std::string versionClient_;
  std::string spid_ = "0";               // service provider id
  UserSdkDelegate* delegate_ = nullptr;  // outlives its requests
  engine::Shared<Profile> profile_;
  UserInfoSDK userInfo_;
  std::vector<engine::Shared<engine::HttpRequest>> queue_;
};

inline void encryptWithKey(void* bytes, size_t count, std::string_view key) {
  tarvo::encrypt(bytes, count, key);
}
inline void decryptWithKey(void* bytes, size_t count, std::string_view key) {
  tarvo::decrypt(bytes, count, key);
}

}  // namespace sdk
