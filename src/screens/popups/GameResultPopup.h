// The panel before and after a level: its name, its goals with their stars, and the button that plays it,
// plays it again or goes on to the next. The application manager keeps one for the whole game.
#pragma once

#include <array>
#include <functional>
#include <span>

#include "engine/scene/Sprite.h"
#include "framework/core/ZrObject.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/display/LocalizationLabel.h"
#include "framework/ui/popups/ScalePopup.h"
#include "framework/ui/scroll/GridView.h"
#include "screens/popups/ButtonLogin.h"
#include "screens/popups/LineGameResult.h"
#include "services/records/ObjectLevel.h"

namespace kavo {

class GameResultPopup : public tarvo::ScalePopup,
                        public tarvo::GridViewDelegate,
                        public tarvo::GridViewDataSource {
 public:
  using Callback = std::function<void()>;
  /// One flag a goal: not 0 for a star earned.
  using StarFlags = std::span<const int>;

  static engine::Shared<GameResultPopup> create() { return engine::create<GameResultPopup>(); }
  bool init() override;

  /// After the level being played: won or lost, and its goals.
  void applyData(bool win);
  /// Before a level: its name, its goals and the stars already earned. Null refreshes only what every
  /// level shares.
  void showInfo(ObjectLevel* level);
  /// The end of a level: the win badge, then each goal's star in turn.
  void animationWin(StarFlags stars);
  /// The goal lines pop in one after the other.
  void animationShowInfo();
  /// The goal lines at once, each star after its own delay.
  void resetStar(StarFlags stars);
  /// Anything but a list leaves no friends.
  void setFriend(const tarvo::ZrObject* friends);

  void setOnclick(Callback callback) { onPlay_ = std::move(callback); }
  void setOnClose(Callback callback) { onClose_ = std::move(callback); }
  /// The back key does what the close button does, so that a result leaves the table as that button does.
  bool keyBackAction() override;
  void setOnHidePopup(Callback callback) { onHide_ = std::move(callback); }
  /// False keeps the popup open for the next press of play only.
  void setHide(bool hides) { hideOnPlay_ = hides; }
  bool isWin() const { return win_; }
  virtual bool getWin() const { return win_; }
  virtual void setWin(bool win) { win_ = win; }
  void setVisibleBtn(bool visible);
  // The friends' panel and the fireworks are not part of the level game.
  void setVisibleFriend(bool /*visible*/) {}
  void animationFirework(bool /*play*/) {}

  /// The level whose goals are shown; null before the first.
  ObjectLevel* getLevel() const { return level_.get(); }
  LineGameResult* getLine(int index) const { return lines_[index].get(); }
  ButtonLogin* getPlayButton() const { return playButton_.get(); }
  tarvo::Button* getCloseButton() const { return closeButton_.get(); }
  tarvo::LocalizationLabel* getTitle() const { return title_.get(); }
  tarvo::LocalizationLabel* getLevelLabel() const { return levelLabel_.get(); }
  engine::Sprite* getWinIcon() const { return winIcon_.get(); }
  engine::Sprite* getWinLight() const { return winLight_.get(); }
  tarvo::GridView* getFriendsGrid() const { return friendsGrid_.get(); }

  // The friends' list.
  unsigned numberRowInGridView(tarvo::GridView* view) override;
  engine::Shared<engine::Node> cellForPosition(tarvo::GridView* view, tarvo::IndexPath path) override;
  float heighOfRow(tarvo::GridView* view, int row) override;

 protected:
  void manualShow() override;
  void manualHide() override;

 private:
  void buildPanel();
  void buildFriendPanel();
  void onPlay();
  void onClose();
  /// Shows line `index` with goal `index` of the shown level, or empties and hides it without one.
  void showGoalLine(int index, bool achieved, float delay);
  void setLevelTitle(const ObjectLevel* level);
  void reloadFriendsIfConnected();

  bool win_ = false;
  bool hideOnPlay_ = true;
  Callback onPlay_;
  Callback onClose_;
  Callback onHide_;
  engine::Shared<ObjectLevel> level_;  // kept alive while its goals are shown
  std::array<engine::Shared<LineGameResult>, ObjectLevel::kStarCount> lines_;
  tarvo::ZrVector friends_;
  engine::Shared<engine::Node> panel_;
  engine::Shared<engine::Sprite> winLight_;
  engine::Shared<engine::Sprite> winIcon_;
  engine::Shared<tarvo::LocalizationLabel> levelLabel_;
  engine::Shared<tarvo::LocalizationLabel> title_;
  engine::Shared<ButtonLogin> playButton_;
  engine::Shared<tarvo::Button> closeButton_;
  engine::Shared<engine::Node> friendPanel_;
  engine::Shared<tarvo::GridView> friendsGrid_;
};

}  // namespace kavo
