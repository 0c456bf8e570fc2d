// The table screen: the table's picture, the table view over it, the power bar, the spin selector and the
// notice bar, one board model, and the kick that turns a shot's seven integers into the cue ball's strike.
// The level screen derives from it and fills in the header, the buttons and the flow of play.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "framework/ui/controls/TouchInterface.h"
#include "screens/app/BaseScreen.h"
#include "simulation/board/BoardModel.h"
#include "simulation/board/Kick.h"
#include "table/controls/ForceControl.h"
#include "table/view/BoardViewDelegate.h"

namespace engine {
class ColorLayer;
class Label;
class Sprite;
}  // namespace engine

namespace tarvo {
class RenderImage;
}

namespace kavo {

class BoardNoti;
class BoardView;
class Selector;

class BaseBoard : public BaseScreen, public BoardViewDelegate, public ForceControlDelegate {
 public:
  /// Named event on which the table's picture is drawn again.
  static constexpr std::string_view kBackgroundUpdate = "background_update";
  /// `popupAction` code by which the settings say that the power bar has changed sides.
  static constexpr int kActionCueSide = 27;

  /// The board's host hears its sounds and keeps the turns and stars of the level being played.
  explicit BaseBoard(PlayHost* host);
  bool init() override;

  // The view's and the power bar's questions.

  bool allowTouchForce() override;
  bool allowRotateCue() override;
  bool allowMoveCueBall() override;
  bool allowCollideBall(int ball) override;
  void moveCueBallToPoint(engine::Vec2 point, bool final) override;
  void moveBallToPoint(int ball, engine::Vec2 point, bool final) override;
  bool showGuide() override;
  void rotate(float degrees) override;
  /// Whether the place lies within the head quarter of the table.
  virtual bool outQuarter(RealVector position);
  float maxGuide() override;

  // Building; the level screen fills in the header and the buttons.

  /// Shows the table picture of that name and fits the table to the screen.
  virtual void setBackgroupTable(const std::string& frameName);
  virtual void addHeaerInBoard(engine::Node* /*parent*/) {}
  virtual void addMenu() {}
  virtual void addMore() {}
  virtual void menuAction(int /*action*/) {}

  // A shot.

  /// The power bar has been let go.
  virtual void kickAction(tarvo::ViewControl* /*sender*/, tarvo::TouchType /*type*/) {}
  /// Pulls the cue back as far as the power bar is drawn.
  void forceDrag(tarvo::ViewControl* sender, tarvo::TouchType type);
  void kick(const Kick& shot);
  /// Strikes the cue ball where it lies. `simulate` says whether the frames are to step the board.
  void kick(RealVector position, RealVector velocity, RealVector spin, bool simulate);
  /// Puts balls that a foul took off the table back, as a `BallPlacementCode` places them.
  void bringBallToGame(const BallPlacementCode& code);
  /// Locks the turn and puts the power bar away.
  void resetGame();
  virtual void sendMoveCueBall(engine::Vec2 /*point*/, bool /*final*/) {}
  virtual void updateBallInPot(uint32_t /*balls*/) {}
  /// Places a ball at a place on the table.
  void moveCueBallToPhysicPoint(int ball, RealVector position);

  // A shot as text.

  static std::string encryptKick(const Kick& shot);
  /// Runs the shot of a text from `encryptKick`; false, and no shot, when it is not one.
  bool decryptAndRun(std::string_view code);
  static std::string encryptKick(RealVector position, RealVector velocity, RealVector spin);
  static bool decryptKick(std::string_view code, RealVector& position, RealVector& velocity,
                          RealVector& spin);

  // A table played for gold by several players; the level game has one player and no stake.

  /// Shows the stake, keeps it in the board model, and lays the table of the stake's level; a stake of no
  /// level keeps the table as it is.
  void updateBet(uint32_t amount);
  /// The header of a table played for gold shows its stake in `label`, with `beside` just before it.
  void setBetLabel(engine::Label* label, engine::Node* beside);
  /// Seats the board model's players round the table.
  virtual void addPlayers() {}
  virtual void addPlayer(BoardPlayer* /*player*/) {}
  /// Marks the player who owns the table.
  virtual void updateBoss() {}
  /// Shows whether each seated player is ready.
  virtual void updatePlayerState() {}
  /// Starts the clock of the turn.
  virtual void runTimer() {}
  /// Where that player's seat is on the screen; the origin while the table has no seats.
  virtual engine::Vec2 positionOfPlayer(const std::string& /*uid*/) { return {}; }

  bool keyBackAction() override { return true; }
  void popupAction(tarvo::BasePopup* popup, int action, tarvo::ZrObject* data) override;

  BoardModel& getModel() { return model_; }
  const BoardModel& getModel() const { return model_; }
  BoardView* getBoardView() const { return boardView_; }
  ForceControl* getForceControl() const { return forceControl_; }
  Selector* getSelector() const { return selector_.get(); }
  void setSelector(engine::Shared<Selector> selector);
  BoardNoti* getBoardNoti() const { return boardNoti_; }
  tarvo::RenderImage* getTableImage() const { return tableImage_; }
  float getTableScale() const { return tableScale_; }
  engine::Sprite* getTableLeft() const { return tableLeft_; }
  engine::Sprite* getTableRight() const { return tableRight_; }
  bool isSimulating() const { return simulating_; }

 protected:
  ~BaseBoard() override;

  void onEnter() override;
  void onExit() override;

  /// Lays the power bar out on the side that the "cuePos" setting names.
  void layoutForceControl();

  bool simulating_ = false;  // from the kick until the balls rest

 private:
  bool buildTable();
  void buildTableView();
  void buildForceControl();
  void buildNotices();
  /// The place on the table for a point of the view, as a player lets a ball go there.
  RealVector validPlace(int ball, engine::Vec2 point, CueBallMode mode) const;
  /// The side that the setting names, or else the one that suits the screen.
  LayoutType cueSide(float barThickness);

  BoardModel model_;
  engine::Shared<Selector> selector_;  // in the scene only while shown
  engine::Subscription backgroundUpdate_;

  // Children
  engine::ColorLayer* flash_ = nullptr;
  tarvo::RenderImage* tableImage_ = nullptr;
  engine::Shared<engine::Node> content_;  // what `tableImage_` draws
  engine::Label* message_ = nullptr;
  engine::Label* betLabel_ = nullptr;  // made by a header that shows a stake
  engine::Node* besideBet_ = nullptr;
  ForceControl* forceControl_ = nullptr;
  BoardNoti* boardNoti_ = nullptr;
  BoardView* boardView_ = nullptr;
  float tableScale_ = 1;
  engine::Sprite* tableLeft_ = nullptr;
  engine::Sprite* tableRight_ = nullptr;
  engine::Sprite* dropLeft_ = nullptr;
  engine::Sprite* dropRight_ = nullptr;
};

}  // namespace kavo
