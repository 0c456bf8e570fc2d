/*
 * Copies the service's configuration out of a data tree into fields, while the friends and the
 * clock are read from the saved game data. A login reply and the saved tree both go through
 * updateInfo; loadCache then adds the season versions.
 */
#include "services/records/GameInfo.h"

#include <algorithm>

#include "framework/core/Keys.h"
#include "framework/native/NativeUtils.h"
#include "services/records/GameContext.h"

namespace kavo {

using namespace tarvo::key;
using tarvo::ZrObject;

void GameInfo::updateInfo(const ZrObject* data) {
  if (!data) return;
  const ZrObject& saved = ZrObject::orNull(GameContext::current()->getGameData());
  friends_ = saved.at(kFriends);
  // Data without a config map leaves the held configuration as it stands.
  if ((*data)[kConfig].isMap()) applyConfig((*data)[kConfig]);
  // Also runs when this data brought no config, with the advert tree held from before.
  if (adsVideo_) applyVideoAds();
  timeCurent_ = saved.getInt64ByKey(kCurrentTime);
}

void GameInfo::applyConfig(const ZrObject& config) {
  adsVideo_ = config.at(kVideoAds);
  cooldown_ = config.getIntByKey(kCooldown);
  maxHeart_ = config.getIntByKey(kMaxHeart);
  interval_ = config.getIntByKey(kInterval);
  rollbackPrice_ = config.at(kRollbackPrice);
  totalInviteHeart_ = config.getIntByKey(kTotalInviteHeart);
  totalInviteTurn_ = config.getIntByKey(kTotalInviteTurn);
  inviteTurn_ = config.getIntByKey(kInviteTurn);
  turnPrice_ = config.getIntByKey(kTurnPrice);
  turnNumberOfBuy_ = config.getIntByKey(kTurnNumber);
  heartPrice_ = config.getIntByKey(kHeartPrice);
  resourceBase_ = config.getStringByKey(kResourceBase);
  videoTurn_ = config.getIntByKey(kVideoTurn);
  version_ = config.getStringByKey(kVersion);
  link_ = config.getStringByKey(kDownload);
}

void GameInfo::applyVideoAds() {
  GameContext& game = *GameContext::current();
  const std::string data = adsVideo_->getStringByKey(kData);
  // An empty text is kept from the native side, though the context still receives it below.
  if (!data.empty()) tarvo::NativeUtils::getInstance()->setDataVideoAds(data);
  game.setVideoData(data);
  videoGold_ = adsVideo_->getInt64ByKey(kGold);
  game.setEnableAds(adsVideo_->getIntByKey("enable") != 0);
}

void GameInfo::loadCache() {
  const ZrObject* saved = GameContext::current()->getGameData();
  if (!saved) return;
  updateInfo(saved);
  seasonVersions_ = saved->at(kSeasonVersions);
  // Caps the count alone and leaves the list whole: 120 versions give 100. Without a list the
  // earlier count stands.
  if (seasonVersions_)
    countSeasion_ = static_cast<int>(std::min<size_t>(seasonVersions_->size(), kMostSeasons));
}

}  // namespace kavo
