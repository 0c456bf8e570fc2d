// The aiming aid on the cloth: a line to where the cue ball will stop, its ghost there, and the ways that the
// two balls will part.
#pragma once

#include "engine/scene/Sprite.h"

namespace kavo {

/// It lies at the table view's origin, so points are the view's. Everything is hidden at first.
class AimGuide : public engine::Node {
 public:
  static engine::Shared<AimGuide> create() { return engine::create<AimGuide>(); }
  bool init() override;

  /// Shows the line and the ghost ball, which is red for a contact that would be a foul.
  void aim(engine::Vec2 cueBall, float degrees, float length, engine::Vec2 ghost, bool foul);
  /// Lays out the two short lines for the ghost's contact with a ball. The fuller the hit, the more of
  /// `longest` goes to the object ball.
  void split(engine::Vec2 direction, engine::Vec2 objectBall, float longest);
  void showSplit(bool show);
  void hide();

  engine::Sprite* ghostBall() const { return ghostBall_; }
  engine::Sprite* aimLine() const { return aimLine_; }
  engine::Sprite* objectBallLine() const { return objectBallLine_; }
  engine::Sprite* cueBallLine() const { return cueBallLine_; }

 private:
  engine::Sprite* ghostBall_ = nullptr;
  engine::Sprite* aimLine_ = nullptr;
  engine::Sprite* objectBallLine_ = nullptr;
  engine::Sprite* cueBallLine_ = nullptr;
};

}  // namespace kavo
