// Draws what moves on a table, over its picture, and turns touches on the cloth into aiming and into placing
// the cue ball. It works out nothing of the physics.
#pragma once

#include <array>
#include <string_view>

#include "framework/ui/controls/ViewControl.h"
#include "simulation/physics/BallType.h"
#include "simulation/physics/BordersType.h"
#include "table/view/BoardViewDelegate.h"

namespace engine {
class Sprite;
}

namespace kavo {

class AimGuide;
class BoardModel;
class Cue;
class CueInfo;
class Hand;
class HoleEffect;
class MicroControl;
class Object3D;

/// It spans the cloth from cushion to cushion and is positioned by its middle. Load the atlases
/// "ingame_image", "control" and "number_image" first.
class BoardView : public tarvo::ViewControl {
 public:
  /// The z-order for marks that lie on the cloth, for the balls to roll over.
  static constexpr int kClothZOrder = -2;

  /// `ballScale` is the scale at which the table's picture is shown.
  static engine::Shared<BoardView> create(float ballScale = 1);
  bool init() override;

  BoardViewDelegate* getDelegate() const { return delegate_; }
  void setDelegate(BoardViewDelegate* delegate) { delegate_ = delegate; }
  float getBallScale() const { return ballScale_; }
  /// Only before `init`.
  void setBallScale(float scale) { ballScale_ = scale; }

  // Following the board

  /// Takes the size of a ball from the board, whose scale on screen must be set by now.
  void begin(const BoardModel& model);
  void updateBall(const BoardModel& model);
  /// Goes by the balls as `updateBall` last placed them.
  void updateGuide(const BoardModel& model);
  /// Puts away the cue, the guide and the rulers.
  void lockTurn();
  void unlockTurn(const BoardModel& model);
  /// Where a place on the table lies in this view.
  engine::Vec2 pointOf(const BoardModel& model, RealVector place) const;

  // The cue

  /// Draws it back, from 0 to 1.
  void updateCue(float power);
  /// Shows the picture of a cue from the shop.
  void updateCue(const CueInfo& item);
  void setImageCue(std::string_view file);
  /// Swings it, provided that it is showing, and reports each step to the delegate.
  void rotateCue(double seconds, double fromDegrees, double toDegrees);
  /// Gives the rest of the current touch to the cue.
  void rotateCue() { aiming_ = true; }
  /// The direction of the shot on screen, as a unit vector.
  engine::Vec2 director() const;
  engine::Vec2 director(float degrees) const;
  /// Degrees, clockwise from the right.
  float getCueRotation() const;
  float directorByAngle() const { return getCueRotation(); }

  void showSubGuide(bool show);
  /// The pockets' numbers always show, because goals name them; this decides whether they take touches.
  void showHoleEffect(int pocket, bool chosen, bool touchable);
  void showHand(bool show);

  // Ball in hand

  /// Whether the player may pick the cue ball up.
  bool touchCueBall() { return delegate_ && delegate_->allowMoveCueBall(); }
  bool isTouchCueBall(const engine::Touch& touch) const;
  void moveCueBallToPoint(engine::Vec2 point, bool final);
  /// Does nothing: the balls are only ever drawn where the board has them.
  void moveCueBallTo(RealVector /*position*/, bool /*final*/) {}
  void stopMoveCueBall();
  engine::Vec2 ballInWorldSpace(int ball) const;

  Cue* getCue() const { return cue_; }
  AimGuide* getGuide() const { return guide_; }
  Object3D* getBall(int ball) const { return balls_.at(ball); }
  MicroControl* getLeftRuler() const { return rulers_[0]; }
  MicroControl* getRightRuler() const { return rulers_[1]; }

  bool onLogicBegan(const engine::Touch& touch) override;
  void onLogicMoved(const engine::Touch& touch) override;
  void onLogicEnded(const engine::Touch& touch) override;
  void onLogicCancelled(const engine::Touch& touch) override;

 protected:
  void onDoubleClick(const engine::Touch& touch) override;

 private:
  bool addBalls();
  bool addRulers();
  bool addPocketMarkers();
  void hideRulers(bool hide);
  bool mayRotateCue() { return delegate_ && delegate_->allowRotateCue(); }
  void reportRotation();
  void carryCueBall(const engine::Touch& touch, bool final);
  void dropCueBall(const engine::Touch& touch);

  BoardViewDelegate* delegate_ = nullptr;  // the screen; outlives the view
  float ballScale_ = 1;
  float ballDiameter_ = 0;  // points
  bool aiming_ = false;     // the latest touch turns the cue, and does not carry the cue ball

  // Children
  std::array<Object3D*, kBallCount> balls_{};
  std::array<engine::Sprite*, kBallCount> shadows_{};
  std::array<HoleEffect*, kPocketCount> pocketMarkers_{};
  std::array<MicroControl*, 2> rulers_{};
  Cue* cue_ = nullptr;
  AimGuide* guide_ = nullptr;
  Hand* hand_ = nullptr;
};

}  // namespace kavo
