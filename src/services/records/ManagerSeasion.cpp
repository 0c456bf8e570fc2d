/*
 * Holds the seasons in a map ordered by key, finds a level's season by arithmetic and writes the
 * sum of their stars into the player's record. A progress reply goes through updateProgress, which
 * hands each entry to its season and then looks for wins that the reply did not name. A season
 * from the service goes through updateSeasion, which creates it if needed, fills it, saves it and
 * asks for its resources. A season whose save failed stays marked, and saveUnsaved tries it again.
 */
#include "services/records/ManagerSeasion.h"

#include <limits>
#include <set>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "framework/core/Keys.h"
#include "services/api/ApiRequester.h"
#include "services/records/GameContext.h"
#include "services/records/GameInfo.h"
#include "services/records/UserInfo.h"
#include "services/storage/SaveFile.h"

namespace kavo {

ManagerSeasion* ManagerSeasion::getInstance() { return &engine::immortal<ManagerSeasion>(); }

int ManagerSeasion::getNumberSeasionByLevel(int level) {
  // Division rounds toward zero, so -1 to -14 give 0 and -15 gives -1, both below the first key.
  // Further down, levels 1 to 15 give 1 and 16 gives 2.
  if (level < 0) return level / kLevelsPerSeason;
  return level == 0 ? 1 : (level - 1) / kLevelsPerSeason + 1;
}

Seasion* ManagerSeasion::getSeasionByKey(int key) const {
  const auto season = seasons_.find(key);
  return season == seasons_.end() ? nullptr : season->second.get();
}

void ManagerSeasion::addSeasion(int key, engine::Shared<Seasion> season) {
  // Dropping a null here lets the loops over the seasons dereference each one without a check.
  if (season) seasons_[key] = std::move(season);
}

int ManagerSeasion::getTotalStar() const {
  int total = 0;
  for (const auto& [key, season] : seasons_) total += season->getTotalStar();
  GameContext::current()->getUserInfo()->setStar(total);
  return total;
}

int ManagerSeasion::getLevelCurentUser() const {
  int lastWon = 0;
  for (const auto& [key, season] : seasons_) {
    for (const auto& level : season->getLevels()) {
      // Seasons come in rising key order, so a later win replaces an earlier one even when levels
      // between them are not won.
      if (level->isWin()) lastWon = level->getId();
    }
  }
  // Adding 1 to this value would overflow.
  if (lastWon == std::numeric_limits<int>::max()) return lastWon;
  // After a win on level 15 this looks up season 2 for level 16, and the result stays 15 while
  // that season is locked or not held.
  const Seasion* next = getSeasionByLevel(lastWon + 1);
  return next && next->isUnlock() ? lastWon + 1 : lastWon;
}

void ManagerSeasion::requestLevelData() const {
  int levelCount = 0;
  for (const auto& [key, season] : seasons_) levelCount += season->getCountLevel();
  ApiRequester::getInstance()->getLevelInfo(GameContext::current()->getUserInfo()->getUserId(), 1,
                                            levelCount);
}

void ManagerSeasion::resetFriend() {
  for (const auto& [key, season] : seasons_) {
    for (const auto& level : season->getLevels()) level->setFriendTop(nullptr);
  }
}

bool ManagerSeasion::updateProgress(const tarvo::ZrObject& entries, bool takeStars) {
  bool deviceAhead = false;
  std::set<int> heardOf;
  for (const auto& entry : entries.elements()) {
    if (entry->isNull()) continue;
    const int level = entry->getIntByKey(tarvo::key::kLevel);
    heardOf.insert(level);
    // The call stands left of the || so that it runs for each entry; the other way round, entries
    // after the first true one would not be applied.
    if (Seasion* season = getSeasionByLevel(level))
      deviceAhead = season->updateLevel(entry.get(), takeStars) || deviceAhead;
  }
  // An entry can only be compared with the level it names, so a win without an entry has to be
  // found from this side.
  for (const auto& [key, season] : seasons_) {
    for (const auto& level : season->getLevels()) {
      if (level->isWin() && !heardOf.contains(level->getId())) deviceAhead = true;
    }
  }
  return deviceAhead;
}

void ManagerSeasion::updateSeasion(const tarvo::ZrObject* reply, bool replace) {
  if (!reply) return;
  if (!replace) {
    for (const auto& [key, season] : seasons_) {
      season->calculatorTotalStar();
      season->saveSeasion();
    }
    UserInfo& user = *GameContext::current()->getUserInfo();
    // Must be read before getTotalStar, which overwrites the player's count with the new sum.
    const int counted = user.getStar();
    // The count reaches the disk after the stars, which the seasons have just written.
    if (getTotalStar() != counted) user.saveCache();
    return;
  }

  // The map has a page for each key from 1 to the count, so a season without a number has no place.
  const int key = reply->getIntByKey(tarvo::key::kId);
  if (key < 1) return;
  // Nor has one without levels, whose file would be as good as damaged.
  const tarvo::ZrObject& levels = (*reply)[tarvo::key::kLevels];
  const Seasion* held = getSeasionByKey(key);
  // Only a season that holds no levels yet is refused; one that has some still takes a reply
  // without them.
  if ((!held || held->getCountLevel() == 0) && (!levels.isVector() || levels.size() == 0)) {
    return engine::log("Season %d: an edition without levels is not taken", key);
  }
  if (!getSeasionByKey(key)) addSeasion(key, Seasion::create(key));
  Seasion& season = *getSeasionByKey(key);
  season.updateSeasion(reply);
  season.saveSeasion();
  season.downloadResource();
}

bool ManagerSeasion::saveUnsaved() const {
  bool saved = true;
  for (const auto& [key, season] : seasons_) {
    // Saving comes before the && so that one failure does not keep the later seasons from being
    // written.
    if (season->isUnsaved()) saved = season->saveSeasion() && saved;
  }
  return saved;
}

void ManagerSeasion::downloadResource(const tarvo::ZrObject*) const {
  saveFile::read(engine::files::writablePath(saveFile::kGameData));
}

}  // namespace kavo
