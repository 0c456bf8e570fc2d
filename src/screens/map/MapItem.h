// One season's page of the level map: its table with the fifteen levels, its caption, the stars it takes to
// open it and its lock, and the player's ball that rolls from a level just won to the next.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/display/LocalizationLabel.h"

namespace kavo {

class Avatar;
class LevelItem;

class MapItem : public engine::Node {
 public:
  static constexpr int kLevelsPerPage = 15;
  /// The first page's shortest length in layout units: the screen that its table is laid out for.
  static constexpr float kFirstPageLength = 1280;
  /// The reuse identifier of a page's cell in the map's list.
  static constexpr const char* kCellName = "boardBig";

  /// A page of that size, positioned by its middle.
  static engine::Shared<MapItem> create(engine::Size size, int season);
  bool initWithSize(engine::Size size, int season);

  /// Fills the page with the season's levels.
  void applyData(int season);
  /// Lays the season's own table, or one of the shipped ones.
  void setTableBackgroup();
  /// With true the page shows the stars that open its season, and moves its table over to make room.
  void hideTextSeasion(bool showStars);
  void setRotationTable(float degrees);
  /// Moves the table of a page that hides its stars to the middle of that length, a little to the left, as
  /// the first page takes the whole screen.
  void centreTable(float length);
  /// How far the caption of a page that shows its stars reaches back over the page before it; points.
  static float captionOverhang();
  /// The caption's number, one picture a digit.
  void createTextSeasion(int season);
  /// Of the level with that number.
  void visibleAvatarItem(int level, bool visible);

  /// Where level place `index` + 1 lies in the level area when its record does not say; (0, 0) past 15.
  static engine::Vec2 getPositionByIndex(int index);
  /// The ball's curve from level place `from` to place `to` (1 to 15), relative to where `from` lies.
  static std::vector<engine::Vec2> getArrayPos(int from, int to);
  /// Rolls the ball from one level to another; the numbers count over all seasons.
  void move(int from, int to);
  void onMoveEnd(std::function<void()> callback) { onMoveEnd_ = std::move(callback); }

  int getSeasionId() const { return seasonId_; }
  void setSeasionId(int season) { seasonId_ = season; }
  /// Null past the levels that the season has had.
  LevelItem* getLevelItem(int index) const;
  engine::Node* getLevelArea() const { return levelArea_.get(); }
  engine::Node* getTitle() const { return title_.get(); }
  engine::Sprite* getCaption() const { return caption_.get(); }
  engine::Label* getStarCount() const { return starCount_.get(); }
  engine::SkeletonAnimation* getBall() const { return ball_.get(); }
  /// Hidden: the map's own video button is the one that shows.
  tarvo::Button* getVideoButton() const { return video_.get(); }
  bool isMoving() const;

  void update(float seconds) override;

 private:
  void buildTable();
  void buildVideoButton();
  void buildCaption();
  void buildBall();
  void onVideo();
  void applyAvatar();

  std::vector<engine::Shared<LevelItem>> levels_;  // index = place on the season - 1
  engine::Shared<engine::Sprite> leftTable_;
  engine::Shared<engine::Sprite> rightTable_;
  engine::Shared<engine::Sprite> caption_;
  engine::Shared<engine::Sprite> starIcon_;
  engine::Shared<engine::Sprite> lock_;
  engine::Shared<engine::Node> title_;
  engine::Shared<engine::Node> tableHolder_;
  engine::Shared<engine::Node> levelArea_;
  engine::Shared<tarvo::Button> video_;
  engine::Shared<tarvo::LocalizationLabel> starCount_;
  engine::Shared<engine::SkeletonAnimation> ball_;
  engine::Shared<Avatar> avatar_;
  engine::Shared<engine::Sprite> avatarFrame_;
  std::function<void()> onMoveEnd_;
  int seasonId_ = 0;
};

}  // namespace kavo
