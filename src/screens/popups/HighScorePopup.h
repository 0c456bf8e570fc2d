// The friends' leaderboard, and the list of friends to ask for hearts. Both are rows of the same kind: a rank
// or a medal, the friend's picture, name and stars, and in the second list a tick box.
#pragma once

#include <vector>

#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "framework/core/ZrObject.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/display/LocalizationLabel.h"
#include "framework/ui/popups/ScalePopup.h"
#include "framework/ui/scroll/GridView.h"
#include "screens/map/Avatar.h"

namespace kavo {

/// A row of either list. It reads the record's "fullname", "rank", "star", "avatar", "check" and "uid".
class HightScoreCell : public engine::Node {
 public:
  /// In layout units.
  static constexpr float kWidth = 709;
  static constexpr float kHeight = 100;

  static engine::Shared<HightScoreCell> create() { return engine::create<HightScoreCell>(); }
  bool init() override;

  /// The leaderboard's row has room for a longer name; the other has a tick box.
  void changeView(bool withTickBox);
  /// Shows the record, which the row keeps, and which its tick box marks. Null changes nothing.
  void applyData(engine::Shared<tarvo::ZrObject> record);

  const tarvo::ZrObject* getRecord() const { return record_.get(); }
  engine::Sprite* getMedal() const { return medal_.get(); }
  engine::Sprite* getMedalOverlay() const { return medalOverlay_.get(); }
  tarvo::LocalizationLabel* getRankLabel() const { return rank_.get(); }
  tarvo::LocalizationLabel* getNameLabel() const { return name_.get(); }
  tarvo::LocalizationLabel* getStarLabel() const { return stars_.get(); }
  engine::Sprite* getStarIcon() const { return starIcon_.get(); }
  tarvo::Button* getTickBox() const { return tickBox_.get(); }
  engine::Node* getOwnRowMark() const { return ownRow_.get(); }
  Avatar* getAvatar() const { return avatar_.get(); }

 private:
  void toggle();

  engine::Shared<tarvo::ZrObject> record_;
  bool wideName_ = true;
  engine::Shared<Avatar> avatar_;
  engine::Shared<engine::Sprite> medal_;
  engine::Shared<engine::Sprite> medalOverlay_;
  engine::Shared<tarvo::LocalizationLabel> rank_;
  engine::Shared<tarvo::LocalizationLabel> name_;
  engine::Shared<engine::Sprite> starIcon_;
  engine::Shared<tarvo::LocalizationLabel> stars_;
  engine::Shared<tarvo::Button> tickBox_;
  engine::Shared<engine::NineSliceSprite> ownRow_;
};

/// What the two lists share: the framed box and the list of rows.
class FriendListPopup : public tarvo::ScalePopup,
                        public tarvo::GridViewDelegate,
                        public tarvo::GridViewDataSource {
 public:
  /// The box, in layout units.
  static constexpr float kWidth = 718;
  static constexpr float kHeight = 729;

  unsigned numberRowInGridView(tarvo::GridView* view) override;
  engine::Shared<engine::Node> cellForPosition(tarvo::GridView* view, tarvo::IndexPath path) override;
  float heighOfRow(tarvo::GridView* view, int row) override;

  const std::vector<engine::Shared<tarvo::ZrObject>>& getRecords() const { return records_; }
  tarvo::GridView* getGrid() const { return grid_.get(); }

 protected:
  /// Makes the box on `background` and the list in it.
  bool initWithBackground(std::string_view background, bool withTickBox);

  std::vector<engine::Shared<tarvo::ZrObject>> records_;
  engine::Node* content_ = nullptr;
  engine::Shared<tarvo::GridView> grid_;

 private:
  bool withTickBox_ = false;
};

/// The friends ranked by their stars; the player's own row is pinned under the list when the list leaves
/// the player out.
class HighScorePopup : public FriendListPopup {
 public:
  static engine::Shared<HighScorePopup> create() { return engine::create<HighScorePopup>(); }
  bool init() override;

  /// From the service's {"list": [...], "me": {...}}.
  void applyData(const tarvo::ZrObject* data);

  HightScoreCell* getOwnRow() const { return ownRow_.get(); }
  engine::Node* getOwnRowHighlight() const { return ownRowHighlight_.get(); }

 private:
  engine::Shared<HightScoreCell> ownRow_;
  engine::Shared<engine::NineSliceSprite> ownRowHighlight_;
};

/// The friends not yet asked for hearts today, to tick and ask at once.
class RequestHeartPopup : public FriendListPopup {
 public:
  static engine::Shared<RequestHeartPopup> create() { return engine::create<RequestHeartPopup>(); }
  bool init() override;

  /// From the social account's friends, each with "fbId", "uid", "fullname" and "avatar".
  void applyData(const tarvo::ZrObject* friends);
  /// Tells the service whom the player asked, once the shell has sent the requests.
  void requestHeart();

  tarvo::Button* getSendButton() const { return sendButton_.get(); }

 private:
  void send();

  engine::Shared<tarvo::Button> sendButton_;
};

}  // namespace kavo
