// The saved game: reading and writing "infouser.dat", taking the player data that the service sends, the
// hearts that time has brought, and the stars of the level being played.
#include <algorithm>

#include "engine/core/Log.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/Keys.h"
#include "framework/core/Time.h"
#include "framework/native/NativeUtils.h"
#include "services/api/ApiRequester.h"
#include "services/manager/GameManager.h"
#include "services/records/ManagerSeasion.h"
#include "services/records/PlayerDataKinds.h"
#include "services/storage/SaveFile.h"

namespace kavo {
namespace {

using namespace tarvo::key;
using tarvo::ZrObject;

int64_t nowInSeconds() { return static_cast<int64_t>(tarvo::timeInterval()); }

bool isNetworkUp() { return tarvo::NativeUtils::getInstance()->isNetworkAvailable(); }

/// {"level": id, "star": [a, b, c]} for each level won in the open seasons, in order.
engine::Shared<ZrObject> levelsWon(int seasonCount) {
  auto levels = ZrObject::list();
  const ManagerSeasion& seasons = *ManagerSeasion::getInstance();
  for (int key = 1; key <= seasonCount; ++key) {
    const Seasion* season = seasons.getSeasionByKey(key);
    if (!season || !season->isUnlock()) continue;
    for (const auto& level : season->getLevels()) {
      if (!level->isWin()) continue;
      const auto stars = ZrObject::list();
      for (int index = 0; index < ObjectLevel::kStarCount; ++index) stars->add(level->getStarByIdx(index));
      levels->add(ZrObject::map({{kLevel, level->getId()}, {kStar, stars}}));
    }
  }
  return levels;
}

}  // namespace

engine::Shared<ZrObject> GameManager::readFileToObject(const std::string& path) {
  return saveFile::read(path);
}

void GameManager::loadGameData() {
  // A copy that cannot be read is set aside beside it, and the shipped one takes its place. One that lacks a
  // part, or holds a value that the records cannot take, has it from the shipped one.
  auto data = saveFile::load(saveFile::kGameData);
  if (!data) data = ZrObject::map();
  keepKnownKinds(*data, ZrObject::orNull(saveFile::shipped(saveFile::kGameData).get()));

  const tarvo::BuildConfig& build = tarvo::buildConfig();
  if (build.apiUrlIsFixed || !setting_->haskey(tarvo::gateKey::kIp))
    setting_->set(tarvo::gateKey::kIp, build.apiUrl);
  ApiRequester::getInstance()->setup(setting_->getAsString(tarvo::gateKey::kIp));

  setGameData(data);
  saveGameDataToFile();
  loadRecords();
  refillHeartsSinceLastUpdate();
  loadSeasons();
  Resource::getInstance()->setResourceUrl(gameInfo_->getResourceBase());
  currentLevel_ = ManagerSeasion::getInstance()->getLevelCurentUser();
}

void GameManager::loadRecords() {
  userInfo_->loadCache();
  gameInfo_->loadCache();
}

void GameManager::loadSeasons() {
  ManagerSeasion& seasons = *ManagerSeasion::getInstance();
  seasons.clearSeasion();
  for (int key = 1; key <= gameInfo_->getCountSeasion(); ++key) {
    auto season = Seasion::create(key);
    season->loadSeasionFromFile();
    seasons.addSeasion(key, std::move(season));
  }

  // The seasons keep the levels won even when the saved game has been lost; what they add up to counts.
  const int recorded = userInfo_->getStar();
  const int won = seasons.getTotalStar();
  userInfo_->setStar(std::max(recorded, won));
  if (won > recorded) userInfo_->saveCache();
}

void GameManager::refillHeartsSinceLastUpdate() {
  const int64_t now = nowInSeconds();
  if (setting_->getAsInt(kUpdatedAt) == 0) setting_->set(kUpdatedAt, static_cast<int>(now));
  const int64_t updatedAt = setting_->getAsInt(kUpdatedAt);

  // A clock that has been set back gives nothing and takes nothing: the wait starts again from now.
  const int64_t elapsed = std::max<int64_t>(0, now - updatedAt);
  const int cooldown = gameInfo_->getCooldown();
  const int maxHeart = gameInfo_->getMaxHeart();
  // Without a cooldown the hearts come back at once, as they do on the screens.
  const int64_t earned = cooldown > 0 ? elapsed / cooldown : maxHeart;
  const int64_t carried = cooldown > 0 ? elapsed % cooldown : 0;

  userInfo_->setHeart(static_cast<int>(std::min<int64_t>(userInfo_->getHeart() + earned, maxHeart)));
  userInfo_->setTimeUpdatedLast(now - carried);
  setting_->set(kUpdatedAt, static_cast<int>(now - carried));
}

void GameManager::saveGameDataToFile() {
  // The player's count of stars must not reach the disk ahead of the stars, which the seasons hold: a season
  // that a failing disk kept back is written first, and while it cannot be the game data waits too.
  if (!ManagerSeasion::getInstance()->saveUnsaved()) return;
  if (gameData_) saveFile::write(saveFile::kGameData, *gameData_);
}

void GameManager::saveGameDataToServer() {
  if (!isNetworkUp()) return;
  const auto levels = levelsWon(gameInfo_->getCountSeasion());
  ApiRequester::getInstance()->saveData(userInfo_->getUserId(), userInfo_->getHeart(), userInfo_->getStar(),
                                        levels.get());
  unsaved_ = false;
}

void GameManager::updateGameData(engine::Shared<ZrObject> data, bool force) {
  if (!data || data->getIntByKey(tarvo::gateKey::kEc) != 0) return;
  // Without the player there is nothing to take, and the saved game stays as it is.
  ZrObject* user = data->at(kUser);
  if (!user || !user->isMap()) return engine::log("Player data without a player is ignored");
  keepKnownKinds(*data, ZrObject::orNull(gameData_.get()));

  if (userInfo_->getAvatar()) user->add(engine::Shared<ZrObject>(userInfo_->getAvatar()), kAvatar);
  user->add(userInfo_->getFullName(), kFullname);
  userInfo_->setUserId(user->getStringByKey(kUid));
  userInfo_->setSecretToken(user->getStringByKey(kSecret));

  const ZrObject* newVersions = data->at(kSeasonVersions);
  const auto oldVersions = ZrObject::orNull(gameInfo_->getSeasonVersions()).clone();

  // The device may have won more than the service has heard of; then it tells the service.
  if (user->getIntByKey(kStar) < userInfo_->getStar()) {
    user->add(userInfo_->getStar(), kStar);
    saveGameDataToServer();
  }
  user->add(userInfo_->getHeart(), kHeart);

  if (newVersions && newVersions->isVector()) {
    for (size_t index = 0; index < newVersions->size(); ++index) {
      const bool changed = index >= oldVersions->size() || force ||
                           (*newVersions)[index].asInt() != (*oldVersions)[index].asInt();
      if (changed) ApiRequester::getInstance()->getSeasion(static_cast<int>(index) + 1);
    }
  }

  setGameData(std::move(data));
  saveGameDataToFile();
  loadRecords();
  Resource::getInstance()->setResourceUrl(gameInfo_->getResourceBase());
  refillHeartsSinceLastUpdate();
}

void GameManager::selectLevel(int season, int level) {
  seasonId_ = season;
  const Seasion* record = ManagerSeasion::getInstance()->getSeasionByKey(season);
  levelRecord_ = record ? record->getLevelById(level) : nullptr;
}

ObjectLevel* GameManager::getLevelRecord() const { return levelRecord_.get(); }

Stars GameManager::storedStars() const {
  Stars stars{};
  if (!levelRecord_) return stars;
  for (int index = 0; index < kGoalCount; ++index) stars[index] = levelRecord_->getStarByIdx(index);
  return stars;
}

void GameManager::storeStars(const Stars& stars) {
  if (!levelRecord_) return;
  // A star once won stays won, whatever a later play of the level brings.
  for (int index = 0; index < kGoalCount; ++index) {
    levelRecord_->setStar(index, std::max(stars[index], levelRecord_->getStarByIdx(index)));
  }
  levelRecord_->setHasChange(true);
  // The level's season may have been replaced by a newer edition since the level was chosen.
  if (Seasion* season = ManagerSeasion::getInstance()->getSeasionByKey(seasonId_)) {
    if (ObjectLevel* current = season->getLevelById(levelRecord_->getId());
        current && current != levelRecord_) {
      for (int index = 0; index < kGoalCount; ++index)
        current->setStar(index, levelRecord_->getStarByIdx(index));
      current->setHasChange(true);
    }
    season->saveLevel(levelRecord_->getId());
  }
}

}  // namespace kavo
