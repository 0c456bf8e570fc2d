#include "services/records/Seasion.h"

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
  auto data = saveFile::load(saveFile::ofSeason(numberSeasion_), kLevels, tarvo::ZrObjectType::Vector);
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
  backGroup_ = season.at(kBackground);
  line_ = season.at(kLine);
}

void Seasion::loadLevels() {
  if (!data_) return;
  if (const ZrObject& records = (*data_)[kLevels]; records.isVector()) {
    levels_.clear();
    for (const auto& record : records.elements()) levels_.push_back(buildLevel(*record));
  }
  calculatorTotalStar();
}

bool Seasion::saveSeasion() const {
  if (!data_) return false;
  unsaved_ = !saveFile::write(saveFile::ofSeason(numberSeasion_), *data_);
  return !unsaved_;
}

void Seasion::updateSeasion(const ZrObject* season, const ZrObject*) {
  if (!data_) data_ = ZrObject::map({{kLevels, ZrObject::list()}});
  if (!season) return loadLevels();

  readHeader(*season);
  data_->add(starUnlock_, kUnlock);
  data_->add(versionResource_, kVersion);
  data_->add(backGroup_, kBackground);
  data_->add(line_, kLine);
  // An edition without levels must not cost the stars that are stored with the old ones.
  if ((*season)[kLevels].isVector()) {
    const auto records = (*season)[kLevels].clone();
    int index = 0;
    for (const auto& record : records->elements()) {
      record->resetType(tarvo::ZrObjectType::Map);
      record->add(starArray(getLevelByIndex(index++)), kStar);
      if (!record->hasKey(kIsChange)) record->add(0, kIsChange);
      if (!record->hasKey(kFriends)) record->add(ZrObject::list(), kFriends);
    }
    data_->add(records, kLevels);
  }
  loadLevels();
}

void Seasion::updateLevel(const ZrObject* progress, bool takeStars) {
  if (!progress) return;
  const int levelId = progress->getIntByKey(kLevel);
  ZrObject* record = findLevelData(levelId);
  if (!record) return;

  ObjectLevel* level = getLevelById(levelId);
  if (takeStars && (*progress)[kStar].isVector()) {
    record->add(progress->at(kStar), kStar);
    if (level) level->setStarByObject(record->at(kStar));
  }
  record->add(progress->at(kFriends), kFriends);
  if (level) level->setFriendTop(progress->at(kFriends));
}

void Seasion::saveLevel(int levelId) {
  const ObjectLevel* level = getLevelById(levelId);
  if (!level || !level->getHasChange()) return;
  calculatorTotalStar();
  ManagerSeasion::getInstance()->getTotalStar();

  ZrObject* record = findLevelData(levelId);
  if (record) {
    const auto stars = starArray(level);
    record->add(stars, kStar);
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

ZrObject* Seasion::findLevelData(int levelId) const {
  for (const auto& record : ZrObject::orNull(data_.get())[kLevels].elements()) {
    if (record->isMap() && record->getIntByKey(kId) == levelId) return record.get();
  }
  return nullptr;
}

int Seasion::calculatorTotalStar() {
  totalStar_ = 0;
  for (const auto& level : levels_) totalStar_ += level->getCountStarSuccess();
  return totalStar_;
}

bool Seasion::isUnlock() const {
  const bool awaitsItsRacks = !levels_.empty() && levels_.front()->getMap().empty();
  return !awaitsItsRacks && user().getStar() >= starUnlock_;
}

ObjectLevel* Seasion::getLevelById(int id) const {
  for (const auto& level : levels_) {
    if (level->getId() == id) return level.get();
  }
  return nullptr;
}

ObjectLevel* Seasion::getLevelByIndex(int index) const {
  return index >= 0 && index < getCountLevel() ? levels_[index].get() : nullptr;
}

void Seasion::downloadResource() const {
  for (const ZrObject* picture : {line_.get(), backGroup_.get()}) {
    const ZrObject& reference = ZrObject::orNull(picture);
    if (const uint64_t id = reference[kId].asUint64(); id != 0) {
      Resource::getInstance()->download(nullptr, id, reference[kVersion].asUint64(), ResouceType::Picture);
    }
  }
}

void Seasion::requestDataLevel() const {
  if (levels_.empty()) return;
  ApiRequester::getInstance()->getLevelInfo(user().getUserId(), levels_.front()->getId(),
                                            levels_.back()->getId());
}

}  // namespace kavo
