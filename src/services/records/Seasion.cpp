/*
 * Keeps a season in two views: the tree in `data_`, which goes to the file, and the level records
 * in `levels_`, which are built from it and which the game works with. Both views are matched by
 * level id. `loadLevels` rebuilds the records from the tree, so stars changed in a record survive
 * only if they are copied back, as `saveLevel`, `updateLevel` and `levelsOfEdition` do. A new
 * edition and a progress entry change only memory here; `saveLevel` also writes the file.
 */
#include "services/records/Seasion.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "framework/core/Keys.h"
#include "framework/native/NativeUtils.h"
#include "services/api/ApiRequester.h"
#include "services/records/GameContext.h"
#include "services/records/ManagerSeasion.h"
#include "services/records/UserInfo.h"
#include "services/storage/Resource.h"
#include "services/storage/SaveFile.h"

namespace kavo {
namespace {

using namespace tarvo::key;
using tarvo::ZrObject;

UserInfo& user() { return *GameContext::current()->getUserInfo(); }

engine::Shared<ObjectLevel> buildLevel(const ZrObject& record) {
  auto level = ObjectLevel::create(record.getIntByKey(kId), record.getIntByKey(kSeasonId),
                                   record.getStringByKey(kGameId), record.getStringByKey(kDisplay),
                                   {record["x"].asFloat(), record["y"].asFloat()}, record.at(kStar),
                                   record.at(kBalls), record.at(kStars), record.getStringByKey(kState),
                                   record.getIntByKey(tarvo::tableKey::kTurn), record.at(kFriends));
  level->setHasChange(record.getIntByKey(kIsChange) != 0);
  return level;
}

/// Empty without a level.
engine::Shared<ZrObject> starArray(const ObjectLevel* level) {
  auto array = ZrObject::list();
  if (level) {
    for (const int star : level->getStar()) array->add(star);
  }
  return array;
}

}  // namespace

void Seasion::loadSeasionFromFile() {
  // A season without levels has nothing to play or to hold stars, so its file counts as damaged.
  auto data = saveFile::load(saveFile::ofSeason(numberSeasion_), kLevels, tarvo::ZrObjectType::Vector,
                             saveFile::Emptiness::Damaged);
  // A failed load leaves the data, the header fields and the levels as they were.
  if (!data) return;
  data_ = std::move(data);
  readHeader(*data_);
  loadLevels();
}

void Seasion::readHeader(const ZrObject& season) {
  versionResource_ = season.getIntByKey(kVersion);
  starUnlock_ = season.getIntByKey(kUnlock);
  levelFrom_ = season.getIntByKey(kLevelFrom);
  levelTo_ = season.getIntByKey(kLevelTo);
  // Both picture references are held by `Shared`, so they outlive the tree they were read from,
  // such as the edition passed to `updateSeasion`.
  backGroup_ = season.at(kBackground);
  line_ = season.at(kLine);
}

void Seasion::loadLevels() {
  if (!data_) return;
  // If "levels" is no vector, the old records stay and the total below is summed from them; an
  // empty vector clears them.
  if (const ZrObject& records = (*data_)[kLevels]; records.isVector()) {
    levels_.clear();
    for (const auto& record : records.elements()) levels_.push_back(buildLevel(*record));
  }
  calculatorTotalStar();
}

bool Seasion::saveSeasion() const {
  // Without data nothing is written, and `unsaved_` keeps the result of the last real write.
  if (!data_) return false;
  unsaved_ = !saveFile::write(saveFile::ofSeason(numberSeasion_), *data_);
  return !unsaved_;
}

void Seasion::updateSeasion(const ZrObject* season, const ZrObject*) {
  // A season never loaded starts from an empty level list, so the header has a map to go into and
  // the lookups find no level.
  if (!data_) data_ = ZrObject::map({{kLevels, ZrObject::list()}});
  // Without an edition, the records are just rebuilt from the tree already held.
  if (!season) return loadLevels();

  readHeader(*season);
  data_->add(starUnlock_, kUnlock);
  data_->add(versionResource_, kVersion);
  data_->add(backGroup_, kBackground);
  data_->add(line_, kLine);
  // An edition without levels must not cost the levels, nor the stars that are stored with them.
  if (const ZrObject& levels = (*season)[kLevels]; levels.isVector() && levels.size() > 0) {
    // The order matters: both helpers read the old stars and records from `levels_` and `data_`,
    // so they must run before the new list replaces the old one in the tree, and the rebuild comes
    // last. With levels 1 and 2 won here and an edition of 1 and 3, the result is 1 with its
    // stars, 2 kept whole, and 3 without stars.
    const auto records = levelsOfEdition(levels);
    keepWonLevels(*records);
    data_->add(records, kLevels);
  } else {
    engine::log("Season %d: an edition without levels leaves the levels as they are", numberSeasion_);
  }
  loadLevels();
}

engine::Shared<ZrObject> Seasion::levelsOfEdition(const ZrObject& levels) const {
  // A clone is changed, since the edition belongs to the caller and may not be altered.
  auto records = levels.clone();
  std::set<int> starred;  // a level listed twice has its stars once
  for (const auto& record : records->elements()) {
    record->resetType(tarvo::ZrObjectType::Map);
    const int id = record->getIntByKey(kId);
    // Replaces whatever stars the edition carries with the player's own. A level new to this
    // season gets an empty list, and so does the second record of an id, as `insert` then reports
    // false; otherwise `calculatorTotalStar` would count its stars twice.
    record->add(starArray(starred.insert(id).second ? getLevelById(id) : nullptr), kStar);
    // These defaults fill gaps only; a value that the edition brings is left alone.
    if (!record->hasKey(kIsChange)) record->add(0, kIsChange);
    if (!record->hasKey(kFriends)) record->add(ZrObject::list(), kFriends);
  }
  return records;
}

void Seasion::keepWonLevels(ZrObject& records) const {
  std::set<int> listed;
  for (const auto& record : records.elements()) listed.insert(record->getIntByKey(kId));
  for (const auto& level : levels_) {
    // A level without a win is dropped along with the old edition, as there are no stars to lose.
    if (!level->isWin() || listed.contains(level->getId())) continue;
    // This is the record in the old tree itself, not a copy. The `Shared` made at the insertion
    // keeps it alive once the old list is gone.
    ZrObject* kept = findLevelData(level->getId());
    if (!kept) continue;
    engine::log("Season %d: level %d is not in the new edition, and is kept for its stars", numberSeasion_,
                level->getId());
    tarvo::ZrVector& elements = *records.asVector();
    // With records 1, 2 and 5, a kept level 3 goes in before 5; a kept 9 finds no higher id and
    // goes to the end. The list thus stays in id order if it came in that order.
    const auto next = std::ranges::find_if(
        elements, [&](const auto& record) { return record->getIntByKey(kId) > level->getId(); });
    elements.insert(next, engine::Shared<ZrObject>(kept));
  }
}

bool Seasion::updateLevel(const ZrObject* progress, bool takeStars) {
  if (!progress) return false;
  const int levelId = progress->getIntByKey(kLevel);
  ZrObject* record = findLevelData(levelId);
  // An entry for a level that the season lacks changes nothing, and false tells the caller that
  // there is nothing more to report.
  if (!record) return false;

  ObjectLevel* level = getLevelById(levelId);
  const ZrObject* theirs = progress->at(kStar);
  const bool ahead = level && level->hasStarsBeyond(theirs);
  // Only a real list is joined. The joined stars go back into the tree as well, or the next
  // `loadLevels` would undo them.
  if (takeStars && level && ZrObject::orNull(theirs).isVector()) {
    level->joinStars(theirs);
    record->add(starArray(level), kStar);
  }
  record->add(progress->at(kFriends), kFriends);
  if (level) level->setFriendTop(progress->at(kFriends));
  return ahead;
}

void Seasion::saveLevel(int levelId) {
  const ObjectLevel* level = getLevelById(levelId);
  // Without the change mark neither the files nor the service are touched, so a replay that
  // improved nothing costs no write.
  if (!level || !level->getHasChange()) return;
  calculatorTotalStar();
  ManagerSeasion::getInstance()->getTotalStar();

  ZrObject* record = findLevelData(levelId);
  if (record) {
    const auto stars = starArray(level);
    record->add(stars, kStar);
    // The mark goes into the tree whether or not the network is up, so the file records the change
    // even when the request below is skipped.
    record->add(true, kIsChange);
    if (tarvo::NativeUtils::getInstance()->isNetworkAvailable()) {
      const auto levels = ZrObject::list({ZrObject::map({{kStar, stars}, {kLevel, levelId}})});
      ApiRequester::getInstance()->saveData(user().getUserId(), user().getHeart(), user().getStar(),
                                            levels.get());
    }
  }
  // The stars reach the disk before the player's count of them: a kill or a full disk between the two files
  // must not leave a count of stars that no level holds.
  if (saveSeasion() && record) user().saveCache();
}

// The result belongs to the tree and is good only until the level list is replaced. Elements that
// are not maps are passed over, and the first match wins.
ZrObject* Seasion::findLevelData(int levelId) const {
  for (const auto& record : ZrObject::orNull(data_.get())[kLevels].elements()) {
    if (record->isMap() && record->getIntByKey(kId) == levelId) return record.get();
  }
  return nullptr;
}

// The total is not kept current by itself: after stars change, `getTotalStar` gives the old sum
// until this has run.
int Seasion::calculatorTotalStar() {
  totalStar_ = 0;
  for (const auto& level : levels_) totalStar_ += level->getCountStarSuccess();
  return totalStar_;
}

bool Seasion::isUnlock() const {
  // An empty map in the first level keeps the season locked however many stars the player has. A
  // season with no levels at all is not caught by this, so there the stars alone decide.
  const bool awaitsItsRacks = !levels_.empty() && levels_.front()->getMap().empty();
  // Reaching the limit is enough: with 30 needed, 30 stars unlock and 29 do not.
  return !awaitsItsRacks && user().getStar() >= starUnlock_;
}

ObjectLevel* Seasion::getLevelById(int id) const {
  for (const auto& level : levels_) {
    if (level->getId() == id) return level.get();
  }
  return nullptr;
}

ObjectLevel* Seasion::getLevelByIndex(int index) const {
  // An index of -1 or one equal to the count gives null instead of reading outside the vector.
  return index >= 0 && index < getCountLevel() ? levels_[index].get() : nullptr;
}

void Seasion::downloadResource() const {
  for (const ZrObject* picture : {line_.get(), backGroup_.get()}) {
    const ZrObject& reference = ZrObject::orNull(picture);
    // A picture that is not set, or whose id reads as 0, is skipped; the other one is still
    // announced.
    if (const uint64_t id = reference[kId].asUint64(); id != 0) {
      Resource::getInstance()->download(nullptr, id, reference[kVersion].asUint64(), ResouceType::Picture);
    }
  }
}

void Seasion::requestDataLevel() const {
  if (levels_.empty()) return;
  // The range comes from the two ends of the list, not from the lowest and highest id, so it
  // covers the whole season only while the levels stand in id order.
  ApiRequester::getInstance()->getLevelInfo(user().getUserId(), levels_.front()->getId(),
                                            levels_.back()->getId());
}

}  // namespace kavo
