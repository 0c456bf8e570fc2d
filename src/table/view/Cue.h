// The cue on the table. Its position is the cue ball's centre, and its rotation is the aim.
#pragma once

#include <string_view>

#include "framework/ui/display/ImageView.h"

namespace kavo {

/// Rotations are degrees, clockwise, and kept from 0 up to 360. Points are in the parent's coordinates.
class Cue : public tarvo::ImageView {
 public:
  /// The picture has its tip at the right. Nothing when it cannot be loaded.
  static engine::Shared<Cue> createWithFile(std::string_view file);

  /// Sets the tip against a ball of this many points across.
  void updateInfo(float ballDiameter);
  /// Draws the cue back: at 1, by half its length.
  void setPercent(float percent);

  void rotateMore(float degrees);
  /// Turns by the angle that a finger sweeps round the cue ball.
  void rotate(engine::Vec2 from, engine::Vec2 to);
  void rotateTo(engine::Vec2 target);

  /// The direction of the shot on screen, as a unit vector.
  static engine::Vec2 direct(float degrees);
  engine::Vec2 direct() const { return direct(rotation()); }

 private:
  engine::Vec2 anchorStart_ = engine::anchor::kRight;
  engine::Vec2 anchorEnd_ = engine::anchor::kRight;
};

}  // namespace kavo
