// The level map: one page a season in a sideways list, under a bar with the hearts and their refill time, the
// gold and the stars, and buttons for the settings, mail, high scores, the shop and a rewarded video. The
// application manager keeps one for the whole run.
#pragma once

#include <cstdint>

#include "engine/core/Signal.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/scroll/GridView.h"
#include "screens/app/BaseScreen.h"

namespace kavo {

class MapItem;

class MapScreen : public BaseScreen, public tarvo::GridViewDelegate, public tarvo::GridViewDataSource {
 public:
  /// The reuse identifier of the narrow cell that ends the list.
  static constexpr const char* kEndCellName = "boardSmall";

  static engine::Shared<MapScreen> create() { return engine::create<MapScreen>(); }
  bool init() override;

  /// Shows the player's records afresh and reloads the pages.
  void applyData();
  /// Brings the season's page to the middle at once.
  void moveToSeasion(int season);
  /// `seconds` are left until the next heart; the flag says whether one has just come.
  void onHeart(int seconds, bool refilled);
  /// Starts or stops the heart's pulse as the player has hearts or not.
  void animationHeart(bool armed = true);
  /// A coin flies from the video button to the gold, which then shows the new amount.
  void onMoney(int64_t amount);
  /// The ball has reached the level that the player has come to.
  void onMoveEnd();
  /// Rolls the ball from the level before the current one to the current one.
  void moveNextLevel();

  /// Whether the ball is to roll when the map next appears.
  bool isMove() const { return move_; }
  void setMove(bool move) { move_ = move; }

  bool keyBackAction() override;
  void didAppear() override;
  void enableAds(bool enabled) override;
  bool onPacket(tarvo::ZrObject* reply) override;

  unsigned numberRowInGridView(tarvo::GridView* view) override;
  engine::Shared<engine::Node> cellForPosition(tarvo::GridView* view, tarvo::IndexPath path) override;
  float heighOfRow(tarvo::GridView* view, int row) override;

  tarvo::GridView* getGrid() const { return grid_.get(); }
  /// Null while that season's page is out of view.
  MapItem* pageOfSeason(int season) const;
  engine::Label* getHeartsLabel() const { return hearts_.get(); }
  engine::Label* getTimerLabel() const { return timer_.get(); }
  engine::Label* getGoldLabel() const { return gold_.get(); }
  engine::Label* getStarsLabel() const { return stars_.get(); }
  engine::Sprite* getHeartIcon() const { return heartIcon_.get(); }
  tarvo::Button* getVideoButton() const { return video_.get(); }
  tarvo::Button* getMailButton() const { return mail_.get(); }
  tarvo::Button* getHighScoreButton() const { return highScore_.get(); }
  tarvo::Button* getBuyHeartsButton() const { return buyHearts_.get(); }
  tarvo::Button* getBuyGoldButton() const { return buyGold_.get(); }
  /// Null until the first `onMoney`.
  engine::Sprite* getFlyingCoin() const { return flyingCoin_.get(); }
  engine::Sprite* getMoneyIcon() const { return moneyIcon_.get(); }
  engine::Sprite* getMailBadge() const { return mailBadge_.get(); }

 protected:
  ~MapScreen() override;

 private:
  void buildBar();
  void buildVideoOffer();
  float firstPageLength() const;
  void fitPagesToScreen();
  void updateVideoOffer();
  void updateMailBadge();
  void showGold();

  void onSettings();
  void onMail();
  void onHighScore();
  void onBuyHearts();
  void onBuyGold();
  void onVideo();

  engine::Shared<tarvo::GridView> grid_;
  engine::Shared<engine::Sprite> heartIcon_;
  engine::Shared<engine::Label> hearts_;
  engine::Shared<engine::Label> timer_;
  engine::Shared<engine::Label> gold_;
  engine::Shared<engine::Label> stars_;
  engine::Shared<engine::Sprite> moneyIcon_;
  engine::Shared<tarvo::Button> video_;
  engine::Shared<tarvo::Button> mail_;
  engine::Shared<tarvo::Button> highScore_;
  engine::Shared<tarvo::Button> buyHearts_;
  engine::Shared<tarvo::Button> buyGold_;
  engine::Shared<engine::Sprite> coinIcon_;
  engine::Shared<engine::Label> videoGold_;
  engine::Shared<engine::Sprite> mailBadge_;
  engine::Shared<engine::Label> mailCount_;
  engine::Shared<engine::Sprite> flyingCoin_;  // made by the first `onMoney`
  engine::Shared<engine::Label> flyingAmount_;
  engine::Subscription notifyListener_;
  bool heartAnimationArmed_ = true;
  bool move_ = false;
};

}  // namespace kavo
