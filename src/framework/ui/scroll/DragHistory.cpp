#include "framework/ui/scroll/DragHistory.h"

#include "engine/core/Clock.h"

namespace tarvo {
namespace {

constexpr size_t kMostSamples = 6;
/// Hosts deliver a frame's touch events in one burst. Timed one by one, they would seem infinitely fast.
constexpr double kBurst = 0.002;  // s
/// A finger that has been still for this long throws nothing when it lifts.
constexpr double kRest = 0.1;  // s

}  // namespace

void DragHistory::start(engine::Vec2 location) {
  clear();
  lastTouchLocation_ = location;
  lastTouchTime_ = engine::clock::now();
}

void DragHistory::append(engine::Vec2 location) {
  if (location == lastTouchLocation_) return;
  const double now = engine::clock::now();
  const Sample sample{location - lastTouchLocation_, now - lastTouchTime_};
  lastTouchLocation_ = location;
  lastTouchTime_ = now;

  if (!samples_.empty() && sample.movement.dot(samples_.back().movement) < 0) clear();
  movements_ = samples_.empty() ? 1 : movements_ + 1;
  if (!samples_.empty() && sample.seconds < kBurst) {
    samples_.back().movement += sample.movement;
    samples_.back().seconds += sample.seconds;
    return;
  }
  if (samples_.size() == kMostSamples) samples_.erase(samples_.begin());
  samples_.push_back(sample);
}

DragHistory::Sample DragHistory::total() const {
  Sample sum;
  for (const Sample& sample : samples_) sum = {sum.movement + sample.movement, sum.seconds + sample.seconds};
  return sum;
}

engine::Vec2 DragHistory::meanVelocity() const {
  const bool rests = engine::clock::now() - lastTouchTime_ > kRest;
  return rests || seconds() < kBurst ? engine::Vec2{} : total().velocity();
}

float DragHistory::latestSpeed() const { return samples_.empty() ? 0 : samples_.back().velocity().length(); }

}  // namespace tarvo
