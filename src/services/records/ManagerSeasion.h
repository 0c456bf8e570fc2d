// The loaded seasons, keyed 1, 2, 3 and so on, and the player's way through them.
#pragma once

#include <map>

#include "services/records/Seasion.h"

namespace kavo {

class ManagerSeasion : public engine::RefCounted {
 public:
  static ManagerSeasion* getInstance();

  static int getNumberSeasionByLevel(int level);
  /// Null when that season is not held.
  Seasion* getSeasionByLevel(int level) const { return getSeasionByKey(getNumberSeasionByLevel(level)); }
  Seasion* getSeasionByKey(int key) const;
  void addSeasion(int key, engine::Shared<Seasion> season);
  int getCountSeasion() const { return static_cast<int>(seasons_.size()); }
  void clearSeasion() { seasons_.clear(); }

  /// Adds up the seasons' stars and makes the sum the player's.
  int getTotalStar() const;
  /// The level after the last one won if its season is open, or else the last one won.
  int getLevelCurentUser() const;

  /// Asks the service for the player's and the friends' progress on every level.
  void requestLevelData() const;
  void resetFriend();
  /// Takes the entries of a progress reply: the friends on each level and, with `takeStars`, the service's
  /// stars added to the device's, goal by goal. True when the device holds a star that the entries lack, as
  /// one won offline or on this copy of the game alone, which the service is then to be told of.
  bool updateProgress(const tarvo::ZrObject& entries, bool takeStars);
  /// With `replace`, `reply` is a season from the service, which is stored under its "id". Without, every
  /// season recounts its stars and is saved, and what they add up to is the player's count.
  void updateSeasion(const tarvo::ZrObject* reply, bool replace);
  /// Writes again each season whose last write failed; true when every season is on the disk as it is held.
  bool saveUnsaved() const;
  /// Reads the saved game data and keeps nothing of it.
  void downloadResource(const tarvo::ZrObject* ignored) const;

  int getSeasionCurent() const { return seasionCurent_; }
  void setSeasionCurent(int value) { seasionCurent_ = value; }

 private:
  std::map<int, engine::Shared<Seasion>> seasons_;
  int seasionCurent_ = 1;
};

}  // namespace kavo
