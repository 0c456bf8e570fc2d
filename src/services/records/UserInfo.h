// The signed-in player: identity, gold, stars, hearts, turns left and the token that signs requests.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/ZrObject.h"
#include "simulation/board/BoardPlayer.h"

namespace kavo {

class UserInfo : public BoardPlayer {
 public:
  /// A record with the start values, or with those of the game data when that is loaded already.
  static engine::Shared<UserInfo> create();
  UserInfo();

  /// Takes identity, token and gold from the "user" of a login reply; hearts and stars stay.
  void updateInfo(const tarvo::ZrObject* data);
  /// Takes everything, hearts and stars too, from the saved game data.
  void loadCache();
  /// Writes the record into the saved game data and that to its file.
  void saveCache() const;

  int getHeart() const { return heart_; }
  /// Keeps the hearts between none and the maximum, saves them and soon after renews the reminder.
  void setHeart(int heart);
  /// Tells the service of hearts that it has not heard of yet, if the network is up.
  void saveHeart() const;
  /// The hearts that the last save sent to the service carried; -1 before the first.
  int getHeartSent() const { return heartSent_; }
  void setHeartSent(int heart) { heartSent_ = heart; }
  /// Cancels the shell's reminder and, unless the hearts are full, asks for one when they will be.
  void renewHeartReminder() const;

  const std::string& getUserId() const override { return userId_; }
  void setUserId(std::string value) { userId_ = std::move(value); }
  const std::string& getDtId() const { return dtId_; }
  void setDtId(std::string value) { dtId_ = std::move(value); }
  const std::string& getAccessToken() const { return accessToken_; }
  void setAccessToken(std::string value) { accessToken_ = std::move(value); }
  const std::string& getFbId() const { return fbId_; }
  void setFbId(std::string value) { fbId_ = std::move(value); }
  const std::string& getFullName() const { return fullName_; }
  void setFullName(std::string value) { fullName_ = std::move(value); }
  tarvo::ZrObject* getAvatar() const { return avatar_.get(); }
  void setAvatar(engine::Shared<tarvo::ZrObject> value) { avatar_ = std::move(value); }
  int64_t getGold() const { return gold_; }
  void setGold(int64_t value) { gold_ = value; }
  int getStar() const { return star_; }
  void setStar(int value) { star_ = value; }
  const std::string& getSecretToken() const { return secretToken_; }
  void setSecretToken(std::string value) { secretToken_ = std::move(value); }
  int getCountHitball() const { return countHitball_; }
  void setCountHitball(int value) { countHitball_ = value; }
  int getPromotion() const { return promotion_; }
  void setPromotion(int value) { promotion_ = value; }
  int getNotifyCount() const { return notifyCount_; }
  void setNotifyCount(int value) { notifyCount_ = value; }
  int64_t getTimeUpdatedLast() const { return timeUpdatedLast_; }
  void setTimeUpdatedLast(int64_t value) { timeUpdatedLast_ = value; }

 private:
  std::string userId_;
  std::string dtId_ = "1";   // distribution
  std::string accessToken_;  // of the social account
  std::string fbId_;
  std::string fullName_;
  int64_t gold_ = 0;
  engine::Shared<tarvo::ZrObject> avatar_;  // a picture reference
  int star_ = 0;
  std::string secretToken_;
  int countHitball_ = 10;  // turns left on the level being played
  int promotion_ = 0;
  int notifyCount_ = 0;
  int64_t timeUpdatedLast_ = 0;  // of the last heart refill, in seconds since the epoch
  int heart_ = 5;
  int heartSent_ = -1;
};

}  // namespace kavo
