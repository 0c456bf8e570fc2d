// The configuration that the game service sends with the player's data: hearts, prices, rewards, versions.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/ZrObject.h"

namespace kavo {

constexpr int kLevelsPerSeason = 15;
/// The seasons that can be: the bundle ships six and the service has never listed more than a few beyond.
/// A hundred, fifteen hundred levels, leaves room for years of new ones; a longer list of versions is
/// damage, and only its first seasons up to this are loaded, fetched and kept.
constexpr int kMostSeasons = 100;

class GameInfo : public engine::RefCounted {
 public:
  /// Takes the "config" of a login reply as a whole: what that lacks becomes zero or empty. The friends and
  /// the service's time always come from the saved game data.
  void updateInfo(const tarvo::ZrObject* data);
  /// Takes the configuration and the season versions from the saved game data. The seasons counted are
  /// those versions up to `kMostSeasons`.
  void loadCache();
  /// The configuration is saved as part of the game data, so nothing is left to write.
  void saveCache() const {}

  tarvo::ZrObject* getAdsVideo() const { return adsVideo_.get(); }
  void setAdsVideo(engine::Shared<tarvo::ZrObject> value) { adsVideo_ = std::move(value); }
  int getCooldown() const { return cooldown_; }
  void setCooldown(int value) { cooldown_ = value; }
  int getMaxHeart() const { return maxHeart_; }
  void setMaxHeart(int value) { maxHeart_ = value; }
  int getNumberLevelOfSeasion() const { return numberLevelOfSeasion_; }
  void setNumberLevelOfSeasion(int value) { numberLevelOfSeasion_ = value; }
  int64_t getTimeCurent() const { return timeCurent_; }
  void setTimeCurent(int64_t value) { timeCurent_ = value; }
  int getInterval() const { return interval_; }
  void setInterval(int value) { interval_ = value; }
  tarvo::ZrObject* getSeasonVersions() const { return seasonVersions_.get(); }
  void setSeasonVersions(engine::Shared<tarvo::ZrObject> value) { seasonVersions_ = std::move(value); }
  tarvo::ZrObject* getFriends() const { return friends_.get(); }
  void setFriends(engine::Shared<tarvo::ZrObject> value) { friends_ = std::move(value); }
  int getCountSeasion() const { return countSeasion_; }
  void setCountSeasion(int value) { countSeasion_ = value; }
  tarvo::ZrObject* getrollbackPrice() const { return rollbackPrice_.get(); }
  void setrollbackPrice(engine::Shared<tarvo::ZrObject> value) { rollbackPrice_ = std::move(value); }
  int getTotalInviteHeart() const { return totalInviteHeart_; }
  void setTotalInviteHeart(int value) { totalInviteHeart_ = value; }
  int getTotalInviteTurn() const { return totalInviteTurn_; }
  void setTotalInviteTurn(int value) { totalInviteTurn_ = value; }
  int getInviteTurn() const { return inviteTurn_; }
  void setInviteTurn(int value) { inviteTurn_ = value; }
  int getTurnPrice() const { return turnPrice_; }
  void setTurnPrice(int value) { turnPrice_ = value; }
  int getturnNumberOfBuy() const { return turnNumberOfBuy_; }
  void setturnNumberOfBuy(int value) { turnNumberOfBuy_ = value; }
  int getHeartPrice() const { return heartPrice_; }
  void setHeartPrice(int value) { heartPrice_ = value; }
  int getVideoTurn() const { return videoTurn_; }
  void setVideoTurn(int value) { videoTurn_ = value; }
  int getVideoHeart() const { return videoHeart_; }
  void setVideoHeart(int value) { videoHeart_ = value; }
  const std::string& getVersion() const { return version_; }
  void setVersion(std::string value) { version_ = std::move(value); }
  const std::string& getLink() const { return link_; }
  void setLink(std::string value) { link_ = std::move(value); }
  int64_t getVideoGold() const { return videoGold_; }
  void setVideoGold(int64_t value) { videoGold_ = value; }
  const std::string& getResourceBase() const { return resourceBase_; }
  void setResourceBase(std::string value) { resourceBase_ = std::move(value); }

 private:
  void applyConfig(const tarvo::ZrObject& config);
  void applyVideoAds();

  engine::Shared<tarvo::ZrObject> adsVideo_;
  int cooldown_ = 600;  // seconds per heart
  int maxHeart_ = 10;
  int numberLevelOfSeasion_ = kLevelsPerSeason;
  int64_t timeCurent_ = 0;  // the service's clock at login
  int interval_ = 30;       // seconds between mail polls
  engine::Shared<tarvo::ZrObject> seasonVersions_;
  engine::Shared<tarvo::ZrObject> friends_;
  int countSeasion_ = 0;
  engine::Shared<tarvo::ZrObject> rollbackPrice_;
  int totalInviteHeart_ = 0;  // friends to invite for full hearts
  int totalInviteTurn_ = 0;   // friends to invite for extra turns
  int inviteTurn_ = 0;        // the turns that earns
  int turnPrice_ = 0;         // gold
  int turnNumberOfBuy_ = 0;   // the turns that buys
  int heartPrice_ = 0;        // gold for full hearts
  int videoTurn_ = 0;
  int videoHeart_ = 0;
  std::string version_ = "1.0.0";
  std::string link_;  // where an update is downloaded
  int64_t videoGold_ = 0;
  std::string resourceBase_;  // the picture server
};

}  // namespace kavo
