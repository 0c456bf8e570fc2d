// One level: its game, rack, balls to pot, goals and turn budget, the stars won and the friends' progress.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "framework/core/ZrObject.h"
#include "simulation/rules/RuleModel.h"

namespace kavo {

class ObjectLevel : public engine::RefCounted {
 public:
  static constexpr int kStarCount = 3;

  /// `gameId` may carry the guide switch ("8pool;0"), `balls` is a text of ball numbers and `stars` a text
  /// that holds the goals as a JSON array. Any of the trees may be null.
  static engine::Shared<ObjectLevel> create(int id, int seasonId, const std::string& gameId,
                                            std::string title, engine::Vec2 position,
                                            const tarvo::ZrObject* star, const tarvo::ZrObject* balls,
                                            const tarvo::ZrObject* stars, std::string state, int turn,
                                            tarvo::ZrObject* friends);

  /// One flag for each goal: 1 when it has been met.
  const std::vector<int>& getStar() const { return star_; }
  int getStarByIdx(int index) const;
  void setStar(int index, int value);
  /// Takes the first three elements of an array; anything else changes nothing.
  void setStarByObject(const tarvo::ZrObject* array);
  /// Meets here each goal that an array of flags, as `setStarByObject` takes, has met: a star once won stays
  /// won, whichever copy of the game won it.
  void joinStars(const tarvo::ZrObject* array);
  /// Whether a goal met here is not met in the array; anything but an array has met none.
  bool hasStarsBeyond(const tarvo::ZrObject* array) const;
  int getCountStarSuccess() const;
  bool isWin() const { return getCountStarSuccess() > 0; }

  const std::vector<engine::Shared<RuleModel>>& getRules() const { return rules_; }
  void setRules(std::vector<engine::Shared<RuleModel>> rules) { rules_ = std::move(rules); }
  const std::vector<int>& getballNeedEat() const { return ballNeedEat_; }
  void setballNeedEat(std::vector<int> balls) { ballNeedEat_ = std::move(balls); }
  int getId() const { return id_; }
  void setId(int value) { id_ = value; }
  int getIsTia() const { return isTia_; }
  void setIsTia(int value) { isTia_ = value; }
  const std::string& getGameId() const { return gameId_; }
  void setGameId(std::string value) { gameId_ = std::move(value); }
  const std::string& getTitle() const { return title_; }
  void setTitle(std::string value) { title_ = std::move(value); }
  int getSeasonId() const { return seasonId_; }
  void setSeasonId(int value) { seasonId_ = value; }
  engine::Vec2 getPosision() const { return posision_; }
  void setPosision(engine::Vec2 value) { posision_ = value; }
  const std::string& getMap() const { return map_; }
  void setMap(std::string value) { map_ = std::move(value); }
  tarvo::ZrObject* getFriendInvite() const { return friendInvite_.get(); }
  void setFriendInvite(engine::Shared<tarvo::ZrObject> value) { friendInvite_ = std::move(value); }
  tarvo::ZrObject* getFriendTop() const { return friendTop_.get(); }
  void setFriendTop(engine::Shared<tarvo::ZrObject> value) { friendTop_ = std::move(value); }
  int getTurn() const { return turn_; }
  void setTurn(int value) { turn_ = value; }
  bool getHasChange() const { return hasChange_; }
  void setHasChange(bool value) { hasChange_ = value; }

 private:
  void readGameId(const std::string& text);
  void readRules(const std::string& json);

  int id_ = 0;
  int isTia_ = 1;  // 1 when the aiming guide is shown
  std::string gameId_;
  std::string title_;
  int seasonId_ = 0;
  engine::Vec2 posision_;  // on the season's picture
  std::string map_;        // the rack, as a board-state code
  engine::Shared<tarvo::ZrObject> friendInvite_;
  engine::Shared<tarvo::ZrObject> friendTop_;
  std::vector<engine::Shared<RuleModel>> rules_;
  int turn_ = 0;
  bool hasChange_ = false;  // the stars have improved since the last synchronisation
  std::vector<int> ballNeedEat_;
  std::vector<int> star_ = std::vector<int>(kStarCount);
};

}  // namespace kavo
