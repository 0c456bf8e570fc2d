// The account service's tokens, which last from run to run until they expire.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/ZrObject.h"

namespace sdk {

/// The file holds the access token, token type and refresh token, each after its 4-byte length, then expiry
/// and user id in 4 bytes each and the time received in 8. All numbers are big-endian.
class UserInfoSDK {
 public:
  /// A missing or cut-short file changes nothing; an expired one clears everything.
  void loadCache();
  void cachData() const;
  /// Takes the members that a token reply has, and saves.
  void updateInfo(const tarvo::ZrObject& document);

  const std::string& getAccessToken() const { return accessToken_; }
  void setAccessToken(std::string value) { accessToken_ = std::move(value); }
  const std::string& getRefreshToken() const { return refreshToken_; }
  void setRefreshToken(std::string value) { refreshToken_ = std::move(value); }
  const std::string& getTokenType() const { return tokenType_; }
  void setTokenType(std::string value) { tokenType_ = std::move(value); }
  int getExpire() const { return expire_; }
  void setExpire(int value) { expire_ = value; }
  int getUid() const { return uid_; }
  void setUid(int value) { uid_ = value; }

 private:
  std::string accessToken_;
  std::string refreshToken_;
  std::string tokenType_;
  int expire_ = 0;  // seconds after the time received
  int uid_ = 0;
  int64_t timeReceived_ = 0;  // seconds since the Unix epoch
};

}  // namespace sdk
