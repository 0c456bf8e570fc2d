// One level on a season's table: a numbered ball with the level's three stars, a glow on the level that the
// player has reached, and the avatar of the player or of a friend who is there. A tap plays the level.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/display/LocalizationLabel.h"
#include "services/records/ObjectLevel.h"

namespace kavo {

class Avatar;

class LevelItem : public engine::Node {
 public:
  /// `index` is the level's place on its season, 1 to 15.
  static engine::Shared<LevelItem> create(int index);
  bool initWithIndex(int index);

  /// Shows the record; `season` is the number of the season that holds it.
  void applyData(ObjectLevel* level, int season);

  /// The ball picture for a number: "bi_bg.png" for 0, and the numbers past 15 wrap round.
  static std::string getPoolImageByNumber(int number);
  static std::string getStarLevelImage(int number);

  /// One entry a goal, not 0 where the goal is met. With `animate` the new stars pop in one after another.
  void addStar(const std::vector<int>& stars, bool animate);
  void unlock(bool enabled);
  void setVisibleAvatar(bool visible);
  void effectFocus(bool on);

  /// Told of a tap, with the season and the level, in place of playing the level.
  void setFunc(std::function<void(int season, int level)> onTap) { onTap_ = std::move(onTap); }

  int getLevel() const { return level_; }
  void setLevel(int level) { level_ = level; }
  int getSeasion() const { return season_; }
  ObjectLevel* getLevelRecord() const { return record_.get(); }

  tarvo::Button* getButton() const { return button_.get(); }
  bool isFocused() const;
  bool isAvatarVisible() const;

 private:
  void onClick();
  void showAvatars();
  bool isReachable() const;
  void showLevelInfo(ObjectLevel* level);

  engine::Shared<tarvo::Button> button_;
  engine::Shared<engine::Sprite> ball_;
  engine::Shared<tarvo::LocalizationLabel> number_;
  engine::Shared<engine::Node> starHolder_;
  std::vector<engine::Shared<engine::Sprite>> stars_;
  std::vector<engine::Shared<engine::Sprite>> overlayStars_;  // made when first animated
  engine::Shared<engine::Node> avatarHolder_;
  engine::Shared<Avatar> avatar_;
  engine::Shared<engine::Sprite> avatarFrame_;
  engine::Shared<engine::Sprite> focus_;
  engine::Shared<ObjectLevel> record_;  // kept alive while the button shows it
  std::function<void(int season, int level)> onTap_;
  int index_ = 0;
  int level_ = 0;
  int season_ = 0;
};

}  // namespace kavo
