// Gives each frame's time to the running nodes that have actions, timers or an update.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Node;

class Scheduler {
 public:
  static Scheduler& get();

  /// Nodes put themselves on and off the list; both calls may be repeated.
  void add(Node& node);
  void remove(Node& node);

  /// All actions first, then the updates, then the timers.
  void tick(double seconds);
  /// How many ticks have begun.
  uint64_t ticks() const { return ticks_; }

 private:
  template <class Visit>
  void forEachNode(Visit visit);
  void dropIdleNodes();

  std::vector<Node*> nodes_;  // null where one has left since the last tick
  uint64_t ticks_ = 0;
};

}  // namespace engine
