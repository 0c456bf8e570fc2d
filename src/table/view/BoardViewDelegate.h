// What the table view asks of, and reports to, the screen that shows it.
#pragma once

#include "engine/core/Geometry.h"

namespace kavo {

/// Points are in the table view's coordinates.
class BoardViewDelegate {
 public:
  virtual bool allowRotateCue() = 0;
  virtual bool allowMoveCueBall() = 0;
  /// `final` is set when the finger has let the ball go.
  virtual void moveCueBallToPoint(engine::Vec2 point, bool final) = 0;
  virtual void moveBallToPoint(int ball, engine::Vec2 point, bool final) = 0;
  virtual bool showGuide() = 0;
  /// The player has turned the cue to so many degrees.
  virtual void rotate(float /*degrees*/) {}
  /// The ball that the guide now runs into; -1 for none.
  virtual void collideToBall(int /*ball*/) {}
  /// Whether the cue ball may hit this one first.
  virtual bool allowCollideBall(int /*ball*/) { return true; }
  virtual void onTouchHole(int /*pocket*/) {}
  /// The longest that the two lines after the contact get, in points.
  virtual float maxGuide() = 0;

 protected:
  ~BoardViewDelegate() = default;
};

}  // namespace kavo
