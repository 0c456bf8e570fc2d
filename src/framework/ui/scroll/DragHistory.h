// The last few movements of a finger, from which the speed of a throw is told.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace tarvo {

/// Speeds are points a second.
class DragHistory {
 public:
  /// The finger has landed.
  void start(engine::Vec2 location);
  /// A change of direction forgets the movements before it.
  void append(engine::Vec2 location);
  void clear() { samples_.clear(); }

  engine::Vec2 lastTouchLocation() const { return lastTouchLocation_; }
  /// One movement alone is no throw.
  bool isThrow() const { return movements_ >= 2 && !samples_.empty(); }
  /// Over all the samples; zero when the finger has since come to rest.
  engine::Vec2 meanVelocity() const;
  float latestSpeed() const;
  double seconds() const { return total().seconds; }

 private:
  struct Sample {
    engine::Vec2 movement;
    double seconds = 0;

    engine::Vec2 velocity() const {
      return seconds > 0 ? movement / static_cast<float>(seconds) : engine::Vec2{};
    }
  };

  Sample total() const;

  std::vector<Sample> samples_;  // the newest last
  int movements_ = 0;            // behind the samples
  engine::Vec2 lastTouchLocation_;
  double lastTouchTime_ = 0;
};

}  // namespace tarvo
