// Something that happens to a node over time. Actions.h has the ready-made ones.
#pragma once

#include "engine/core/Shared.h"

namespace engine {

class Node;

/// One playing of an action.
struct Playback {
  Node& target;
  /// Set when a callback stops the action; whatever steps remain must then be skipped.
  bool stopped = false;
};

/// An action keeps its own progress, so it plays on one node at a time; it can be played again.
class Action : public RefCounted {
 public:
  explicit Action(double duration) : duration_(duration > 0 ? duration : 0) {}

  /// Seconds; zero for an instant step, infinite for one that never ends.
  double duration() const { return duration_; }
  /// The share of the action that is done after `time` seconds.
  double progressAt(double time) const { return time < duration_ ? time / duration_ : 1; }
  /// Whether `time` reaches the end, allowing for the rounding in a sum of frame times.
  bool isOverAt(double time) const { return time >= duration_ - 1e-5; }

  /// Notes where the target starts from.
  virtual void start(Node& /*target*/) {}
  /// Brings the target to how it is `time` seconds in. Times never decrease, and the last call, which is
  /// the only one for an instant step, passes exactly the duration.
  virtual void seek(Playback& playback, double time) = 0;

 private:
  double duration_;
};

}  // namespace engine
