// One season: the tree that its file holds, the stars that unlock it and its levels.
#pragma once

#include <vector>

#include "framework/core/ZrObject.h"
#include "services/records/ObjectLevel.h"

namespace kavo {

class Seasion : public engine::RefCounted {
 public:
  static engine::Shared<Seasion> create(int key) { return engine::make<Seasion>(key); }
  explicit Seasion(int key) : numberSeasion_(key) {}

  /// Reads the player's copy of the season, or the shipped one when that is missing or damaged.
  void loadSeasionFromFile();
  /// Builds the level records anew from the data; hold a level by `Shared` to keep it across this.
  void loadLevels();
  /// False when the file could not be written; the old one is then left whole, and `isUnsaved` tells.
  bool saveSeasion() const;
  bool isUnsaved() const { return unsaved_; }

  /// Takes a new edition of the season from the service. The stars won stay with their levels, by id; an
  /// edition without levels changes none, and a won level that it lacks is kept.
  void updateSeasion(const tarvo::ZrObject* season, const tarvo::ZrObject* ignored = nullptr);
  /// Takes the friends' results on one level from a progress entry and, if asked, adds the goals that it
  /// has met to the player's. True when the level holds a star that the entry lacks.
  bool updateLevel(const tarvo::ZrObject* progress, bool takeStars);
  /// Stores the improved stars of a level in the files and, when the network is up, with the service.
  void saveLevel(int levelId);

  int calculatorTotalStar();
  bool isUnlock() const;

  /// Null when the season has no such level.
  ObjectLevel* getLevelById(int id) const;
  ObjectLevel* getLevelByIndex(int index) const;
  int getCountLevel() const { return static_cast<int>(levels_.size()); }
  const std::vector<engine::Shared<ObjectLevel>>& getLevels() const { return levels_; }

  /// Announces the season's pictures to the picture cache.
  void downloadResource() const;
  /// Asks the service for the progress on this season's levels.
  void requestDataLevel() const;

  tarvo::ZrObject* getData() const { return data_.get(); }
  void setData(engine::Shared<tarvo::ZrObject> value) { data_ = std::move(value); }
  int getNumberSeasion() const { return numberSeasion_; }
  void setNumberSeasion(int value) { numberSeasion_ = value; }
  int getStarUnlock() const { return starUnlock_; }
  void setStarUnlock(int value) { starUnlock_ = value; }
  int getTotalStar() const { return totalStar_; }
  void setTotalStar(int value) { totalStar_ = value; }
  int getlevelFrom() const { return levelFrom_; }
  void setlevelFrom(int value) { levelFrom_ = value; }
  int getlevelTo() const { return levelTo_; }
  void setlevelTo(int value) { levelTo_ = value; }
  tarvo::ZrObject* getBackGroup() const { return backGroup_.get(); }
  void setBackGroup(engine::Shared<tarvo::ZrObject> value) { backGroup_ = std::move(value); }
  tarvo::ZrObject* getLine() const { return line_.get(); }
  void setLine(engine::Shared<tarvo::ZrObject> value) { line_ = std::move(value); }
  int getVersionResource() const { return versionResource_; }
  void setVersionResource(int value) { versionResource_ = value; }

 private:
  void readHeader(const tarvo::ZrObject& season);
  /// The records of a new edition's levels, each with the stars that the level of its id holds here.
  engine::Shared<tarvo::ZrObject> levelsOfEdition(const tarvo::ZrObject& levels) const;
  /// Puts back each won level that the records lack, before the first record of a higher id.
  void keepWonLevels(tarvo::ZrObject& records) const;
  /// The element of the data's "levels" with that id, or null.
  tarvo::ZrObject* findLevelData(int levelId) const;

  engine::Shared<tarvo::ZrObject> data_;
  int numberSeasion_;
  int starUnlock_ = 100000;  // out of reach until the data says otherwise
  int totalStar_ = 0;
  int levelFrom_ = 0;
  int levelTo_ = 0;
  engine::Shared<tarvo::ZrObject> backGroup_;  // picture references: the table, and the path drawn on it
  engine::Shared<tarvo::ZrObject> line_;
  int versionResource_ = 0;
  std::vector<engine::Shared<ObjectLevel>> levels_;
  mutable bool unsaved_ = false;  // the last write of the file failed
};

}  // namespace kavo
